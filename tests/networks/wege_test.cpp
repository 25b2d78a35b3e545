#include "core/chart/wege.h"

#include <gtest/gtest.h>

#include "core/chart/diagramm.h"
#include "core/networks/solver.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

using Args = std::vector<int>;

// Solves with network k selected and records what its path hook draws.
RecordingCanvas weg(Extended ra, Extended xa, Extended re, Extended xe, int k) {
  Zustand z;
  RecordingCanvas leer;
  diagramm_zeichnen(z, leer);
  z.r_aus = ra;
  z.x_aus = xa;
  z.r_ein = re;
  z.x_ein = xe;
  z.draw_paths = true;
  z.netz_gewaehlt = static_cast<std::uint8_t>(k);
  RecordingCanvas rec;
  netzwerke_loesen(z);
  if (z.netze.gilt(k)) weg_zeichnen(z, rec, k);
  return rec;
}

struct WegCase {
  const char* name;
  Extended ra, xa, re, xe;
  int k;
  Args punkt;   // the black dot
  Args gerade;  // the lime segment
  Args bogen;   // the fuchsia arc, empty if none
};

TEST(Wege, PathsOfTheNetworks) {
  // clang-format off
  const WegCase kCases[] = {
    {"NW 1, z' = 2 + j0", 2, 0.5L, 1, 1, 1, {615, 337, 626, 348}, {620, 207, 620, 342},
     {80, 612, 620, 72, 620, 342, 350, 72}},
    {"NW 3, z' = 1 + j1", 2, 0, 1, 0, 3, {345, 67, 356, 78}, {350, 72, 350, 342},
     {80, 612, 620, 72, 620, 342, 350, 72}},
    {"NW 4, z' = 1 - j1", 2, 0, 1, 0, 4, {345, 607, 356, 618}, {350, 612, 350, 342},
     {80, 612, 620, 72, 350, 612, 620, 342}},
    // Shunt susceptance 0: z' is z ein, equal angles, no arc.
    {"NW 1 without shunt", 0.5L, 0.25L, 0.5L, 0.75L, 1, {210, 135, 221, 146}, {215, 275, 215, 140}, {}},
    // Series reactance 0: a segment of zero length, the arc still runs.
    {"NW 3 without series", 0.5L, 0.5L, 1, 0, 3, {345, 337, 356, 348}, {350, 342, 350, 342},
     {80, 477, 350, 207, 350, 342, 215, 207}},
  };
  // clang-format on
  for (const WegCase& c : kCases) {
    const RecordingCanvas rec = weg(c.ra, c.xa, c.re, c.xe, c.k);
    const auto punkte = rec.ops_of(Op::Ellipse);
    ASSERT_EQ(punkte.size(), 1u) << c.name;
    EXPECT_EQ(punkte[0].args, c.punkt) << c.name;
    EXPECT_EQ(punkte[0].brush, (Brush{clBlack, BrushStyle::Solid})) << c.name;
    const auto linien = rec.ops_of(Op::LineTo);
    ASSERT_EQ(linien.size(), 1u) << c.name;
    EXPECT_EQ(linien[0].args, c.gerade) << c.name;
    EXPECT_EQ(linien[0].pen, (Pen{clLime, 2, PenStyle::Solid})) << c.name;
    const auto boegen = rec.ops_of(Op::Arc);
    if (c.bogen.empty()) {
      EXPECT_TRUE(boegen.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(boegen.size(), 1u) << c.name;
    EXPECT_EQ(boegen[0].args, c.bogen) << c.name;
    EXPECT_EQ(boegen[0].pen, (Pen{clFuchsia, 2, PenStyle::Solid})) << c.name;
  }
}

// The arc runs on the circle of the conductance it is given; a circle of
// no conductance is none.
TEST(Wege, TheArcRunsOnTheCircleOfItsConductance) {
  Zustand z;
  RecordingCanvas leer;
  diagramm_zeichnen(z, leer);
  RecordingCanvas rec;
  weg_bogen_zeichnen(z, rec, 0.5L, 45, 0, 2, 0, 1, 1);
  weg_bogen_zeichnen(z, rec, 1, 45, 0, 1, 0, 0.5L, 0.5L);
  weg_bogen_zeichnen(z, rec, 0, 45, 0, 1, 0, 0.5L, 0.5L);
  const auto boegen = rec.ops_of(Op::Arc);
  ASSERT_EQ(boegen.size(), 2u);
  EXPECT_EQ(boegen[0].args, (Args{80, 612, 620, 72, 620, 342, 350, 72}));
  EXPECT_EQ(boegen[1].args, (Args{80, 477, 350, 207, 350, 342, 215, 207}));
}

// A shunt step whose arc would start and end at the same pixel is shorter
// than a pixel: no arc (the canvas would draw a full turn).
TEST(Wege, AnArcWithinOnePixelIsNotDrawn) {
  struct Fall {
    const char* name;
    Extended ra, xa, re, xe;
    int k;
  };
  const Fall kFaelle[] = {
      {"series only, shunt -0.000000000", 1.24L, 0.629L, 1.24L, 0.201L, 1},
      {"tiny shunt b = 0.0019", 1.109L, 0.465L, 1.111L, 0.592L, 4},
  };
  for (const Fall& f : kFaelle) {
    const RecordingCanvas rec = weg(f.ra, f.xa, f.re, f.xe, f.k);
    EXPECT_TRUE(rec.ops_of(Op::Arc).empty()) << f.name;
    EXPECT_EQ(rec.ops_of(Op::LineTo).size(), 1u) << f.name;  // the series segment only
  }
}

// The circle g = 1e-9 has a box far beyond 32 bits; the part near the chart
// is drawn as a polyline along the vertical axis, ending in z ein.
TEST(Wege, ACircleTooLargeForAPixelBoxIsDrawnWhereItCanBeSeen) {
  RecordingCanvas rec;
  ASSERT_NO_THROW(rec = weg(0.5L, 0.5L, 1e-9L, 1, 1));
  EXPECT_TRUE(rec.ops_of(Op::Arc).empty());
  const auto linien = rec.ops_of(Op::LineTo);
  ASSERT_GT(linien.size(), 2u);
  const auto bogen = std::vector(linien.begin() + 1, linien.end());  // after the lime segment
  for (const auto& l : bogen) {
    EXPECT_EQ(l.pen, (Pen{clFuchsia, 2, PenStyle::Solid}));
    EXPECT_EQ(l.args[0], 80);
    EXPECT_EQ(l.args[2], 80);
    EXPECT_LT(l.args[1], l.args[3]);  // downwards on screen
  }
  EXPECT_LE(bogen.front().args[1], 0);  // comes from above the chart
  EXPECT_EQ(bogen.back().args[3], 72);  // ends in z ein = 0 + j1
}

}  // namespace
}  // namespace zirkulon
