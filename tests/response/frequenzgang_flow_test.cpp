#include <gtest/gtest.h>

#include <QFile>
#include <QMouseEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <complex>
#include <cstdio>

#include "core/response/texte.h"
#include "form1_fixture.h"
#include "response/frequenzplot_pruefen.h"
#include "ui/export/bild.h"
#include "ui/overview/form2.h"
#include "ui/response/frequenzfenster.h"

namespace zirkulon {
namespace {

using FrequenzgangFlow = Form1Flow;

[[maybe_unused]] int zaehlen(const QImage& b, Farbe f, QRect wo) {
  int n = 0;
  for (int y = wo.top(); y <= wo.bottom(); ++y)
    for (int x = wo.left(); x <= wo.right(); ++x) n += b.pixel(x, y) == qfarbe(f).rgb();
  return n;
}
[[maybe_unused]] const QRect kDiagramm(0, 0, 640, 700);

// The return loss of an L-section worked by hand: the series element's
// reactance x next to z aus, then the shunt element's susceptance b, the
// mismatch against z ein as the power wave (Z - Z ein) / (Z + Z ein*).
double rueckfluss_von_hand(std::complex<double> za, std::complex<double> ze, double x, double b) {
  const std::complex<double> j(0, 1);
  const std::complex<double> z = 1.0 / (1.0 / (za + j * x) + j * b);
  return -20 * std::log10(std::abs((z - ze) / (z + std::conj(ze))));
}

// The start example, z aus = 0.7 + j0.5 into z ein = 1 + j0.5, with the
// elements of its facts: NW 1 a series l1 and a shunt c2, NW 2 a series c1
// and a shunt l2; each curve passes where the hand calculation puts it on
// the axes, at points where no other curve runs near.
void start_von_hand_pruefen(TFrequenzgang& f) {
  const Plotflaeche p = f.flaeche();
  const struct Fall {
    int netz;
    double nu, x, b;
  } faelle[] = {
      {1, 0.5, 0.5 * 0.120484, 0.5 * 0.309124},
      {1, 2, 2 * 0.120484, 2 * 0.309124},
      {2, 0.5, -1 / (0.5 * 0.892472), -1 / (0.5 * 0.901612)},
      {2, 2, -1 / (2 * 0.892472), -1 / (2 * 0.901612)},
  };
  for (const Fall& c : faelle) {
    const double db = rueckfluss_von_hand({0.7, 0.5}, {1, 0.5}, c.x, c.b);
    EXPECT_TRUE(farbe_nahe(f, netzfarbe(c.netz), spalte_bei(p, c.nu), zeile_bei(p, db)))
        << "NW " << c.netz << " at f / f0 = " << c.nu << ", " << db << " dB";
  }
}

void maus(QWidget* w, QPoint p) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// Only after the networks; then one curve per network in its colour, each
// through the return loss worked by hand, a legend entry each, facts and a
// readout of the exact values.
TEST_F(FrequenzgangFlow, OneCurvePerNetworkWithLegendFactsAndReadout) {
  form.FrequenzgangClick();
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(form.frequenzgang(), nullptr);

  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  form.FrequenzgangClick();
  TFrequenzgang* f = form.frequenzgang();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  EXPECT_EQ(f->fakten(1)->text().toStdString(),
            "NW 1:  Tiefpass,  Gleichstrom geht durch;  l1 = 0.120484,  c2 = 0.309124;  B10 > Bereich,  "
            "B20 = 1.002 f0 (100.2 %)");
  EXPECT_EQ(f->fakten(2)->text().toStdString(),
            "NW 2:  Hochpass,  kein Gleichstrom;  c1 = 0.892472,  l2 = 0.901612;  B10 > Bereich,  "
            "B20 = 0.211 f0 (21.1 %)");
  EXPECT_NE(f->hinweis()->text().indexOf(QStringLiteral("konstant")), -1);
  const std::vector<std::string> texte = plot_texte(*f);
  for (const char* t : {"NW 1", "NW 2", "NW 3", "NW 4", "f / f0", "0.25", "4", "60"}) EXPECT_TRUE(hat(texte, t)) << t;

  start_von_hand_pruefen(*f);
  const Plotflaeche p = f->flaeche();
  // At f0 every network matches exactly: each curve runs out at the top
  // (where they all meet, so seen in the strokes, not the pixels).
  const RecordingCanvas aufgezeichnet = plot_aufzeichnen(*f);
  for (int k = 1; k <= 4; ++k) {
    bool oben = false;
    for (const Operation& o : aufgezeichnet.ops_of(Op::LineTo))
      oben |= o.pen.color == netzfarbe(k) && o.pen.width == 2 && o.args[3] == p.oben &&
              std::abs(o.args[2] - spalte_bei(p, 1)) <= 3;
    EXPECT_TRUE(oben) << k;
  }

  f->ablesen(1);
  EXPECT_TRUE(f->ablesung()->text().startsWith(QStringLiteral("f / f0 = 1.000:   NW 1: > 99.9 dB")))
      << f->ablesung()->text().toStdString();
  // The mouse reads the frequency of its column on the axis, and the
  // readout's line stands there; below the box it reads nothing new, and
  // leaving the plot takes the line away.
  f->ablesung()->clear();
  const int x = static_cast<int>(std::lround(spalte_bei(p, 2)));
  maus(f->plot(), QPoint(x, (p.oben + p.unten) / 2));
  char erwartet[32];
  std::snprintf(erwartet, sizeof erwartet, "f / f0 = %.3f:", std::exp2(4.0 * (x - p.links) / (p.rechts - p.links) - 2));
  EXPECT_TRUE(f->ablesung()->text().startsWith(QString::fromUtf8(erwartet))) << f->ablesung()->text().toStdString();
  ASSERT_TRUE(f->plot()->zeiger().has_value());
  EXPECT_EQ(f->plot()->zeiger()->x, x);
  const QImage gezeigt = f->plot()->grab().toImage();
  EXPECT_EQ(gezeigt.pixelColor(QPoint(x, p.unten - 5) * gezeigt.devicePixelRatio()), QColor(90, 90, 90));
  const QString text = f->ablesung()->text();
  maus(f->plot(), QPoint(x + 40, p.unten + 30));
  EXPECT_EQ(f->ablesung()->text(), text);
  QEvent weg(QEvent::Leave);
  QCoreApplication::sendEvent(f->plot(), &weg);
  EXPECT_FALSE(f->plot()->zeiger().has_value());
}

// The plot fills the window at any size: larger, it is drawn anew at its
// new size, the curves where the axes put them, and the mouse reads the
// new columns. (A window never shown, for the test's screen is small.)
TEST_F(FrequenzgangFlow, ThePlotFollowsTheWindowsSize) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  TFrequenzgang f(form.sitzung(), meldungen, [](const std::function<void()>& befehl) { befehl(); });
  for (const QSize groesse : {QSize(900, 700), QSize(1300, 950)}) {
    SCOPED_TRACE(groesse.width());
    f.resize(groesse);
    f.grab();  // lays the window out at its size
    const QSize plot = f.plot()->size();
    EXPECT_GT(plot.width(), groesse.width() - 80);
    EXPECT_GT(plot.height(), groesse.height() - 300);
    EXPECT_EQ(f.plot()->bild().deviceIndependentSize().toSize(), plot);
    start_von_hand_pruefen(f);
    const Plotflaeche p = f.flaeche();
    f.ablesung()->clear();
    maus(f.plot(), QPoint(static_cast<int>(std::lround(spalte_bei(p, 0.5))), (p.oben + p.unten) / 2));
    EXPECT_TRUE(f.ablesung()->text().startsWith(QStringLiteral("f / f0 = 0.50"))) << f.ablesung()->text().toStdString();
  }
}

// The frequency path of the shown network in its colour, f0 marked; off,
// the chart is as before.
TEST_F(FrequenzgangFlow, FrequencyPathOnTheChart) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw3);
  const QImage vorher = form.flaeche()->bild();
  EXPECT_EQ(zaehlen(vorher, netzfarbe(3), kDiagramm), 0);
  QAction* bahn = form.ansicht_eintraege()[4];
  EXPECT_EQ(bahn->text().toStdString(), "Frequenzbahn im Diagramm");
  bahn->trigger();
  EXPECT_GT(zaehlen(form.flaeche()->bild(), netzfarbe(3), kDiagramm), 200);
  // Another network takes its own colour.
  klicken(form1::B_norm_nw1);
  EXPECT_EQ(zaehlen(form.flaeche()->bild(), netzfarbe(3), kDiagramm), 0);
  EXPECT_GT(zaehlen(form.flaeche()->bild(), netzfarbe(1), kDiagramm), 200);
  klicken(form1::B_norm_nw3);
  bahn->trigger();
  EXPECT_EQ(form.flaeche()->bild(), vorher);
}

