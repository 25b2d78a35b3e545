#include "core/response/messband.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/networks/solver.h"
#include "core/response/texte.h"
#include "support/beispiel.h"

namespace zirkulon {
namespace {

const Komplex j(0, 1);

// A series R-L-C in Ohm at f.
Komplex rlc(Extended R, Extended L, Extended C, Extended f) {
  const Extended w = kZweiPi * f;
  return {R, w * L - 1 / (w * C)};
}

// The series R-L-C sampled at n equally spaced frequencies from fa to fb.
Messdaten rlc_messung(Extended R, Extended L, Extended C, Extended fa, Extended fb, int n, Extended rb = 50) {
  Messdaten m;
  m.rb = rb;
  for (int i = 0; i < n; ++i) {
    const Extended f = fa + (fb - fa) * i / (n - 1);
    m.punkte.push_back({f, rlc(R, L, C, f)});
  }
  return m;
}

// A state whose networks are solved at f0 for the measured side's impedance
// there (given in Ohm) and the other side's constant one (normalised).
Zustand geloest_fuer(Komplex gemessen_bei_f0, Extended rb, Extended f0, Messseite seite, Komplex anderer) {
  const Komplex g = gemessen_bei_f0 / rb;
  Zustand z = seite == Messseite::Aus ? geloest(g.real(), g.imag(), anderer.real(), anderer.imag())
                                      : geloest(anderer.real(), anderer.imag(), g.real(), g.imag());
  z.Rb = rb;
  z.freq = f0;
  z.omega = kZweiPi * f0;
  return z;
}

// The network built by hand: its two parts in H and F (standard values when
// asked), cascaded in Ohm with the measured impedance at every frequency, on
// either side.
TEST(Messband, InputImpedanceAgreesWithTheReactancesCascadedByHand) {
  // A small antenna's model: 18 Ohm, resonant at 447 MHz, matched at 450 MHz
  // (a measured frequency); as a load to 50 Ohm and to 40 + j15 Ohm, or as a
  // source for a load of 50 Ohm and of 30 - j20 Ohm.
  const Extended L = 40e-9L, C = 1 / (std::pow(kZweiPi * 447e6L, 2) * L);
  const Messdaten m = rlc_messung(18, L, C, 400e6L, 500e6L, 101);
  const Extended f0 = 450e6L;
  struct Fall {
    Messseite seite;
    Komplex anderer;  // Ohm
  };
  const Fall kFaelle[] = {
      {Messseite::Aus, {50, 0}}, {Messseite::Aus, {40, 15}}, {Messseite::Ein, {50, 0}}, {Messseite::Ein, {30, -20}}};
  for (const Fall& f : kFaelle) {
    const Zustand z = geloest_fuer(rlc(18, L, C, f0), 50, f0, f.seite, f.anderer / Extended(50));
    int netze = 0;
    for (int k = 1; k <= 4; ++k) {
      if (!z.netze.gilt(k)) continue;
      ++netze;
      const Realisierung r = realisieren(z, k);
      for (const int reihe : {0, 12, 24}) {
        SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(f.seite) << " other "
                                        << static_cast<double>(f.anderer.imag()) << " NW " << k << " E" << reihe);
        Bauteil laengs = laengs_bauteil(z, r), quer = quer_bauteil(z, r);
        if (reihe != 0) {
          laengs.wert = normwert(laengs.wert, reihe);
          quer.wert = normwert(quer.wert, reihe);
        }
        const Bandverlauf v = bandverlauf(z, r, m, f.seite, reihe);
        ASSERT_EQ(v.punkte.size(), m.punkte.size());  // f0 was measured
        ASSERT_TRUE(v.bei_f0);
        EXPECT_EQ(v.punkte[*v.bei_f0].f, f0);
        for (std::size_t i = 0; i < v.punkte.size(); ++i) {
          const Extended w = kZweiPi * m.punkte[i].f;
          const auto reaktanz = [&](const Bauteil& b) -> Komplex {
            if (b.art == Bauart::Keine) return 0;
            return b.art == Bauart::Induktivitaet ? j * w * b.wert : Extended(1) / (j * w * b.wert);
          };
          const Komplex zs = reaktanz(laengs), zp = reaktanz(quer);
          const Komplex last = f.seite == Messseite::Aus ? m.punkte[i].z : f.anderer;
          const Komplex ze = f.seite == Messseite::Ein ? m.punkte[i].z : f.anderer;
          // No shunt part: an infinite shunt impedance.
          const auto quer_an = [&](Komplex a) { return quer.art == Bauart::Keine ? a : a * zp / (a + zp); };
          const Komplex z_in = r.struktur == 1 ? quer_an(last + zs) : quer_an(last) + zs;
          const Extended gamma = std::abs((z_in - ze) / (z_in + std::conj(ze)));
          const Bandpunkt& p = v.punkte[i];
          EXPECT_TRUE(p.gemessen);
          EXPECT_NEAR(std::abs(p.z_in * Extended(50) - z_in), 0, 1e-12L * std::abs(z_in)) << i;
          EXPECT_NEAR(std::abs(p.z_ein * Extended(50) - ze), 0, 1e-15L * std::abs(ze)) << i;
          EXPECT_NEAR(p.gamma, gamma, 1e-13L) << i;
          // An exact match reads 300 dB.
          EXPECT_NEAR(p.db, -20 * std::log10(std::max(gamma, Extended(1e-15L))), 1e-9L) << i;
        }
        const Extended bei_f0 = v.punkte[*v.bei_f0].db;
        if (reihe == 0) {
          EXPECT_GT(bei_f0, 60);
        }
        const std::vector<Komplex> ort = angepasste_ortskurve(v);
        ASSERT_EQ(ort.size(), v.punkte.size());
        EXPECT_EQ(ort[37], v.punkte[37].z_in);
      }
    }
    EXPECT_GE(netze, 2);
  }
}

// f0 between two measured frequencies enters as a point of its own with the
// state's impedances, where the network matches; f0 outside the measurement
// has no point and no band around it.
TEST(Messband, F0BetweenOrOutsideTheMeasuredPoints) {
  const Extended L = 40e-9L, C = 1 / (std::pow(kZweiPi * 447e6L, 2) * L);
  const Messdaten m = rlc_messung(18, L, C, 400e6L, 500e6L, 11);
  struct Fall {
    Extended f0;
    std::optional<std::size_t> bei_f0;
  };
  for (const Fall& f : {Fall{433e6L, 4}, Fall{400e6L, 0}, Fall{500e6L, 10}, Fall{399e6L, {}}, Fall{501e6L, {}}}) {
    const Zustand z = geloest_fuer(rlc(18, L, C, f.f0), 50, f.f0, Messseite::Aus, 1);
    const Bandverlauf v = bandverlauf(z, realisieren(z, 1), m, Messseite::Aus);
    EXPECT_EQ(v.bei_f0, f.bei_f0) << static_cast<double>(f.f0);
    const bool eingefuegt = f.f0 == 433e6L;
    ASSERT_EQ(v.punkte.size(), m.punkte.size() + (eingefuegt ? 1 : 0));
    for (std::size_t i = 1; i < v.punkte.size(); ++i) EXPECT_LT(v.punkte[i - 1].f, v.punkte[i].f);
    if (f.bei_f0) {
      const Bandpunkt& p = v.punkte[*f.bei_f0];
      EXPECT_EQ(p.f, f.f0);
      EXPECT_EQ(p.gemessen, !eingefuegt);
      EXPECT_GT(p.db, 60);
      EXPECT_TRUE(baender(v, 10).um_f0);
    } else {
      EXPECT_FALSE(baender(v, 10).um_f0);
    }
  }
}

// A series R-L-C load of R = Rb, resonant below f0 and matched to Rb by a
// lone series part: with it the load is again a series R-L'-C', whose band
// is known in closed form. |Gamma| = |X| / sqrt(4 R^2 + X^2) reaches g where
// |X| = 2 R g / sqrt(1 - g^2), so at omega L' - 1/(omega C') = +-X:
// omega = (+-X + sqrt(X^2 + 4 L'/C')) / (2 L').
TEST(Messband, SeriesResonanceBandwidthInClosedForm) {
  const Extended R = 50, f0 = 450e6L, fr = 440e6L;
  struct Fall {
    Extended L;  // H
    int reihe;
    Extended pegel;
    bool offen;  // the band reaches beyond the measurement on both sides
  };
  const Fall kFaelle[] = {
      {100e-9L, 0, 10, false},  {100e-9L, 0, 20, false}, {300e-9L, 0, 10, false}, {100e-9L, 12, 10, false},
      {300e-9L, 24, 20, false}, {30e-9L, 0, 10, true},   {30e-9L, 0, 20, false},
  };
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(f.L) << " H, E" << f.reihe << ", "
                                    << static_cast<double>(f.pegel) << " dB");
    const Extended C = 1 / (std::pow(kZweiPi * fr, 2) * f.L);
    const Messdaten m = rlc_messung(R, f.L, C, 400e6L, 500e6L, 2001);
    const Zustand z = geloest_fuer(rlc(R, f.L, C, f0), R, f0, Messseite::Aus, 1);
    int netze = 0;
    for (int k = 1; k <= 4; ++k) {
      if (!z.netze.gilt(k)) continue;
      const Realisierung r = realisieren(z, k);
      if (r.quer != Bauart::Keine) continue;
      ++netze;
      // Above resonance the load is inductive: a series capacitor cancels it.
      Bauteil cs = laengs_bauteil(z, r);
      ASSERT_EQ(cs.art, Bauart::Kapazitaet);
      if (f.reihe != 0) cs.wert = normwert(cs.wert, f.reihe);
      const Extended Cg = C * cs.wert / (C + cs.wert);
      const Extended g = std::pow(10.0L, -f.pegel / 20);
      const Extended X = 2 * R * g / std::sqrt(1 - g * g);
      const Extended wurzel = std::sqrt(X * X + 4 * f.L / Cg);
      const Extended unten = (-X + wurzel) / (2 * f.L) / kZweiPi, oben = (X + wurzel) / (2 * f.L) / kZweiPi;

      const Baender b = baender(bandverlauf(z, r, m, Messseite::Aus, f.reihe), f.pegel);
      ASSERT_TRUE(b.um_f0);
      const Band& band = b.alle[*b.um_f0];
      EXPECT_EQ(band.unten_offen, f.offen);
      EXPECT_EQ(band.oben_offen, f.offen);
      if (f.offen) {
        EXPECT_LT(unten, 400e6L);
        EXPECT_GT(oben, 500e6L);
        EXPECT_EQ(band.unten, 400e6L);
        EXPECT_EQ(band.oben, 500e6L);
        continue;
      }
      // 50 kHz between points; the straight line in |Gamma| lands within 50 Hz
      // (a few Hz here).
      EXPECT_NEAR(band.unten, unten, 50);
      EXPECT_NEAR(band.oben, oben, 50);
      EXPECT_EQ(b.alle.size(), 1u);
    }
    EXPECT_GE(netze, 1);
  }
}

