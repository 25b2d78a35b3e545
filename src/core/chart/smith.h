#pragma once

// The Smith chart: circles in the plane of Gamma, their arcs on the canvas,
// and the chart's own grid and labels. z -> Gamma is a Moebius map, so every
// line and circle of the plane of z is a circle here and every path stays an
// exact arc.
#include <cmath>
#include <optional>
#include <vector>

#include "core/chart/diagramm.h"
#include "core/chart/hilfslinien.h"
#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

// A circle in the plane of Gamma: centre u + jv, radius rho.
struct Gkreis {
  Extended u = 0, v = 0, rho = 0;
};

// The circles each element keeps: constant r (a series reactance), constant
// g (a shunt susceptance); and the grid's x and b circles.
inline Gkreis r_kreis(Extended r) { return {r / (1 + r), 0, 1 / (1 + r)}; }
inline Gkreis g_kreis(Extended g) { return {-g / (1 + g), 0, 1 / (1 + g)}; }
inline Gkreis x_kreis(Extended x) { return {1, 1 / x, 1 / std::fabs(x)}; }
inline Gkreis b_kreis(Extended b) { return {-1, -1 / b, 1 / std::fabs(b)}; }

// The circle through three points; none where they lie on a line.
std::optional<Gkreis> kreis_durch(Gamma a, Gamma b, Gamma c);
// The image of the circle of the plane of z with centre r + jx and radius rho.
std::optional<Gkreis> z_kreis(Extended r, Extended x, Extended rho);

// The arc of k from von over ueber to bis, as one canvas Arc with the
// caller's pen. Nothing where von and bis fall on one pixel.
void gamma_bogen_zeichnen(const Zustand& z, Canvas& c, const Gkreis& k, Gamma von, Gamma ueber, Gamma bis);
// The whole circle k as one Ellipse with the caller's pen and brush, and
// where it lies in pixels; nothing where it cannot be mapped.
std::optional<Linie> gamma_kreis_zeichnen(const Zustand& z, Canvas& c, const Gkreis& k);

// The part of k inside the chart's rim (|Gamma| <= ausschnitt), as an
// ellipse or one arc.
void im_rand_zeichnen(const Zustand& z, Canvas& c, const Gkreis& k);

// Gamma at the centre of a pixel, and z there (held finite at Gamma = 1).
Gamma pixel_zu_gamma(const Zustand& z, int px, int py);
std::pair<Extended, Extended> gamma_zu_z(Gamma g);

// The rim's radius as a share of |Gamma| = 1.
inline Extended smith_ausschnitt(const Zustand& z) { return z.ansicht.ausschnitt / Extended{100}; }
// Whether a pixel lies within the rim.
bool im_smith_rand(const Zustand& z, int px, int py);

// In a zoomed Smith chart, what is drawn on it ends at the rim: a clip to
// the rim (true), or nothing elsewhere (false).
bool randclip_setzen(const Zustand& z, Canvas& c);
// The same until the guard goes.
class RandClip {
 public:
  RandClip(const Zustand& z, Canvas& c);
  ~RandClip();
  RandClip(const RandClip&) = delete;
  RandClip& operator=(const RandClip&) = delete;

 private:
  Canvas& c_;
  bool an_;
};

// Where Gamma lies on the wavelength scale, toward the generator: 0 at the
// short circuit (Gamma = -1), growing clockwise, half a wavelength a full
// turn; in [0, 1/2). Gamma = 0 has no place; it gives 1/4.
Extended wellen_zum_generator(Gamma g);

// Wipe, grid and rim: the part under the layers. Leaves the clip on the
// chart's square.
void smith_raster_zeichnen(const Zustand& z, Canvas& c);
// Labels, the key of the two grids and the legend. Removes the clip.
void smith_beschriftung_zeichnen(const Zustand& z, Canvas& c);
// The boxes those labels and the legend take.
std::vector<Bereich> smith_beschriftungskaesten(const Zustand& z);

}  // namespace zirkulon
