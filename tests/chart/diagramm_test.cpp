/*
 * Pins down the chart drawing and the mapping from impedance to pixels. One fixture draws the
 * whole chart into a recording canvas, and its tests search that log by operation, text, pen or
 * position relative to the clip. The other draws once only to put the scale and origin into the
 * state, then checks single points and markers against them. The expected numbers follow from 270
 * pixels per unit and the origin (80, 342), with y growing downwards. Many checks go by index, so
 * a change in drawing order fails them even if the picture looks the same.
 */
#include "core/chart/diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <vector>

#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

using Args = std::vector<int>;

class Diagramm : public ::testing::Test {
 protected:
  void SetUp() override { diagramm_zeichnen(z, rec); }

  // Operations of one kind between the n-th and m-th SetClip/RemoveClip.
  std::vector<Operation> nach_clip(Op op) const {
    // The flag changes before the kind is compared, so the result holds what lies inside a clip in
    // drawing order; several clip sections would be joined into one list.
    std::vector<Operation> r;
    bool drin = false;
    for (const Operation& o : rec.ops()) {
      if (o.op == Op::SetClip) drin = true;
      if (o.op == Op::RemoveClip) drin = false;
      if (drin && o.op == op) r.push_back(o);
    }
    return r;
  }
  // nr picks among equal texts: 0 is the first, 1 the second. It counts down only on a match,
  // because && stops before nr-- otherwise. The pointer leads into the recording itself, and the
  // result is null if there are too few matches.
  const Operation* text(const std::string& t, int nr = 0) const {
    for (const Operation& o : rec.ops())
      if (o.op == Op::TextOut && o.text == t && nr-- == 0) return &o;
    return nullptr;
  }
  // Stops at the first SetClip, so only axes and grid are seen. Colour and width are those of the
  // pen stored with each line, and the four arguments are its start and end.
  std::vector<Args> linien_vor_clip(Farbe farbe, int breite) const {
    std::vector<Args> r;
    for (const Operation& o : rec.ops()) {
      if (o.op == Op::SetClip) break;
      if (o.op == Op::LineTo && o.pen.color == farbe && o.pen.width == breite) r.push_back(o.args);
    }
    return r;
  }

  Zustand z;
  RecordingCanvas rec;
};

// The white rectangle has to be the very first operation, since it would erase whatever was drawn
// before it.
TEST_F(Diagramm, SetsTheGeometryAndWipesFirst) {
  EXPECT_EQ(z.chart_scale, 270);
  EXPECT_EQ(z.chart_x0, 80);
  EXPECT_EQ(z.chart_y0, 342);
  const Operation& erst = rec.ops().front();
  EXPECT_EQ(erst.op, Op::Rectangle);
  EXPECT_EQ(erst.args, (Args{0, 0, 1020, 740}));
  EXPECT_EQ(erst.pen.color, clWhite);
  EXPECT_EQ(erst.brush, (Brush{clWhite, BrushStyle::Solid}));
}

TEST_F(Diagramm, AxesArrowsAndGridBeforeTheClip) {
  // Black, width 2: real axis with its head, vertical axis with its head.
  const std::vector<Args> achsen = linien_vor_clip(clBlack, 2);
  // Each arrow head is two strokes from the tip, 6 pixels back and 6 to either side: from (645,
  // 342) to (639, 348) and (639, 336).
  const std::vector<Args> erwartet = {{70, 342, 645, 342}, {645, 342, 639, 348}, {645, 342, 639, 336},
                                      {80, 675, 80, 10},   {80, 10, 74, 16},     {80, 10, 86, 16}};
  EXPECT_EQ(achsen, erwartet);
  // Title bar of the vertical axis, black width 1.
  EXPECT_EQ(linien_vor_clip(clBlack, 1), (std::vector<Args>{{20, 23, 65, 23}}));

  std::vector<Args> dick;
  // Thick lines lie every 0.5, which is 135 pixels: 80 + 135 = 215 and 342 + 135 = 477. The
  // comparison is ordered, so the lines below the axis must come before those above it.
  for (int x : {215, 350, 485, 620}) dick.push_back({x, 675, x, 10});
  for (int y : {477, 612, 207, 72}) dick.push_back({70, y, 630, y});
  EXPECT_EQ(linien_vor_clip(clGray, 2), dick);

  // Thin lines lie every 0.1, which is 27 pixels, up to r = 2.0 and x = ±1.2. They do not skip the
  // thick positions: i = 5 gives 80 + 135 = 215 again.
  std::vector<Args> duenn;
  for (int i = 1; i <= 20; ++i) duenn.push_back({80 + 27 * i, 675, 80 + 27 * i, 10});
  for (int i = 1; i <= 12; ++i) duenn.push_back({70, 342 + 27 * i, 630, 342 + 27 * i});
  for (int i = 1; i <= 12; ++i) duenn.push_back({70, 342 - 27 * i, 630, 342 - 27 * i});
  EXPECT_EQ(linien_vor_clip(clGray, 1), duenn);
}

