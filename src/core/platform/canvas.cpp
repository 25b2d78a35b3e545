/*
 * Turns point sizes into pixel heights and supplies the fallbacks a canvas inherits: small markers
 * made of single Polygon, Rectangle or Ellipse calls, and a picture store that keeps nothing.
 */
#include "core/platform/canvas.h"

#include <cstdint>

namespace zirkulon {

namespace {
// MulDiv as the Windows API rounds: to nearest, halves away from zero.
int mul_div(int a, int b, int c) {
  const std::int64_t p = static_cast<std::int64_t>(a) * b;
  // Half the divisor is added before the truncating division; c must be positive. 10 points: (960
  // + 36) / 72 = 13, so height is -13.
  const std::int64_t q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
  return static_cast<int>(q);
}
}  // namespace

void Font::set_size(int points) { height = -mul_div(points, 96, 72); }

void Canvas::KleineMarken(Farbe farbe, std::span<const Punkt> mitten) {
  pen.color = farbe;
  pen.width = 1;
  brush = {farbe, BrushStyle::Solid};
  for (const Punkt& m : mitten) {
    if (farbe == kFarbeZaus) {
      const Punkt raute[4] = {{m.x - 2, m.y}, {m.x, m.y - 2}, {m.x + 2, m.y}, {m.x, m.y + 2}};
      Polygon(raute);
    } else if (farbe == clLime) {
      // The right and bottom edges are excluded, so +3 covers x-2 to x+2, five pixels.
      Rectangle(m.x - 2, m.y - 2, m.x + 3, m.y + 3);
    } else {
      Ellipse(m.x, m.y, m.x + 1, m.y + 1);
    }
  }
  brush.style = BrushStyle::Clear;
}

bool Canvas::Abrufen(const std::string&) { return false; }
void Canvas::Merken(const std::string&, int, int, int, int) {}

}  // namespace zirkulon
