/*
 * Draws the circuit card of a matching network on a recording canvas and checks the recorded
 * operations instead of pixels. A state is solved first and given its Ohm values, then a card is
 * drawn from it, and the tests look up texts by their beginning and rectangles by their corners.
 * Cards at offset zero are coloured; one drawn elsewhere is black and shifted as a whole. The Ohm
 * texts are also tested on their own, without a canvas.
 */
#include "core/schematics/schaltbild.h"

#include <gtest/gtest.h>

#include "support/beispiel.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

using Args = std::vector<int>;

// Solved, with the technical values of Rb = 100 Ohm.
Zustand geloest_technisch(Extended ra, Extended xa, Extended re, Extended xe) {
  Zustand z = geloest(ra, xa, re, xe);
  // Set after solving, so the technical values are 100 times the normalised ones: x 1 = 0.120484
  // must show as 12.048 Ohm.
  z.Rb = 100;
  z.R_aus = 100 * ra;
  z.X_aus = 100 * xa;
  z.R_ein = 100 * re;
  z.X_ein = 100 * xe;
  return z;
}

// The first text that begins with anfang, or nullptr. The pointer refers to the recorder's own
// list, so use it while rec lives and before anything more is drawn on it.
const Operation* text_mit(const RecordingCanvas& rec, const std::string& anfang) {
  for (const Operation& o : rec.ops())
    if (o.op == Op::TextOut && o.text.rfind(anfang, 0) == 0) return &o;
  return nullptr;
}

// Compares left, top, right and bottom exactly; the last two are a corner, not a width and height.
bool rechteck(const RecordingCanvas& rec, const Args& a) {
  for (const Operation& o : rec.ops_of(Op::Rectangle))
    if (o.args == a) return true;
  return false;
}

struct KartenCase {
  const char* name;
  Extended ra, xa, re, xe;
  int k;
  bool normiert;
  // Expected label texts; nullptr: no such label.
  const char* x1;
  const char* x2;
  // Whether the series and the shunt box are drawn. The labels count from z aus, so x 1 is the
  // series element in structure 1 but the shunt in structure 2. A technical card keeps the label
  // of an element it leaves out, as 0.000 Ohm or ENTFÄLLT.
  bool laengs_box, quer_box;
};

TEST(Schaltbild, ElementLabelsAndBoxes) {
  // clang-format off
  const KartenCase kCases[] = {
    {"start NW 1", 0.7L, 0.5L, 1, 0.5L, 1, true, "x 1 = 0.120484", "x 2 = -3.234946", true, true},
    {"start NW 1 technical", 0.7L, 0.5L, 1, 0.5L, 1, false, "X 1 = 12.048 Ohm", "X 2 = -323.495 Ohm", true, true},
    {"start NW 3", 0.7L, 0.5L, 1, 0.5L, 3, true, "x 1 = -1.108893", "x 2 = 0.739046", true, true},
    {"no shunt", 0.5L, 0.25L, 0.5L, 0.75L, 1, true, "x 1 = 0.500000", nullptr, true, false},
    {"no shunt technical", 0.5L, 0.25L, 0.5L, 0.75L, 1, false, "X 1 = 50.000 Ohm", "X 2 = ENTFÄLLT", true, false},
    {"no series, structure 1", 0.5L, 0.5L, 1, 0, 1, true, nullptr, "x 2 = -1.000000", false, true},
    {"no series technical", 0.5L, 0.5L, 1, 0, 1, false, "X 1 = 0.000 Ohm", "X 2 = -100.000 Ohm", false, true},
    {"no series, structure 2", 0.5L, 0.5L, 1, 0, 3, true, "x 1 = -1.000000", nullptr, false, true},
  };
  // clang-format on
  for (const KartenCase& c : kCases) {
    const Zustand z = geloest_technisch(c.ra, c.xa, c.re, c.xe);
    RecordingCanvas rec;
    karte_zeichnen(z, rec, c.k, c.normiert, 0, 0);
    // Networks 1 and 2 have the series element first, 3 and 4 the shunt, so boxes and labels
    // change places.
    const bool s1 = c.k <= 2;
    const char* x1 = c.normiert ? "x 1 = " : "X 1 = ";
    const char* x2 = c.normiert ? "x 2 = " : "X 2 = ";
    const Args x1_pos = s1 ? Args{c.normiert ? 95 : 90, 100} : Args{95, 165};
    const Args x2_pos = s1 ? Args{160, 165} : Args{160, 95};
    const Operation* t1 = text_mit(rec, x1);
    const Operation* t2 = text_mit(rec, x2);
    if (c.x1) {
      ASSERT_NE(t1, nullptr) << c.name;
      EXPECT_EQ(t1->text, c.x1) << c.name;
      EXPECT_EQ(t1->args, x1_pos) << c.name;
    } else {
      EXPECT_EQ(t1, nullptr) << c.name;
    }
    if (c.x2) {
      ASSERT_NE(t2, nullptr) << c.name;
      EXPECT_EQ(t2->text, c.x2) << c.name;
      EXPECT_EQ(t2->args, x2_pos) << c.name;
    } else {
      EXPECT_EQ(t2, nullptr) << c.name;
    }
    EXPECT_EQ(rechteck(rec, s1 ? Args{110, 70, 150, 90} : Args{180, 70, 220, 90}), c.laengs_box) << c.name;
    EXPECT_EQ(rechteck(rec, s1 ? Args{190, 100, 210, 140} : Args{120, 100, 140, 140}), c.quer_box) << c.name;
    // The small square above the shunt box, level with the middle of the series box, comes and
    // goes with the shunt.
    EXPECT_EQ(rechteck(rec, s1 ? Args{198, 78, 203, 83} : Args{128, 78, 133, 83}), c.quer_box) << c.name;
  }
}

