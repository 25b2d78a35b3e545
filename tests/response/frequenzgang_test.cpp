#include "core/response/frequenzgang.h"

#include <gtest/gtest.h>

#include <random>

#include "core/networks/solver.h"
#include "core/platform/number_text.h"
#include "core/response/im_diagramm.h"
#include "core/schematics/schaltbild.h"
#include "support/beispiel.h"
#include "support/recording_canvas.h"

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
  // A shunt inductor shorts the port at DC, with or without a series
  // element (1 + j0 to 0.5 + j0.5: NW 1 has no series element).
  const Realisierung kurz = realisieren(geloest(1, 0, 0.5L, 0.5L), 1);
  EXPECT_EQ(kurz.laengs, Bauart::Keine);
  EXPECT_EQ(kurz.quer, Bauart::Induktivitaet);
  EXPECT_FALSE(gleichstrom(kurz));
  EXPECT_FALSE(gleichstrom({1, 0.5L, -1, Bauart::Induktivitaet, Bauart::Induktivitaet}));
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
      if (!z.netze.gilt(k)) continue;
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

// The start example at Rb = 100 Ohm and 100 Hz: NW 1 is L1 = 19.1756 mH and
// C2 = 4.91986 uF; E12 builds it with 18 mH and 4.7 uF, E24 with 20 mH and
// 5.1 uF. Where that lands is computed here by hand.
TEST(Frequenzgang, WorkedStandardValueNetwork) {
  Zustand z = geloest();
  z.Rb = 100;
  z.freq = 100;
  z.omega = 2 * 3.14159265358979323846L * 100;
  const Realisierung r = realisieren(z, 1);
  struct Fall {
    int reihe;
    Extended L, C;
    const char *l_text, *c_text;
  };
  for (const Fall& f : {Fall{12, 0.018L, 4.7e-6L, "18 mH", "4.7 µF"}, Fall{24, 0.020L, 5.1e-6L, "20 mH", "5.1 µF"}}) {
    const Komplex j(0, 1), za(0.7L, 0.5L), ze(1, 0.5L);
    const Komplex x = j * (z.omega * f.L / z.Rb), y = j * (z.omega * f.C * z.Rb);
    const Komplex z_in = Extended(1) / (Extended(1) / (za + x) + y);
    EXPECT_NEAR(std::abs(normwert_landung(z, r, f.reihe) - z_in), 0, 1e-15L) << f.reihe;
    const Extended rl = -20 * std::log10(std::abs((z_in - ze) / (z_in + std::conj(ze))));
    EXPECT_NEAR(normwert_rueckfluss(z, r, f.reihe), rl, 1e-9L) << f.reihe;
    EXPECT_LT(rl, 60);

    // The card and the overview say the same.
    z.ansicht.normreihe = f.reihe;
    RecordingCanvas karte;
    karte_zeichnen(z, karte, 1, false, 0, 0);
    std::string texte;
    for (const Operation& o : karte.ops_of(Op::TextOut)) texte += o.text + "|";
    EXPECT_NE(texte.find(std::string("|≈ ") + f.l_text + "|"), std::string::npos) << texte;
    EXPECT_NE(texte.find(std::string("|≈ ") + f.c_text + "|"), std::string::npos) << texte;
    EXPECT_NE(texte.find("E" + std::to_string(f.reihe) + ": Rückfl. " + db_text(rl) + " dB|"), std::string::npos)
        << texte;
    EXPECT_EQ(normwert_zusatz(z, r.x), "   (E" + std::to_string(f.reihe) + ": " + f.l_text + ")");
  }
  // Without standard values, or on the normalised card, nothing is added.
  z.ansicht.normreihe = 0;
  EXPECT_EQ(normwert_zusatz(z, r.x), "");
  z.ansicht.normreihe = 12;
  RecordingCanvas normiert;
  karte_zeichnen(z, normiert, 1, true, 0, 0);
  for (const Operation& o : normiert.ops_of(Op::TextOut)) EXPECT_EQ(o.text.find("≈"), std::string::npos);
}

}  // namespace
}  // namespace zirkulon

namespace zirkulon {
namespace {

// The axis in Hz reads in f0's prefix, with short plain numbers.
TEST(Frequenzachse, LabelsInTheUnitOfF0) {
  struct Fall {
    Extended f0;
    const char* titel;
    std::array<const char*, 5> marken;
  };
  const Fall kFaelle[] = {
      {50, "f / Hz", {"12.5", "25", "50", "100", "200"}},
      {1e6L, "f / MHz", {"0.25", "0.5", "1", "2", "4"}},
      {433e6L, "f / MHz", {"108", "217", "433", "866", "1732"}},
      {2.4e9L, "f / GHz", {"0.6", "1.2", "2.4", "4.8", "9.6"}},
  };
  for (const Fall& f : kFaelle) {
    const Frequenzachse a = frequenzachse(f.f0);
    EXPECT_EQ(a.titel, f.titel);
    ASSERT_EQ(a.marken.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(a.marken[i].stelle, static_cast<int>(i) - 2);
      EXPECT_EQ(a.marken[i].text, f.marken[i]) << static_cast<double>(f.f0) << " " << i;
    }
  }
}

}  // namespace
}  // namespace zirkulon
