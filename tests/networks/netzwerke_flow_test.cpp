#include <gtest/gtest.h>

#include "chart/diagramm.h"
#include "form1_fixture.h"

namespace zirkulon {
namespace {

using NetzwerkFlow = Form1Flow;

Farbe farbe(const QImage& bild, int x, int y) {
  const QColor q = bild.pixelColor(x, y);
  return farbe_aus_rgb(q.red(), q.green(), q.blue());
}

bool irgendwo(const QImage& bild, Farbe f, QRect bereich) {
  for (int x = bereich.left(); x <= bereich.right(); ++x)
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      if (farbe(bild, x, y) == f) return true;
  return false;
}

std::vector<bool> aktiv(TForm1& form, const OneBased<Ref<Art::Button>, 4>& knoepfe) {
  std::vector<bool> r;
  for (int k = 1; k <= 4; ++k) r.push_back(form.control(knoepfe[k])->isEnabled());
  return r;
}

TEST_F(NetzwerkFlow, TypicalRoadMarkersNetworksAndNw1) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_ein);
  EXPECT_TRUE(meldungen.entries.empty());
  const QImage& chart = form.flaeche()->bild();
  // z aus diamond at (269, 207), z ein square at (350, 207).
  EXPECT_EQ(farbe(chart, 269, 207), kFarbeZaus);
  EXPECT_EQ(farbe(chart, 350, 207), clLime);

  klicken(form1::B_nw_rechnen);
  EXPECT_TRUE(form.zustand().nw_computed);
  EXPECT_FALSE(form.control(Id::P_norm_anzeigen)->isHidden());
  EXPECT_EQ(form.control(Id::P_norm_anzeigen)->y(), 165);
  EXPECT_TRUE(form.control(Id::P_techn_anzeigen)->isHidden());
  EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{true, true, true, true}));

  klicken(form1::B_norm_nw1);
  EXPECT_EQ(form.zustand().nw_sel, 1);
  EXPECT_TRUE(form.zustand().draw_paths);
  // Lime series segment at r = 0.7 from x = 0.5 up to x = 0.620484 (y 175).
  EXPECT_EQ(farbe(chart, 269, 190), clLime);
  // Black dot at z', fuchsia arc towards z ein.
  EXPECT_EQ(farbe(chart, 265, 177), clBlack);
  EXPECT_TRUE(irgendwo(chart, clFuchsia, QRect(280, 170, 60, 40)));
  EXPECT_FALSE(form.control(Id::Image1)->isHidden());
  for (int k = 2; k <= 5; ++k) EXPECT_TRUE(form.control(form1::Image[k])->isHidden()) << "Image" << k;
  const QImage& karte = form.control(form1::Image1)->bild();
  EXPECT_EQ(farbe(karte, 50, 120), kFarbeZaus);  // z aus box
  EXPECT_EQ(farbe(karte, 130, 70), clLime);      // series box
  EXPECT_EQ(farbe(karte, 190, 120), clFuchsia);  // shunt box
  EXPECT_TRUE(meldungen.entries.empty());
}

TEST_F(NetzwerkFlow, ButtonsOnlyForNetworksThatExist) {
  waehlen(form1::RG_z_be, 0);
  eingeben(form1::E_rezan, "2");
  eingeben(form1::E_imzan, "0");
  eingeben(form1::E_imzen, "0");
  klicken(form1::B_nw_rechnen);
  EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(aktiv(form, form1::B_tech_nw), (std::vector<bool>{false, false, true, true}));
  klicken(form1::B_norm_nw4);
  EXPECT_FALSE(form.control(Id::Image4)->isHidden());
  EXPECT_TRUE(meldungen.entries.empty());
  // z aus = z ein: no network at all, and one box says why.
  eingeben(form1::E_rezen, "2");
  klicken(form1::B_nw_rechnen);
  EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{false, false, false, false}));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Information);
  EXPECT_EQ(meldungen.entries[0].text, "z aus und z ein sind gleich:\res ist kein Transformations-Netzwerk nötig.");
}

TEST_F(NetzwerkFlow, TechnicalModeShowsBothPanels) {
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  klicken(form1::B_norm);
  klicken(form1::B_nw_rechnen);
  EXPECT_EQ(form.control(Id::P_norm_anzeigen)->y(), 270);
  EXPECT_EQ(form.control(Id::P_techn_anzeigen)->y(), 293);
  EXPECT_FALSE(form.control(Id::P_techn_anzeigen)->isHidden());
  klicken(form1::B_tech_nw3);
  EXPECT_FALSE(form.control(Id::Image3)->isHidden());
}

TEST_F(NetzwerkFlow, HintsComeInOrderAndDoNotBlockTheMarking) {
  waehlen(form1::RG_z_be, 0);
  eingeben(form1::E_rezan, "2");
  eingeben(form1::E_imzan, "1");
  eingeben(form1::E_rezen, "0,1");
  eingeben(form1::E_imzen, "0,1");
  meldungen.entries.clear();
  klicken(form1::B_ein);
  ASSERT_EQ(meldungen.entries.size(), 2u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Information);
  EXPECT_NE(meldungen.entries[0].text.find("z aus  verlaufen"), std::string::npos);
  EXPECT_NE(meldungen.entries[1].text.find("IM{z ein}"), std::string::npos);
  EXPECT_EQ(farbe(form.flaeche()->bild(), 620, 72), kFarbeZaus);
}

// Element values of 0 reach z = 0 and real parts of 0: reported, nothing
// drawn, no network.
TEST_F(NetzwerkFlow, ZeroImpedancesAreReported) {
  waehlen(form1::RG_z_be, 1);
  waehlen(form1::RG_za_sp, 0);
  waehlen(form1::RG_ze_sp, 0);
  eingeben(form1::E_ra, "0");
  eingeben(form1::E_laca, "0");
  klicken(form1::B_rechne_t_impedanz);
  klicken(form1::B_norm);
  ASSERT_EQ(form.zustand().r_aus, 0);
  const QImage vorher = form.flaeche()->bild();
  meldungen.entries.clear();
  klicken(form1::B_ein);
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
  EXPECT_NE(meldungen.entries[0].text.find("z aus"), std::string::npos);
  EXPECT_EQ(form.flaeche()->bild(), vorher);

  meldungen.entries.clear();
  klicken(form1::B_nw_rechnen);
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
  EXPECT_NE(meldungen.entries[0].text.find("positiv"), std::string::npos);
  EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(aktiv(form, form1::B_tech_nw), (std::vector<bool>{false, false, false, false}));
}

// A point beyond the pixel range ends the marking with one message.
TEST_F(NetzwerkFlow, APointTooFarOutsideIsReported) {
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  eingeben(form1::E_rezat, "1e9");
  klicken(form1::B_norm);
  ASSERT_EQ(form.zustand().r_aus, 1e7L);
  meldungen.entries.clear();
  klicken(form1::B_ein);
  ASSERT_FALSE(meldungen.entries.empty());
  EXPECT_EQ(meldungen.entries.back().kind, MessageKind::Error);
  EXPECT_EQ(meldungen.entries.back().text, pixel_bereich_meldung());
}

}  // namespace
}  // namespace zirkulon
