/*
 * Tests the main window from construction to its start picture, and the overview window as it is
 * created. The fixture gives each test a fresh window that reports to a recorder, so messages land
 * in a list instead of waiting for a click. Tests that call starten() check the window after its
 * start message; the others check what the constructor alone leaves behind. The control table and
 * the session serve as the reference: the window has to agree with them in names, parents, sizes,
 * visibility and enabled state.
 */
#include "ui/app/form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <set>

#include "core/chart/diagramm.h"
#include "core/model/steuerelemente.h"
#include "ui/overview/form2.h"
#include "ui/platform/widgets.h"

namespace zirkulon {
namespace {

// Records messages like MessageRecorder and runs a probe while the message
// is "open", to see what the window shows at that moment.
class ProbeMessages : public MessageRecorder {
 public:
  void show(MessageKind kind, const std::string& text) override {
    MessageRecorder::show(kind, text);
    // Calling an empty std::function throws, so tests that set no probe depend on this check. The
    // entry is recorded first, so a probe can already read it.
    if (probe) probe();
  }
  std::function<void()> probe;
};

// The Id's value is used as the row index, so the table has to stand in the order of the enum;
// otherwise failure texts name the wrong control.
const char* name(Id id) { return form1_steuerelemente()[static_cast<std::size_t>(id)].name; }

// QImage counts device pixels, so x and y match the chart's logical coordinates only at a scale of
// 100 %. At 200 % the logical point (80, 300) would lie at (160, 600).
Farbe pixel(const CanvasWidget* w, int x, int y) {
  const QColor q = w->bild().pixelColor(x, y);
  return farbe_aus_rgb(q.red(), q.green(), q.blue());
}

class Form1Start : public ::testing::Test {
 protected:
  Form1Start() : form(meldungen) {}
  // Declared before form because members are built in this order and destroyed in reverse: the
  // recorder exists when the window receives it and outlives the window.
  ProbeMessages meldungen;
  TForm1 form;
};

TEST_F(Form1Start, InformationBoxComesBeforeTheChart) {
  // Neither white nor black, so a probe that never ran fails the comparison with clWhite below.
  Farbe achse_waehrend_meldung = 0x123456;
  meldungen.probe = [&] {
    EXPECT_TRUE(form.isVisible());
    achse_waehrend_meldung = pixel(form.flaeche(), 80, 300);
  };
  form.starten();
  // ASSERT rather than EXPECT, because the next lines index entries[0].
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Information);
  EXPECT_NE(meldungen.entries[0].text.find("Aktuelle Version  02.01"), std::string::npos);
  EXPECT_EQ(achse_waehrend_meldung, clWhite);
  EXPECT_EQ(pixel(form.flaeche(), 80, 300), clBlack);  // vertical axis after OK
  EXPECT_EQ(form.windowTitle().toStdString(), "    PROGRAMM    ZIRKULON    Version 02.01    Stand 06.09.15");
  EXPECT_EQ(form.zustand().chart_scale, 270);
}

TEST_F(Form1Start, FieldTextsAfterStart) {
  // These texts are there without starten(). They are compared exactly, so the leading blank of
  // the normalised values counts. The values depend on each other: 70 / 100 gives 0.7 in E_rezan,
  // 50 / 100 gives 0.5 in E_imzan, and 2π · 100 gives 628.3 in E_omeg.
  const std::pair<Ref<Art::Edit>, const char*> kTexte[] = {
      {form1::E_rezat, "7.000E+001"},  {form1::E_imzat, "5.000E+001"},  {form1::E_rezet, "1.000E+002"},
      {form1::E_imzet, "5.000E+001"},  {form1::E_rezan, " 7.000E-001"}, {form1::E_imzan, " 5.000E-001"},
      {form1::E_rezen, " 1.000E+000"}, {form1::E_imzen, " 5.000E-001"}, {form1::E_rb, "1.000E+002"},
      {form1::E_freq, "1.000E+002"},   {form1::E_omeg, "6.283E+002"},   {form1::E_ra, "5.000E+001"},
      {form1::E_laca, "1.000E-001"},   {form1::E_re, "1.000E+002"},     {form1::E_lece, "2.500E-001"},
  };
  for (const auto& [feld, text] : kTexte) EXPECT_EQ(form.control(feld)->text().toStdString(), text) << name(feld);
}

TEST_F(Form1Start, EveryControlIsBuiltWithItsNameParentAndSize) {
  for (const Steuerelement& s : form1_steuerelemente()) {
    QWidget* w = form.findChild<QWidget*>(QString::fromUtf8(s.name));
    ASSERT_NE(w, nullptr) << s.name;
    // The search by object name and the lookup by Id must end at the same widget, so a duplicate
    // or swapped name shows up here.
    EXPECT_EQ(w, form.control(s.id));
    if (s.art == Art::Label) {
      // Labels size themselves to their text.
      EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(static_cast<QLabel*>(w)->text())) << s.name;
    } else {
      EXPECT_EQ(w->size(), QSize(s.width, s.height)) << s.name;
    }
    // Controls the table places on "Form1" are really children of the drawing surface, so that
    // parent is translated back to the table's name.
    const std::string eltern =
        w->parentWidget() == form.flaeche() ? "Form1" : w->parentWidget()->objectName().toStdString();
    EXPECT_EQ(eltern, s.parent) << s.name;
  }
  EXPECT_EQ(form.control(Id::E_imzat)->pos(), QPoint(255, -2));
  EXPECT_EQ(form.control(form1::B_beenden)->geometry(), QRect(671, 670, 327, 21));
  EXPECT_EQ(form.control(form1::Label27)->text().toStdString(), "w·sec");
  EXPECT_EQ(form.control(form1::RG_z_be)->button(2)->text().toStdString(), "Par-Elemente");
  EXPECT_EQ(form.control(form1::rg_f)->caption().toStdString(), " Betriebsfrequenz f  ");
  EXPECT_EQ(form.menu_item(Menue::Signalverhaeltnisse)->text().toStdString(),
            "   Strom- und Spannungsverhältnisse  berechnen ");
  EXPECT_EQ(form.menu_item(Menue::Toleranzauswirkungen)->text().toStdString(), "   Toleranz-Auswirkungen   ");
  EXPECT_EQ(form.menu_item(Menue::est1)->text().toStdString(), "  Alle Transformations-Netzwerke darstellen");
}

