#include "core/files/entwurf.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace zirkulon {
namespace {

// The shortest text of a value reads back to the very same 80 bits.
TEST(Entwurf, ExactTextReadsBackBitIdentical) {
  std::mt19937_64 zufall(2718);
  std::uniform_int_distribution<int> exponent(-4900, 4900);
  std::uniform_real_distribution<long double> mantisse(1.0L, 10.0L);
  for (int i = 0; i < 20000; ++i) {
    const Extended v = (i % 2 ? -1 : 1) * mantisse(zufall) * std::pow(10.0L, exponent(zufall));
    const Gelesen g = zahl_lesen(exakter_text(v));
    ASSERT_EQ(g.status, LeseStatus::Ok) << exakter_text(v);
    ASSERT_EQ(std::memcmp(&g.wert, &v, 10), 0) << exakter_text(v);
  }
  EXPECT_EQ(exakter_text(0.7L), "0.7");
}

// Files written before keep their bytes: the text is the one std::to_chars
// gives, the shortest that reads back, written plain when not longer, with
// a plain integer's own digits beyond 2^64 (where the shortest digits would
// be followed by zeros), and the nearer of two candidates beside a power of
// two. to_chars for long double is not everywhere (not in emscripten's
// libc++), so the text is built from printf and strtold.
TEST(Entwurf, ExactTextIsTheShortestAsToCharsWritesIt) {
  const auto to_chars_text = [](Extended v) {
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v);
    return std::string(puffer, r.ptr);
  };
  std::vector<Extended> werte{0.0L,
                              -0.0L,
                              0.7L,
                              1e-5L,
                              1e-4L,
                              123456.0L,
                              1.2e6L,
                              1e21L,
                              1e22L,
                              2.5e-7L,
                              std::numeric_limits<Extended>::max(),
                              std::numeric_limits<Extended>::min(),
                              std::numeric_limits<Extended>::denorm_min(),
                              static_cast<Extended>(0.1),
                              static_cast<Extended>(1e300)};
  for (int e = -16445; e < 16384; e += 37) {
    const Extended p = std::ldexp(1.0L, e);
    werte.insert(werte.end(), {p, std::nextafter(p, 0.0L), std::nextafter(p, 2 * p)});
  }
  std::mt19937_64 zufall(31415);
  std::uniform_real_distribution<long double> mantisse(1.0L, 10.0L);
  for (int i = 0; i < 3000; ++i) {
    werte.push_back(mantisse(zufall) * std::pow(10.0L, static_cast<int>(zufall() % 60) - 30));
    werte.push_back(std::ldexp(mantisse(zufall), 64 + static_cast<int>(zufall() % 24)));  // integers beyond 2^64
  }
  for (const Extended v : werte) {
    ASSERT_EQ(exakter_text(v), to_chars_text(v)) << static_cast<double>(v);
    ASSERT_EQ(exakter_text(-v), to_chars_text(-v)) << static_cast<double>(v);
  }
}

TEST(Entwurf, TheModeDecidesWhichValuesAreDerived) {
  int normiert = 0, technisch = 0, elemente = 0;
  for (const Entwurfswert& w : entwurfswerte()) {
    normiert += abgeleitet(Eingabeart::Normiert, w);
    technisch += abgeleitet(Eingabeart::Technisch, w);
    elemente += abgeleitet(Eingabeart::Reihe, w);
  }
  EXPECT_EQ(normiert, 0);
  EXPECT_EQ(technisch, 4);  // r and x of z aus and z ein
  EXPECT_EQ(elemente, 8);   // and R and X
}

}  // namespace
}  // namespace zirkulon
