#include "ui/platform/skalierung.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include "core/model/sitzung.h"
#include "core/platform/number_text.h"
#include "form1_fixture.h"
#include "support/sprache_pruefen.h"
#include "ui/app/kommandozeile.h"
#include "ui/overview/form2.h"
#include "ui/platform/raster_canvas.h"
#include "ui/practice/uebungsfenster.h"

namespace zirkulon {
namespace {

// The window at the scale it runs with (QT_SCALE_FACTOR): at 100 % as
// always, at 200 % every surface drawn at twice the pixels.
class Skalierung : public Form1Flow {};

TEST_F(Skalierung, SurfacesAreDrawnAtTheScreensScale) {
  const qreal soll = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
  const QImage& chart = form.flaeche()->bild();
  ASSERT_EQ(chart.devicePixelRatio(), soll);
  EXPECT_EQ(chart.size(), (QSizeF(1024, 768) * soll).toSize());
  EXPECT_EQ(form.control(form1::Image1)->bild().devicePixelRatio(), soll);

  // A one-pixel grid line (x = 107 logical, r = 0.1) is soll pixels wide
  // and sharp: the same grey along it, white beside it.
  // The line's device pixels: centred on 107 * soll, soll of them.
  const int breite = static_cast<int>(soll);
  const int links = 107 * breite - breite / 2, rechts = links + breite - 1;
  const auto grau = [&](int x, int yy) { return chart.pixel(x, yy) != qRgb(255, 255, 255); };
  int y = 20;
  while (y < 600 && !(grau(links, y * breite) && !grau(links - 1, y * breite) && !grau(rechts + 1, y * breite))) ++y;
  ASSERT_LT(y, 600);
  const QRgb farbe = chart.pixel(links, y * breite);
  for (int x = links; x <= rechts; ++x) EXPECT_EQ(chart.pixel(x, y * breite), farbe);
  EXPECT_EQ(chart.pixel(links - 1, y * breite), qRgb(255, 255, 255));
  EXPECT_EQ(chart.pixel(rechts + 1, y * breite), qRgb(255, 255, 255));

  // Clicks land on the controls at any scale: the road to NW 1 draws its
  // path and card.
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw1);
  EXPECT_FALSE(form.control(Id::Image1)->isHidden());
  int fuchsia = 0;
  for (int yy = 0; yy < chart.height(); ++yy)
    for (int x = 0; x < 640 * breite; ++x) fuchsia += chart.pixel(x, yy) == qRgb(255, 0, 255);
  EXPECT_GT(fuchsia, 100 * breite * breite);
}

// "An Bildschirm anpassen": the largest tenth at which the window fits.
TEST(Groesse, FitsTheScreen) {
  EXPECT_EQ(groesse_fuer(QSize(1920, 1080)), 1.4);
  EXPECT_EQ(groesse_fuer(QSize(1920, 1040)), 1.3);  // with a task bar
  EXPECT_EQ(groesse_fuer(QSize(1024, 768)), 1.0);
  EXPECT_EQ(groesse_fuer(QSize(800, 600)), 1.0);  // never below 100 %
  EXPECT_EQ(groesse_fuer(QSize(3840, 2160)), 2.8);
}

// Sizes larger than the free screen cannot be chosen, at 1024 x 768 and
// 1280 x 1024 neither 150 % nor 200 % (1534 x 1125 would not fit); the
// menu says so. The offscreen screen is 800 x 800 at 100 %, whatever
// size the test runs at.
TEST_F(Skalierung, SizesThatDoNotFitCannotBeChosen) {
  for (const QSize frei : {QSize(1024, 740), QSize(1280, 996)}) {
    EXPECT_LT(groesse_fuer(frei), 1.5) << frei.width();
  }
  EXPECT_GE(groesse_fuer(QSize(1600, 1172)), 1.5);
  QMenu* groesse = form.menuBar()->findChild<QMenu*>(QStringLiteral("Groesse"));
  ASSERT_NE(groesse, nullptr);
  emit groesse->aboutToShow();
  const QList<QAction*> a = groesse->actions();
  ASSERT_EQ(a.size(), 4);
  EXPECT_TRUE(a[0]->isEnabled());
  for (QAction* zu_gross : {a[1], a[2]}) {
    EXPECT_FALSE(zu_gross->isEnabled());
    EXPECT_TRUE(zu_gross->toolTip().startsWith(QStringLiteral("Zu groß für diesen Bildschirm (800 × 800 frei)")))
        << zu_gross->toolTip().toStdString();
    EXPECT_TRUE(zu_gross->toolTip().endsWith(QStringLiteral("höchstens 100 %."))) << zu_gross->toolTip().toStdString();
  }
  EXPECT_TRUE(a[3]->isEnabled());
}

// A size applies at once, in the running program: the window and its
// pictures at the new scale, drawn anew (sharp, as the model shows them),
// the network, its card and the open overview kept; back at 100 % every
// pixel is as before.
TEST_F(Skalierung, ASizeAppliesWhileTheProgramRuns) {
  ASSERT_TRUE(groesse_live_moeglich());
  const qreal grund = skala_jetzt();
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw1);
  form.menu_item(Menue::est1)->trigger();
  ASSERT_TRUE(form.form2()->isVisible());
  const QImage fenster_vorher = form.grab().toImage();
  const QImage chart_vorher = form.flaeche()->bild();
  const QImage karte_vorher = form.control(form1::Image1)->bild();
  const QImage uebersicht_vorher = form.form2()->flaeche()->bild();
  QMenu* groesse = form.menuBar()->findChild<QMenu*>(QStringLiteral("Groesse"));
  ASSERT_NE(groesse, nullptr);
  // The offscreen screen is too small for 150 %; the choice is what counts.
  const auto waehle = [&](int i) {
    QAction* a = groesse->actions()[i];
    a->setEnabled(true);
    a->trigger();
    QCoreApplication::processEvents();
  };
  struct Zurueck {
    ~Zurueck() { groesse_setzen(1); }
  } zurueck;

