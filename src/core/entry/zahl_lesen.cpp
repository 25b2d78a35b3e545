/*
 * Reads a decimal number into an Extended, whatever the locale. One pass from left to right takes
 * sign, digits, fraction and exponent and gathers the significant digits and a power of ten, which
 * strtold then converts in a single rounding. Leading blanks are skipped, but anything left after
 * the number, even a trailing blank, makes the text inadmissible.
 */
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/entry/eingabe.h"

namespace zirkulon {

namespace {
bool ziffer(char c) { return c >= '0' && c <= '9'; }
// Exponents are saturated far beyond every limit that matters.
constexpr long kExpSaettigung = 1'000'000;
constexpr long kGrenze = 5120;
}  // namespace

Gelesen zahl_lesen(std::string_view t) {
  const Gelesen fehler{LeseStatus::UnzulaessigeZeichen, 0};
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negativ = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativ = t[i++] == '-';
  if (i >= t.size()) return fehler;

  std::string ziffern;  // mantissa digits without leading zeros
  // Each digit after the point lowers the power by one: "0.050" gives the digits "50" and
  // nachkomma 3, so 50e-3 is converted.
  long nachkomma = 0;
  while (i < t.size() && ziffer(t[i])) {
    if (!(ziffern.empty() && t[i] == '0')) ziffern.push_back(t[i]);
    ++i;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && ziffer(t[i])) {
      if (!(ziffern.empty() && t[i] == '0')) ziffern.push_back(t[i]);
      if (nachkomma < kExpSaettigung) ++nachkomma;
      ++i;
    }
  }
  long exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool exp_negativ = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) exp_negativ = t[i++] == '-';
    if (i >= t.size() || !ziffer(t[i])) return fehler;
    while (i < t.size() && ziffer(t[i])) {
      // Capped at every digit, so the long cannot overflow however many digits follow.
      exponent = std::min(exponent * 10 + (t[i] - '0'), kExpSaettigung);
      ++i;
    }
    if (exp_negativ) exponent = -exponent;
  }
  if (i != t.size()) return fehler;

  const auto mit_vorzeichen = [negativ](Extended v) { return Gelesen{LeseStatus::Ok, negativ ? -v : v}; };
  // Without a significant digit the exponent has no effect; the sign is kept, so "-0" gives
  // negative zero.
  if (ziffern.empty()) return mit_vorzeichen(0);
  const long potenz = exponent - nachkomma;
  if (potenz >= kGrenze) return mit_vorzeichen(std::numeric_limits<Extended>::infinity());
  if (potenz <= -kGrenze) return mit_vorzeichen(0);
  // The mantissa as an integer and the power: strtold rounds correctly and
  // never sees a locale-dependent decimal point.
  const std::string text = ziffern + "e" + std::to_string(potenz);
  errno = 0;
  const Extended v = std::strtold(text.c_str(), nullptr);
  if (std::isinf(v)) return Gelesen{LeseStatus::KeineZahl, 0};
  return mit_vorzeichen(v);
}

}  // namespace zirkulon
