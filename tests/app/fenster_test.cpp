// Where the windows come up: wholly on the screen, the practice window
// beside the chart and never over the task, its buttons still; the
// response window stays on the screen whatever it shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <functional>

#include "core/chart/diagramm.h"
#include "core/practice/uebung.h"
#include "form1_fixture.h"
#include "support/sprache_pruefen.h"
#include "ui/overview/form2.h"
#include "ui/platform/skalierung.h"
#include "ui/practice/uebungsfenster.h"
#include "ui/response/frequenzfenster.h"

namespace zirkulon {
namespace {

// Where a window goes: never over the markers where it can help it, then
// not over the legend, then beside the chart where the screen has room,
// else over as little of it as it can; always on the screen.
TEST(FreierPlatz, BesideTheChartAndNeverOverTheMarkers) {
  const QRect diagramm(0, 20, 645, 705), legende(153, 638, 414, 29);
  const QSize fenster(520, 300);
  const struct Fall {
    const char* name;
    QRect frei;
    std::vector<QRect> marken;
    bool legende_frei;
  } faelle[] = {
      {"room beside the chart", QRect(0, 0, 1371, 771), {QRect(570, 170, 61, 61)}, true},
      {"1024 x 768, a marker at the upper right", QRect(0, 0, 1024, 768), {QRect(570, 170, 61, 61)}, true},
      {"1024 x 768, markers high and low at the right",
       QRect(0, 0, 1024, 768),
       {QRect(560, 60, 61, 61), QRect(560, 520, 61, 61)},
       true},
      {"1024 x 768, no room but over the legend",
       QRect(0, 0, 1024, 768),
       {QRect(510, 245, 61, 61), QRect(490, 354, 61, 61)},
       false},
      {"a screen smaller than the window", QRect(0, 0, 400, 250), {QRect(100, 100, 61, 61)}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<Freihalten> freihalten{{diagramm, 16}, {legende, 1'000}};
    for (const QRect& m : f.marken) freihalten.push_back({m, 1'000'000});
    const QRect r(freier_platz(f.frei, fenster, QPoint(648, 30), freihalten), fenster);
    if (f.frei.width() < fenster.width()) {
      // Its top left, with the title bar, stays on the screen.
      EXPECT_EQ(r.topLeft(), f.frei.topLeft());
      continue;
    }
    EXPECT_TRUE(f.frei.contains(r));
    for (const QRect& m : f.marken) EXPECT_FALSE(r.intersects(m)) << m.x() << "," << m.y();
    EXPECT_EQ(!r.intersects(legende), f.legende_frei);
    // As little of the chart as the screen allows.
    const int frei_rechts = f.frei.right() - diagramm.right();
    EXPECT_LE(r.intersected(diagramm).width(), std::max(0, fenster.width() - frei_rechts));
  }
}

class Fenster : public Form1Flow {
 protected:
  const QRect bildschirm() const { return form.screen()->availableGeometry(); }
};

// The overview opens on the screen, as far as it fits (the offscreen screen
// is 800 x 800, narrower than it), also after a new size; Escape closes it
// as "Anzeige schließen" does.
TEST_F(Fenster, TheOverviewOpensOnTheScreenAndEscapeClosesIt) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  QMenu* groesse = form.menuBar()->findChild<QMenu*>(QStringLiteral("Groesse"));
  ASSERT_NE(groesse, nullptr);
  struct Zurueck {
    ~Zurueck() { groesse_setzen(1); }
  } zurueck;
  for (const int wahl : {0, 1}) {
    SCOPED_TRACE(wahl);
    QAction* a = groesse->actions()[wahl];
    a->setEnabled(true);
    a->trigger();
    QCoreApplication::processEvents();
    form.menu_item(Menue::est1)->trigger();
    TForm2* u = form.form2();
    ASSERT_TRUE(u->isVisible());
    const QRect r = u->frameGeometry();
    EXPECT_EQ(r.left(), bildschirm().left());
    EXPECT_GE(r.top(), bildschirm().top());
    EXPECT_LE(r.bottom(), std::max(bildschirm().bottom(), bildschirm().top() + r.height() - 1));
    QTest::keyClick(u, Qt::Key_Escape);
    EXPECT_FALSE(u->isVisible());
    EXPECT_FALSE(form.sitzung().uebersicht_offen());
  }
}

// Task 96316 has z aus = 1.70 + j0.30 at the chart's upper right: the
// practice window leaves both markers free, on this small screen too.
TEST_F(Fenster, ThePracticeWindowLeavesTheTaskFree) {
  form.uebung_fortsetzen(96316);
  ASSERT_TRUE(form.uebung()->isVisible());
  const QRect fenster = form.uebung()->frameGeometry();
  EXPECT_TRUE(bildschirm().contains(fenster));
  const Aufgabe a = aufgabe_erzeugen(96316);
  Zustand z = aufgabe_zustand(a);
  geometrie_setzen(z);
  for (const auto& [r, x] : {std::pair{a.r_aus, a.x_aus}, std::pair{a.r_ein, a.x_ein}}) {
    const Punkt p = diagramm_punkt(z, r, x);
    const QPoint auf_schirm = form.flaeche()->mapToGlobal(QPoint(p.x, p.y));
    EXPECT_FALSE(fenster.intersects(QRect(auf_schirm - QPoint(20, 20), QSize(41, 41))))
        << auf_schirm.x() << "," << auf_schirm.y();
  }
}

// A verdict or the solution (here of four networks, the longest) appears
// below the buttons, in room kept for it: the buttons stay where they are,
// for tasks in normalised values and in parts.
TEST_F(Fenster, ThePracticeButtonsDoNotJump) {
  std::uint32_t nummer = 1;
  for (;; ++nummer) {
    const Zustand z = aufgabe_zustand(aufgabe_erzeugen(nummer));
    if (z.netze.gilt(1) && z.netze.gilt(2) && z.netze.gilt(3) && z.netze.gilt(4)) break;
  }
  form.uebung_fortsetzen(nummer);
  TUebung* u = form.uebung();
  const auto orte = [u] {
    QApplication::processEvents();
    return std::vector<QPoint>{u->pruefen_knopf()->mapTo(u, QPoint()), u->loesung_knopf()->mapTo(u, QPoint()),
                               u->ende_knopf()->mapTo(u, QPoint())};
  };
  for (const bool technisch : {false, true}) {
    SCOPED_TRACE(technisch);
    u->technisch()->setChecked(technisch);
    const std::vector<QPoint> vorher = orte();
    const QSize groesse = u->size();
    const std::function<void()> schritte[] = {
        [&] {
          u->laengs()->setText(technisch ? QStringLiteral("1E-3") : QStringLiteral("0.3"));
          u->quer()->setText(technisch ? QStringLiteral("1E-6") : QStringLiteral("-0.7"));
          u->pruefen();
        },
        [&] { u->loesung_zeigen(); },
    };
    for (const auto& schritt : schritte) {
      schritt();
      EXPECT_FALSE(u->urteil()->text().isEmpty());
      EXPECT_EQ(orte(), vorher);
      EXPECT_EQ(u->size(), groesse);
    }
  }
}

// The response window with the measured band is wider than this screen
// (800 x 800 at 100 %); a practice, a language and a size change what it
// shows. It stays on the free screen through all of them, its content
// whole (scrolled, not cut), and Escape closes it as "Schließen" does.
TEST_F(Fenster, TheResponseWindowKeepsToTheScreen) {
  const InSprache deutsch_danach(Sprache::Deutsch);
  struct Zurueck {
    ~Zurueck() { groesse_setzen(1); }
  } zurueck;
  Sitzung& s = form.sitzung();
  const struct Schritt {
    const char* name;
    std::function<void()> tun;
  } schritte[] = {
      {"opened with the measured load",
       [&] {
         antenne_berechnen();
         form.FrequenzgangClick();
       }},
      {"a practice begins", [&] { form.uebung_fortsetzen(4711); }},
      {"the practice ends", [&] { s.uebung_beenden(); }},
      {"in English", [&] { form.sprache_waehlen(Sprache::Englisch); }},
      {"in German again", [&] { form.sprache_waehlen(Sprache::Deutsch); }},
      {"at 150 %", [&] { groesse_setzen(1.5); }},
      {"at 100 % again", [&] { groesse_setzen(1); }},
  };
  for (const Schritt& schritt : schritte) {
    SCOPED_TRACE(schritt.name);
    schritt.tun();
    // The layouts settle over a few rounds of posted events.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    TFrequenzgang* f = form.frequenzgang();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    const QRect r = f->frameGeometry();
    EXPECT_TRUE(bildschirm().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    const QWidget* inhalt = f->plot()->parentWidget();
    EXPECT_GE(inhalt->width(), inhalt->minimumSizeHint().width());
    EXPECT_GE(inhalt->height(), inhalt->minimumSizeHint().height());
  }
  QTest::keyClick(form.frequenzgang(), Qt::Key_Escape);
  EXPECT_FALSE(form.frequenzgang()->isVisible());
  EXPECT_FALSE(s.frequenzgang_offen());
}

// Below the measured band's plot every line shows whole at every size:
// none lies under the plot or is cut to less than its height, the wrapped
// ranking line neither.
TEST_F(Fenster, TheResponseWindowsLinesAreWhole) {
  struct Zurueck {
    ~Zurueck() { groesse_setzen(1); }
  } zurueck;
  antenne_berechnen();
  form.FrequenzgangClick();
  for (const qreal groesse : {1.0, 1.5}) {
    SCOPED_TRACE(groesse);
    groesse_setzen(groesse);
    QCoreApplication::processEvents();
    TFrequenzgang* f = form.frequenzgang();
    ASSERT_TRUE(f->isVisible());
    const QWidget* inhalt = f->plot()->parentWidget();
    const auto rechteck = [inhalt](const QWidget* w) { return QRect(w->mapTo(inhalt, QPoint()), w->size()); };
    ASSERT_TRUE(f->plot()->isVisible());
    const QRect plot = rechteck(f->plot());
    std::vector<const QLabel*> zeilen{f->hinweis(), f->ablesung(), f->bandtitel(), f->bandkriterium()};
    for (int k = 1; k <= 4; ++k) zeilen.push_back(f->fakten(k));
    for (const QLabel* l : zeilen) {
      if (!l->isVisible()) continue;
      SCOPED_TRACE(l->text().toStdString());
      EXPECT_FALSE(rechteck(l).intersects(plot));
      const int hoehe = l->hasHeightForWidth() ? l->heightForWidth(l->width()) : l->minimumSizeHint().height();
      EXPECT_GE(l->height(), hoehe);
    }
  }
}

}  // namespace
}  // namespace zirkulon
