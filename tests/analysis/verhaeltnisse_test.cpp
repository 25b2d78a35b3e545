#include "core/analysis/verhaeltnisse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/beispiel.h"

namespace zirkulon {
namespace {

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
    z.nw_r_aus = 0.5L;
    z.nw_x_aus = 0.5L;
    z.nw_elements[c.k] = c.l;
    verhaeltnisse_rechnen(z);
    EXPECT_NEAR(z.ratio_u_aus[c.k], c.u_aus, kGedruckt) << c.name;
    EXPECT_NEAR(z.ratio_i_aus[c.k], c.i_aus, kGedruckt) << c.name;
    const Extended u = c.k <= 2 ? z.ratio_u_x1[c.k] : z.ratio_u_x2[c.k];
    const Extended i = c.k <= 2 ? z.ratio_i_x2[c.k] : z.ratio_i_x1[c.k];
    EXPECT_NEAR(u, c.u_element, kGedruckt) << c.name;
    EXPECT_NEAR(i, c.i_element, kGedruckt) << c.name;
  }
}

TEST(Verhaeltnisse, StartValuesOfAllFourNetworks) {
  Zustand z = geloest();
  verhaeltnisse_rechnen(z);
  const Extended element[5][2] = {
      {}, {0.128802L, 0.345611L}, {1.197847L, 1.240039L}, {0.661023L, 0.927208L}, {0.233405L, 0.462217L}};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(z.ratio_u_aus[k], 0.919627L, kGedruckt) << k;
    EXPECT_NEAR(z.ratio_i_aus[k], 1.195229L, kGedruckt) << k;
    EXPECT_NEAR(k <= 2 ? z.ratio_u_x1[k] : z.ratio_u_x2[k], element[k][0], kGedruckt) << k;
    EXPECT_NEAR(k <= 2 ? z.ratio_i_x2[k] : z.ratio_i_x1[k], element[k][1], kGedruckt) << k;
  }
  // Entries of the other structure are never written.
  EXPECT_EQ(z.ratio_u_x2[1], 0);
  EXPECT_EQ(z.ratio_i_x2[3], 0);
}

// Lossless ladders pass the real power on: the first two ratios depend only
// on z aus and z ein.
TEST(Verhaeltnisse, LosslessIdentities) {
  std::mt19937_64 zufall(99);
  std::uniform_real_distribution<long double> r(0.05L, 2.0L), x(-1.0L, 1.0L);
  for (int lauf = 0; lauf < 3000; ++lauf) {
    const Extended ra = r(zufall), xa = x(zufall), re = r(zufall), xe = x(zufall);
    Zustand z = geloest(ra, xa, re, xe);
    verhaeltnisse_rechnen(z);
    const Extended wurzel = std::sqrt(z.r_ein / z.r_aus);
    const Extended betrag_aus = std::hypot(z.r_aus, z.x_aus), betrag_ein = std::hypot(z.r_ein, z.x_ein);
    for (int k = 1; k <= 4; ++k) {
      if (!z.nw_valid[k]) continue;
      EXPECT_NEAR(z.ratio_i_aus[k], wurzel, 1e-10L * wurzel);
      EXPECT_NEAR(z.ratio_u_aus[k], betrag_aus / betrag_ein * wurzel, 1e-10L * wurzel);
    }
  }
}

}  // namespace
}  // namespace zirkulon
