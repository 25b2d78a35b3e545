/*
 * Draws a network's path in the impedance chart, from the output impedance through an intermediate
 * point to the input impedance. One leg is a straight line and the other a circular arc;
 * struktur(k) decides which end each leg joins. Chart values become pixels only inside the two
 * drawing helpers.
 */
#include "networks/wege.h"

#include <cmath>

#include "chart/diagramm.h"

namespace zirkulon {

void weg_gerade_zeichnen(const Zustand& z, Canvas& c, std::uint8_t width, Farbe colour, Extended r1, Extended x1,
                         Extended r2, Extended x2) {
  const Punkt p1 = diagramm_punkt(z, r1, x1);
  const Punkt p2 = diagramm_punkt(z, r2, x2);
  c.pen.color = colour;
  c.pen.width = width;
  c.brush = {colour, BrushStyle::Clear};
  c.MoveTo(p1.x, p1.y);
  c.LineTo(p2.x, p2.y);
}

void weg_bogen_zeichnen(const Zustand& z, Canvas& c, std::uint8_t mode, Extended phi_a, Extended phi_b, Extended r1,
                        Extended x1, Extended r2, Extended x2) {
  Extended g = 0;
  if (mode == 1)
    g = z.nw_g_ein;
  else if (mode == 2)
    g = z.nw_g_aus;
  else
    return;
  // Impedances of equal conductance g lie on a circle through the origin with diameter 1/g: g =
  // 0.5 gives a box 2 chart units wide.
  const Extended D = 1 / g;
  const int X1 = z.chart_x0;
  const int Y1 = pixel_abbilden(z.chart_y0, z.chart_scale * D / 2, false);
  const int X2 = pixel_abbilden(z.chart_x0, z.chart_scale * D, false);
  const int Y2 = pixel_abbilden(z.chart_y0, z.chart_scale * D / 2, true);
  const Punkt p1 = diagramm_punkt(z, r1, x1);
  const Punkt p2 = diagramm_punkt(z, r2, x2);
  // phi_a belongs to the second point and phi_b to the first. The point with the smaller angle is
  // passed to Arc first; equal angles draw nothing.
  if (phi_b > phi_a)
    c.Arc(X1, Y1, X2, Y2, p2.x, p2.y, p1.x, p1.y);
  else if (phi_b < phi_a)
    c.Arc(X1, Y1, X2, Y2, p1.x, p1.y, p2.x, p2.y);
}

void weg_zeichnen(const Zustand& z, Canvas& c, int k, Extended r_mid, Extended x_mid) {
  punkt_markieren(z, c, clBlack, false, r_mid, x_mid);
  if (struktur(k) == 1) {
    weg_gerade_zeichnen(z, c, 2, clLime, z.nw_r_aus, z.nw_x_aus, r_mid, x_mid);
    // The arc uses the pen as it finds it, so the pen must be set again after the lime line.
    c.pen.color = clFuchsia;
    c.pen.width = 2;
    weg_bogen_zeichnen(z, c, 1, z.phi_ein, z.phi_mid, r_mid, x_mid, z.nw_r_ein, z.nw_x_ein);
  } else {
    weg_gerade_zeichnen(z, c, 2, clLime, r_mid, x_mid, z.nw_r_ein, z.nw_x_ein);
    c.pen.color = clFuchsia;
    c.pen.width = 2;
    weg_bogen_zeichnen(z, c, 2, z.phi_aus, z.phi_mid, r_mid, x_mid, z.nw_r_aus, z.nw_x_aus);
  }
}

}  // namespace zirkulon
