/*
 * Checks the voltage and current ratios of the matching networks in three ways: on ladders set by
 * hand, on the solved start example and by identities on random impedances. Structure 1 has its
 * series element next to z aus, structure 2 its shunt element; the ratios refer to the z ein side.
 */
#include "core/analysis/verhaeltnisse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/networks/solver.h"
#include "support/beispiel.h"

namespace zirkulon {
namespace {

// Half a unit of the sixth decimal, the rounding in the expected values.
constexpr Extended kGedruckt = 5e-7L;

struct LeiterCase {
  const char* name;
  int k;  // 1 or 2: structure 1 ratios, 3 or 4: structure 2
  Leiterwerte l;
  Extended u_aus, i_aus, u_element, i_element;
};

TEST(Verhaeltnisse, LadderExamples) {
  // clang-format off
  const LeiterCase kCases[] = {
    {"series then shunt", 1, {0, 0.5L, 1.0L}, 0.632456L, 2.0L, 0.447214L, 2.236068L},
    {"shunt then series", 3, {1.0L, 0.5L, 0}, 0.894427L, 1.414214L, 0.447214L, 1.0L},
    {"no elements", 2, {0, 0, 0}, 1, 1, 0, 0},
    {"no elements, structure 2", 4, {0, 0, 0}, 1, 1, 0, 0},
  };
  // clang-format on
  for (const LeiterCase& c : kCases) {
    Zustand z;
    z.netze.leeren(4);
    z.netze.aus = {0.5L, 0.5L};
    const int s = c.k <= 2 ? 1 : 2;
    // Structure 1 takes its shunt from b3, structure 2 from b1. The first case by hand: 0.5 + j0.5
    // with x2 = 0.5 is 0.5 + j1, so u_aus is 0.707107 / 1.118034 = 0.632456.
    z.netze.setzen(c.k, {l_glied_netz(s, c.l.x2, s == 1 ? c.l.b3 : c.l.b1), {}});
    const Verhaeltnisse v = verhaeltnisse(z, c.k);
    EXPECT_NEAR(v.u_aus, c.u_aus, kGedruckt) << c.name;
    EXPECT_NEAR(v.i_aus, c.i_aus, kGedruckt) << c.name;
    EXPECT_NEAR(v.u_laengs, c.u_element, kGedruckt) << c.name;
    EXPECT_NEAR(v.i_quer, c.i_element, kGedruckt) << c.name;
  }
}

TEST(Verhaeltnisse, StartValuesOfAllFourNetworks) {
  const Zustand z = geloest();
  // Row 0 is empty so that k can be the index.
  const Extended element[5][2] = {
      {}, {0.128802L, 0.345611L}, {1.197847L, 1.240039L}, {0.661023L, 0.927208L}, {0.233405L, 0.462217L}};
  for (int k = 1; k <= 4; ++k) {
    const Verhaeltnisse v = verhaeltnisse(z, k);
    EXPECT_NEAR(v.u_aus, 0.919627L, kGedruckt) << k;
    EXPECT_NEAR(v.i_aus, 1.195229L, kGedruckt) << k;
    EXPECT_NEAR(v.u_laengs, element[k][0], kGedruckt) << k;
    EXPECT_NEAR(v.i_quer, element[k][1], kGedruckt) << k;
  }
}

// Lossless ladders pass the real power on: the first two ratios depend only
// on z aus and z ein.
TEST(Verhaeltnisse, LosslessIdentities) {
  // The fixed seed gives the same impedances in every run.
  std::mt19937_64 zufall(99);
  std::uniform_real_distribution<long double> r(0.05L, 2.0L), x(-1.0L, 1.0L);
  for (int lauf = 0; lauf < 3000; ++lauf) {
    const Extended ra = r(zufall), xa = x(zufall), re = r(zufall), xe = x(zufall);
    const Zustand z = geloest(ra, xa, re, xe);
    const Extended wurzel = std::sqrt(z.r_ein / z.r_aus);
    const Extended betrag_aus = std::hypot(z.r_aus, z.x_aus), betrag_ein = std::hypot(z.r_ein, z.x_ein);
    for (int k = 1; k <= 4; ++k) {
      // Not every pair of impedances can be matched by both structures.
      if (!z.netze.gilt(k)) continue;
      const Verhaeltnisse v = verhaeltnisse(z, k);
      EXPECT_NEAR(v.i_aus, wurzel, 1e-10L * wurzel);
      EXPECT_NEAR(v.u_aus, betrag_aus / betrag_ein * wurzel, 1e-10L * wurzel);
    }
  }
}

}  // namespace
}  // namespace zirkulon