// Stretches, their edges interpolated in |Gamma| and the one around f0, on a
// hand-made band.
TEST(Messband, BandsAndTheirEdges) {
  const auto verlauf = [](std::vector<Extended> gamma, std::size_t f0) {
    Bandverlauf v;
    for (std::size_t i = 0; i < gamma.size(); ++i) {
      Bandpunkt p;
      p.f = 100 + 10 * static_cast<Extended>(i);
      p.gamma = gamma[i];
      p.db = db_aus_reflexion(gamma[i]);
      v.punkte.push_back(p);
    }
    v.bei_f0 = f0;
    return v;
  };
  // |Gamma| = 0.1 is 20 dB; 0.5 to 0.2 crosses 0.316228 (10 dB) at 0.6126
  // of the step from 0.5.
  const Extended g10 = std::pow(10.0L, -0.5L);
  const Extended t = (0.5L - g10) / 0.3L;
  struct Fall {
    std::vector<Extended> gamma;
    std::size_t f0;
    Extended pegel;
    std::vector<Band> alle;
    std::optional<std::size_t> um_f0;
  };
  const Fall kFaelle[] = {
      // Two stretches; f0 in the first.
      {{0.5L, 0.2L, 0, 0.2L, 0.5L, 0.2L, 0.5L},
       2,
       10,
       {{110 - 10 * (1 - t), 130 + 10 * (1 - t)}, {150 - 10 * (1 - t), 150 + 10 * (1 - t)}},
       0},
      // The same at 20 dB: exactly 0.1 at the edge points counts as inside.
      {{0.5L, 0.1L, 0, 0.1L, 0.5L}, 2, 20, {{110, 130}}, 0},
      // Open at both ends of the measurement.
      {{0.1L, 0, 0.1L}, 1, 10, {{100, 120, true, true}}, 0},
      {{0.9L, 0.1L, 0, 0.2L}, 2, 10, {{110 - 10 * (g10 - 0.1L) / 0.8L, 130, false, true}}, 0},
      // f0 outside every stretch (a standard-value network that misses).
      {{0.1L, 0.5L, 0.5L, 0.1L},
       1,
       10,
       {{100, 110 - 10 * (0.5L - g10) / 0.4L, true, false}, {130 - 10 * (g10 - 0.1L) / 0.4L, 130, false, true}},
       {}},
      // Nowhere good enough.
      {{0.5L, 0.4L, 0.5L}, 1, 10, {}, {}},
  };
  for (const Fall& f : kFaelle) {
    const Baender b = baender(verlauf(f.gamma, f.f0), f.pegel);
    EXPECT_EQ(b.um_f0, f.um_f0);
    ASSERT_EQ(b.alle.size(), f.alle.size());
    for (std::size_t i = 0; i < f.alle.size(); ++i) {
      EXPECT_NEAR(b.alle[i].unten, f.alle[i].unten, 1e-12L) << i;
      EXPECT_NEAR(b.alle[i].oben, f.alle[i].oben, 1e-12L) << i;
      EXPECT_EQ(b.alle[i].unten_offen, f.alle[i].unten_offen) << i;
      EXPECT_EQ(b.alle[i].oben_offen, f.alle[i].oben_offen) << i;
    }
  }
}

