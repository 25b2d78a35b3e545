/*
 * Checks the tolerance analysis from the single step up to the finished drawing. Each value runs
 * through 21 steps from -10 to 10; nested loops over them build the cloud of z aus with 21² points
 * and that of z ein with 21⁴, and the tests rely on the order of those loops to find a point.
 * Solved example states are the input, with only the tolerances a test needs set on them.
 */
#include "core/analysis/toleranz.h"

#include <gtest/gtest.h>

#include <set>

#include "support/beispiel.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

constexpr Extended kTol = 1e-15L;

TEST(Toleranz, StepFactor) {
  struct C {
    int s;
    Extended t, f;
  };
  // The factor is 1 + s / 10 * t: for s = -3 and t = 0.05 that is 1 - 0.3 * 0.05 = 0.985.
  const C kCases[] = {{-10, 0.10L, 0.9L}, {10, 0.10L, 1.1L}, {0, 0.10L, 1}, {-3, 0.05L, 0.985L}, {7, 0.02L, 1.014L}};
  for (const C& c : kCases) EXPECT_NEAR(schrittfaktor(c.s, c.t), c.f, kTol) << c.s << " " << static_cast<double>(c.t);
  for (int s = -10; s <= 10; ++s) EXPECT_EQ(schrittfaktor(s, 0), 1);  // exactly
  EXPECT_EQ(toleranz_aus_index(3), 0.05L);
  // An index without a tolerance gives -1, which no real tolerance can be.
  EXPECT_EQ(toleranz_aus_index(5), -1);
}

TEST(Toleranz, FrequencyScalingFollowsTheSign) {
  EXPECT_NEAR(frequenz_skaliert(0.5L, -10, 0.05L), 0.475L, kTol);
  EXPECT_NEAR(frequenz_skaliert(0.5L, 10, 0.05L), 0.525L, kTol);
  // A negative reactance is divided by the factor, as a capacitor's grows when the frequency
  // falls: -0.5 / 0.95 is about -0.526, whereas 0.5 becomes 0.5 * 0.95 = 0.475.
  EXPECT_EQ(frequenz_skaliert(-0.5L, -10, 0.05L), -0.5L / schrittfaktor(-10, 0.05L));
  EXPECT_EQ(frequenz_skaliert(-0.5L, 10, 0.05L), -0.5L / schrittfaktor(10, 0.05L));
  EXPECT_EQ(frequenz_skaliert(0, 10, 0.05L), 0);
}

TEST(Toleranz, RealPartToleranceGivesAHorizontalLine) {
  Zustand z = geloest(0.5L, 0.5L, 1, 0);
  z.tol_ra = 0.10L;
  const Punktwolken w = toleranz_punkte(z, 1);
  // 21 * 21 points, though with tol_xa and tol_f at zero only 21 differ. Counting them in a set
  // works because a tolerance of zero gives a factor of exactly 1.
  ASSERT_EQ(w.z_aus.size(), 441u);
  std::set<std::pair<long double, long double>> verschieden;
  for (const ZPunkt& p : w.z_aus) verschieden.insert({p.r, p.x});
  EXPECT_EQ(verschieden.size(), 21u);
  // Inner loop over the real part: 0.45 .. 0.55 in steps of 0.005.
  for (int i = 0; i < 21; ++i) {
    EXPECT_NEAR(w.z_aus[static_cast<std::size_t>(i)].r, 0.45L + 0.005L * i, kTol);
    EXPECT_EQ(w.z_aus[static_cast<std::size_t>(i)].x, 0.5L);
  }
}

TEST(Toleranz, FrequencyMovesTheImaginaryPartOfZaus) {
  for (const Extended xa : {0.5L, -0.5L}) {
    Zustand z = geloest(0.5L, xa, 1, 0);
    z.tol_f = 0.05L;
    const Punktwolken w = toleranz_punkte(z, 3);
    // Outer loop over the imaginary part.
    EXPECT_NEAR(w.z_aus.front().x, xa > 0 ? 0.475L : -0.5L / 0.95L, kTol);
    EXPECT_NEAR(w.z_aus.back().x, xa > 0 ? 0.525L : -0.5L / 1.05L, kTol);
    EXPECT_EQ(w.z_aus.front().r, 0.5L);
  }
}

