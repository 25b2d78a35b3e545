#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "core/files/touchstone.h"
#include "core/model/texte.h"
#include "core/response/texte.h"
#include "form1_fixture.h"
#include "response/frequenzplot_pruefen.h"
#include "ui/platform/raster_canvas.h"
#include "ui/response/frequenzfenster.h"

namespace zirkulon {
namespace {

// The response window over a design whose load is the example antenna,
// matched at 450 MHz in technical entry.
class MessbandFlow : public Form1Flow {
 protected:
  TFrequenzgang* mit_messung() {
    antenne_berechnen();
    form.FrequenzgangClick();
    TFrequenzgang* f = form.frequenzgang();
    EXPECT_NE(f, nullptr);
    if (f) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    }
    return f;
  }
  // The table as shown, and as the core gives it for the model's state.
  static std::vector<std::vector<std::string>> tabelle(TFrequenzgang* f) {
    std::vector<std::vector<std::string>> t;
    for (const auto& zeile : f->bandzeilen()) {
      t.emplace_back();
      for (QLabel* l : zeile) t.back().push_back(l->text().toStdString());
    }
    return t;
  }
  std::vector<std::vector<std::string>> erwartet() {
    const Sitzung& s = form.sitzung();
    const Zustand& z = s.zustand();
    const std::vector<Bandzahlen> b = bandzahlen(z, *s.messung(), z.ansicht.normreihe, s.bandpegel());
    std::vector<std::vector<std::string>> t;
    for (std::size_t i = 0; i < b.size(); ++i) t.push_back(bandzeile(z, b[i], static_cast<int>(i) + 1));
    return t;
  }
  static std::vector<std::string> kopf(TFrequenzgang* f) {
    std::vector<std::string> t;
    for (QLabel* l : f->bandkopf()) t.push_back(l->text().toStdString());
    return t;
  }
};

// The plot runs over the file's band in MHz with the measured impedance at
// every measured frequency; the table ranks the networks in their colours.
TEST_F(MessbandFlow, PlotOverTheMeasuredBandAndRankedTable) {
  TFrequenzgang* f = mit_messung();
  ASSERT_NE(f, nullptr);
  const Sitzung& s = form.sitzung();
  const Zustand& z = s.zustand();
  ASSERT_NE(s.messung(), nullptr);
  EXPECT_TRUE(f->plot()->isVisible());
  EXPECT_TRUE(f->pegel()->isVisible());
  EXPECT_TRUE(f->f0()->isVisible());

  // A linear axis over the file's band in MHz, f0 marked.
  const std::vector<std::string> texte = plot_texte(*f);
  for (const char* t : {"f / MHz", "400", "500", "f0"}) EXPECT_TRUE(hat(texte, t)) << t;
  EXPECT_FALSE(hat(texte, "f / f0"));
  const Plotflaeche p = f->flaeche();
  int gueltig = 0;
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(striche(*f, k, 1), 0) << k;  // no standard values
    if (!z.netze.gilt(k)) {
      EXPECT_EQ(striche(*f, k, 2), 0) << k;
      continue;
    }
    ++gueltig;
    EXPECT_GT(striche(*f, k, 2), 20) << k;
    // The measured load, not its value at f0 held constant: the curve
    // starts at the return loss against the file's first point.
    const Bandverlauf v = bandverlauf(z, realisieren(z, k), *s.messung());
    const double gemessen = static_cast<double>(v.punkte.front().db);
    const double konstant = static_cast<double>(rueckflussdaempfung(z, realisieren(z, k), false, 400.0L / 450));
    ASSERT_GT(std::fabs(zeile_bei(p, konstant) - zeile_bei(p, gemessen)), 4) << k;
    EXPECT_TRUE(farbe_nahe(*f, netzfarbe(k), p.links + 2, zeile_bei(p, gemessen), 1)) << k;
    EXPECT_FALSE(farbe_nahe(*f, netzfarbe(k), p.links + 2, zeile_bei(p, konstant), 1)) << k;
  }
  ASSERT_GE(gueltig, 2);

