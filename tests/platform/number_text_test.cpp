#include "core/platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zirkulon {
namespace {

struct Case {
  Extended v;
  int n;
  const char* e;  // "%.ne"
  const char* f;  // "%.nf"
};

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

// clang-format off
const Case kCases[] = {
  // Examples of the program's exponent form: at least three exponent digits.
  {70, 4, "7.000E+001", "70.0000"},
  {100, 5, "1.0000E+002", "100.00000"},
  {0.0191756L, 6, "1.91756E-002", "0.019176"},
  {0.5L, 4, "5.000E-001", "0.5000"},
  {1e-5L, 4, "1.000E-005", "0.0000"},
  {628.3185307179586477L, 4, "6.283E+002", "628.3185"},
  {-159.15494309189533577L, 4, "-1.592E+002", "-159.1549"},
  // Zero and values that round to zero carry no minus sign.
  {0, 4, "0.000E+000", "0.0000"},
  {-0.0L, 4, "0.000E+000", "0.0000"},
  {-1e-30L, 3, "-1.00E-030", "0.000"},
  // Ties round half away from zero after 18 significant digits.
  {0.125L, 2, "1.3E-001", "0.13"},
  {-0.125L, 2, "-1.3E-001", "-0.13"},
  {2.5L, 1, "3E+000", "2.5"},
  {1.0005L, 3, "1.00E+000", "1.001"},
  {0.45L, 1, "5E-001", "0.5"},
  // A carry through every digit moves the exponent.
  {9.9996L, 4, "1.000E+001", "9.9996"},
  {999.9996L, 3, "1.00E+003", "1000.000"},
  // Exponents beyond three digits and beyond the double range (the fixed
  // form of 1e100 is checked below).
  {1e100L, 4, "1.000E+100", nullptr},
  {1e-4000L, 4, "1.000E-4000", "0.0000"},
  // Not finite.
  {kInf, 4, "INF", "INF"},
  {-kInf, 4, "-INF", "-INF"},
};
// clang-format on

TEST(NumberText, FormatsAsTheProgramWritesNumbers) {
  for (const Case& c : kCases) {
    EXPECT_EQ(format_e(c.v, c.n), c.e) << "format_e(" << static_cast<double>(c.v) << ", " << c.n << ")";
    if (c.f) {
      EXPECT_EQ(format_f(c.v, c.n), c.f) << "format_f(" << static_cast<double>(c.v) << ", " << c.n << ")";
    }
  }
}

TEST(NumberText, FixedFormOfAHugeValueWritesEveryDigit) {
  EXPECT_EQ(format_f(1e100L, 4), "1" + std::string(100, '0') + ".0000");
}

TEST(NumberText, NotANumber) {
  EXPECT_EQ(format_e(std::numeric_limits<Extended>::quiet_NaN(), 4), "NAN");
  EXPECT_EQ(format_f(std::numeric_limits<Extended>::quiet_NaN(), 3), "NAN");
}

// Decades decided on decimal digits: a value a unit in the last place below
// 10^k belongs to 10^k, as its 18 digits read; just below 10^k by more than
// that, to the decade under it.
TEST(NumberText, DecadesAreExact) {
  for (int k = -15; k <= 9; ++k) {
    const Extended p = zehn_hoch(k);
    EXPECT_EQ(dekade(p), k) << k;
    EXPECT_EQ(dekade(std::nextafter(p, 0.0L)), k) << k;
    EXPECT_EQ(dekade(std::nextafter(p, 1e30L)), k) << k;
    EXPECT_EQ(dekade(p * 0.999L), k - 1) << k;
    EXPECT_EQ(dekade(-p * 2), k) << k;
  }
  for (int k = 0; k <= 27; ++k) EXPECT_EQ(format_f(zehn_hoch(k), 0), "1" + std::string(k, '0')) << k;
  const Signifikant s = signifikant(0.99996L, 4);
  EXPECT_EQ(s.ziffern, "1000");
  EXPECT_EQ(s.exp, 0);
}

}  // namespace
}  // namespace zirkulon