TEST_F(Diagramm, TextsOfTheAxes) {
  struct T {
    const char* text;
    int x, y;
    Farbe farbe;
    BrushStyle pinsel;
  };
  // clang-format off
  const T kTexte[] = {
    {"jIM{Z}", 20, 5, clBlack, BrushStyle::Clear},
    {" Rb", 25, 25, clBlack, BrushStyle::Clear},
    {"j 0.5", 28, 199, clBlack, BrushStyle::Clear},
    {"j 1.0", 28, 64, clBlack, BrushStyle::Clear},
    {"-j 1.0", 20, 604, clBlack, BrushStyle::Clear},
    {"-j 0.5", 20, 469, clBlack, BrushStyle::Clear},
    {"0.0", 40, 334, clBlack, BrushStyle::Clear},
    {"RE{Z}", 600, 352, clBlack, BrushStyle::Solid},
    {"Zeichenerklärung: z aus -->         z ein -->", 160, 647, clBlack, BrushStyle::Solid},
  };
  // clang-format on
  for (const T& t : kTexte) {
    const Operation* o = text(t.text);
    ASSERT_NE(o, nullptr) << t.text;
    EXPECT_EQ(o->args, (Args{t.x, t.y})) << t.text;
    EXPECT_EQ(o->font.color, t.farbe) << t.text;
    EXPECT_EQ(o->brush.style, t.pinsel) << t.text;
    // Courier New, height 13 then size -12: a 16 pixel cell.
    EXPECT_EQ(o->font.height, 16) << t.text;
  }
  // " Rb" stands under both axis titles; the table above finds the first, nr = 1 the one under
  // RE{Z}.
  EXPECT_EQ(text(" Rb", 1)->args, (Args{600, 368}));
  // The texts come in the order of the reactance numbers: +0.5, +1.0, -1.0, -0.5.
  EXPECT_LT(text("j 0.5"), text("j 1.0"));
  // Both pointers lead into the same recording, so the lower address is the text drawn earlier.
  EXPECT_LT(text("-j 1.0"), text("-j 0.5"));
}