  EXPECT_EQ(f->bandtitel()->text().toStdString(), texte::kBandTitel);
  EXPECT_EQ(f->bandkriterium()->text().toStdString(), texte::band_kriterium("10"));
  EXPECT_EQ(kopf(f), bandkopf(10));
  EXPECT_EQ(tabelle(f), erwartet());
  ASSERT_EQ(f->bandzeilen().size(), static_cast<std::size_t>(gueltig));
  for (const auto& zeile : f->bandzeilen()) {
    const int k = std::stoi(zeile[1]->text().mid(3).toStdString());
    for (QLabel* l : zeile) EXPECT_EQ(l->palette().color(QPalette::WindowText), qfarbe(netzfarbe(k))) << k;
  }

  // The readout: the nearest measured point, return loss and |Gamma|; its
  // line at that frequency's column on the axis.
  f->band_ablesen(431.3e6L);
  EXPECT_TRUE(f->ablesung()->text().startsWith(QStringLiteral("f = 431.000 MHz:")))
      << f->ablesung()->text().toStdString();
  EXPECT_NE(f->ablesung()->text().indexOf(QStringLiteral("|Γ| = ")), -1);
  ASSERT_TRUE(f->plot()->zeiger().has_value());
  EXPECT_NEAR(f->plot()->zeiger()->x, p.links + (p.rechts - p.links) * 0.313, 1);

  // The picture holds the plot and the table.
  QTemporaryDir ordner;
  const QString svg = ordner.filePath(QStringLiteral("band.svg"));
  ASSERT_TRUE(f->bild_speichern(svg));
  QFile gelesen(svg);
  ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
  const QString inhalt = QString::fromUtf8(gelesen.readAll());
  for (const char* text : {"Am besten über das Band", "B10 um f0", "f / MHz"})
    EXPECT_NE(inhalt.indexOf(QString::fromUtf8(text)), -1) << text;
  EXPECT_EQ(meldungen.entries.size(), 0u);
}

// The level field redoes the table; a refused level says why, keeps the
// focus and the old table. f0 inside the band redesigns, outside is refused.
TEST_F(MessbandFlow, LevelAndF0FieldsAreCommands) {
  TFrequenzgang* f = mit_messung();
  ASSERT_NE(f, nullptr);
  const auto zehn = tabelle(f);
  EXPECT_EQ(f->pegel()->text().toStdString(), "10");

  f->pegel()->setFocus();
  f->pegel()->selectAll();
  QTest::keyClicks(f->pegel(), QStringLiteral("20"));
  QTest::keyClick(f->pegel(), Qt::Key_Return);
  EXPECT_EQ(form.sitzung().bandpegel(), 20);
  EXPECT_EQ(kopf(f), bandkopf(20));
  EXPECT_EQ(f->bandkriterium()->text().toStdString(), texte::band_kriterium("20"));
  EXPECT_EQ(tabelle(f), erwartet());
  EXPECT_NE(tabelle(f), zehn);
  EXPECT_TRUE(meldungen.entries.empty());
  const auto zwanzig = tabelle(f);

  for (const char* falsch : {"0", "abc", "101"}) {
    meldungen.entries.clear();
    f->pegel()->setFocus();
    f->pegel()->selectAll();
    QTest::keyClicks(f->pegel(), QString::fromUtf8(falsch));
    QTest::keyClick(f->pegel(), Qt::Key_Return);
    ASSERT_EQ(meldungen.entries.size(), 1u) << falsch;
    EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error) << falsch;
    EXPECT_TRUE(f->pegel()->hasFocus()) << falsch;
    EXPECT_EQ(form.sitzung().bandpegel(), 20) << falsch;
    EXPECT_EQ(tabelle(f), zwanzig) << falsch;
  }
  EXPECT_EQ(meldungen.entries[0].text, texte::kBandpegelBereich);

  // Leaving the field sends it as well; a decimal comma is read.
  f->pegel()->selectAll();
  QTest::keyClicks(f->pegel(), QStringLiteral("12,5"));
  f->f0()->setFocus();
  EXPECT_EQ(form.sitzung().bandpegel(), 12.5L);
  EXPECT_EQ(kopf(f), bandkopf(12.5L));
  EXPECT_EQ(tabelle(f), erwartet());
  // A level above the usual top of the plot raises it.
  EXPECT_TRUE(hat(plot_texte(*f), "60"));
  EXPECT_FALSE(hat(plot_texte(*f), "70"));
  f->pegel()->setFocus();
  f->pegel()->selectAll();
  QTest::keyClicks(f->pegel(), QStringLiteral("75"));
  QTest::keyClick(f->pegel(), Qt::Key_Return);
  EXPECT_TRUE(hat(plot_texte(*f), "90"));
  EXPECT_FALSE(hat(plot_texte(*f), "100"));

  meldungen.entries.clear();
  f->f0()->setText(QStringLiteral("600e6"));
  QTest::keyClick(f->f0(), Qt::Key_Return);
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_NE(meldungen.entries[0].text.find("antenne.s1p"), std::string::npos) << meldungen.entries[0].text;
  EXPECT_EQ(form.zustand().freq, 450e6L);

  const auto bei450 = tabelle(f);
  f->f0()->setText(QStringLiteral("470e6"));
  QTest::keyClick(f->f0(), Qt::Key_Return);
  EXPECT_EQ(form.zustand().freq, 470e6L);
  ASSERT_NE(form.sitzung().messung(), nullptr);
  EXPECT_EQ(tabelle(f), erwartet());
  EXPECT_NE(tabelle(f), bei450);
}

