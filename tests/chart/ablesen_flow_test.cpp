#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include "core/chart/hilfslinien.h"
#include "form1_fixture.h"

namespace zirkulon {
namespace {

using AblesenFlow = Form1Flow;

void bewegen(QWidget* w, QPoint p, Qt::MouseButtons knoepfe = Qt::NoButton) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, knoepfe, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The box follows the cursor over the chart, never over the point under
// it, and is gone outside the chart.
TEST_F(AblesenFlow, TheReadoutFollowsTheCursor) {
  QLabel* box = form.flaeche()->findChild<QLabel*>(QStringLiteral("Ablesung"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isHidden());
  for (const QPoint p : {QPoint(269, 207), QPoint(630, 660), QPoint(81, 12)}) {
    bewegen(form.flaeche(), p);
    EXPECT_TRUE(box->isVisible()) << p.x() << "," << p.y();
    EXPECT_FALSE(box->geometry().adjusted(-4, -4, 4, 4).contains(p)) << p.x() << "," << p.y();
    EXPECT_TRUE(form.flaeche()->rect().contains(box->geometry())) << p.x() << "," << p.y();
    // Sized from single characters: the label's own size, or one pixel wider
    // where the widths of single characters round up.
    EXPECT_EQ(box->height(), box->sizeHint().height()) << p.x() << "," << p.y();
    EXPECT_NEAR(box->width(), box->sizeHint().width() + 0.5, 0.5) << p.x() << "," << p.y();
  }
  bewegen(form.flaeche(), QPoint(269, 207));
  EXPECT_EQ(box->text().split(QChar('\n')).constFirst().toStdString(), "z = 0.702 + j0.502");
  const QImage vorher = form.flaeche()->bild();
  bewegen(form.flaeche(), QPoint(300, 300));
  EXPECT_EQ(form.flaeche()->bild(), vorher);  // moving never redraws the chart
  bewegen(form.flaeche(), QPoint(645, 700));
  EXPECT_TRUE(box->isHidden());
  // In Ohm in technical entry.
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  bewegen(form.flaeche(), QPoint(350, 342));
  EXPECT_TRUE(box->text().contains(QStringLiteral("Z = 100.2 + j0.0 Ohm"))) << box->text().toStdString();
  EXPECT_EQ(box->height(), box->sizeHint().height());
  EXPECT_NEAR(box->width(), box->sizeHint().width() + 0.5, 0.5);
}

void drehen(QWidget* w, QPoint p, int winkel) {
  QWheelEvent e(QPointF(p), w->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, winkel), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w, &e);
}

// "Diagramm" > "Smith-Diagramm": the readout reads z = 1 at its centre; the
// wheel over it zooms toward the centre a notch at a time and back, no
// further than |Gamma| = 0.2 and 1; over the plane it does nothing.
TEST_F(AblesenFlow, TheSmithChartFromTheMenuZoomsWithTheWheel) {
  QMenu* diagramm = form.findChild<QMenu*>(QStringLiteral("Diagramm"));
  ASSERT_NE(diagramm, nullptr);
  const QPoint mitte(325, 322);
  drehen(form.flaeche(), mitte, 120);
  EXPECT_EQ(form.zustand().ansicht.ausschnitt, 100);
  diagramm->actions().at(1)->trigger();
  EXPECT_EQ(form.zustand().ansicht.diagramm, Diagrammart::Smith);
  bewegen(form.flaeche(), mitte);
  QLabel* box = form.flaeche()->findChild<QLabel*>(QStringLiteral("Ablesung"));
  EXPECT_EQ(box->text().split(QChar('\n')).constFirst().toStdString(), "z = 1.000 + j0.000");
  const QImage ganz = form.flaeche()->bild();
  for (const auto& [winkel, stufe] : {std::pair{120, 50}, std::pair{60, 50}, std::pair{60, 20}, std::pair{120, 20},
                                      std::pair{-120, 50}, std::pair{-120, 100}, std::pair{-120, 100}}) {
    drehen(form.flaeche(), mitte, winkel);
    EXPECT_EQ(form.zustand().ansicht.ausschnitt, stufe) << winkel;
  }
  EXPECT_EQ(form.flaeche()->bild(), ganz);
  diagramm->actions().at(0)->trigger();
  EXPECT_EQ(form.zustand().ansicht.diagramm, Diagrammart::Impedanzebene);
}

// Dragging z aus from the start example to 0.502 + j0 (structure 1 only):
// fields, buttons, path and card follow, and the end state is the one of
// typing the values and pressing the buttons.
TEST_F(AblesenFlow, DraggingZausLeavesTheStateOfTyping) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_ein);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw1);
  QWidget* f = form.flaeche();
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(269, 207));
  bewegen(f, QPoint(240, 280), Qt::LeftButton);
  EXPECT_EQ(text(form1::E_rezan), " 5.940E-001");  // the fields follow the hand
  bewegen(f, QPoint(215, 342), Qt::LeftButton);
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(215, 342));
  EXPECT_EQ(text(form1::E_rezan), " 5.020E-001");
  EXPECT_EQ(text(form1::E_imzan), " 0.000E+000");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(form.control(form1::B_norm_nw[k])->isEnabled(), k <= 2) << k;
  EXPECT_EQ(form.zustand().netz_gewaehlt, 1);
  EXPECT_FALSE(form.control(Id::Image1)->isHidden());
  EXPECT_TRUE(meldungen.entries.empty());

  MessageRecorder m;
  TForm1 getippt(m);
  getippt.starten();
  getippt.sitzung().eingabeart_waehlen(0);
  ASSERT_TRUE(getippt.sitzung().feld_eingeben(Feld::r_aus, "0.502").ok);
  ASSERT_TRUE(getippt.sitzung().feld_eingeben(Feld::x_aus, "0").ok);
  getippt.control(form1::B_ein)->click();
  getippt.control(form1::B_nw_rechnen)->click();
  getippt.control(form1::B_norm_nw1)->click();
  EXPECT_EQ(form.flaeche()->bild(), getippt.flaeche()->bild());
  EXPECT_EQ(form.control(form1::Image1)->bild(), getippt.control(form1::Image1)->bild());
}