TEST_F(Form1Start, StartLayout) {
  form.starten();
  struct Zeile {
    Id id;
    int left, top;
    bool sichtbar;
    Farbe farbe;  // kKeineFarbe: not checked
  };
  // clang-format off
  const Zeile kLayout[] = {
    {Id::RG_z_be, 648, 0, true, kFarbeRgZbe},
    {Id::RG_imped, 648, -4, false, clMoneyGreen},
    {Id::P_norm, 648, 170, false, clMoneyGreen},
    {Id::P_techn, 648, 35, false, clSkyBlue},
    {Id::p_elemente, 648, 35, false, clSkyBlue},
    {Id::P_freq, 648, 178, false, clYellow},
    {Id::P_toleranz, 648, 317, false, kKeineFarbe},
    {Id::P_verh_anzeigen, 648, 382, false, kFarbeVerh},
    {Id::p_verh, 648, 492, false, kFarbeVerh},
    {Id::P_norm_anzeigen, 648, 285, false, clMoneyGreen},
    {Id::P_techn_anzeigen, 648, 370, false, clSkyBlue},
    {Id::RG_za_sp, 0, 2, false, kFarbeZaus},
    {Id::RG_ze_sp, 0, 61, false, clLime},
    {Id::P_zan, 0, 0, true, kFarbeZaus},
    {Id::P_zat, 0, 0, true, kFarbeZaus},
    {Id::P_ra, 0, 34, false, kFarbeZaus},
    {Id::P_laca, 183, 34, false, kFarbeZaus},
    {Id::rg_ra, 34, 71, true, kFarbeZaus},
    {Id::rg_xa, 34, 112, true, kFarbeZaus},
    {Id::rg_x1, 34, 160, true, clAqua},
    {Id::P_zen, 0, 25, true, clLime},
    {Id::P_zet, 0, 25, true, clLime},
    {Id::P_re, 0, 92, false, clLime},
    {Id::P_lece, 184, 92, false, clLime},
    {Id::Image1, 648, 475, false, kKeineFarbe},
    {Id::Image5, 648, 475, false, kKeineFarbe},
    {Id::B_beenden, 671, 670, true, kKeineFarbe},
  };
  // clang-format on
  for (const Zeile& z : kLayout) {
    QWidget* w = form.control(z.id);
    EXPECT_EQ(w->pos(), QPoint(z.left, z.top)) << name(z.id);
    // isHidden() reads the widget's own flag, not that of its parents. P_zan therefore counts as
    // shown here although the panel around it is still hidden.
    EXPECT_EQ(!w->isHidden(), z.sichtbar) << name(z.id);
    if (z.farbe != kKeineFarbe) {
      EXPECT_EQ(hintergrund(w), z.farbe) << name(z.id);
    }
  }
  EXPECT_EQ(form.control(form1::RG_z_be)->itemIndex(), -1);
  EXPECT_EQ(form.control(form1::RG_imped)->itemIndex(), 0);
  EXPECT_EQ(form.control(form1::RG_za_sp)->itemIndex(), -1);
  EXPECT_EQ(form.control(form1::rg_x2)->itemIndex(), 0);
  EXPECT_EQ(form.control(Id::RG_ze_sp)->palette().color(QPalette::WindowText), Qt::white);
  // The button arrays are addressed from 1 to 4, like the network numbers. The network buttons are
  // shown but disabled, the B_verh buttons are both disabled and hidden.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(form.control(form1::B_norm_nw[k])->isEnabled());
    EXPECT_FALSE(form.control(form1::B_tech_nw[k])->isEnabled());
    EXPECT_FALSE(form.control(form1::B_norm_nw[k])->isHidden());
    EXPECT_FALSE(form.control(form1::B_verh[k])->isEnabled());
    EXPECT_TRUE(form.control(form1::B_verh[k])->isHidden());
  }
  // Only the chart, RG_z_be, B_beenden and the menu are visible.
  std::vector<std::string> sichtbar;
  // Direct children only, or the radio buttons inside the visible RG_z_be would be listed too.
  // Unlike isHidden() above, isVisible() also requires the parents to be shown.
  for (QWidget* w : form.flaeche()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) sichtbar.push_back(w->objectName().toStdString());
  // The order of the children depends on creation and stacking, so the names are sorted before
  // comparing.
  std::sort(sichtbar.begin(), sichtbar.end());
  EXPECT_EQ(sichtbar, (std::vector<std::string>{"B_beenden", "RG_z_be"}));
}

