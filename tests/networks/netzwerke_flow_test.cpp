#include <gtest/gtest.h>

#include "core/chart/diagramm.h"
#include "form1_fixture.h"
#include "ui/overview/form2.h"

namespace zirkulon {
namespace {

class NetzwerkFlow : public Form1Flow {
 protected:
  // Normalised entry of z aus and z ein, then "berechnen".
  void berechnen(const char* ra, const char* xa, const char* re, const char* xe) {
    eingeben(form1::E_rezan, ra);
    eingeben(form1::E_imzan, xa);
    eingeben(form1::E_rezen, re);
    eingeben(form1::E_imzen, xe);
    klicken(form1::B_nw_rechnen);
  }
};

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

std::vector<bool> aktiv(TForm1& form, const form1::Nummeriert<Ref<Art::Button>, 4>& knoepfe) {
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
  EXPECT_TRUE(form.zustand().netze_berechnet);
  EXPECT_FALSE(form.control(Id::P_norm_anzeigen)->isHidden());
  EXPECT_EQ(form.control(Id::P_norm_anzeigen)->y(), 165);
  EXPECT_TRUE(form.control(Id::P_techn_anzeigen)->isHidden());
  EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{true, true, true, true}));

  klicken(form1::B_norm_nw1);
  EXPECT_EQ(form.zustand().netz_gewaehlt, 1);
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

  // The refused run counts as not computed: the menu items ask first.
  EXPECT_FALSE(form.zustand().netze_berechnet);
  for (const Menue m : {Menue::Signalverhaeltnisse, Menue::Toleranzauswirkungen, Menue::est1}) {
    meldungen.entries.clear();
    form.menu_item(m)->trigger();
    ASSERT_EQ(meldungen.entries.size(), 1u);
    EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Confirmation);
  }
  EXPECT_TRUE(form.control(Id::P_toleranz)->isHidden());
  EXPECT_TRUE(form.control(Id::P_verh_anzeigen)->isHidden());
  EXPECT_TRUE(form.form2()->isHidden());
}

// Fuchsia pixels of the chart more than 8 pixels away from both markers.
int fuchsia_abseits(TForm1& form) {
  const Zustand& z = form.zustand();
  const Punkt a = diagramm_punkt(z, z.r_aus, z.x_aus), e = diagramm_punkt(z, z.r_ein, z.x_ein);
  const QImage& bild = form.flaeche()->bild();
  int n = 0;
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 640; ++x)
      if (std::max(std::abs(x - a.x), std::abs(y - a.y)) > 8 && std::max(std::abs(x - e.x), std::abs(y - e.y)) > 8 &&
          farbe(bild, x, y) == clFuchsia)
        ++n;
  return n;
}

// A shunt arc shorter than a pixel is no arc, not a full circle.
TEST_F(NetzwerkFlow, AnEmptyOrTinyShuntStepDrawsNoCircle) {
  struct Fall {
    const char *ra, *xa, *re, *xe;
    Ref<Art::Button> knopf;
  };
  const Fall kFaelle[] = {{"1,24", "0,629", "1,24", "0,201", form1::B_norm_nw1},
                          {"1,109", "0,465", "1,111", "0,592", form1::B_norm_nw4}};
  waehlen(form1::RG_z_be, 0);
  for (const Fall& f : kFaelle) {
    berechnen(f.ra, f.xa, f.re, f.xe);
    klicken(f.knopf);
    EXPECT_EQ(fuchsia_abseits(form), 0) << f.ra << " + j" << f.xa << " to " << f.re << " + j" << f.xe;
  }
  // A normal arc is still drawn.
  berechnen("0,7", "0,5", "1", "0,5");
  klicken(form1::B_norm_nw1);
  EXPECT_GT(fuchsia_abseits(form), 10);
  EXPECT_TRUE(meldungen.entries.empty());
}

// The shunt arc of NW 1 lies on the circle g = 1e-9, whose box is far beyond
// 32 bits: drawn where it crosses the chart, and no network is lost.
TEST_F(NetzwerkFlow, AHugeArcIsDrawnClippedAndKeepsEveryNetwork) {
  waehlen(form1::RG_z_be, 0);
  berechnen("0,5", "0,5", "1e-9", "1");
  EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{true, true, true, true}));
  klicken(form1::B_norm_nw1);
  EXPECT_TRUE(meldungen.entries.empty());
  EXPECT_EQ(form.zustand().netz_gewaehlt, 1);
  EXPECT_TRUE(form.zustand().draw_paths);
  EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{true, true, true, true}));
  // Along the vertical axis above z ein (80, 72).
  const QImage& chart = form.flaeche()->bild();
  EXPECT_TRUE(irgendwo(chart, clFuchsia, QRect(78, 20, 5, 40)));
  klicken(form1::B_nw_rechnen);
  EXPECT_TRUE(meldungen.entries.empty());
  EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{true, true, true, true}));
}

// Equal real parts: structure 2 has NW 3 (shunt -1.25, series 0.5).
TEST_F(NetzwerkFlow, EqualRealPartsHaveANetworkOfStructure2) {
  waehlen(form1::RG_z_be, 0);
  berechnen("1", "0,5", "1", "0");
  EXPECT_EQ(aktiv(form, form1::B_norm_nw), (std::vector<bool>{true, false, true, false}));
  klicken(form1::B_norm_nw3);
  EXPECT_FALSE(form.control(Id::Image3)->isHidden());
  const QImage& karte = form.control(form1::Image3)->bild();
  EXPECT_EQ(farbe(karte, 120, 120), clFuchsia);  // shunt box
  EXPECT_EQ(farbe(karte, 200, 70), clLime);      // series box
  EXPECT_GT(fuchsia_abseits(form), 10);          // the shunt arc
  EXPECT_TRUE(meldungen.entries.empty());
}

// The header rows of a card stay inside its frame (x = 354), normalised and
// technical.
TEST_F(NetzwerkFlow, TheCardHeaderStaysInsideTheFrame) {
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  klicken(form1::B_norm);
  klicken(form1::B_nw_rechnen);
  for (const Ref<Art::Button> knopf : {form1::B_norm_nw1, form1::B_tech_nw1}) {
    klicken(knopf);
    const QImage& karte = form.control(form1::Image1)->bild();
    int rechts = 0;
    for (int y = 1; y < 59; ++y)
      for (int x = 0; x < karte.width(); ++x)
        if (x != 354 && y != 25 && y != 42 && farbe(karte, x, y) != clWhite) rechts = std::max(rechts, x);
    EXPECT_LT(rechts, 354) << name(knopf);
  }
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
