#include "response/frequenzgang.h"

#include <gtest/gtest.h>

#include <random>

#include "networks/solver.h"
#include "support/beispiel.h"

namespace zirkulon {
namespace {

// The start example's networks as parts, their character and DC path.
TEST(Frequenzgang, ElementsAreRealisedAndFollowTheirLaws) {
  const Zustand z = geloest();
  struct Fall {
    int k;
    Bauart laengs, quer;
    Charakter c;
    bool dc;
  };
  const Fall kFaelle[] = {
      {1, Bauart::Induktivitaet, Bauart::Kapazitaet, Charakter::Tiefpass, true},
      {2, Bauart::Kapazitaet, Bauart::Induktivitaet, Charakter::Hochpass, false},
      {3, Bauart::Induktivitaet, Bauart::Kapazitaet, Charakter::Tiefpass, true},
      {4, Bauart::Induktivitaet, Bauart::Kapazitaet, Charakter::Tiefpass, true},
  };
  for (const Fall& f : kFaelle) {
    const Realisierung r = realisieren(z, f.k);
    EXPECT_EQ(r.laengs, f.laengs) << f.k;
    EXPECT_EQ(r.quer, f.quer) << f.k;
    EXPECT_EQ(charakter(r), f.c) << f.k;
    EXPECT_EQ(gleichstrom(r), f.dc) << f.k;
  }
  Realisierung r{1, 0.5L, 0.25L, Bauart::Induktivitaet, Bauart::Kapazitaet};
  EXPECT_EQ(laengs_bei(r, 2), 1);   // omega L
  EXPECT_EQ(quer_bei(r, 2), 0.5L);  // omega C
  r = {1, -0.5L, -0.25L, Bauart::Kapazitaet, Bauart::Induktivitaet};
  EXPECT_EQ(laengs_bei(r, 2), -0.25L);  // -1/(omega C)
  EXPECT_EQ(quer_bei(r, 2), -0.125L);   // -1/(omega L)
  // A series and a shunt L together, or the shunt element alone.
  EXPECT_EQ(charakter({1, 0.5L, -1, Bauart::Induktivitaet, Bauart::Induktivitaet}), Charakter::Bandpass);
  EXPECT_EQ(charakter({2, 0, -1, Bauart::Keine, Bauart::Induktivitaet}), Charakter::Hochpass);
}

TEST(Frequenzgang, PowerWaveReflection) {
  EXPECT_NEAR(reflexion({2, 0}, {1, 0}), 1.0L / 3, 1e-18L);
  EXPECT_EQ(reflexion({0.7L, 0.5L}, {0.7L, 0.5L}), 0);
  EXPECT_NEAR(reflexion({0, 0}, {1, 1}), 1, 1e-18L);  // a short circuit reflects everything
  EXPECT_NEAR(reflexion({1, 1}, {1, -1}), 0.70710678118654752L, 1e-15L);
}

// At f0 every network of 1,000 random cases matches: more than 60 dB.
TEST(Frequenzgang, EveryNetworkMatchesAtF0) {
  std::mt19937_64 zufall(5);
  std::uniform_real_distribution<long double> r(0.05L, 2), x(-1, 1);
  int netze = 0;
  for (int i = 0; i < 1000; ++i) {
    const Zustand z = geloest(r(zufall), x(zufall), r(zufall), x(zufall));
    for (int k = 1; k <= 4; ++k) {
      if (!z.nw_valid[k]) continue;
      ++netze;
      EXPECT_GT(rueckflussdaempfung(z, realisieren(z, k), false, 1), 60) << i << " NW " << k;
    }
  }
  EXPECT_GT(netze, 2000);
}

// Independent check of the read-off band edges: the network's chain matrix
// at the reported edge gives the reported level.
TEST(Frequenzgang, BandEdgesAgreeWithTheChainMatrix) {
  using M = std::array<Komplex, 4>;  // A B C D
  const auto mal = [](const M& a, const M& b) {
    return M{a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
             a[2] * b[1] + a[3] * b[3]};
  };
  const Zustand z = geloest();
  for (int k = 1; k <= 4; ++k) {
    const Realisierung r = realisieren(z, k);
    const Kurve kurve = frequenzgang(z, r, false);
    ASSERT_EQ(kurve.nu.size(), 1001u);
    EXPECT_NEAR(kurve.nu[500], 1, 1e-15L);
    for (const Extended pegel : {10.0L, 20.0L}) {
      const Bandgrenzen g = bandgrenzen(z, r, false, kurve, pegel);
      for (const std::optional<Extended> kante : {g.unten, g.oben}) {
        if (!kante) continue;
        const Extended nu = *kante;
        const Komplex j(0, 1);
        const M laengs{1, j * laengs_bei(r, nu), 0, 1}, quer{1, 0, j * quer_bei(r, nu), 1};
        // From the input toward z aus.
        const M kette = r.struktur == 1 ? mal(quer, laengs) : mal(laengs, quer);
        const Komplex za(z.r_aus, z.x_aus);
        const Komplex z_in = (kette[0] * za + kette[1]) / (kette[2] * za + kette[3]);
        const Komplex ze(z.r_ein, z.x_ein);
        const Extended rl = -20 * std::log10(std::abs((z_in - ze) / (z_in + std::conj(ze))));
        EXPECT_NEAR(rl, pegel, 1e-9L) << "NW " << k << " at " << static_cast<double>(nu);
      }
      EXPECT_TRUE(g.unten || g.oben) << "NW " << k;
      EXPECT_LT(g.unten.value_or(0), 1);
      EXPECT_GT(g.oben.value_or(5), 1);
    }
  }
}

// In element entry z aus and z ein follow their own models over frequency.
TEST(Frequenzgang, ElementModelsFollowTheFrequency) {
  Zustand z;
  z.Rb = 100;
  z.omega = 1000;
  z.series_elements = true;
  z.za_with_L = true;
  z.Ra_el = 50;
  z.La_el = 0.1L;  // 100 Ohm at omega0
  EXPECT_NEAR(std::abs(z_aus_bei(z, true, 2) - Komplex(0.5L, 2)), 0, 1e-18L);
  z.series_elements = false;  // 50 || j100 at omega0
  const Komplex erwartet = Komplex(50) * Komplex(0, 100) / Komplex(50, 100) / Extended(100);
  EXPECT_NEAR(std::abs(z_aus_bei(z, true, 1) - erwartet), 0, 1e-18L);
  z.r_aus = 0.3L;
  EXPECT_EQ(z_aus_bei(z, false, 3), Komplex(0.3L, 0));  // impedance entry: constant
}

// IEC 60063, not 10^(i/n), nearest on a logarithmic scale; decades wrap.
TEST(Frequenzgang, StandardValues) {
  struct Fall {
    Extended v;
    int reihe;
    Extended erwartet;
  };
  const Fall kFaelle[] = {
      {2.7L, 24, 2.7L}, {3.0L, 24, 3.0L},        {3.3L, 24, 3.3L}, {3.6L, 24, 3.6L},  {3.9L, 24, 3.9L},
      {4.3L, 24, 4.3L}, {4.7L, 24, 4.7L},        {8.2L, 24, 8.2L},  // where the formula differs
      {9.6L, 24, 10},   {0.00472L, 12, 0.0047L}, {1000, 12, 1000}, {1.05L, 24, 1.1L}, {1.09L, 12, 1.0L},
      {1.1L, 12, 1.2L}, {3.0e-9L, 12, 3.3e-9L},
  };
  for (const Fall& f : kFaelle)
    EXPECT_NEAR(normwert(f.v, f.reihe) / f.erwartet, 1, 1e-15L) << static_cast<double>(f.v) << " E" << f.reihe;
}

}  // namespace
}  // namespace zirkulon
