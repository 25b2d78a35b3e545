#include "core/platform/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zirkulon {
namespace {

// A finite value as 18 significant decimal digits d0.d1...d17 * 10^exp.
struct Dezimal {
  bool negativ = false;
  std::string ziffern;  // empty means zero
  int exp = 0;
};

Dezimal zerlegen(Extended v) {
  Dezimal d;
  d.negativ = std::signbit(v);
  const Extended a = std::fabs(v);
  if (a == 0) return d;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Le", static_cast<long double>(a));
  // buf = "d.ddddddddddddddddde[+-]x..."
  d.ziffern.push_back(buf[0]);
  const char* p = buf + 2;
  while (*p >= '0' && *p <= '9') d.ziffern.push_back(*p++);
  d.exp = std::atoi(p + 1);
  return d;
}

// Keeps n leading digits, rounding half away from zero; a carry out of the
// first digit raises the exponent. n may be 0 or negative (the value then
// rounds to zero or to one unit of the next higher place).
void runden(Dezimal& d, int n) {
  if (d.ziffern.empty()) return;
  if (n < 0) {
    d.ziffern.clear();
    return;
  }
  if (n >= static_cast<int>(d.ziffern.size())) {
    d.ziffern.append(static_cast<std::size_t>(n) - d.ziffern.size(), '0');
    return;
  }
  const bool auf = d.ziffern[static_cast<std::size_t>(n)] >= '5';
  d.ziffern.resize(static_cast<std::size_t>(n));
  if (!auf) return;
  int i = n - 1;
  while (i >= 0 && d.ziffern[static_cast<std::size_t>(i)] == '9') {
    d.ziffern[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++d.ziffern[static_cast<std::size_t>(i)];
  } else {
    d.ziffern.insert(d.ziffern.begin(), '1');
    d.ziffern.pop_back();
    if (n == 0) d.ziffern = "1";
    ++d.exp;
  }
}

bool alles_null(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

std::string nicht_endlich(Extended v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

}  // namespace

std::string format_e(Extended v, int digits) {
  if (!std::isfinite(v)) return nicht_endlich(v);
  if (digits < 1) digits = 1;
  Dezimal d = zerlegen(v);
  runden(d, digits);
  if (d.ziffern.empty() || alles_null(d.ziffern)) {
    d.ziffern.assign(static_cast<std::size_t>(digits), '0');
    d.exp = 0;
    d.negativ = false;
  }
  std::string s;
  if (d.negativ) s.push_back('-');
  s.push_back(d.ziffern[0]);
  if (digits > 1) {
    s.push_back('.');
    s.append(d.ziffern, 1, std::string::npos);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%+.3d", d.exp);
  return s + exp;
}

std::string format_f(Extended v, int decimals) {
  if (!std::isfinite(v)) return nicht_endlich(v);
  if (decimals < 0) decimals = 0;
  Dezimal d = zerlegen(v);
  // Digits left of the rounding place: those of the integer part plus the
  // decimals.
  if (!d.ziffern.empty()) runden(d, d.exp + 1 + decimals);
  if (d.ziffern.empty() || alles_null(d.ziffern)) {
    std::string s = "0";
    if (decimals > 0) s += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return s;
  }
  // Place the digits on a fixed grid: exp+1 integer digits.
  std::string ganz;
  std::string bruch;
  const int ganz_stellen = d.exp + 1;
  if (ganz_stellen <= 0) {
    ganz = "0";
    bruch = std::string(static_cast<std::size_t>(-ganz_stellen), '0') + d.ziffern;
  } else if (ganz_stellen >= static_cast<int>(d.ziffern.size())) {
    ganz = d.ziffern + std::string(static_cast<std::size_t>(ganz_stellen) - d.ziffern.size(), '0');
  } else {
    ganz = d.ziffern.substr(0, static_cast<std::size_t>(ganz_stellen));
    bruch = d.ziffern.substr(static_cast<std::size_t>(ganz_stellen));
  }
  bruch.resize(static_cast<std::size_t>(decimals), '0');
  std::string s = d.negativ ? "-" : "";
  s += ganz;
  if (decimals > 0) s += "." + bruch;
  return s;
}

Signifikant signifikant(Extended v, int n) {
  if (!std::isfinite(v) || n < 1) return {};
  Dezimal d = zerlegen(v);
  runden(d, n);
  if (d.ziffern.empty() || alles_null(d.ziffern)) return {};
  return {d.negativ, d.ziffern, d.exp};
}

int dekade(Extended v) {
  if (!std::isfinite(v) || v == 0) return 0;
  return zerlegen(v).exp;
}

Extended zehn_hoch(int k) {
  Extended p = 1;
  for (int i = 0; i < (k < 0 ? -k : k); ++i) p *= 10;
  return k < 0 ? 1 / p : p;
}

}  // namespace zirkulon
