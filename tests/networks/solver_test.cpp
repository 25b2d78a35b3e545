#include "core/networks/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "networks/loeser_bisher.h"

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

// z ein seen through the ladder b1, x2, b3 terminated by z aus.
std::complex<Extended> leiter(Extended ra, Extended xa, const Leiterwerte& l) {
  using C = std::complex<Extended>;
  C zz(ra, xa);
  zz = C(1) / (C(1) / zz + C(0, l.b1));
  zz += C(0, l.x2);
  return C(1) / (C(1) / zz + C(0, l.b3));
}

// Each case by its printed figures, and each network found through the
// ladder it forms: it transforms z aus into z ein.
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
      EXPECT_EQ(z.netze.gilt(k), n.gueltig) << c.name << ", NW " << k;
      if (!n.gueltig) continue;
      EXPECT_NEAR(leiterwerte(z.netze[k].netz).b1, n.b1, kGedruckt) << c.name << ", NW " << k;
      EXPECT_NEAR(leiterwerte(z.netze[k].netz).x2, n.x2, kGedruckt) << c.name << ", NW " << k;
      EXPECT_NEAR(leiterwerte(z.netze[k].netz).b3, n.b3, kGedruckt) << c.name << ", NW " << k;
      EXPECT_LT(std::abs(leiter(c.ra, c.xa, leiterwerte(z.netze[k].netz)) - std::complex<Extended>(c.re, c.xe)), kTol)
          << c.name << ", NW " << k;
    }
  }
}

TEST(Solver, DiscriminantsAndSnapshotOfTheStartExample) {
  Zustand z = mit(0.7L, 0.5L, 1.0L, 0.5L);
  const Loesung l = netzwerke_loesen(z);
  EXPECT_NEAR(l.disc1, 0.385L, kTol);
  EXPECT_NEAR(l.disc2, 0.311111L, 1e-6L);
  EXPECT_EQ(z.netze.ein, Komplex(1.0L, 0.5L));
  EXPECT_EQ(z.netze.aus.real(), 0.7L);
  EXPECT_EQ(z.netze.ein.imag(), 0.5L);
  // Exact zeros where the Part's arithmetic gives them.
  Zustand e = mit(0.5L, 0.25L, 0.5L, 0.75L);
  netzwerke_loesen(e);
  EXPECT_EQ(leiterwerte(e.netze[1].netz).b3, 0);
  Zustand d = mit(2, 0.5L, 1, 1);
  EXPECT_EQ(netzwerke_loesen(d).disc1, 0);
}

TEST(Solver, EqualImpedancesLeaveNoNetwork) {
  Zustand z = mit(0.7L, 0.5L, 1.0L, 0.5L);
  netzwerke_loesen(z);
  z.r_ein = 0.7L;
  z.x_ein = 0.5L;
  EXPECT_TRUE(netzwerke_loesen(z).z_equal);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(z.netze.gilt(k));
}

// The record holds each valid network's intermediate point: structure 1
// keeps r aus, structure 2 lands on the conductance circle of z ein.
TEST(Solver, TheRecordHoldsTheIntermediatePoints) {
  Zustand z = mit(2, 0.5L, 1, 1);
  netzwerke_loesen(z);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    if (!z.netze.gilt(k)) continue;
    const Extended r = z.netze[k].punkt(1).real(), x = z.netze[k].punkt(1).imag();
    if (l_struktur(z.netze[k].netz) == 1) {
      EXPECT_EQ(r, z.r_aus);
      EXPECT_NEAR(r / (r * r + x * x), 0.5L, 1e-15L);  // g of z ein = 1 + j1
    } else {
      EXPECT_NEAR(r, z.r_ein, 1e-15L);
    }
  }
  EXPECT_TRUE(z.netze.gilt(1) && z.netze.gilt(3) && z.netze.gilt(4) && !z.netze.gilt(2));
}