// Standard values need parts: in element entry the card and the overview
// give them and the chart marks where they land; in normalised entry the
// choice waits, disabled, and says why.
TEST_F(FrequenzgangFlow, StandardValuesOnCardChartAndOverview) {
  EXPECT_FALSE(form.normwert_eintraege()[1]->isEnabled());  // the start is normalised
  ASSERT_TRUE(form.datei_oeffnen(ZIRKULON_BEISPIELE "/elemente.zirkulon"));
  const QImage diagramm = form.flaeche()->bild();
  const QImage karte = form.control(form1::Image1)->bild();
  ASSERT_FALSE(form.control(form1::Image1)->isHidden());

  form.normwert_eintraege()[1]->trigger();  // E12
  EXPECT_EQ(form.zustand().ansicht.normreihe, 12);
  EXPECT_GT(zaehlen(form.flaeche()->bild(), netzfarbe(1), kDiagramm), 40);
  EXPECT_NE(form.control(form1::Image1)->bild(), karte);
  form.normwert_eintraege()[0]->trigger();  // keine
  EXPECT_EQ(form.flaeche()->bild(), diagramm);
  EXPECT_EQ(form.control(form1::Image1)->bild(), karte);

  // The open overview follows the choice.
  form.menu_item(Menue::est1)->trigger();
  const QImage uebersicht = form.form2()->flaeche()->bild();
  form.normwert_eintraege()[1]->trigger();
  EXPECT_NE(form.form2()->flaeche()->bild(), uebersicht);
  form.normwert_eintraege()[0]->trigger();
  EXPECT_EQ(form.form2()->flaeche()->bild(), uebersicht);

  // Normalised entry: no parts, the items disabled with the reason.
  form.normwert_eintraege()[2]->trigger();
  waehlen(form1::RG_z_be, 0);
  EXPECT_EQ(form.zustand().ansicht.normreihe, 0);
  for (QAction* a : form.normwert_eintraege()) {
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(a->toolTip().isEmpty());
  }
  // Back to parts, the choice holds again.
  waehlen(form1::RG_z_be, 1);
  EXPECT_EQ(form.zustand().ansicht.normreihe, 24);
  EXPECT_TRUE(form.normwert_eintraege()[0]->isEnabled());
}

