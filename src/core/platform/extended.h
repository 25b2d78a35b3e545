#pragma once

namespace zirkulon {

// 80-bit x87 extended precision on x86-64 Linux; every real quantity uses it.
using Extended = long double;

// 2*pi as the extended constant the frequency conversions rely on.
inline constexpr Extended kZweiPi = 6.283185307179586477L;

}  // namespace zirkulon