TEST_F(Form1Start, TabOrderFollowsTheTableWithinEachParent) {
  // Walk the focus chain and keep the controls of the two impedance panels.
  const std::vector<std::string> erwartet = {"B_ein",  "B_nw_rechnen", "E_rezan", "E_imzan", "E_rezen", "E_imzen",
                                             "B_norm", "E_rb",         "E_rezat", "E_imzat", "E_rezet", "E_imzet"};
  std::vector<std::string> gesehen;
  QWidget* w = form.control(form1::B_beenden);
  // The focus chain is a ring without an end. The limit of 400 steps stops the walk when an
  // expected name is missing, and the shorter list then fails the comparison.
  for (int i = 0; i < 400 && gesehen.size() < erwartet.size(); ++i, w = w->nextInFocusChain()) {
    const std::string n = w->objectName().toStdString();
    if (std::find(erwartet.begin(), erwartet.end(), n) != erwartet.end()) gesehen.push_back(n);
  }
  EXPECT_EQ(gesehen, erwartet);
}

TEST_F(Form1Start, TheChartIsRetainedWhenTheWindowIsCovered) {
  form.starten();
  form.hide();
  form.show();
  // grab() makes the surface paint itself again, so this is what a repaint brings back, not merely
  // the stored picture.
  const QImage bild = form.flaeche()->grab().toImage();
  EXPECT_EQ(bild.pixelColor(80, 300), Qt::black);
  EXPECT_EQ(bild.pixelColor(300, 400), form.flaeche()->bild().pixelColor(300, 400));
}

