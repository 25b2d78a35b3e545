#include "core/response/messfenster.h"

#include <gtest/gtest.h>

#include "core/response/frequenzgang.h"
#include "support/beispiel.h"

namespace zirkulon {
namespace {

Messdaten band(Extended von, Extended bis) {
  Messdaten m;
  m.punkte = {{von, {50, 0}}, {bis, {50, 0}}};
  return m;
}

// The unit follows the band's lower end; 1, 2 or 5 times a power of ten
// gives five to eleven ticks, with as many decimals as the step needs.
TEST(Messfenster, AxisOverTheMeasuredBand) {
  struct Fall {
    Extended von, bis;
    const char* titel;
    Extended faktor, schritt;
    int stellen;
  };
  const Fall faelle[] = {
      {400e6L, 500e6L, "f / MHz", 1e6L, 20, 0},   // the example antenna
      {1e9L, 1.1e9L, "f / GHz", 1e9L, 0.02L, 2},  // narrow, at a prefix's start
      {900e6L, 1.1e9L, "f / MHz", 1e6L, 50, 0},   // across a prefix
      {1e3L, 3e3L, "f / kHz", 1e3L, 0.5L, 1},    {50, 60, "f / Hz", 1, 2, 0}, {1e6L, 100e6L, "f / MHz", 1e6L, 10, 0},
  };
  for (const Fall& f : faelle) {
    const Bandachse a = bandachse(band(f.von, f.bis));
    EXPECT_EQ(a.titel, f.titel) << f.von;
    EXPECT_EQ(a.faktor, f.faktor) << f.von;
    EXPECT_EQ(a.von, f.von / f.faktor) << f.von;
    EXPECT_EQ(a.bis, f.bis / f.faktor) << f.von;
    EXPECT_NEAR(static_cast<double>(a.schritt), static_cast<double>(f.schritt), 1e-12) << f.von;
    EXPECT_EQ(a.stellen, f.stellen) << f.von;
    const Extended ticks = (a.bis - a.von) / a.schritt;
    EXPECT_GE(ticks, 4) << f.von;
    EXPECT_LE(ticks, 10) << f.von;
  }
  // One measured point: the axis around it.
  Messdaten eins;
  eins.punkte = {{433.92e6L, {50, 0}}};
  const Bandachse a = bandachse(eins);
  EXPECT_EQ(a.titel, "f / MHz");
  EXPECT_LT(a.von, 433.92L);
  EXPECT_GT(a.bis, 433.92L);
  EXPECT_GE((a.bis - a.von) / a.schritt, 4);
}

// The readout takes the band point nearest f, the same one for every
// network, and gives its exact return loss and |Gamma|.
TEST(Messfenster, ReadoutAtTheNearestPoint) {
  const auto verlauf = [](std::vector<Extended> gamma) {
    Bandverlauf v;
    for (std::size_t i = 0; i < gamma.size(); ++i) {
      Bandpunkt p;
      p.f = 100e6L * static_cast<Extended>(i + 4);
      p.gamma = gamma[i];
      p.db = db_aus_reflexion(gamma[i]);
      v.punkte.push_back(p);
    }
    return v;
  };
  const std::vector<std::pair<int, Bandverlauf>> netze{{1, verlauf({0.5L, 0.1L, 0.01L})},
                                                       {3, verlauf({0.9L, 0.5L, 0.2L})}};
  EXPECT_EQ(band_ablesung(netze, 540e6L),
            "f = 500.000 MHz:   NW 1: 20.0 dB, |Γ| = 0.1000   NW 3: 6.0 dB, |Γ| = 0.5000");
  EXPECT_EQ(band_ablesung(netze, 1e12L),
            "f = 600.000 MHz:   NW 1: 40.0 dB, |Γ| = 0.0100   NW 3: 14.0 dB, |Γ| = 0.2000");
  EXPECT_EQ(band_ablesung(netze, 0), "f = 400.000 MHz:   NW 1: 6.0 dB, |Γ| = 0.5000   NW 3: 0.9 dB, |Γ| = 0.9000");
  EXPECT_EQ(band_ablesung({}, 500e6L), "");
}

// A lossless point of the band (a pure reactance: |Gamma| = 1 whatever the
// network) has a return loss of 0 dB, printed without a minus sign in the
// table and the readout; so is a tiny gain that rounds to zero.
TEST(Messfenster, ALosslessPointPrintsZeroWithoutASign) {
  Messung m;
  m.daten.rb = 50;
  m.daten.punkte = {{400e6L, {0, 30}}, {450e6L, {35, 5}}, {500e6L, {0, -40}}};
  Zustand z = geloest(35.0L / 50, 5.0L / 50, 1, 0);
  z.Rb = 50;
  z.freq = 450e6L;
  z.omega = kZweiPi * z.freq;
  const Bandtabelle t = bandtabelle(z, m, 0, 20);
  ASSERT_FALSE(t.zeilen.empty());
  for (const Bandtabelle::Zeile& zeile : t.zeilen) {
    EXPECT_EQ(zeile.zellen.back(), "0.0");
    for (const std::string& zelle : zeile.zellen) EXPECT_EQ(zelle.find("-0"), std::string::npos) << zelle;
  }
  const Bandverlauf v = bandverlauf(z, realisieren(z, 1), m.daten, Messseite::Aus, 0);
  EXPECT_EQ(band_ablesung({{1, v}}, 400e6L).find("-0"), std::string::npos) << band_ablesung({{1, v}}, 400e6L);
  const struct {
    Extended db;
    const char* text;
  } kFaelle[] = {{-0.0L, "0.0"}, {-0.04L, "0.0"}, {0.04L, "0.0"}, {-0.06L, "-0.1"}, {12.34L, "12.3"}, {99.96L, "> 99.9"}};
  for (const auto& f : kFaelle) EXPECT_EQ(db_text(f.db), f.text) << static_cast<double>(f.db);
}

}  // namespace
}  // namespace zirkulon
