#include "networks/wege.h"

#include <gtest/gtest.h>

#include "chart/diagramm.h"
#include "networks/solver.h"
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
  z.nw_sel = static_cast<std::uint8_t>(k);
  RecordingCanvas rec;
  netzwerke_loesen(z, [&](int nw, Extended r, Extended x) { weg_zeichnen(z, rec, nw, r, x); });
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

TEST(Wege, ArcModeChoosesTheCircle) {
  Zustand z;
  RecordingCanvas leer;
  diagramm_zeichnen(z, leer);
  z.nw_g_ein = 0.5L;
  z.nw_g_aus = 1;
  RecordingCanvas rec;
  weg_bogen_zeichnen(z, rec, 1, 45, 0, 2, 0, 1, 1);
  weg_bogen_zeichnen(z, rec, 2, 45, 0, 1, 0, 0.5L, 0.5L);
  weg_bogen_zeichnen(z, rec, 3, 45, 0, 1, 0, 0.5L, 0.5L);
  const auto boegen = rec.ops_of(Op::Arc);
  ASSERT_EQ(boegen.size(), 2u);
  EXPECT_EQ(boegen[0].args, (Args{80, 612, 620, 72, 620, 342, 350, 72}));
  EXPECT_EQ(boegen[1].args, (Args{80, 477, 350, 207, 350, 342, 215, 207}));
}

TEST(Wege, ACircleTooLargeForPixelsStopsBeforeDrawing) {
  Zustand z;
  RecordingCanvas leer;
  diagramm_zeichnen(z, leer);
  z.nw_g_ein = 1e-9L;
  RecordingCanvas rec;
  EXPECT_THROW(weg_bogen_zeichnen(z, rec, 1, 45, 0, 2, 0, 1, 1), PixelBereichsfehler);
  EXPECT_TRUE(rec.ops().empty());
}

}  // namespace
}  // namespace zirkulon