// The ranking, best over the band first: the widest band around f0 at the
// level, a network without one last, equal widths decided by the worst
// return loss inside.
TEST(Messband, RankingBestOverTheBand) {
  // 18 + j29 Ohm at f0 against 50 Ohm: all four networks exist.
  const Extended L = 80e-9L, C = 1 / (std::pow(kZweiPi * 420e6L, 2) * L), f0 = 450e6L;
  const Zustand z = geloest_fuer(rlc(18, L, C, f0), 50, f0, Messseite::Aus, 1);
  const auto breite = [](const Bandzahlen& b) { return b.eigen.um_f0 ? b.eigen.alle[*b.eigen.um_f0].breite() : -1; };
  const auto kleinste = [](const Bandverlauf& v) {
    Extended db = 1000;
    for (const Bandpunkt& p : v.punkte) db = std::min(db, p.db);
    return db;
  };
  {
    // Over 400 .. 500 MHz the widths differ and order the networks.
    const std::vector<Bandzahlen> n = bandzahlen(z, rlc_messung(18, L, C, 400e6L, 500e6L, 501), Messseite::Aus);
    ASSERT_EQ(n.size(), 4u);
    std::array<bool, 5> gesehen{};
    for (std::size_t i = 0; i < n.size(); ++i) {
      gesehen[static_cast<std::size_t>(n[i].netz)] = true;
      EXPECT_EQ(n[i].schlechteste_db, kleinste(n[i].verlauf));
      if (i > 0) {
        EXPECT_GT(breite(n[i - 1]), breite(n[i])) << i;
      }
    }
    EXPECT_TRUE(gesehen[1] && gesehen[2] && gesehen[3] && gesehen[4]);
  }
  {
    // 449.9 .. 450.1 MHz: every band is the whole measurement, so the worst
    // return loss decides.
    const Messdaten eng = rlc_messung(18, L, C, 449.9e6L, 450.1e6L, 21);
    const std::vector<Bandzahlen> n = bandzahlen(z, eng, Messseite::Aus);
    ASSERT_EQ(n.size(), 4u);
    for (std::size_t i = 0; i < n.size(); ++i) {
      EXPECT_EQ(breite(n[i]), 0.2e6L);
      EXPECT_EQ(n[i].schlechteste_im_band, kleinste(n[i].verlauf));
      if (i > 0) {
        EXPECT_GT(n[i - 1].schlechteste_im_band, n[i].schlechteste_im_band) << i;
      }
    }
  }
  {
    // With E12 parts, a level between the networks' return losses at f0
    // leaves some without a band: they come last.
    const Messdaten m = rlc_messung(18, L, C, 400e6L, 500e6L, 501);
    std::vector<Extended> bei_f0;
    for (const Bandzahlen& b : bandzahlen(z, m, Messseite::Aus, 12)) bei_f0.push_back(b.verlauf.punkte[250].db);
    const auto [lo, hi] = std::minmax_element(bei_f0.begin(), bei_f0.end());
    ASSERT_LT(*lo + 1, *hi);
    const Extended pegel = (*lo + *hi) / 2;
    const std::vector<Bandzahlen> n = bandzahlen(z, m, Messseite::Aus, 12, pegel);
    bool ohne = false;
    for (const Bandzahlen& b : n) {
      const bool hat = b.eigen.um_f0.has_value();
      EXPECT_EQ(hat, b.verlauf.punkte[250].db >= pegel) << b.netz;
      EXPECT_FALSE(hat && ohne) << b.netz;
      ohne = ohne || !hat;
    }
    EXPECT_TRUE(ohne);
  }
}

