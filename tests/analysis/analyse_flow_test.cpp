/*
 * Drives the main form as a user would, by menu items, entries and buttons, and checks the signal
 * ratios, the tolerance mode and the overview window. The form and the list of messages come from
 * the fixture; a test usually sets the input, computes the networks and only then opens an
 * analysis, since before that the menu items merely give a message. Which buttons are enabled
 * follows from which of the four networks have a solution. The last test needs no form: it draws
 * the tolerance picture on two canvases and compares the pixels.
 */
#include <gtest/gtest.h>

#include <QAction>

#include "core/analysis/toleranz.h"
#include "core/analysis/verhaeltnisse.h"
#include "core/networks/solver.h"
#include "form1_fixture.h"
#include "support/beispiel.h"
#include "support/einzelmarken_canvas.h"
#include "ui/overview/form2.h"

namespace zirkulon {
namespace {

using AnalyseFlow = Form1Flow;

void menue(TForm1& form, Menue m) { form.menu_item(m)->trigger(); }

// The buttons count from 1, the result from 0: {false, false, true, true} means that only networks
// 3 and 4 can be chosen.
std::vector<bool> aktiv(TForm1& form, const form1::Nummeriert<Ref<Art::Button>, 4>& knoepfe) {
  std::vector<bool> r;
  for (int k = 1; k <= 4; ++k) r.push_back(form.control(knoepfe[k])->isEnabled());
  return r;
}

// Before a computation each of the three items gives exactly one confirmation and opens neither a
// panel nor the overview.
TEST_F(AnalyseFlow, MenuItemsBeforeComputingOnlyAsk) {
  struct M {
    Menue menue;
    const char* name;
    const char* anfang;
  };
  const M kMenue[] = {
      {Menue::Signalverhaeltnisse, "Signalverhaeltnisse", "Die Strom- und Spannungsverhältnisse können\r"},
      {Menue::Toleranzauswirkungen, "Toleranzauswirkungen", "Die Toleranz-Auswirkungen können erst\r"},
      {Menue::est1, "est1", "Alle Transformations-Netzwerke können erst\r"}};
  for (const M& m : kMenue) {
    // Emptied in every round, so that the count of one belongs to this item alone.
    meldungen.entries.clear();
    menue(form, m.menue);
    ASSERT_EQ(meldungen.entries.size(), 1u) << m.name;
    EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Confirmation);
    // rfind with position 0 tests that the text begins with m.anfang; the rest of the wording is
    // left open except for the two carriage returns at its end.
    EXPECT_EQ(meldungen.entries[0].text.rfind(m.anfang, 0), 0u) << m.name;
    EXPECT_EQ(meldungen.entries[0].text.substr(meldungen.entries[0].text.size() - 2), "\r\r");
  }
  EXPECT_TRUE(form.control(Id::P_verh_anzeigen)->isHidden());
  EXPECT_TRUE(form.control(Id::P_toleranz)->isHidden());
  EXPECT_TRUE(form.form2()->isHidden());
}

TEST_F(AnalyseFlow, RatioButtonsOnlyForNetworksWithASolution) {
  waehlen(form1::RG_z_be, 0);
  // z aus = 2 is to become z ein with real part 1. Networks 1 and 2 start with the series element,
  // which keeps the real part 2; the conductance 2 / (4 + x²) is then at most 0.5 and cannot reach
  // the 1 needed. Only networks 3 and 4 remain.
  eingeben(form1::E_rezan, "2");
  eingeben(form1::E_imzan, "0");
  eingeben(form1::E_imzen, "0");
  klicken(form1::B_nw_rechnen);
  menue(form, Menue::Signalverhaeltnisse);
  EXPECT_FALSE(form.control(Id::P_verh_anzeigen)->isHidden());
  EXPECT_EQ(aktiv(form, form1::B_verh), (std::vector<bool>{false, false, true, true}));
  klicken(form1::B_verh3);
  EXPECT_FALSE(form.control(Id::p_verh)->isHidden());
  EXPECT_EQ(form.control(form1::L_verh1)->text().toStdString(), "Beim ausgewählten NW 3 gilt für ");
  EXPECT_EQ(form.control(form1::L_verh2)->text().toStdString(), "die Signalverhältnisse der Struktur 2");
  EXPECT_EQ(form.control(form1::L_verh3)->text().toStdString(), "[ z aus, x1 (quer), x2(längs), z ein ]");
  EXPECT_EQ(form.control(form1::L3)->text().toStdString().rfind("| U( x 2 ) | / | U(z ein) | = ", 0), 0u);
  // The closing button hides both the ratios and the row of network buttons.
  klicken(form1::B_verh_ende);
  EXPECT_TRUE(form.control(Id::p_verh)->isHidden());
  EXPECT_TRUE(form.control(Id::P_verh_anzeigen)->isHidden());
}

TEST_F(AnalyseFlow, RatiosBelongToTheDrawnNetwork) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  menue(form, Menue::Signalverhaeltnisse);
  klicken(form1::B_verh1);
  // From the start values 0.7 + j0.5 and 1 + j0.5: 0.860233 / 1.118034 * sqrt(1 / 0.7) = 0.919627.
  EXPECT_EQ(form.control(form1::L1)->text().toStdString(), "| U(z aus) | / | U(z ein) | = 0.919627");
  EXPECT_EQ(form.control(form1::L3)->text().toStdString(), "| U( x 1 ) | / | U(z ein) | = 0.128802");
  // New input, no new ratio computation: the button shows the new network.
  eingeben(form1::E_rezan, "0,5");
  klicken(form1::B_verh1);
  // The expected value is worked out from the impedances alone: 0.707107 / 1.118034 * sqrt(2) =
  // 0.894427 for z aus = 0.5 + j0.5. The form's state must already hold the new networks, though
  // the menu item was not chosen again.
  const Extended u_aus = verhaeltnisse(form.zustand(), 1).u_aus;
  EXPECT_NEAR(u_aus, std::hypot(0.5L, 0.5L) / std::hypot(1.0L, 0.5L) * std::sqrt(2.0L), 1e-12L);
  EXPECT_NE(form.control(form1::L1)->text().toStdString(), "| U(z aus) | / | U(z ein) | = 0.919627");
}