TEST(Schaltbild, FrameHeaderAndColoursAtOffsetZero) {
  const Zustand z = geloest_technisch(0.7L, 0.5L, 1, 0.5L);
  RecordingCanvas rec;
  struktur1_zeichnen(z, rec, 2, true, 0, 0);
  const auto& ops = rec.ops();
  EXPECT_EQ(ops[0].op, Op::Rectangle);
  EXPECT_EQ(ops[0].args, (Args{0, 0, 367, 190}));
  EXPECT_EQ(ops[0].brush, (Brush{clWhite, BrushStyle::Solid}));
  EXPECT_EQ(text_mit(rec, "NW 2: ")->text, "NW 2: TRAFO VON  z aus = r aus + j x aus  NACH  z ein = r ein + j x ein");
  EXPECT_EQ(text_mit(rec, "z aus :")->text, "z aus :   r aus = 0.70000,   x aus = 0.50000");
  EXPECT_EQ(text_mit(rec, "z ein  :")->text, "z ein  :   r ein = 1.00000,    x ein = 0.50000");
  EXPECT_EQ(text_mit(rec, "<== ")->args, (Args{280, 110}));
  // The boxes are recognised by their corners, so these numbers have to follow any change of the
  // layout.
  for (const Operation& o : rec.ops_of(Op::Rectangle)) {
    if (o.args == Args{50, 100, 70, 140}) {
      EXPECT_EQ(o.pen, (Pen{kFarbeZaus, 2, PenStyle::Solid}));
    } else if (o.args == Args{110, 70, 150, 90}) {
      EXPECT_EQ(o.pen.color, clLime);
    } else if (o.args == Args{190, 100, 210, 140}) {
      EXPECT_EQ(o.pen.color, clFuchsia);
    }
  }
  // Technical header from the Ohm values of the state.
  RecordingCanvas tech;
  struktur2_zeichnen(z, tech, 3, false, 0, 0);
  EXPECT_EQ(text_mit(tech, "Z aus :")->text, "Z aus :   R aus = 70.00000 Ohm  ,   X aus = 50.00000 Ohm");
  EXPECT_EQ(text_mit(tech, "NW 3: ")->text, "NW 3: TRAFO VON  Z aus = R aus+j X aus  NACH  Z ein = R ein+j X ein");
}

TEST(Schaltbild, AtAnOffsetEverythingIsBlackAndShifted) {
  const Zustand z = geloest_technisch(0.7L, 0.5L, 1, 0.5L);
  RecordingCanvas rec;
  struktur2_zeichnen(z, rec, 4, true, 561, 365);
  EXPECT_EQ(rec.ops()[0].args, (Args{561, 365, 928, 555}));
  EXPECT_TRUE(rechteck(rec, Args{561 + 50, 365 + 100, 561 + 70, 365 + 140}));
  // The frame is left out of the colour check by its corners: 561 + 367 = 928 and 365 + 190 = 555.
  for (const Operation& o : rec.ops())
    if (o.op != Op::Rectangle || o.args != Args{561, 365, 928, 555}) {
      EXPECT_EQ(o.pen.color, clBlack) << beschreiben(o);
    }
}

TEST(Schaltbild, UnitRule) {
  const std::pair<Extended, const char*> kCases[] = {
      {0, "0.000 Ohm"},          {12.0484L, "12.048 Ohm"},    {999.999L, "999.999 Ohm"},   {999.9996L, "1.000 kOhm"},
      {1000, "1.000 kOhm"},      {1500, "1.500 kOhm"},        {999999, "999.999 kOhm"},    {999999.9L, "1.000 MOhm"},
      {-2500000, "-2.500 MOhm"}, {999999000, "999.999 MOhm"}, {1e12L, "1000000.000 MOhm"}, {-0.0004L, "0.000 Ohm"},
  };
  for (const auto& [v, t] : kCases) EXPECT_EQ(ohm_text(v), t) << static_cast<double>(v);
}

}  // namespace
}  // namespace zirkulon