// In element entry the axis is in Hz and z aus follows its model; the
// window follows a new entry and the standard values chosen, and its
// picture is written in every format, the plot as vectors where it can.
TEST_F(FrequenzgangFlow, ElementEntryInHzFollowsTheEntryAndExports) {
  ASSERT_TRUE(form.datei_oeffnen(ZIRKULON_BEISPIELE "/elemente.zirkulon"));
  form.FrequenzgangClick();
  TFrequenzgang* f = form.frequenzgang();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  EXPECT_NE(f->hinweis()->text().indexOf(QStringLiteral("R-L")), -1);
  EXPECT_TRUE(hat(plot_texte(*f), "f / Hz"));
  EXPECT_GT(striche(*f, 1, 2), 100);
  EXPECT_EQ(striche(*f, 3, 2), 0);  // structure 1 only
  EXPECT_TRUE(f->fakten(3)->isHidden());
  f->ablesen(2);
  EXPECT_TRUE(f->ablesung()->text().startsWith(QStringLiteral("f = 200.0 Hz:"))) << f->ablesung()->text().toStdString();

  // Standard values: each network also built from them, dashed and thin,
  // with the legend saying so; gone again with "keine".
  EXPECT_EQ(striche(*f, 1, 1), 0);
  form.normwert_eintraege()[1]->trigger();  // E12
  EXPECT_GT(striche(*f, 1, 1), 20);
  EXPECT_TRUE(hat(plot_texte(*f), texte::normwert_kurven(12)));
  form.normwert_eintraege()[0]->trigger();
  EXPECT_EQ(striche(*f, 1, 1), 0);

  // Impedance entry takes z aus and z ein as constant; clicking into a
  // field drops the networks, and the window says so until they are back.
  waehlen(form1::RG_z_be, 0);
  EXPECT_NE(f->hinweis()->text().indexOf(QStringLiteral("konstant")), -1);
  form.E_clickfocus(form.control(form1::E_rezat));
  EXPECT_EQ(striche(*f, 1, 2), 0);
  EXPECT_TRUE(f->fakten(1)->isHidden());
  klicken(form1::B_nw_rechnen);
  EXPECT_GT(striche(*f, 1, 2), 100);
  EXPECT_FALSE(f->fakten(1)->isHidden());

  QTemporaryDir ordner;
  for (const char* art : {"png", "svg", "pdf"}) {
    const QString pfad = ordner.filePath(QStringLiteral("frequenzgang.") + art);
    EXPECT_TRUE(f->bild_speichern(pfad)) << art;
    EXPECT_GT(QFileInfo(pfad).size(), 1000) << art;
  }
  QFile svg(ordner.filePath(QStringLiteral("frequenzgang.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QString inhalt = QString::fromUtf8(svg.readAll());
  EXPECT_NE(inhalt.indexOf(QStringLiteral("f / f0")), -1);
  EXPECT_EQ(inhalt.indexOf(QStringLiteral("<image")), -1);
  EXPECT_FALSE(f->bild_speichern(ordner.filePath(QStringLiteral("frequenzgang.bmp"))));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
}

// The mouse readout belongs to the cursor: a picture or a print leaves it
// and its line out, and the window shows them again after.
TEST_F(FrequenzgangFlow, PicturesLeaveTheReadoutOut) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  form.FrequenzgangClick();
  TFrequenzgang* f = form.frequenzgang();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QTemporaryDir ordner;
  const QString ohne = ordner.filePath(QStringLiteral("ohne.png")), mit = ordner.filePath(QStringLiteral("mit.png"));
  ASSERT_TRUE(f->bild_speichern(ohne));
  f->ablesen(1.5L);
  const QString text = f->ablesung()->text();
  ASSERT_FALSE(text.isEmpty());
  const std::optional<Frequenzplot::Zeiger> linie = f->plot()->zeiger();
  ASSERT_TRUE(linie.has_value());
  ASSERT_TRUE(f->bild_speichern(mit));
  EXPECT_EQ(QImage(mit), QImage(ohne));
  EXPECT_EQ(f->ablesung()->text(), text);
  EXPECT_EQ(f->plot()->zeiger(), linie);

  // A landscape picture is printed on a landscape page.
  QPrinter drucker;
  drucker_einrichten(drucker, QSizeF(kBildBreite, kBildHoehe));
  EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Landscape);
  drucker_einrichten(drucker, QSizeF(400, 600));
  EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Portrait);
}