// Runs once in normalised and once in technical values, on the same form. The second round
// therefore also shows that the first left nothing locked.
TEST_F(AnalyseFlow, ToleranceModeLocksAndReleasesTheInput) {
  for (const bool normiert : {true, false}) {
    // Each group goes to its other entry first, so that the wanted one comes as a change in both
    // rounds, whatever was chosen before.
    waehlen(form1::RG_z_be, 1);
    waehlen(form1::RG_z_be, 0);
    waehlen(form1::RG_imped, normiert ? 1 : 0);
    waehlen(form1::RG_imped, normiert ? 0 : 1);
    if (!normiert) klicken(form1::B_norm);
    eingeben(normiert ? form1::E_rezan : form1::E_rezat, normiert ? "2" : "200");
    eingeben(normiert ? form1::E_imzan : form1::E_imzat, "0");
    eingeben(normiert ? form1::E_imzen : form1::E_imzet, "0");
    if (!normiert) klicken(form1::B_norm);
    klicken(form1::B_nw_rechnen);  // structure 2 only
    menue(form, Menue::Toleranzauswirkungen);
    EXPECT_FALSE(form.control(Id::P_toleranz)->isHidden());
    EXPECT_FALSE(form.menu_item(Menue::Signalverhaeltnisse)->isEnabled());
    // The two lists differ in more than the fields: in normalised values the compute button is
    // locked, in technical values B_norm is, while computing stays possible.
    const std::vector<Id> gesperrt =
        normiert
            ? std::vector<Id>{Id::RG_z_be,    Id::RG_imped, Id::P_norm,      Id::E_rezan,
                              Id::E_imzan,    Id::E_rezen,  Id::E_imzen,     Id::P_norm_anzeigen,
                              Id::B_norm_nw3, Id::B_ein,    Id::B_nw_rechnen}
            : std::vector<Id>{Id::RG_z_be, Id::RG_imped, Id::P_techn,         Id::E_rezat,    Id::E_imzat, Id::E_rezet,
                              Id::E_imzet, Id::E_rb,     Id::P_norm_anzeigen, Id::B_norm_nw3, Id::B_ein,   Id::B_norm};
    for (const Id n : gesperrt) EXPECT_FALSE(form.control(n)->isEnabled()) << name(n) << " normiert " << normiert;
    if (!normiert) {
      EXPECT_TRUE(form.control(Id::B_nw_rechnen)->isEnabled());
      EXPECT_TRUE(form.control(Id::P_techn_anzeigen)->isEnabled());
    }
    // No tolerance is chosen yet, so there is nothing to draw for any network. An entry other than
    // 0 in rg_ra releases the buttons, but only those of the networks that exist; going back to 0
    // locks them again, even after a picture was drawn.
    EXPECT_EQ(aktiv(form, form1::B_tol_nw), (std::vector<bool>{false, false, false, false}));
    waehlen(form1::rg_ra, 4);
    EXPECT_EQ(aktiv(form, form1::B_tol_nw), (std::vector<bool>{false, false, true, true}));
    klicken(form1::B_tol_nw3);
    waehlen(form1::rg_ra, 0);
    EXPECT_EQ(aktiv(form, form1::B_tol_nw), (std::vector<bool>{false, false, false, false}));
    klicken(form1::B_ende_tol);
    EXPECT_TRUE(form.control(Id::P_toleranz)->isHidden());
    EXPECT_TRUE(form.menu_item(Menue::Signalverhaeltnisse)->isEnabled());
    // The same list as above, so a control added to the lock is also checked for its release.
    for (const Id n : gesperrt) {
      EXPECT_TRUE(form.control(n)->isEnabled()) << name(n);
    }
    // The network buttons come back only for the networks that exist.
    EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{false, false, true, true}));
  }
  // Covers both rounds: neither locking nor releasing may raise a message.
  EXPECT_TRUE(meldungen.entries.empty());
}