// The table's rows for the series resonance of L = 100 nH matched at
// 450 MHz to 50 Ohm (NW 1 a lone series capacitor: B10 = 53.05 MHz,
// B20 = 16.00 MHz in closed form). Over 440 .. 460 MHz the band at 12.5 dB
// runs past both ends; over 460 .. 470 MHz f0 was not measured, and the
// worst return loss across the measurement ranks the networks.
TEST(Messband, TableRows) {
  const Extended L = 100e-9L, C = 1 / (std::pow(kZweiPi * 440e6L, 2) * L), f0 = 450e6L;
  const Zustand z = geloest_fuer(rlc(50, L, C, f0), 50, f0, Messseite::Aus, 1);
  using Zeile = std::vector<std::string>;
  struct Fall {
    Extended fa, fb, pegel;
    std::vector<Zeile> zeilen;
  };
  const Fall kFaelle[] = {
      {400e6L,
       500e6L,
       10,
       {{"1", "NW 3", "55.7 MHz (12.4 %)", "16.8 MHz (3.7 %)", "423.0 MHz … 478.7 MHz", "10.0", "5.4"},
        {"2", "NW 1", "53.1 MHz (11.8 %)", "16.0 MHz (3.6 %)", "424.3 MHz … 477.3 MHz", "10.0", "5.1"}}},
      {440e6L,
       460e6L,
       12.5L,
       {{"1", "NW 3", "≥ 20.0 MHz (4.4 %)", "16.8 MHz (3.7 %)", "≥ 20.0 MHz (4.4 %)", "≤ 440.0 MHz … ≥ 460.0 MHz",
         "18.4", "18.4"},
        {"2", "NW 1", "≥ 20.0 MHz (4.4 %)", "16.0 MHz (3.6 %)", "≥ 20.0 MHz (4.4 %)", "≤ 440.0 MHz … ≥ 460.0 MHz",
         "18.0", "18.0"}}},
      {460e6L,
       470e6L,
       10,
       {{"1", "NW 3", "kein Band", "kein Band", "kein Band", "kein Band", "12.8"},
        {"2", "NW 1", "kein Band", "kein Band", "kein Band", "kein Band", "12.4"}}},
  };
  for (const Fall& f : kFaelle) {
    const std::vector<Bandzahlen> n =
        bandzahlen(z, rlc_messung(50, L, C, f.fa, f.fb, 2001), Messseite::Aus, 0, f.pegel);
    ASSERT_EQ(n.size(), f.zeilen.size());
    for (std::size_t i = 0; i < n.size(); ++i) {
      const Zeile zeile = bandzeile(z, n[i], static_cast<int>(i + 1));
      EXPECT_EQ(zeile, f.zeilen[i]);
      EXPECT_EQ(zeile.size(), bandkopf(f.pegel).size());
    }
  }
  EXPECT_EQ(pegel_text(10), "10");
  EXPECT_EQ(pegel_text(12.5L), "12.5");
  EXPECT_EQ(texte::band_kopf(pegel_text(12.5L))[4], "B12.5 um f0");
}

