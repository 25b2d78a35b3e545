#pragma once

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/platform/canvas.h"
#include "core/platform/colour.h"
#include "core/state/zustand.h"

namespace zirkulon {

// A normalised point whose pixel coordinate does not fit a 32-bit integer.
// The handler that drew it stops and reports it; nothing has been drawn for
// the point.
class PixelBereichsfehler : public std::runtime_error {
 public:
  PixelBereichsfehler();
};

// Message shown to the user for PixelBereichsfehler.
const char* pixel_bereich_meldung();

// Paints the whole chart from scratch and sets the chart geometry of z.
// Leaves pen black solid width 1, brush clear, font black, no clip.
void diagramm_zeichnen(Zustand& z, Canvas& c);

// The whole picture wiped in the window's colour, with the chart's text
// set-up: brush clear, pen and font black, 13 px. Both charts begin so.
void flaeche_wischen(Canvas& c);

// The chart's origin and scale in the state, as every drawing sets them.
void geometrie_setzen(Zustand& z);

// Throws PixelBereichsfehler; out of line, so the mapping below stays small
// enough to be inlined into loops over point clouds.
[[noreturn]] void pixelbereich_verlassen();

// origin + trunc(produkt) (minus for y) as a 32-bit pixel coordinate, or
// PixelBereichsfehler; nothing undefined is ever converted.
inline int pixel_abbilden(int ursprung, Extended produkt, bool abziehen) {
  // Beyond +-2^62 (or NaN) the result can never fit; the test also rejects
  // NaN. Within it, the conversion truncates toward zero.
  if (!(produkt > -4.0e18L && produkt < 4.0e18L)) pixelbereich_verlassen();
  const auto ti = static_cast<std::int64_t>(produkt);
  const std::int64_t v = abziehen ? ursprung - ti : ursprung + ti;
  if (v < INT_MIN || v > INT_MAX) pixelbereich_verlassen();
  return static_cast<int>(v);
}

// The reflection coefficient Gamma = (z - 1)/(z + 1) = u + jv of z = r + jx:
// the Smith chart's plane. NaN for z = -1.
struct Gamma {
  Extended u = 0, v = 0;
};
inline Gamma gamma_von(Extended r, Extended x) {
  const Extended n = (r + 1) * (r + 1) + x * x;
  return {((r - 1) * (r + 1) + x * x) / n, 2 * x / n};
}

// The Smith chart's pixel of Gamma: its centre at the chart origin, the
// scale in pixels per unit of Gamma, truncated toward zero as the plane's.
inline Punkt gamma_punkt(const Zustand& z, Gamma g) {
  const int px = pixel_abbilden(z.chart_x0, g.u * z.chart_scale, false);
  const int py = pixel_abbilden(z.chart_y0, g.v * z.chart_scale, true);
  return {px, py};
}

inline bool smith(const Zustand& z) { return z.ansicht.diagramm == Diagrammart::Smith; }

// Chart mapping of z = r + jx to canvas pixels, truncating the extended
// products toward zero: in the plane of z directly, in the Smith chart
// through Gamma. Throws PixelBereichsfehler if a coordinate does not fit a
// 32-bit integer (also for NaN).
inline Punkt diagramm_punkt(const Zustand& z, Extended r, Extended x) {
  if (smith(z)) return gamma_punkt(z, gamma_von(r, x));
  const int px = pixel_abbilden(z.chart_x0, r * z.chart_scale, false);
  const int py = pixel_abbilden(z.chart_y0, x * z.chart_scale, true);
  return {px, py};
}

// The Smith chart's rim in pixels (|Gamma| = ausschnitt), the same for
// every cut-out.
inline constexpr int kSmithRand = 285;

// The plotting area that everything after the grid is clipped to (right
// and bottom excluded), from the chart geometry of z.
struct Bereich {
  int links, oben, rechts, unten;
  bool enthaelt(int x, int y) const { return x >= links && x < rechts && y >= oben && y < unten; }
};
Bereich diagramm_bereich(const Zustand& z);

// The boxes the chart's own labels and legend take, for layers that place
// their labels where they are free.
std::vector<Bereich> beschriftungskaesten(const Zustand& z);

// Marker of one point: diamond for the z aus colour, square for clLime,
// a circle for any other colour; klein chooses the small size.
void punkt_markieren(const Zustand& z, Canvas& c, Farbe farbe, bool klein, Extended r, Extended x);
// The same marker centred on a pixel (gross: projection's larger size).
void marke_zeichnen(Canvas& c, Farbe farbe, bool klein, bool gross, Punkt p);

}  // namespace zirkulon