TEST_F(AnalyseFlow, OverviewWindowOpensAndCloses) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  menue(form, Menue::est1);
  TForm2* f2 = form.form2();
  EXPECT_TRUE(f2->isVisible());
  EXPECT_FALSE(form.control(Id::P_verh_anzeigen)->isHidden());
  EXPECT_FALSE(form.control(Id::Image4)->isHidden());  // the last card drawn
  // Something was drawn in each quarter.
  const QImage& bild = f2->flaeche()->bild();
  // One point on a drawn line in each quarter. The points are tied to the layout of the overview,
  // so moving a drawing there means choosing new ones.
  for (const QPoint p : {QPoint(100, 40), QPoint(561, 40), QPoint(100, 365), QPoint(561, 365)})
    EXPECT_EQ(bild.pixelColor(p), Qt::black) << p.x() << "," << p.y();
  // Closing the overview also puts away the ratio panel and the card that opening it had brought
  // up on the main form.
  QTest::mouseClick(f2->B_ende2(), Qt::LeftButton);
  EXPECT_TRUE(f2->isHidden());
  EXPECT_TRUE(form.control(Id::P_verh_anzeigen)->isHidden());
  EXPECT_TRUE(form.control(Id::Image4)->isHidden());
}

// Reopened after a computation with structure 1 only, the overview shows no
// trace of the earlier NW 3 and NW 4: every drawing starts from white.
TEST_F(AnalyseFlow, TheOverviewShowsOnlyTheNetworksOfTheLastComputation) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);  // start example: all four networks
  menue(form, Menue::est1);
  TForm2* f2 = form.form2();
  QTest::mouseClick(f2->B_ende2(), Qt::LeftButton);
  // z aus = 0.5 has the conductance 2. Networks 3 and 4 start with the shunt element, which keeps
  // it, so the real part is at most 1 / 2 and cannot reach 1.
  eingeben(form1::E_rezan, "0,5");
  eingeben(form1::E_imzan, "0");
  eingeben(form1::E_imzen, "0,5");
  klicken(form1::B_nw_rechnen);  // 0.5 + j0 to 1 + j0.5: structure 1 only
  // Asserted first, because an empty right half proves something only if networks 3 and 4 really
  // have no solution.
  ASSERT_FALSE(form.zustand().netze.gilt(3));
  ASSERT_FALSE(form.zustand().netze.gilt(4));
  menue(form, Menue::est1);
  const QImage& bild = f2->flaeche()->bild();
  int farbig = 0;
  // Counts every pixel that is not white in the right part, so even one left over from the first
  // drawing fails the test.
  for (int y = 0; y < 740; ++y)
    for (int x = 520; x < 1023; ++x) farbig += bild.pixelColor(x, y) != Qt::white;
  EXPECT_EQ(farbig, 0);
  EXPECT_EQ(bild.pixelColor(100, 40), Qt::black);  // NW 1 is there
}

