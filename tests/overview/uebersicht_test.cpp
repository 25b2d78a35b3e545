/*
 * Checks the text that the overview of the matching networks puts on a canvas. A state is filled
 * and solved first, because the drawing call reads the networks from it. It is then drawn onto a
 * recording canvas, and the recorded text is looked up by its exact pixel position. A changed
 * layout therefore fails these tests just as a changed figure does.
 */
#include "core/overview/uebersicht.h"

#include <gtest/gtest.h>

#include "core/analysis/verhaeltnisse.h"
#include "core/networks/solver.h"
#include "core/schematics/schaltbild.h"
#include "core/state/startup.h"
#include "support/beispiel.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

Zustand start() {
  Zustand z;
  startwerte_setzen(z);
  netzwerke_loesen(z);
  return z;
}

// Matches the position exactly and returns the first hit, or null if no text starts there. Tests
// of absence rely on that null. The pointer refers to an entry of the recording, so the canvas
// must outlive it.
const Operation* text_bei(const RecordingCanvas& rec, int x, int y) {
  for (const Operation& o : rec.ops())
    if (o.op == Op::TextOut && o.args == std::vector<int>{x, y}) return &o;
  return nullptr;
}

TEST(Uebersicht, ElementLinesInBothViews) {
  const Zustand z = start();
  RecordingCanvas norm, tech;
  uebersicht_zeichnen(z, norm, true, {});
  uebersicht_zeichnen(z, tech, false, {});
  // x1 and x2 count from z aus: in structure 1 the series element is x1, in structure 2 the shunt
  // element is. The technical figures follow from Rb = 100 Ohm and f = 100 Hz: L1 = 0.120484 * 100
  // / 628.32 = 0.0191756 H, C2 = 0.309124 / (100 * 628.32) = 4.91986E-006 F.
  struct Zeile {
    const RecordingCanvas* rec;
    int x, y;
    const char* text;
  };
  // clang-format off
  const Zeile kZeilen[] = {
    {&norm, 150, 225, "x1 ist eine (normierte) Induktivität : l1 = 0.120484"},
    {&norm, 150, 240, "x2 ist eine (normierte) Kapazität :    c2 = 0.309124"},
    {&norm, 610, 225, "x1 ist eine (normierte) Kapazität :    c1 = 0.901800"},
    {&norm, 610, 240, "x2 ist eine (normierte) Induktivität : l2 = 0.739046"},
    {&norm, 150, 260, "| U(z aus) | / | U(z ein) | = 0.919627"},
    {&norm, 150, 275, "| I(z aus) | / | I(z ein) | = 1.195229"},
    {&norm, 150, 295, "| U( x 1 ) | / | U(z ein) | = 0.128802"},
    {&norm, 150, 310, "| I( x 2 ) | / | I(z ein) | = 0.345611"},
    {&norm, 610, 620, "| U( x 2 ) | / | U(z ein) | = 0.233405"},
    {&norm, 610, 635, "| I( x 1 ) | / | I(z ein) | = 0.462217"},
    {&norm, 250, 20, "Struktur 1"},
    {&norm, 710, 340, "Struktur 2"},
    {&tech, 150, 225, "X1 ist eine Induktivität : L1 = 1.91756E-002 H"},
    {&tech, 150, 240, "X2 ist eine Kapazität :    C2 = 4.91986E-006 F"},
    {&tech, 150, 260, "| U(Z aus) | / | U(Z ein) | = 0.919627"},
    {&tech, 610, 295, "| U( X 2 ) | / | U(Z ein) | = 0.661023"},
  };
  // clang-format on
  for (const Zeile& zeile : kZeilen) {
    const Operation* o = text_bei(*zeile.rec, zeile.x, zeile.y);
    ASSERT_NE(o, nullptr) << zeile.text;
    EXPECT_EQ(o->text, zeile.text);
  }
  // The cards at their offsets, in black.
  EXPECT_NE(text_bei(norm, 100 + 3, 40 + 6), nullptr);
  EXPECT_NE(text_bei(norm, 561 + 3, 365 + 6), nullptr);
}

TEST(Uebersicht, FooterOnlyForTechnicalInput) {
  Zustand z = start();
  RecordingCanvas mit, ohne;
  uebersicht_zeichnen(z, ohne, false, {});
  EXPECT_EQ(text_bei(ohne, 11, 693), nullptr);
  // Both drawings use the technical view, so only the kind of input decides about the footer.
  z.norm_input = false;
  uebersicht_zeichnen(z, mit, false, {});
  ASSERT_NE(text_bei(mit, 11, 693), nullptr);
  EXPECT_EQ(text_bei(mit, 11, 693)->text,
            "Normierung: Bezugswiderstand  Rb = 1.0000E+002 Ohm ;  Frequenz  f = 1.0000E+002 Hz;   "
            "Kreisfrequenz  w = 6.2832E+002 / sec");
}

TEST(Uebersicht, OnlyNetworksWithASolutionAndAbsentElements) {
  Zustand z;
  z.r_aus = 0.5L;
  z.x_aus = 0.25L;
  z.r_ein = 0.5L;
  z.x_ein = 0.75L;  // NW 1 has no shunt element; structure 2 has NW 3 only
  netzwerke_loesen(z);
  RecordingCanvas rec;
  std::vector<int> karten;
  uebersicht_zeichnen(z, rec, true, [&](int k) { karten.push_back(k); });
  EXPECT_EQ(karten, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(text_bei(rec, 150, 240)->text, "x2 entfällt in diesem Beispiel");
  // The cards of the lower row sit 325 pixels below the upper ones, so 225 + 325 = 550 is where NW
  // 4 would have its first element line.
  EXPECT_EQ(text_bei(rec, 610, 550), nullptr);
  EXPECT_EQ(element_zeile(1, 0, true, false, 100, 628), "X1 entfällt in diesem Beispiel");
}

// Card and overview follow one rule: a record entry of at most 1e-6 in size
// is an absent element (the card's "ENTFÄLLT", the overview's "entfällt").
TEST(Uebersicht, AnElementAbsentOnTheCardIsAbsentInTheOverview) {
  Zustand z = geloest();
  // Replaces only the element values; structure and intermediate points stay as solved. The shunt
  // value b is x2 of NW 1 but x1 of NW 3.
  const auto setzen = [&](int k, Extended x, Extended b) {
    Netzloesung n = z.netze[k];
    n.netz = l_glied_netz(l_struktur(n.netz), x, b);
    z.netze.setzen(k, n);
  };
  setzen(1, leiterwerte(z.netze[1].netz).x2, 5e-7L);
  // A negative value shows that the limit applies to the magnitude, not the sign.
  setzen(3, leiterwerte(z.netze[3].netz).x2, -1e-9L);
  z.norm_input = false;
  RecordingCanvas rec;
  uebersicht_zeichnen(z, rec, false, {});
  EXPECT_EQ(text_bei(rec, 150, 240)->text, "X2 entfällt in diesem Beispiel");
  EXPECT_EQ(text_bei(rec, 610, 225)->text, "X1 entfällt in diesem Beispiel");
  RecordingCanvas karte;
  karte_zeichnen(z, karte, 1, false, 0, 0);
  EXPECT_EQ(text_bei(karte, 160, 165)->text, "X 2 = ENTFÄLLT");
}

}  // namespace
}  // namespace zirkulon
