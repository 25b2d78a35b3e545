#include "core/networks/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace zirkulon {
namespace {

constexpr Extended kTol = 1e-12L;
constexpr Extended kGedruckt = 5e-7L;  // six printed decimals

Zustand mit(Extended ra, Extended xa, Extended re, Extended xe) {
  Zustand z;
  z.r_aus = ra;
  z.x_aus = xa;
  z.r_ein = re;
  z.x_ein = xe;
  return z;
}

struct Netz {
  bool gueltig;
  Extended b1, x2, b3;
};

struct SolverCase {
  const char* name;
  Extended ra, xa, re, xe;
  bool z_equal, s1_none, s2_none;
  Netz nw[4];
};

// clang-format off
const SolverCase kCases[] = {
  {"start values", 0.7L, 0.5L, 1.0L, 0.5L, false, false, false,
   {{true, 0, 0.120484L, 0.309124L}, {true, 0, -1.120484L, -1.109124L},
    {true, 0.901800L, 0.739046L, 0}, {true, 0.449551L, 0.260954L, 0}}},
  {"equal impedances", 0.5L, 0.5L, 0.5L, 0.5L, true, false, false,
   {{false, 0, 0, 0}, {false, 0, 0, 0}, {false, 0, 0, 0}, {false, 0, 0, 0}}},
  // Equal real parts: structure 2 has the one network of the linear root
  // X = -(ra^2 + xa^2) / (2 xa); none without a reactance at z aus.
  {"equal real parts: NW 3 only", 0.5L, 0.25L, 0.5L, 0.75L, false, false, false,
   {{true, 0, 0.5L, 0}, {true, 0, -1, -1.846154L}, {true, 1.6L, 1, 0}, {false, 0, 0, 0}}},
  {"equal real parts, shunt -1.25 then series 0.5", 1, 0.5L, 1, 0, false, false, false,
   {{true, 0, -0.5L, 0}, {false, 0, 0, 0}, {true, 0.8L, 0.5L, 0}, {false, 0, 0, 0}}},
  {"equal real parts, x aus 0: no structure 2", 1, 0, 1, 0.5L, false, false, true,
   {{true, 0, 0.5L, 0}, {true, 0, -0.5L, -0.8L}, {false, 0, 0, 0}, {false, 0, 0, 0}}},
  {"r aus beyond 1/g ein: no structure 1", 2, 0, 1, 0, false, true, false,
   {{false, 0, 0, 0}, {false, 0, 0, 0}, {true, -0.5L, -1, 0}, {true, 0.5L, 1, 0}}},
  {"disc1 exactly 0: NW 2 left out", 2, 0.5L, 1, 1, false, false, false,
   {{true, 0, -0.5L, -0.5L}, {false, 0, 0, 0}, {true, -0.381487L, -0.060660L, 0}, {true, 0.616781L, 2.060660L, 0}}},
  {"disc2 exactly 0: NW 4 left out", 0.5L, 0.5L, 1, 0, false, false, false,
   {{true, 0, 0, 1}, {true, 0, -1, -1}, {true, 1, 0, 0}, {false, 0, 0, 0}}},
};
// clang-format on

TEST(Solver, EdgeCases) {
  for (const SolverCase& c : kCases) {
    Zustand z = mit(c.ra, c.xa, c.re, c.xe);
    const Loesung l = netzwerke_loesen(z);
    EXPECT_EQ(l.status, LoeseStatus::Ok) << c.name;
    EXPECT_EQ(l.z_equal, c.z_equal) << c.name;
    EXPECT_EQ(l.s1_none, c.s1_none) << c.name;
    EXPECT_EQ(l.s2_none, c.s2_none) << c.name;
    for (int k = 1; k <= 4; ++k) {
      const Netz& n = c.nw[k - 1];
      EXPECT_EQ(z.nw_valid[k], n.gueltig) << c.name << ", NW " << k;
      if (!n.gueltig) continue;
      EXPECT_NEAR(z.nw_elements[k].b1, n.b1, kGedruckt) << c.name << ", NW " << k;
      EXPECT_NEAR(z.nw_elements[k].x2, n.x2, kGedruckt) << c.name << ", NW " << k;
      EXPECT_NEAR(z.nw_elements[k].b3, n.b3, kGedruckt) << c.name << ", NW " << k;
    }
  }
}

TEST(Solver, DiscriminantsAndSnapshotOfTheStartExample) {
  Zustand z = mit(0.7L, 0.5L, 1.0L, 0.5L);
  const Loesung l = netzwerke_loesen(z);
  EXPECT_NEAR(l.disc1, 0.385L, kTol);
  EXPECT_NEAR(l.disc2, 0.311111L, 1e-6L);
  EXPECT_NEAR(z.nw_g_ein, 0.8L, kTol);
  EXPECT_EQ(z.nw_r_aus, 0.7L);
  EXPECT_EQ(z.nw_x_ein, 0.5L);
  // Exact zeros where the Part's arithmetic gives them.
  Zustand e = mit(0.5L, 0.25L, 0.5L, 0.75L);
  netzwerke_loesen(e);
  EXPECT_EQ(e.nw_elements[1].b3, 0);
  Zustand d = mit(2, 0.5L, 1, 1);
  EXPECT_EQ(netzwerke_loesen(d).disc1, 0);
}

TEST(Solver, EqualImpedancesKeepThePreviousElements) {
  Zustand z = mit(0.7L, 0.5L, 1.0L, 0.5L);
  netzwerke_loesen(z);
  const Extended vorher = z.nw_elements[3].b1;
  z.r_ein = 0.7L;
  z.x_ein = 0.5L;
  netzwerke_loesen(z);
  EXPECT_EQ(z.nw_elements[3].b1, vorher);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(z.nw_valid[k]);
}

// The record holds each valid network's intermediate point: structure 1
// keeps r aus, structure 2 lands on the conductance circle of z ein.
TEST(Solver, TheRecordHoldsTheIntermediatePoints) {
  Zustand z = mit(2, 0.5L, 1, 1);
  netzwerke_loesen(z);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    if (!z.nw_valid[k]) continue;
    const Extended r = z.nw_r_mid[k], x = z.nw_x_mid[k];
    if (struktur(k) == 1) {
      EXPECT_EQ(r, z.r_aus);
      EXPECT_NEAR(r / (r * r + x * x), z.nw_g_ein, 1e-15L);
    } else {
      EXPECT_NEAR(r, z.r_ein, 1e-15L);
    }
  }
  EXPECT_TRUE(z.nw_valid[1] && z.nw_valid[3] && z.nw_valid[4] && !z.nw_valid[2]);
}