  waehle(1);
  const qreal skala = grund * 1.5;
  EXPECT_DOUBLE_EQ(skala_jetzt(), skala);
  ASSERT_NE(form.windowHandle(), nullptr);
  EXPECT_DOUBLE_EQ(form.windowHandle()->devicePixelRatio(), skala);
  EXPECT_EQ(form.size(), fenster_vorher.deviceIndependentSize().toSize());
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.form2()->isVisible());
  const QImage& chart = form.flaeche()->bild();
  EXPECT_DOUBLE_EQ(chart.devicePixelRatio(), skala);
  EXPECT_EQ(chart.size(), (QSizeF(1024, 768) * skala).toSize());
  // The chart is the model's, drawn at this scale.
  QImage soll(chart.size(), QImage::Format_RGB32);
  soll.setDevicePixelRatio(skala);
  soll.fill(Qt::white);
  RasterCanvas c(&soll);
  ASSERT_TRUE(diagramm_malen(form.sitzung(), c));
  EXPECT_EQ(chart, soll);
  // The card and the overview drawn anew: not white.
  for (const QImage* b : {&form.control(form1::Image1)->bild(), &form.form2()->flaeche()->bild()}) {
    EXPECT_DOUBLE_EQ(b->devicePixelRatio(), skala);
    int farbig = 0;
    for (int y = 0; y < b->height(); y += 3)
      for (int x = 0; x < b->width(); x += 3) farbig += b->pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(farbig, 100);
  }
  EXPECT_EQ(form.control(form1::Image1)->bild().size(), (QSizeF(karte_vorher.size()) * 1.5).toSize());
  EXPECT_TRUE(meldungen.entries.empty());

  waehle(0);
  EXPECT_DOUBLE_EQ(skala_jetzt(), grund);
  EXPECT_EQ(form.flaeche()->bild(), chart_vorher);
  EXPECT_EQ(form.control(form1::Image1)->bild(), karte_vorher);
  EXPECT_EQ(form.form2()->flaeche()->bild(), uebersicht_vorher);
  EXPECT_EQ(form.grab().toImage(), fenster_vorher);
}