// Index of the z ein point with steps s1..s4 (each -10..10).
std::size_t index(int s1, int s2, int s3, int s4) {
  // The steps are the digits of a number in base 21, s1 the outermost loop. Four zeros give 97240,
  // the middle of the 194481 points.
  return static_cast<std::size_t>((((s1 + 10) * 21 + (s2 + 10)) * 21 + (s3 + 10)) * 21 + (s4 + 10));
}

TEST(Toleranz, ZeinCloudAroundTheNominalPoint) {
  Zustand z = geloest(0.7L, 0.5L, 1, 0.5L);
  z.tol_f = z.tol_ra = z.tol_xa = z.tol_x1 = z.tol_x2 = 0.10L;
  for (int n = 1; n <= 4; ++n) {
    const Punktwolken w = toleranz_punkte(z, n);
    ASSERT_EQ(w.z_ein.size(), 194481u);
    const ZPunkt& mitte = w.z_ein[index(0, 0, 0, 0)];
    EXPECT_NEAR(mitte.r, 1, 1e-12L) << n;
    EXPECT_NEAR(mitte.x, 0.5L, 1e-12L) << n;
  }
  // A shunt tolerance of structure 2 multiplies b1: only tol_x1 at 10 %,
  // b1 from 0.9 b1 to 1.1 b1 in the third loop.
  Zustand nur = geloest(0.7L, 0.5L, 1, 0.5L);
  nur.tol_x1 = 0.10L;
  const Punktwolken w = toleranz_punkte(nur, 3);
  // The point is worked out by hand: z aus becomes an admittance, the raised b1 is added, the sum
  // is inverted and x2, which has no tolerance here, comes on top.
  const Extended b1 = leiterwerte(nur.netze[3].netz).b1 * 1.1L;
  const Extended d = 0.7L * 0.7L + 0.5L * 0.5L;
  const Extended g = 0.7L / d, b = -0.5L / d + b1;
  const ZPunkt erwartet{g / (g * g + b * b), -b / (g * g + b * b) + leiterwerte(nur.netze[3].netz).x2};
  EXPECT_NEAR(w.z_ein[index(0, 0, 10, 0)].r, erwartet.r, 1e-12L);
  EXPECT_NEAR(w.z_ein[index(0, 0, 10, 0)].x, erwartet.x, 1e-12L);
}

TEST(Toleranz, ANetworkWithoutSolutionHasNoZeinCloud) {
  Zustand z = geloest(2, 0, 1, 0);  // structure 1 has no solution
  z.tol_ra = 0.01L;
  const Punktwolken w = toleranz_punkte(z, 1);
  // The cloud of z aus does not depend on the network, so it is there all the same.
  EXPECT_EQ(w.z_aus.size(), 441u);
  EXPECT_TRUE(w.z_ein.empty());
}

TEST(Toleranz, DrawingOrderChartCloudsNominalMarkers) {
  Zustand z = geloest(0.7L, 0.5L, 1, 0.5L);
  z.tol_f = 0.02L;
  RecordingCanvas rec;
  toleranz_zeichnen(z, rec, 2);
  const auto& ops = rec.ops();
  ASSERT_GE(ops.size(), 4u);
  EXPECT_EQ(ops[0].args, (std::vector<int>{0, 0, 1020, 740}));  // the chart first
  // Counted from the end, because the number of operations the chart takes is left open. Each
  // cloud is one operation with two arguments per point.
  const Operation& aus = ops[ops.size() - 4];
  const Operation& ein = ops[ops.size() - 3];
  EXPECT_EQ(aus.op, Op::KleineMarken);
  EXPECT_EQ(aus.pen.color, kFarbeZaus);
  EXPECT_EQ(aus.args.size(), 2u * 441);
  EXPECT_EQ(ein.op, Op::KleineMarken);
  EXPECT_EQ(ein.pen.color, clLime);
  EXPECT_EQ(ein.args.size(), 2u * 194481);
  EXPECT_EQ(ops[ops.size() - 2].op, Op::Polygon);    // nominal z aus
  EXPECT_EQ(ops[ops.size() - 1].op, Op::Rectangle);  // nominal z ein
  EXPECT_EQ(ops.back().args, (std::vector<int>{345, 202, 356, 213}));
  // The shared impedances are untouched.
  EXPECT_EQ(z.r_aus, 0.7L);
  EXPECT_EQ(z.x_ein, 0.5L);
}

}  // namespace
}  // namespace zirkulon
