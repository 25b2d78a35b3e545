#pragma once

namespace zirkulon {

#ifdef ZIRKULON_EXTENDED_DOUBLE
// Built for WebAssembly on request: there long double is a 128-bit software
// float, many times slower than the x87 unit of the desktop.
using Extended = double;
#else
// 80-bit x87 extended precision on x86-64 Linux; every real quantity uses it.
using Extended = long double;
#endif

// 2*pi as the extended constant the frequency conversions rely on.
inline constexpr Extended kZweiPi = static_cast<Extended>(6.283185307179586477L);

}  // namespace zirkulon