TEST_F(Form1Start, APointTooFarOutsideEndsTheHandlerWithAMessage) {
  form.starten();
  // starten() has left its information message in the list; without clearing it the count of 1
  // below would be wrong.
  meldungen.entries.clear();
  bool weiter = false;
  // weiter stays false because punkt_markieren leaves the handler by an exception. ausfuehren
  // turns that into one error message and returns normally, so the checks below still run.
  form.ausfuehren([&] {
    punkt_markieren(form.zustand(), form.leinwand(), kFarbeZaus, false, 1e10L, 0);
    weiter = true;
  });
  EXPECT_FALSE(weiter);
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
  EXPECT_EQ(meldungen.entries[0].text, pixel_bereich_meldung());
}

// Every part of the model's column has one control or menu item of its
// own, which shows it as the model has it: hidden, moved and enabled.
TEST_F(Form1Start, EveryPartOfTheModelMapsToItsControl) {
  Sitzung& s = form.sitzung();
  // The steps go straight to the session, and the test makes no call to redraw the window: the
  // controls have to follow the model by themselves.
  s.eingabeart_waehlen(0);
  s.berechnen();
  s.verhaeltnisse_zeigen();
  s.aufgabe_stellen(4711);  // a practice locks parts beyond their progress
  std::set<QObject*> gesehen;
  for (int i = 0; i < kAnzahlTeile; ++i) {
    const Teil t = static_cast<Teil>(i);
    QObject* o = form.teil_objekt(t);
    ASSERT_NE(o, nullptr) << i;
    // insert() reports false for an object already in the set, which means two parts share one
    // control.
    EXPECT_TRUE(gesehen.insert(o).second) << i;
    // A QAction is no QWidget: it has no position to compare, and it must be gone before the
    // static_cast below.
    if (auto* a = qobject_cast<QAction*>(o)) {
      EXPECT_EQ(a->isEnabled(), s.bedienbar(t)) << i;
      continue;
    }
    auto* w = static_cast<QWidget*>(o);
    EXPECT_EQ(w->isHidden(), !s.sichtbar(t)) << i << " " << w->objectName().toStdString();
    // Asks only up to the parent, so a disabled panel does not make its otherwise enabled controls
    // look locked.
    EXPECT_EQ(w->isEnabledTo(w->parentWidget()), s.bedienbar(t)) << i << " " << w->objectName().toStdString();
    // kUnbewegt marks a part for which the model sets no height, so there is nothing to compare.
    if (s.teil(t).oben != kUnbewegt) {
      EXPECT_EQ(w->y(), s.teil(t).oben) << i;
    }
  }
}

TEST(Form2, CreatedHiddenWithItsDesign) {
  Sitzung s;
  // The second argument runs each handler directly, which lets the overview be built on a bare
  // session without a main window.
  TForm2 form2(s, [](const std::function<void()>& f) { f(); });
  EXPECT_TRUE(form2.isHidden());
  EXPECT_EQ(form2.size(), QSize(1023, 740));
  EXPECT_EQ(form2.windowTitle().toStdString(), "PROGRAMM  ZIRKULON   ANZEIGE ALLER TRANSFORMATIONS-NETZWERKE");
  // The same rectangle as B_beenden in the main window, so both closing buttons lie at the same
  // place.
  EXPECT_EQ(form2.B_ende2()->geometry(), QRect(671, 670, 327, 21));
  EXPECT_EQ(form2.B_ende2()->text().toStdString(), "Anzeige schließen");
  EXPECT_EQ(form2.leinwand().font.height, -11);
}

}  // namespace
}  // namespace zirkulon