// Disabled fields look disabled, whatever colour their panel gives them; the
// radio dots of RG_ze_sp look as in every other group.
TEST_F(AnalyseFlow, ControlsShowTheirState) {
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  klicken(form1::B_norm);
  // One field's disabled colour serves as the reference for the other three. It must differ from
  // black, while the active colour further down must still be black: only the state may turn the
  // text grey.
  const QColor grau = form.control(form1::E_rezan)->palette().color(QPalette::Disabled, QPalette::Text);
  for (const Ref<Art::Edit> e : {form1::E_imzan, form1::E_rezen, form1::E_imzen}) {
    ASSERT_FALSE(form.control(e)->isEnabled()) << name(e);
    EXPECT_EQ(form.control(e)->palette().color(QPalette::Disabled, QPalette::Text), grau) << name(e);
    EXPECT_NE(grau, Qt::black);
  }
  EXPECT_EQ(form.control(form1::E_rezen)->palette().color(QPalette::Active, QPalette::Text), Qt::black);
  const QPalette ze = form.control(form1::RG_ze_sp)->button(0)->palette();
  const QPalette za = form.control(form1::RG_za_sp)->button(0)->palette();
  // The white of WindowText must not spill over to Text, which has to match the group RG_za_sp.
  EXPECT_EQ(ze.color(QPalette::Active, QPalette::WindowText), Qt::white);
  EXPECT_EQ(ze.color(QPalette::Active, QPalette::Text), za.color(QPalette::Active, QPalette::Text));
}

// The stamped markers give exactly the picture of one QPainter call per
// marker.
TEST(Toleranzbild, StampedMarkersMatchSingleDrawing) {
  Zustand z = geloest();
  // All five tolerances at once, so that both clouds spread and many markers overlap, where a
  // difference in drawing would show.
  z.tol_f = z.tol_ra = z.tol_xa = z.tol_x1 = z.tol_x2 = 0.10L;
  for (int n = 1; n <= 4; ++n) {
    QImage a(1024, 768, QImage::Format_RGB32), b(1024, 768, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill the comparison would depend on chance.
    a.fill(Qt::white);
    b.fill(Qt::white);
    RasterCanvas programm(&a);
    EinzelmarkenCanvas referenz(&b);
    toleranz_zeichnen(z, programm, n);
    toleranz_zeichnen(z, referenz, n);
    EXPECT_TRUE(a == b) << "NW " << n;
    // The cloud is really there.
    int lime = 0;
    // Two pictures without a cloud would also be equal, so the lime pixels are counted as well.
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 700; ++x) lime += a.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_GT(lime, 500) << "NW " << n;
  }
}

}  // namespace
}  // namespace zirkulon
