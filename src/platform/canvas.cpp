#include "platform/canvas.h"

#include <cstdint>

namespace zirkulon {

namespace {
// MulDiv as the Windows API rounds: to nearest, halves away from zero.
int mul_div(int a, int b, int c) {
  const std::int64_t p = static_cast<std::int64_t>(a) * b;
  const std::int64_t q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
  return static_cast<int>(q);
}
}  // namespace

void Font::set_size(int points) { height = -mul_div(points, 96, 72); }

}  // namespace zirkulon