TEST(Solver, RealPartsOfZeroOrBelowAndNonFiniteValuesGiveNoNetwork) {
  const Extended kInf = std::numeric_limits<Extended>::infinity();
  const Extended kNan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended kEingaben[][4] = {{0, 0.5L, 1, 0}, {0.5L, 0, -1, 0.5L}, {0, 0, 0, 0},
                                   {kInf, 0, 1, 0}, {0.5L, kNan, 1, 0},  {0.5L, 0, 1, -kInf}};
  for (const auto& e : kEingaben) {
    Zustand z = mit(e[0], e[1], e[2], e[3]);
    z.netze.leeren(4);
    z.netze.setzen(2, {});  // left from an earlier run
    EXPECT_EQ(netzwerke_loesen(z).status, LoeseStatus::UngueltigeEingabe);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(z.netze.gilt(k));
  }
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
      if (!z.netze.gilt(k)) continue;
      ++netze;
      const std::complex<Extended> zein = leiter(z.r_aus, z.x_aus, leiterwerte(z.netze[k].netz));
      const Extended fehler = std::abs(zein - std::complex<Extended>(z.r_ein, z.x_ein));
      ASSERT_LT(fehler, kTol) << "NW " << k << " z aus " << static_cast<double>(z.r_aus) << " + j"
                              << static_cast<double>(z.x_aus) << ", z ein " << static_cast<double>(z.r_ein) << " + j"
                              << static_cast<double>(z.x_ein);
    }
  }
  EXPECT_GT(netze, 40000);
}

// The smallest real part whose networks match, checked through the ladder
// on either side: at kKleinsterRealteil with |x| up to 2 against z from
// 0.02 to 50 the match is within |Gamma| 1e-5 (power waves, a return loss
// above 100 dB); at a third of it some network misses that, at 1e-30 one
// misses wholly. So the limit is neither a guess nor loose.
TEST(Solver, MatchesDownToTheSmallestRealPart) {
  using C = std::complex<Extended>;
  const auto schlechteste = [](Extended r) {
    Extended w = 0;
    for (int i = -20; i <= 20; ++i)
      for (const Extended ra : {0.02L, 0.1L, 0.5L, 1.0L, 2.0L, 5.0L, 50.0L})
        for (const Extended xa : {-2.0L, -0.7L, 0.0L, 0.3L, 1.0L, 2.0L})
          for (const bool aus : {true, false}) {
            const C klein(r, i * 0.1L), anderer(ra, xa);
            const C za = aus ? klein : anderer, ze = aus ? anderer : klein;
            Zustand z = mit(za.real(), za.imag(), ze.real(), ze.imag());
            netzwerke_loesen(z);
            for (int k = 1; k <= 4; ++k)
              if (z.netze.gilt(k)) {
                const C zin = leiter(za.real(), za.imag(), leiterwerte(z.netze[k].netz));
                const Extended g = std::abs((zin - ze) / (zin + std::conj(ze)));
                w = std::max(w, std::isfinite(g) ? g : Extended{1});
              }
          }
    return w;
  };
  EXPECT_LT(schlechteste(kKleinsterRealteil), 1e-5L);
  EXPECT_GT(schlechteste(kKleinsterRealteil / 3), 1e-5L);
  EXPECT_GT(schlechteste(1e-30L), 0.5L);
}

TEST(Solver, WithEqualRealPartsNw3TransformsZausIntoZein) {
  std::mt19937_64 zufall(815);
  std::uniform_real_distribution<long double> r(0.01L, 2.0L), x(-1.0L, 1.0L);
  for (int lauf = 0; lauf < 5000; ++lauf) {
    const Extended ra = r(zufall), xa = x(zufall), xe = x(zufall);
    if (xa == 0 || std::fabs(xa - xe) < 1e-10L) continue;
    Zustand z = mit(ra, xa, ra, xe);
    netzwerke_loesen(z);
    ASSERT_TRUE(z.netze.gilt(3));
    EXPECT_FALSE(z.netze.gilt(4));
    const Extended fehler = std::abs(leiter(ra, xa, leiterwerte(z.netze[3].netz)) - std::complex<Extended>(ra, xe));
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
    EXPECT_TRUE(z.netze.gilt(1));
    EXPECT_FALSE(z.netze.gilt(2));
    EXPECT_LT(std::abs(leiter(ra, xa, leiterwerte(z.netze[1].netz)) - std::complex<Extended>(re, xe)), 1e-9L);
  }
  EXPECT_GT(gefunden, 0);
}

