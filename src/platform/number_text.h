#pragma once

#include <string>

#include "platform/extended.h"

namespace zirkulon {

// The program's number text, independent of the locale: '.' as decimal point,
// rounding like a pocket calculator (18 significant digits, then half away
// from zero), no minus sign on a value that rounds to zero.

// "%.Ne": N significant digits, 'E', exponent sign, at least three exponent
// digits (70 with N = 4 gives "7.000E+001").
std::string format_e(Extended v, int digits);

// "%.Nf": N decimals (0.125 with N = 2 gives "0.13").
std::string format_f(Extended v, int decimals);

}  // namespace zirkulon