// The size's setter is not public Qt: a Qt that keeps it but lets it do
// nothing must not leave the windows half changed. The pixel ratio is
// checked; the size stays, the windows are as before, and from then on a
// size takes the new start.
TEST_F(Skalierung, ASetterWithoutEffectFallsBackToTheNewStart) {
  ASSERT_TRUE(groesse_live_moeglich());
  const qreal grund = skala_jetzt();
  const QImage vorher = form.grab().toImage();
  struct Zurueck {
    ~Zurueck() { faktor_setzen_ersetzen(nullptr); }
  } zurueck;
  faktor_setzen_ersetzen([](double) {});
  QMenu* groesse = form.menuBar()->findChild<QMenu*>(QStringLiteral("Groesse"));
  ASSERT_NE(groesse, nullptr);
  QAction* a = groesse->actions()[1];
  a->setEnabled(true);
  a->trigger();
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(skala_jetzt(), grund);
  EXPECT_FALSE(groesse_live_moeglich());
  EXPECT_TRUE(form.isVisible());
  ASSERT_NE(form.windowHandle(), nullptr);
  EXPECT_DOUBLE_EQ(form.windowHandle()->devicePixelRatio(), grund);
  EXPECT_EQ(form.grab().toImage(), vorher);
  EXPECT_FALSE(groesse_setzen(2));
}

// A remembered size is read back and, where the screen is smaller now,
// falls back to the largest that fits; "fit" always takes that.
TEST(Groesse, ARememberedSizeFallsBackToWhatFits) {
  QTemporaryDir ordner;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
  struct Fall {
    const char* gemerkt;
    double passt, start;
  };
  const Fall faelle[] = {{"2", 1.2, 1.2}, {"1.5", 1.6, 1.5}, {"anpassen", 1.3, 1.3}, {"1", 1.4, 1.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gemerkt);
    QSettings(QStringLiteral("Zirkulon"), QStringLiteral("zirkulon"))
        .setValue(QStringLiteral("ansicht/groesse"), QString::fromUtf8(f.gemerkt));
    const GemerkteGroesse g = gemerkte_groesse();
    EXPECT_DOUBLE_EQ(g.wahl == Groessenwahl::Keine ? 1.0 : startgroesse(g, f.passt), f.start);
  }
}

TEST_F(Skalierung, TheSizeMenuOffersFourSizes) {
  QMenu* groesse = form.menuBar()->findChild<QMenu*>(QStringLiteral("Groesse"));
  ASSERT_NE(groesse, nullptr);
  QStringList namen;
  for (QAction* a : groesse->actions()) namen << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
  EXPECT_EQ(namen.join(QChar('|')).toStdString(), "100 %*|150 %|200 %|An Bildschirm anpassen");
}

}  // namespace
}  // namespace zirkulon

namespace zirkulon {
namespace {

// Layers and standard values chosen in one run are there in the next, all
// of them, also after a start that reads and shows them (reading them must
// not save a half-read state).
TEST(Einstellungen, TheViewComesBackAsChosen) {
  QTemporaryDir ordner;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
  QCoreApplication::setOrganizationName(QStringLiteral("ZirkulonTest"));
  QCoreApplication::setApplicationName(QStringLiteral("einstellungen"));
  {
    QSettings s;
    s.setValue(QStringLiteral("ansicht/stehwelle"), true);
    s.setValue(QStringLiteral("ansicht/anpassung"), true);
    s.setValue(QStringLiteral("ansicht/bereiche"), true);
    s.setValue(QStringLiteral("ansicht/normwerte"), 24);
    s.setValue(QStringLiteral("ansicht/diagramm"), QStringLiteral("smith"));
    s.setValue(QStringLiteral("ansicht/ausschnitt"), 50);
  }
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    MessageRecorder m;
    TForm1 f(m);
    f.ansicht_laden();
    const Ansicht& a = f.zustand().ansicht;
    EXPECT_TRUE(a.stehwelle && a.anpassung && a.bereiche);
    EXPECT_FALSE(a.guete || a.frequenzbahn);
    const bool erwartet[] = {false, true, true, true, false};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(f.ansicht_eintraege()[i]->isChecked(), erwartet[i]) << i;
    EXPECT_EQ(f.sitzung().normreihe_gewaehlt(), 24);
    EXPECT_TRUE(f.normwert_eintraege()[2]->isChecked());
    EXPECT_EQ(a.diagramm, Diagrammart::Smith);
    EXPECT_EQ(a.ausschnitt, 50);
  }
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QString());
}

}  // namespace
}  // namespace zirkulon