// A value as the user types it: the decimal read as the entry reads it.
Extended getippt(const char* text) { return std::strtold(text, nullptr); }

// Where a discriminant is exactly 0 for the decimals entered, the structure
// has its one network, whatever the rounding of the binary values says: no
// copy of NW 1 as NW 2, no tiny shunt element where the series element alone
// does it, and no network lost.
TEST(Solver, ExactBoundariesOfTheEnteredDecimals) {
  struct Grenzfall {
    const char* name;
    const char *ra, *xa, *re, *xe;
    Netz nw[4];
  };
  // clang-format off
  const Grenzfall kFaelle[] = {
    {"NW 2 no copy of NW 1", "0.60", "0.80", "0.30", "0.30",
     {{true, 0, -0.8L, -1.666667L}, {false, 0, 0, 0}, {true, -0.480625L, -0.340312L, 0}, {true, 2.080625L, 0.940312L, 0}}},
    {"no spurious shunt element", "0.01", "0.5", "0.01", "0",
     {{true, 0, -0.5L, 0}, {false, 0, 0, 0}, {true, 3.998401L, 0.5L, 0}, {false, 0, 0, 0}}},
    {"NW 1 not lost", "1.945", "-0.6", "0.5", "-0.85",
     {{true, 0, 0.6L, 0.874036L}, {false, 0, 0, 0}, {true, -0.992484L, -1.752798L, 0}, {true, 0.702841L, 0.052798L, 0}}},
    {"NW 3 not lost", "0.3", "-0.45", "0.975", "-0.55",
     {{true, 0, 0.99367L, 1.848919L}, {true, 0, -0.09367L, -0.971114L}, {true, -1.538462L, -0.55L, 0}, {false, 0, 0, 0}}},
  };
  // clang-format on
  for (const Grenzfall& c : kFaelle) {
    Zustand z = mit(getippt(c.ra), getippt(c.xa), getippt(c.re), getippt(c.xe));
    netzwerke_loesen(z);
    for (int k = 1; k <= 4; ++k) {
      const Netz& n = c.nw[k - 1];
      EXPECT_EQ(z.netze.gilt(k), n.gueltig) << c.name << ", NW " << k;
      if (!n.gueltig || !z.netze.gilt(k)) continue;
      EXPECT_NEAR(leiterwerte(z.netze[k].netz).b1, n.b1, kGedruckt) << c.name << ", NW " << k;
      EXPECT_NEAR(leiterwerte(z.netze[k].netz).x2, n.x2, kGedruckt) << c.name << ", NW " << k;
      EXPECT_NEAR(leiterwerte(z.netze[k].netz).b3, n.b3, kGedruckt) << c.name << ", NW " << k;
      // An element that is 0 is exactly 0, so no card shows a tiny one.
      if (n.b3 == 0) {
        EXPECT_EQ(leiterwerte(z.netze[k].netz).b3, 0) << c.name;
      }
      EXPECT_LT(std::abs(leiter(z.r_aus, z.x_aus, leiterwerte(z.netze[k].netz)) - std::complex<Extended>(z.r_ein, z.x_ein)), 1e-12L)
          << c.name << ", NW " << k;
    }
  }
}