TEST_F(Diagramm, ClipsTheCirclesToTheChart) {
  const auto clips = rec.ops_of(Op::SetClip);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0].args, (Args{80, 11, 640, 675}));
  EXPECT_EQ(rec.ops_of(Op::RemoveClip).size(), 1u);
  // 27 conductance, 27 upper and 27 lower susceptance circles, 3 cover discs.
  const auto ellipsen = nach_clip(Op::Ellipse);
  ASSERT_EQ(ellipsen.size(), 84u);

  // A circle for g spans r = 0 to 1/g, one for b spans x = 0 to -1/b. For g = 0.1 the diameter is
  // 2700 pixels, hence 80 to 2780 and 342 ± 1350. The boxes are compared as passed, with the
  // larger y first in some of them.
  struct E {
    int index;
    Args box;
    Farbe farbe;
    int breite;
  };
  // clang-format off
  const E kEllipsen[] = {
    {0,  {80, 1692, 2780, -1008}, clSilver, 1},   // g = 0.1
    {9,  {80, 477, 350, 207},     clSilver, 2},   // g = 1.0
    {26, {80, 366, 129, 318},     clSilver, 1},   // g = 5.5
    {27, {-1270, 342, 1430, -2358}, clGray, 1},   // b = -0.1
    {36, {-55, 342, 215, 72},     clGray, 2},     // b = -1.0
    {54, {-1270, 342, 1430, 3042}, clGray, 1},    // b = +0.1
    {63, {-55, 342, 215, 612},    clGray, 2},     // b = +1.0
    {81, {80, 369, 134, 315},     clGray, 2},     // cover discs
    {82, {53, 342, 107, 288},     clGray, 2},
    {83, {53, 342, 107, 396},     clGray, 2},
  };
  // clang-format on
  for (const E& e : kEllipsen) {
    const Operation& o = ellipsen[static_cast<std::size_t>(e.index)];
    EXPECT_EQ(o.args, e.box) << "ellipse " << e.index;
    EXPECT_EQ(o.pen.color, e.farbe) << "ellipse " << e.index;
    EXPECT_EQ(o.pen.width, e.breite) << "ellipse " << e.index;
    // Circles need a clear brush or each would paint over those before it. The discs are filled to
    // hide the crowd of circles near the origin; their 54 pixels are the diameter for 5.0.
    EXPECT_EQ(o.brush.style, e.index >= 81 ? BrushStyle::Solid : BrushStyle::Clear) << "ellipse " << e.index;
  }
  // Pen widths follow the table: thick at 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0.
  std::vector<int> breiten;
  // The values rise by 0.1 up to index 19 (2.0) and by 0.5 from there, so index 21 is 3.0 and
  // thick, while index 20 is 2.5 and thin.
  for (int i = 0; i < 27; ++i) breiten.push_back(ellipsen[static_cast<std::size_t>(i)].pen.width);
  EXPECT_EQ(breiten,
            (std::vector<int>{1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 2, 1, 2, 1, 2, 1}));
}

TEST_F(Diagramm, LabelBoxes) {
  const auto boxen = nach_clip(Op::Rectangle);
  // 14 susceptance labels, 4 resistance numbers, the axis title, 10
  // conductance labels, the legend and the z ein square.
  ASSERT_EQ(boxen.size(), 31u);
  // Boxes sit at fixed offsets from their point, different for each kind. Susceptance labels use
  // -25, -12, +20, +13: (590, 263) gives 565, 251, 610, 276. The numbers on the axis use -16, -9,
  // +14, +9.
  struct B {
    int index;
    Args box;
    Farbe stift;
  };
  // clang-format off
  const B kBoxen[] = {
    {0,  {565, 251, 610, 276}, clGray},    // "-j0.1" at (590, 263)
    {13, {81, 182, 126, 207},  clGray},    // "-j2.0" at (106, 194)
    {14, {199, 333, 229, 351}, clBlack},   // "0.5"
    {15, {334, 333, 364, 351}, clBlack},
    {16, {469, 333, 499, 351}, clBlack},
    {17, {604, 333, 634, 351}, clBlack},   // "2.0"
    {18, {595, 352, 644, 377}, clWhite},   // RE{Z} without a visible frame
    {19, {316, 428, 346, 446}, clSilver},  // "1.0" at (336, 436)
    {20, {316, 240, 346, 258}, clSilver},  // "1.0" at (336, 248)
    {21, {438, 73, 468, 91},   clSilver},  // "0.5" at (458, 81)
    {28, {357, 469, 387, 487}, clSilver},  // "0.8" at (377, 477)
    {29, {153, 638, 567, 667}, clBlack},   // legend
  };
  // clang-format on
  for (const B& b : kBoxen) {
    const Operation& o = boxen[static_cast<std::size_t>(b.index)];
    EXPECT_EQ(o.args, b.box) << "box " << b.index;
    EXPECT_EQ(o.pen.color, b.stift) << "box " << b.index;
  }
  EXPECT_EQ(boxen[29].brush, (Brush{clSilver, BrushStyle::Solid}));
  EXPECT_EQ(text("-j0.1")->args, (Args{566, 256}));
  EXPECT_EQ(text("+j2.0")->args, (Args{82, 482}));
  // The first "0.8" is the label above the axis; box 28 belongs to its mirror image below, both
  // 135 pixels from y = 342.
  EXPECT_EQ(text("0.8")->args, (Args{360, 200}));
  EXPECT_EQ(text("0.8")->font.color, clSilver);
  EXPECT_EQ(text("-j0.1")->font.color, clGray);
}