namespace zirkulon {
namespace {

// A new size starts the program anew; everything the user has goes along:
// the design with its unsaved change, the file it belongs to, and a
// practice with its task, its kind, its last answer and the design it
// replaced, and the language.
TEST(Neustart, EverythingTravelsToTheNewStart) {
  const InSprache deutsch_danach(Sprache::Deutsch);
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("eigen.zirkulon"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZIRKULON_BEISPIELE "/start.zirkulon"), datei));
  MessageRecorder m1;
  TForm1 alt(m1);
  alt.sprache_waehlen(Sprache::Englisch);
  ASSERT_TRUE(alt.datei_oeffnen(datei));
  ASSERT_TRUE(alt.sitzung().feld_eingeben(Feld::r_aus, "0.45").ok);
  const Entwurf eigener = alt.entwurf();
  alt.uebung_fortsetzen(4711);
  ASSERT_TRUE(alt.sitzung().uebung_aktiv());
  alt.sitzung().uebung_art_waehlen(true);
  const TeileAntwort l = teile_loesung(technische_aufgabe(4711), 1);
  alt.sitzung().antwort_pruefen({1, format_e(l.laengs.wert, 6), format_e(l.quer.wert, 6), l.laengs.art, l.quer.art});
  ASSERT_EQ(alt.sitzung().uebung().ergebnis->note, Note::Richtig);
  ASSERT_TRUE(alt.sitzung().geaendert());

  const std::optional<QStringList> argumente = alt.neustart_argumente();
  ASSERT_TRUE(argumente);
  std::vector<QByteArray> texte{QByteArray("zirkulon")};
  for (const QString& a : *argumente) texte.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& t : texte) argv.push_back(t.data());
  const Auftrag auftrag = auftrag_lesen(static_cast<int>(argv.size()), argv.data());
  ASSERT_TRUE(auftrag.ausgabe.empty()) << auftrag.ausgabe;
  EXPECT_EQ(auftrag.sprache, Sprache::Englisch);

  MessageRecorder m2;
  TForm1 neu(m2);
  neu.neustart_uebernehmen(auftrag.neustart);
  EXPECT_EQ(neu.sitzung().datei(), datei.toStdString());
  EXPECT_TRUE(neu.sitzung().geaendert());
  ASSERT_TRUE(neu.sitzung().uebung_aktiv());
  ASSERT_TRUE(neu.uebung());
  EXPECT_EQ(neu.uebung()->aufgabe().nummer, 4711u);
  EXPECT_TRUE(neu.uebung()->technisch()->isChecked());
  EXPECT_EQ(neu.uebung()->urteil()->text(), alt.uebung()->urteil()->text());
  ASSERT_TRUE(neu.sitzung().versuch().has_value());  // the attempt on the chart too
  EXPECT_EQ(neu.sitzung().versuch()->antwort.x, alt.sitzung().versuch()->antwort.x);
  EXPECT_TRUE(gleicher_entwurf(neu.entwurf(), alt.entwurf()));
  EXPECT_FALSE(QFile::exists(auftrag.neustart));  // the temporary file is gone
  // Leaving the practice brings back the user's design, still unsaved.
  neu.sitzung().uebung_beenden();
  EXPECT_TRUE(gleicher_entwurf(neu.entwurf(), eigener));
  EXPECT_TRUE(neu.sitzung().geaendert());
  EXPECT_TRUE(m2.entries.empty());
}

}  // namespace
}  // namespace zirkulon