// Technical entry has no frequency field: no hidden f0 decides a result.
// The response window works in f / f0 until the user gives f0 in its own
// field; standard values wait for it and say why; the design keeps it.
TEST_F(FrequenzgangFlow, TechnicalEntryWaitsForF0) {
  const auto achsentitel = [](TFrequenzgang* f) {
    for (const std::string& t : plot_texte(*f))
      if (t.starts_with("f / ")) return t;
    return std::string();
  };
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  klicken(form1::B_norm);
  klicken(form1::B_nw_rechnen);
  EXPECT_FALSE(form.normwert_eintraege()[1]->isEnabled());
  EXPECT_NE(form.normwert_eintraege()[1]->toolTip().indexOf(QStringLiteral("f0")), -1);
  form.FrequenzgangClick();
  TFrequenzgang* f = form.frequenzgang();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  EXPECT_EQ(achsentitel(f), "f / f0");
  ASSERT_TRUE(f->f0()->isVisible());
  EXPECT_TRUE(f->f0()->text().isEmpty());
  EXPECT_NE(f->fakten(1)->text().indexOf(QStringLiteral("l1 = ")), -1) << f->fakten(1)->text().toStdString();

  f->f0()->setText(QStringLiteral("abc"));
  QTest::keyClick(f->f0(), Qt::Key_Return);
  EXPECT_EQ(meldungen.entries.size(), 1u);  // refused as the frequency field refuses it
  EXPECT_EQ(achsentitel(f), "f / f0");
  f->f0()->setText(QStringLiteral("50"));
  QTest::keyClick(f->f0(), Qt::Key_Return);
  EXPECT_EQ(form.zustand().freq, 50);
  EXPECT_EQ(achsentitel(f), "f / Hz");
  EXPECT_NE(f->fakten(1)->text().indexOf(QStringLiteral("L1 = ")), -1) << f->fakten(1)->text().toStdString();
  EXPECT_TRUE(form.normwert_eintraege()[1]->isEnabled());
  EXPECT_TRUE(form.entwurf().frequenz_gegeben);

  // Back in normalised entry the field goes; the start values never counted.
  waehlen(form1::RG_imped, 0);
  EXPECT_FALSE(f->f0()->isVisible());
}

}  // namespace
}  // namespace zirkulon