TEST_F(Diagramm, LegendMarkersAndFinalState) {
  const auto polygone = rec.ops_of(Op::Polygon);
  ASSERT_EQ(polygone.size(), 1u);
  // The legend shows the markers at full size: a rhombus reaching 7 pixels from (401, 654) and a
  // square from -5 to +6 around (541, 654), as in MarkerShapesAndSizes.
  EXPECT_EQ(polygone[0].args, (Args{394, 654, 401, 647, 408, 654, 401, 661}));
  EXPECT_EQ(polygone[0].brush, (Brush{kFarbeZaus, BrushStyle::Solid}));
  EXPECT_EQ(nach_clip(Op::Rectangle).back().args, (Args{536, 649, 547, 660}));
  EXPECT_EQ(nach_clip(Op::Rectangle).back().brush.color, clLime);

  // With the clip removed last and pen, brush and font colour reset, whatever is drawn next is
  // neither cut off nor coloured by the legend.
  EXPECT_EQ(rec.ops().back().op, Op::RemoveClip);
  EXPECT_EQ(rec.pen, (Pen{clBlack, 1, PenStyle::Solid}));
  EXPECT_EQ(rec.brush.style, BrushStyle::Clear);
  EXPECT_EQ(rec.font.color, clBlack);
}

// The second call starts from a state the first has already written to, so this fails if the
// drawing depends on or adds to what an earlier call left there.
TEST_F(Diagramm, TwoCallsDrawTheSame) {
  RecordingCanvas zweit;
  diagramm_zeichnen(z, zweit);
  ASSERT_EQ(zweit.ops().size(), rec.ops().size());
  for (std::size_t i = 0; i < rec.ops().size(); ++i)
    EXPECT_EQ(beschreiben(zweit.ops()[i]), beschreiben(rec.ops()[i])) << "operation " << i;
}

class Abbildung : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordingCanvas c;
    diagramm_zeichnen(z, c);
  }
  Zustand z;
};

// The product is truncated before the origin is added. r = -0.01 shows it: -2.7 becomes -2 and X
// is 78, whereas truncating 80 - 2.7 = 77.3 would give 77. The last row comes close to the 32-bit
// limit: 7.9e6 * 270 = 2133000000.
TEST_F(Abbildung, TruncatesTowardZero) {
  struct C {
    Extended r, x;
    int X, Y;
  };
  // clang-format off
  const C kCases[] = {
    {0.5L, 0.5L, 215, 207},
    {0, 0, 80, 342},
    {0.95L, -0.35L, 336, 436},    // -94.5 truncates to -94
    {0.95L, 0.35L, 336, 248},
    {2, 1, 620, 72},
    {2, -1, 620, 612},
    {-0.01L, 0, 78, 342},          // -2.7 truncates to -2
    {7.9e6L, -7.9e6L, 2133000080, 2133000342},
  };
  // clang-format on
  for (const C& c : kCases) {
    const Punkt p = diagramm_punkt(z, c.r, c.x);
    EXPECT_EQ(p, (Punkt{c.X, c.Y})) << static_cast<double>(c.r) << ", " << static_cast<double>(c.x);
  }
}