// The level's own column only where it is not the 10 dB or 20 dB column
// again; a level written as 10 counts as 10.
TEST(Messband, LevelColumnOnlyBesideB10AndB20) {
  const std::vector<std::string> ohne{"Rang",
                                      "Netzwerk",
                                      "B10 um f0",
                                      "B20 um f0",
                                      "Grenzen bei 10 dB",
                                      "min. Rückfl. im Band / dB",
                                      "min. Rückfl. im Messbereich / dB"};
  EXPECT_EQ(bandkopf(10), ohne);
  EXPECT_EQ(bandkopf(10.04L), ohne);
  const struct {
    Extended pegel;
    const char* spalte;  // the level's column, or none
  } kFaelle[] = {{10, nullptr}, {20, nullptr}, {10.04L, nullptr}, {12.5L, "B12.5 um f0"}, {3, "B3 um f0"},
                 {19.94L, "B19.9 um f0"}};
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(static_cast<double>(f.pegel));
    const std::vector<std::string> k = bandkopf(f.pegel);
    EXPECT_EQ(k.size(), f.spalte ? 8u : 7u);
    EXPECT_EQ(std::count(k.begin(), k.end(), "B10 um f0"), 1);
    EXPECT_EQ(std::count(k.begin(), k.end(), "B20 um f0"), 1);
    if (f.spalte) {
      EXPECT_EQ(k[4], f.spalte);
    }
  }
}

}  // namespace
}  // namespace zirkulon