// Standard values add each network's dashed curve and rank the built
// networks; leaving the measurement brings back the plot over f / f0
// exactly as a window that never had one draws it.
TEST_F(MessbandFlow, StandardValuesAndLeavingTheMeasurement) {
  TFrequenzgang* f = mit_messung();
  ASSERT_NE(f, nullptr);
  const auto ideal = tabelle(f);
  form.normwert_eintraege()[1]->trigger();  // E12
  ASSERT_EQ(form.zustand().ansicht.normreihe, 12);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(striche(*f, k, 1) > 20, form.zustand().netze.gilt(k)) << k;
  EXPECT_EQ(tabelle(f), erwartet());
  EXPECT_NE(tabelle(f), ideal);
  EXPECT_NE(f->hinweis()->text().indexOf(QStringLiteral("E12")), -1);
  form.normwert_eintraege()[0]->trigger();
  EXPECT_EQ(tabelle(f), ideal);
  EXPECT_EQ(striche(*f, 1, 1), 0);

  // Networks dropped: the band's plot stays, empty, and the table goes.
  Sitzung& s = form.sitzung();
  s.feld_betreten();
  EXPECT_TRUE(f->plot()->isVisible());
  EXPECT_TRUE(hat(plot_texte(*f), "f / MHz"));
  EXPECT_TRUE(hat(plot_texte(*f), "500"));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(striche(*f, k, 2), 0) << k;
  EXPECT_FALSE(f->bandtabelle()->isVisible());

  ASSERT_TRUE(s.feld_eingeben(Feld::R_aus, "30").ok);
  s.normieren();
  s.eintragen();
  s.berechnen();
  ASSERT_EQ(s.messung(), nullptr);
  // The axis around f0 in powers of two, no longer over the band.
  EXPECT_TRUE(hat(plot_texte(*f), "900"));
  EXPECT_FALSE(hat(plot_texte(*f), "500"));
  EXPECT_FALSE(f->bandtabelle()->isVisible());
  EXPECT_FALSE(f->pegel()->isVisible());

  TFrequenzgang neu(s, meldungen, [](const std::function<void()>& befehl) { befehl(); });
  neu.resize(f->size());
  neu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&neu));
  QTemporaryDir ordner;
  const QString a = ordner.filePath(QStringLiteral("a.png")), b = ordner.filePath(QStringLiteral("b.png"));
  ASSERT_TRUE(f->bild_speichern(a));
  ASSERT_TRUE(neu.bild_speichern(b));
  EXPECT_EQ(QImage(a), QImage(b));
}

}  // namespace
}  // namespace zirkulon
