#include "core/networks/netz.h"

#include <gtest/gtest.h>

#include <random>

#include "core/networks/solver.h"
#include "core/parts/bauteil.h"
#include "core/response/frequenzgang.h"

namespace zirkulon {
namespace {

constexpr long double kTol = 1e-12L;
const Komplex j(0, 1);

// Cases whose answers are known by hand: lumped parts, the quarter-wave
// line that inverts, the half-wave line that repeats, the eighth-wave stubs
// of +j1 and -j1, and each law over frequency.
TEST(Netz, ElementsFollowTheirOwnLaw) {
  struct Fall {
    const char* was;
    Element e;
    Komplex z;
    Extended nu;
    Komplex erwartet;
  };
  const Fall kFaelle[] = {
      {"series inductance", {Lage::Laengs, Gesetz::Induktiv, 1, 1}, {1, 0}, 1, {1, 1}},
      {"series inductance at 2 f0", {Lage::Laengs, Gesetz::Induktiv, 1, 1}, {1, 0}, 2, {1, 2}},
      {"series capacitance at 2 f0", {Lage::Laengs, Gesetz::Kapazitiv, -1, 1}, {1, 0}, 2, {1, -0.5L}},
      {"shunt capacitance", {Lage::Quer, Gesetz::Kapazitiv, 1, 1}, {1, 0}, 1, {0.5L, -0.5L}},
      {"shunt inductance at f0/2", {Lage::Quer, Gesetz::Induktiv, -0.5L, 1}, {1, 0}, 0.5L, {0.5L, 0.5L}},
      {"no element", {Lage::Quer, Gesetz::Keins, 0, 1}, {2, 3}, 1, {2, 3}},
      {"quarter-wave line inverts", {Lage::Laengs, Gesetz::Leitung, 0.25L, 1}, {2, 0}, 1, {0.5L, 0}},
      {"quarter-wave line of z0 2", {Lage::Laengs, Gesetz::Leitung, 0.25L, 2}, {1, 1}, 1, {2, -2}},
      {"half-wave line repeats", {Lage::Laengs, Gesetz::Leitung, 0.5L, 1}, {2, 1}, 1, {2, 1}},
      {"eighth-wave short stub", {Lage::Laengs, Gesetz::StichKurz, 0.125L, 1}, {0, 0}, 1, {0, 1}},
      {"eighth-wave open stub", {Lage::Laengs, Gesetz::StichOffen, 0.125L, 1}, {0, 0}, 1, {0, -1}},
      {"eighth-wave short stub at 2 f0 is a quarter wave",
       {Lage::Quer, Gesetz::StichKurz, 0.125L, 1},
       {1, 0},
       2,
       {1, 0}},
  };
  for (const Fall& f : kFaelle) {
    const Komplex z = nach_element(f.e, f.z, f.nu);
    // A quarter-wave stub across the path is an open circuit: tan is huge
    // but finite, so the shunt leaves z all but unchanged.
    const long double tol = f.e.gesetz == Gesetz::StichKurz && f.e.lage == Lage::Quer ? 1e-9L : kTol;
    EXPECT_NEAR(z.real(), f.erwartet.real(), tol) << f.was;
    EXPECT_NEAR(z.imag(), f.erwartet.imag(), tol) << f.was;
  }
}

// The chain's input impedance is the product of its elements' ABCD
// matrices, taken here on their own, for lumped chains and for a line with
// a stub, over frequency.
TEST(Netz, TheChainIsItsElementsABCDMatrices) {
  struct Matrix {
    Komplex a, b, c, d;
  };
  const auto matrix = [](const Element& e, Extended nu) -> Matrix {
    const Extended th = 2 * 3.14159265358979323846264338327950288L * e.wert * nu;
    switch (e.gesetz) {
      case Gesetz::Leitung: return {std::cos(th), j * e.z0 * std::sin(th), j * std::sin(th) / e.z0, std::cos(th)};
      case Gesetz::StichOffen:
      case Gesetz::StichKurz: {
        const Komplex zs = e.gesetz == Gesetz::StichKurz ? j * e.z0 * std::tan(th) : -j * e.z0 / std::tan(th);
        return e.lage == Lage::Laengs ? Matrix{1, zs, 0, 1} : Matrix{1, 0, Komplex(1) / zs, 1};
      }
      default: {
        const bool induktiv = e.gesetz == Gesetz::Induktiv;
        if (e.lage == Lage::Laengs) return {1, j * (induktiv ? e.wert * nu : e.wert / nu), 0, 1};
        return {1, 0, j * (induktiv ? e.wert / nu : e.wert * nu), 1};
      }
    }
  };
  std::mt19937_64 zufall(41);
  std::uniform_real_distribution<long double> wert(-3, 3), real(0.05L, 4), laenge(0.01L, 0.49L), nu(0.25L, 4);
  for (int i = 0; i < 10000; ++i) {
    Netzwerk n;
    if (i % 2 == 0) {
      const Extended x = wert(zufall), b = wert(zufall);
      n = l_glied_netz(1 + i % 4 / 2, x, b);
    } else {
      n = {{Lage::Laengs, Gesetz::Leitung, laenge(zufall), real(zufall)},
           {Lage::Quer, i % 4 == 1 ? Gesetz::StichOffen : Gesetz::StichKurz, laenge(zufall), real(zufall)}};
    }
    const Komplex za(real(zufall), wert(zufall));
    const Extended f = nu(zufall);
    // The element next to the input comes first in the product.
    Matrix m{1, 0, 0, 1};
    for (const Element& e : n.kette()) {
      const Matrix x = matrix(e, f);
      m = {x.a * m.a + x.b * m.c, x.a * m.b + x.b * m.d, x.c * m.a + x.d * m.c, x.c * m.b + x.d * m.d};
    }
    const Komplex erwartet = (m.a * za + m.b) / (m.c * za + m.d);
    const Komplex z = eingang(n, za, f);
    EXPECT_LT(std::abs(z - erwartet), 1e-9L * (1 + std::abs(erwartet))) << i;
    if (::testing::Test::HasFailure()) return;
  }
}

// The L-section as the first topology: over 100,000 random pairs its
// networks are exactly those of the solver's record, each transforms z aus
// into z ein at f0, and over frequency each gives the response's own input
// impedance bit for bit.
TEST(Netz, TheLSectionTopologyIsTheSolver) {
  const Topologie* t = topologie("L");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t, &topologien().front());
  EXPECT_EQ(t->plaetze, 4);
  std::mt19937_64 zufall(39);
  std::uniform_real_distribution<long double> r(0.001L, 2), x(-1.2L, 1.2L);
  int netze = 0;
  for (int i = 0; i < 100000; ++i) {
    Zustand z;
    z.r_aus = r(zufall);
    z.x_aus = x(zufall);
    z.r_ein = r(zufall);
    z.x_ein = x(zufall);
    netzwerke_loesen(z);
    const std::vector<Netzangebot> a = t->loesen(z.r_aus, z.x_aus, z.r_ein, z.x_ein);
    ASSERT_EQ(a.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
      const Netzangebot& n = a[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(n.nummer, k);
      ASSERT_EQ(n.netz.has_value(), z.netze.gilt(k)) << i << " NW " << k;
      if (!n.netz) continue;
      ++netze;
      const Komplex za(z.r_aus, z.x_aus), ze(z.r_ein, z.x_ein);
      EXPECT_LT(std::abs(eingang(*n.netz, za, 1) - ze), 1e-9L * (1 + std::abs(ze))) << i << " NW " << k;
      const Realisierung re = realisieren(z, k);
      for (const Extended nu : {0.25L, 0.7L, 1.0L, 3.0L}) {
        // The old two-element formula, written out.
        const Extended xl = laengs_bei(re, nu), bq = quer_bei(re, nu);
        const Komplex alt = re.struktur == 1 ? Komplex(1) / (Komplex(1) / (za + j * xl) + j * bq)
                                             : Komplex(1) / (Komplex(1) / za + j * bq) + j * xl;
        const Komplex neu = eingang(*n.netz, za, nu);
        EXPECT_TRUE(neu.real() == alt.real() && neu.imag() == alt.imag()) << i << " NW " << k << " nu " << nu;
      }
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(netze, 100000);
}

// A chain holds at most four elements; a fifth is refused, not written past
// its end.
TEST(Netz, AFifthElementIsRefused) {
  Netzwerk n;
  for (int i = 0; i < 4; ++i) n.anhaengen({Lage::Laengs, Gesetz::Induktiv, 1, 1});
  EXPECT_THROW(n.anhaengen({Lage::Quer, Gesetz::Kapazitiv, 1, 1}), std::length_error);
  EXPECT_EQ(n.laenge(), 4u);
}

}  // namespace
}  // namespace zirkulon
