#pragma once

#include <string>

#include "core/platform/extended.h"

namespace zirkulon {

// The program's number text, independent of the locale: '.' as decimal point,
// rounding like a pocket calculator (18 significant digits, then half away
// from zero), no minus sign on a value that rounds to zero.

// "%.Ne": N significant digits, 'E', exponent sign, at least three exponent
// digits (70 with N = 4 gives "7.000E+001").
std::string format_e(Extended v, int digits);

// "%.Nf": N decimals (0.125 with N = 2 gives "0.13").
std::string format_f(Extended v, int decimals);

// A finite non-zero value rounded to n significant digits by the same rule:
// its digits and the decade of the first one (v ~ 0.d1d2... * 10^(exp+1)).
// Decades decided on decimal digits never depend on the last bit of an x87
// log10 or pow, which differs between processor makers.
struct Signifikant {
  bool negativ = false;
  std::string ziffern;  // n digits, empty for zero
  int exp = 0;
};
Signifikant signifikant(Extended v, int n);

// floor(log10 |v|) of a finite non-zero value, from its 18 significant
// digits (so a value one unit in the last place below 10^k counts as 10^k).
int dekade(Extended v);

// 10^k: exact for 0 <= k <= 27, one correctly rounded division below 0.
Extended zehn_hoch(int k);

}  // namespace zirkulon