// 7.96e6 * 270 = 2149200000 is just above INT_MAX, 2147483647. NaN compares false with every
// limit, so a check that only asks whether a value is too large or too small would let it through.
TEST_F(Abbildung, CoordinatesBeyond32BitsAreRejected) {
  const Extended kNan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended kInf = std::numeric_limits<Extended>::infinity();
  const std::pair<Extended, Extended> kCases[] = {
      {7.96e6L, 0}, {-7.96e6L, 0}, {0, 7.96e6L}, {0, -7.96e6L}, {1e4000L, 0}, {0, -1e4000L}, {kNan, 0}, {0, kInf},
  };
  for (const auto& [r, x] : kCases) {
    EXPECT_THROW(diagramm_punkt(z, r, x), PixelBereichsfehler)
        << static_cast<double>(r) << ", " << static_cast<double>(x);
  }
}

// The colour selects the shape: kFarbeZaus a rhombus, clLime a square, the others here a circle.
// klein selects the size and also the outline, which is black on large markers and the fill colour
// on small ones.
struct MarkerCase {
  Farbe farbe;
  bool klein;
  Op op;
  Args args;
  Farbe stift;
};

TEST_F(Abbildung, MarkerShapesAndSizes) {
  // clang-format off
  const MarkerCase kCases[] = {
    {kFarbeZaus, false, Op::Polygon, {208, 207, 215, 200, 222, 207, 215, 214}, clBlack},
    {kFarbeZaus, true, Op::Polygon, {213, 207, 215, 205, 217, 207, 215, 209}, kFarbeZaus},
    {clLime, false, Op::Rectangle, {210, 202, 221, 213}, clBlack},
    {clLime, true, Op::Rectangle, {213, 205, 218, 210}, clLime},
    {clBlack, false, Op::Ellipse, {210, 202, 221, 213}, clBlack},
    {clBlack, true, Op::Ellipse, {215, 207, 216, 208}, clBlack},
    {clRed, true, Op::Ellipse, {215, 207, 216, 208}, clRed},
  };
  // clang-format on
  for (const MarkerCase& c : kCases) {
    RecordingCanvas rec;
    // (0.5, 0.5) maps to (215, 207), the centre the expected corners are built around: the rhombus
    // reaches 7 or 2 pixels, the square runs from -5 to +6 or -2 to +3.
    punkt_markieren(z, rec, c.farbe, c.klein, 0.5L, 0.5L);
    ASSERT_EQ(rec.ops().size(), 1u);
    const Operation& o = rec.ops()[0];
    EXPECT_EQ(o.op, c.op) << std::hex << c.farbe << " klein " << c.klein;
    EXPECT_EQ(o.args, c.args) << std::hex << c.farbe << " klein " << c.klein;
    EXPECT_EQ(o.pen.color, c.stift);
    EXPECT_EQ(o.pen.width, 1);
    EXPECT_EQ(o.brush, (Brush{c.farbe, BrushStyle::Solid}));
    EXPECT_EQ(rec.brush.style, BrushStyle::Clear);
  }
}

// Corners must be computed before the canvas is touched: a throw may leave neither a partial
// marker nor a changed pen. Here the centre lands a few pixels below INT_MAX, so adding 6 or 7 for
// a large marker overflows; with 1e12 the centre itself is already out of range.
TEST_F(Abbildung, AMarkerThatCannotBeDrawnDrawsNothing) {
  // The centre fits 32 bits but a corner would not.
  const Extended r = (static_cast<Extended>(INT_MAX) - 80 - 3) / 270;
  ASSERT_NO_THROW(diagramm_punkt(z, r, 0));
  for (const Farbe f : {kFarbeZaus, clLime, clBlack}) {
    RecordingCanvas rec;
    rec.pen = {clRed, 3, PenStyle::Solid};
    EXPECT_THROW(punkt_markieren(z, rec, f, false, r, 0), PixelBereichsfehler);
    EXPECT_THROW(punkt_markieren(z, rec, f, false, 1e12L, 0), PixelBereichsfehler);
    EXPECT_TRUE(rec.ops().empty());
    EXPECT_EQ(rec.pen, (Pen{clRed, 3, PenStyle::Solid}));
  }
}

}  // namespace
}  // namespace zirkulon
