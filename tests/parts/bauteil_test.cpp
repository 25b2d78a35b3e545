#include "core/parts/bauteil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/platform/number_text.h"

namespace zirkulon {
namespace {

// IEC 60063, not 10^(i/n), nearest on a logarithmic scale; decades wrap.
TEST(Bauteil, StandardValues) {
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

// Parts are written as standard values read: two digits and a prefix;
// ordinary values with four digits, rounded before the prefix is chosen.
TEST(Bauteil, PartTexts) {
  EXPECT_EQ(bauteil_text({Bauart::Induktivitaet, 0.018L}), "18 mH");
  EXPECT_EQ(bauteil_text({Bauart::Kapazitaet, 4.7e-6L}), "4.7 µF");
  EXPECT_EQ(bauteil_text({Bauart::Induktivitaet, 1}), "1.0 H");
  EXPECT_EQ(bauteil_text({Bauart::Kapazitaet, 220e-12L}), "220 pF");
  EXPECT_EQ(bauteil_text({Bauart::Kapazitaet, 0.99999e-6L}), "1.0 µF");
  EXPECT_EQ(wert_text(0.0191756L, "H"), "19.18 mH");
  EXPECT_EQ(wert_text(0.99996L, "H"), "1.000 H");
  EXPECT_EQ(wert_text(150, "Hz", 3), "150 Hz");
  EXPECT_EQ(wert_text(2.5e6L, "Hz", 3), "2.50 MHz");
}

// Values at a decade, the nearest standard value of a part just above one
// and values a unit in the last place below 10^k: the prefix is the decade's
// own on every processor, never one step too small ("1000 nF").
TEST(Bauteil, PartTextsAtADecade) {
  const Extended unter_1uF = std::nextafter(1e-6L, 0.0L);
  struct Fall {
    Extended v;
    const char* einheit;
    int stellen;
    const char* erwartet;
  };
  const Fall kFaelle[] = {
      {normwert(1.05e-6L, 12), "H", 2, "1.0 µH"},
      {1e-6L, "F", 2, "1.0 µF"},
      {unter_1uF, "F", 2, "1.0 µF"},
      {0.99996e-3L, "F", 2, "1.0 mF"},
      {0.99996e-6L, "H", 4, "1.000 µH"},
      {1e-6L, "H", 4, "1.000 µH"},
      {1.00001e-6L, "H", 4, "1.000 µH"},
      {std::nextafter(1e-9L, 0.0L), "F", 2, "1.0 nF"},
      {std::nextafter(1e-3L, 0.0L), "H", 4, "1.000 mH"},
      {0.9994e-6L, "F", 4, "999.4 nF"},
  };
  for (const Fall& f : kFaelle) EXPECT_EQ(wert_text(f.v, f.einheit, f.stellen), f.erwartet) << static_cast<double>(f.v);
  // Every decade of the standard tables keeps its prefix: 1.0 pF, 10 pF,
  // 100 pF, 1.0 nF, ...
  const char* kZiffern[] = {"1.0 ", "10 ", "100 "};
  const char* kVorsaetze[] = {"p", "n", "µ", "m", ""};
  for (int k = -12; k <= 2; ++k)
    for (const int reihe : {12, 24}) {
      const Extended v = normwert(zehn_hoch(k) * 1.04L, reihe);
      EXPECT_EQ(dekade(v), k) << k;
      EXPECT_EQ(wert_text(v, "F", 2), std::string(kZiffern[(k + 12) % 3]) + kVorsaetze[(k + 12) / 3] + "F") << k;
    }
}

// Prefixes run from atto to giga and pad no zero that reads as a digit:
// a bandwidth of a few GHz in GHz, a part below 1 fF in aF, and a value
// beyond them with its exponent.
TEST(Bauteil, PrefixesFromAttoToGiga) {
  struct Fall {
    Extended v;
    const char* einheit;
    int stellen;
    const char* erwartet;
  };
  const Fall kFaelle[] = {
      {2265.7e6L, "Hz", 3, "2.27 GHz"},
      {1e9L, "Hz", 3, "1.00 GHz"},
      {999.96e6L, "Hz", 3, "1.00 GHz"},
      {999.4e6L, "Hz", 3, "999 MHz"},
      {999.4e9L, "Hz", 3, "999 GHz"},
      {0.07871e-15L, "F", 4, "78.71 aF"},
      {0.9996e-15L, "F", 2, "1.0 fF"},
      {1e-18L, "F", 2, "1.0 aF"},
      {std::nextafter(1e-18L, 0.0L), "F", 2, "1.0 aF"},
      {2.5e12L, "Hz", 3, "2.50E+012 Hz"},
      {5.2e-21L, "F", 2, "5.2E-021 F"},
      {-4.7e-17L, "F", 2, "-47 aF"},
  };
  for (const Fall& f : kFaelle) EXPECT_EQ(wert_text(f.v, f.einheit, f.stellen), f.erwartet) << static_cast<double>(f.v);
}

}  // namespace
}  // namespace zirkulon