// Only the exact boundaries change: on the chart's grid of 0.05 and for
// decimals of up to four places the solver gives bit for bit what it gave
// before, except where a discriminant is exactly 0, and there its structure
// has exactly one network.
TEST(Solver, ExactBoundariesChangeNothingElse) {
  std::mt19937_64 zufall(2718);
  const auto dezimal = [&](long von, long bis, int stellen) {
    const long n = von + static_cast<long>(zufall() % static_cast<unsigned long>(bis - von + 1));
    return getippt((std::to_string(n) + "e-" + std::to_string(stellen)).c_str());
  };
  int grenzen = 0, geaendert = 0;
  for (int lauf = 0; lauf < 100000; ++lauf) {
    // Half on the grid of 0.05, half decimals of 1 to 4 places.
    const int stellen = lauf % 2 == 0 ? 2 : 1 + static_cast<int>(zufall() % 4);
    const long schritt = lauf % 2 == 0 ? 5 : 1, eins = lauf % 2 == 0 ? 100 : std::lround(std::pow(10, stellen));
    const auto wert = [&](long von, long bis) { return dezimal(von / schritt, bis / schritt, stellen) * schritt; };
    const Extended ra = wert(schritt, 2 * eins), xa = wert(-eins, eins), re = wert(schritt, 2 * eins),
                   xe = wert(-eins, eins);
    Zustand neu = mit(ra, xa, re, xe);
    bisher::Satz alt;
    alt.r_aus = ra;
    alt.x_aus = xa;
    alt.r_ein = re;
    alt.x_ein = xe;
    const Loesung l = netzwerke_loesen(neu), b = bisher::netzwerke_loesen(alt);
    const Fall f = fall_bestimmen(ra, xa, re, xe);
    if (f.grenze1 || f.grenze2) {
      ++grenzen;
      for (const int s : {1, 2}) {
        if (!(s == 1 ? f.grenze1 : f.grenze2)) continue;
        const auto [k1, k2] = bisher::netze_der_struktur(s);
        EXPECT_TRUE(neu.netze.gilt(k1) && !neu.netze.gilt(k2)) << lauf;
      }
      bool anders = false;
      for (int k = 1; k <= 4; ++k)
        anders = anders || neu.netze.gilt(k) != alt.nw_valid[k] ||
                 (alt.nw_valid[k] && leiterwerte(neu.netze[k].netz).x2 != alt.nw_elements[k].x2);
      geaendert += anders;
      continue;
    }
    SCOPED_TRACE(lauf);
    ASSERT_EQ(l.s1_none, b.s1_none);
    ASSERT_EQ(l.s2_none, b.s2_none);
    ASSERT_EQ(l.z_equal, b.z_equal);
    ASSERT_EQ(l.s2_linear, b.s2_linear);
    ASSERT_EQ(l.disc1, b.disc1);
    ASSERT_EQ(l.disc2, b.disc2);
    // The chains hold what the record held: the same networks, ladder
    // values, middle points and snapshot, bit for bit.
    ASSERT_EQ(neu.netze.aus, Komplex(alt.nw_r_aus, alt.nw_x_aus));
    ASSERT_EQ(neu.netze.ein, Komplex(alt.nw_r_ein, alt.nw_x_ein));
    for (int k = 1; k <= 4; ++k) {
      ASSERT_EQ(neu.netze.gilt(k), alt.nw_valid[k]) << k;
      if (!alt.nw_valid[k]) continue;
      const Netzloesung& n = neu.netze[k];
      ASSERT_EQ(l_struktur(n.netz), k <= 2 ? 1 : 2) << k;
      ASSERT_EQ(leiterwerte(n.netz).b1, alt.nw_elements[k].b1) << k;
      ASSERT_EQ(leiterwerte(n.netz).x2, alt.nw_elements[k].x2) << k;
      ASSERT_EQ(leiterwerte(n.netz).b3, alt.nw_elements[k].b3) << k;
      ASSERT_EQ(n.punkt(0), neu.netze.aus) << k;
      ASSERT_EQ(n.punkt(1), Komplex(alt.nw_r_mid[k], alt.nw_x_mid[k])) << k;
      ASSERT_EQ(n.punkt(2), neu.netze.ein) << k;
    }
  }
  std::printf("exact boundaries: %d of 100000, %d solved differently than before\n", grenzen, geaendert);
  EXPECT_GT(geaendert, 0);
}

}  // namespace
}  // namespace zirkulon