// A drag stops at the edge of what the fields allow; the hints come once,
// on release.
TEST_F(AblesenFlow, DraggingStopsAtTheEdgeAndHintsOnlyOnRelease) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_ein);
  QWidget* f = form.flaeche();
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(350, 207));  // z ein
  bewegen(f, QPoint(630, 20), Qt::LeftButton);
  bewegen(f, QPoint(80, 20), Qt::LeftButton);  // g < 0.5 while dragging
  EXPECT_TRUE(meldungen.entries.empty());
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(80, 20));
  EXPECT_EQ(text(form1::E_imzen), " 1.000E+000");
  EXPECT_EQ(text(form1::E_rezen), " 1.000E-003");  // r stays above 0
  EXPECT_FALSE(meldungen.entries.empty());         // the hints of marking, once
  const std::size_t hinweise = meldungen.entries.size();
  bewegen(f, QPoint(300, 300));
  EXPECT_EQ(meldungen.entries.size(), hinweise);
  // Nothing to drag in technical entry.
  waehlen(form1::RG_imped, 1);
  klicken(form1::B_norm);
  const std::string vorher = text(form1::E_rezen);
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(82, 72));
  bewegen(f, QPoint(300, 300), Qt::LeftButton);
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_EQ(text(form1::E_rezen), vorher);
}

// A layer switched on in "Ansicht" is drawn at once under what the chart
// shows; switched off, the chart is as before.
TEST_F(AblesenFlow, LayersFromTheMenuKeepThePath) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw1);
  const QImage vorher = form.flaeche()->bild();
  const auto zaehlen = [&](Farbe f) {
    const QImage& b = form.flaeche()->bild();
    int n = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 645; ++x) n += b.pixel(x, y) == qfarbe(f).rgb();
    return n;
  };
  QAction* stehwelle = form.ansicht_eintraege()[1];
  stehwelle->trigger();
  EXPECT_TRUE(form.zustand().ansicht.stehwelle);
  EXPECT_GT(zaehlen(kFarbeStehwelle), 500);
  EXPECT_GT(zaehlen(clFuchsia), 50);  // the path of NW 1 is still there
  form.ansicht_eintraege()[3]->trigger();
  EXPECT_GT(zaehlen(kFarbeBereich1) + zaehlen(kFarbeBereich12), 10000);
  form.ansicht_eintraege()[3]->trigger();
  stehwelle->trigger();
  EXPECT_EQ(form.flaeche()->bild(), vorher);
}

}  // namespace
}  // namespace zirkulon