TEST(Solver, RealPartsOfZeroOrBelowAndNonFiniteValuesGiveNoNetwork) {
  const Extended kInf = std::numeric_limits<Extended>::infinity();
  const Extended kNan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended kEingaben[][4] = {{0, 0.5L, 1, 0}, {0.5L, 0, -1, 0.5L}, {0, 0, 0, 0},
                                   {kInf, 0, 1, 0}, {0.5L, kNan, 1, 0},  {0.5L, 0, 1, -kInf}};
  for (const auto& e : kEingaben) {
    Zustand z = mit(e[0], e[1], e[2], e[3]);
    z.nw_valid[2] = true;
    EXPECT_EQ(netzwerke_loesen(z).status, LoeseStatus::UngueltigeEingabe);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(z.nw_valid[k]);
  }
}

// z ein seen through the ladder b1, x2, b3 terminated by z aus.
std::complex<Extended> leiter(Extended ra, Extended xa, const Leiterwerte& l) {
  using C = std::complex<Extended>;
  C zz(ra, xa);
  zz = C(1) / (C(1) / zz + C(0, l.b1));
  zz += C(0, l.x2);
  return C(1) / (C(1) / zz + C(0, l.b3));
}

TEST(Solver, EveryNetworkTransformsZausIntoZein) {
  std::mt19937_64 zufall(4711);
  std::uniform_real_distribution<long double> r(0.01L, 2.0L), x(-1.0L, 1.0L);
  int netze = 0;
  for (int lauf = 0; lauf < 20000; ++lauf) {
    Zustand z = mit(r(zufall), x(zufall), r(zufall), x(zufall));
    const Loesung l = netzwerke_loesen(z);
    if (l.z_equal) continue;
    for (int k = 1; k <= 4; ++k) {
      if (!z.nw_valid[k]) continue;
      ++netze;
      const std::complex<Extended> zein = leiter(z.r_aus, z.x_aus, z.nw_elements[k]);
      const Extended fehler = std::abs(zein - std::complex<Extended>(z.r_ein, z.x_ein));
      ASSERT_LT(fehler, kTol) << "NW " << k << " z aus " << static_cast<double>(z.r_aus) << " + j"
                              << static_cast<double>(z.x_aus) << ", z ein " << static_cast<double>(z.r_ein) << " + j"
                              << static_cast<double>(z.x_ein);
    }
  }
  EXPECT_GT(netze, 40000);
}

TEST(Solver, WithEqualRealPartsNw3TransformsZausIntoZein) {
  std::mt19937_64 zufall(815);
  std::uniform_real_distribution<long double> r(0.01L, 2.0L), x(-1.0L, 1.0L);
  for (int lauf = 0; lauf < 5000; ++lauf) {
    const Extended ra = r(zufall), xa = x(zufall), xe = x(zufall);
    if (xa == 0 || std::fabs(xa - xe) < 1e-10L) continue;
    Zustand z = mit(ra, xa, ra, xe);
    netzwerke_loesen(z);
    ASSERT_TRUE(z.nw_valid[3]);
    EXPECT_FALSE(z.nw_valid[4]);
    const Extended fehler = std::abs(leiter(ra, xa, z.nw_elements[3]) - std::complex<Extended>(ra, xe));
    ASSERT_LT(fehler, 1e-9L) << static_cast<double>(ra) << " + j" << static_cast<double>(xa) << " to j"
                             << static_cast<double>(xe);
  }
}

// On the boundary r aus = 1/g ein the discriminant can come out slightly
// negative; it counts as 0, so structure 1 has exactly one network.
TEST(Solver, ARoundedNegativeDiscriminantMeansOneSolution) {
  int gefunden = 0;
  for (int i = 1; i <= 2000 && gefunden < 5; ++i) {
    const Extended ra = 0.3L + i * 0.0007L, re = 0.25L;
    const Extended xe = std::sqrt(ra * re - re * re);  // 1/g ein = ra
    const Extended xa = 0.1L;
    const Extended p = 2 * xa;
    const Extended q = ((ra * ra + xa * xa) - ra * re) - (ra * xe * xe) / re;
    const Extended ge = re / (re * re + xe * xe);
    if (!(p * p * 0.25L - q < 0) || ra > 1 / ge) continue;
    ++gefunden;
    Zustand z = mit(ra, xa, re, xe);
    const Loesung l = netzwerke_loesen(z);
    EXPECT_EQ(l.disc1, 0);
    EXPECT_TRUE(z.nw_valid[1]);
    EXPECT_FALSE(z.nw_valid[2]);
    EXPECT_LT(std::abs(leiter(ra, xa, z.nw_elements[1]) - std::complex<Extended>(re, xe)), 1e-9L);
  }
  EXPECT_GT(gefunden, 0);
}

}  // namespace
}  // namespace zirkulon
