#include "core/chart/ablesen.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "core/chart/diagramm.h"
#include "core/chart/smith.h"
#include "core/chart/texte.h"
#include "core/platform/number_text.h"

namespace zirkulon {

namespace {

// Distance d pixels from the origin: the centre of the pixel, where a pixel
// beside the origin holds the values that truncate to it.
Extended mitte(int d, int skala) {
  if (d == 0) return 0;
  return (d > 0 ? d + 0.5L : d - 0.5L) / skala;
}

// Decimals that resolve a step of the given size: ceil(-log10(step)), which
// is minus its decade.
int stellen(Extended schritt) {
  if (!(schritt > 0) || !std::isfinite(schritt)) return 3;
  return std::clamp(-dekade(schritt), 0, 9);
}

std::string komplex(const char* name, Extended re, Extended im, int d, const char* einheit) {
  const std::string b = format_f(std::fabs(im), d);
  const bool minus = im < 0 && b.find_first_not_of("0.") != std::string::npos;
  return std::string(name) + " = " + format_f(re, d) + (minus ? " - j" : " + j") + b + einheit;
}

}  // namespace

Extended pixel_zu_r(const Zustand& z, int px) { return mitte(px - z.chart_x0, z.chart_scale); }
Extended pixel_zu_x(const Zustand& z, int py) { return mitte(z.chart_y0 - py, z.chart_scale); }

std::pair<Extended, Extended> pixel_zu_z(const Zustand& z, int px, int py) {
  if (smith(z)) return gamma_zu_z(pixel_zu_gamma(z, px, py));
  return {pixel_zu_r(z, px), pixel_zu_x(z, py)};
}

bool im_diagramm(const Zustand& z, int px, int py) {
  if (smith(z)) return im_smith_rand(z, px, py);
  return diagramm_bereich(z).enthaelt(px, py);
}

std::vector<std::string> ablesung(const Zustand& z, int px, int py, bool technisch) {
  using C = std::complex<Extended>;
  const auto [r, x] = pixel_zu_z(z, px, py);
  const C zz(r, x);
  // What one pixel is worth in z: in the Smith chart |dz/dGamma| = 2/|1 - Gamma|^2
  // times a pixel of Gamma.
  Extended schritt = 1.0L / z.chart_scale;
  if (smith(z)) {
    const Gamma g = pixel_zu_gamma(z, px, py);
    const Extended n = (1 - g.u) * (1 - g.u) + g.v * g.v;
    schritt = n > 0 ? 2 / n / z.chart_scale : 1;
  }
  std::vector<std::string> zeilen;
  zeilen.push_back(komplex("z", zz.real(), zz.imag(), 3, ""));
  const bool null = std::abs(zz) == 0;
  const C y = null ? C(0) : C(1) / zz;
  // One pixel moves y by about |dy/dz| = 1/|z|^2 pixels' worth.
  const Extended y_schritt = null ? schritt : schritt / std::norm(zz);
  if (!null) zeilen.push_back(komplex("y", y.real(), y.imag(), stellen(y_schritt), ""));
  if (technisch && z.Rb > 0) {
    zeilen.push_back(komplex("Z", zz.real() * z.Rb, zz.imag() * z.Rb, stellen(schritt * z.Rb), " Ohm"));
    if (!null)
      zeilen.push_back(
          komplex("Y", y.real() / z.Rb * 1000, y.imag() / z.Rb * 1000, stellen(y_schritt / z.Rb * 1000), " mS"));
  }
  const C gamma = (zz - C(1)) / (zz + C(1));
  const Extended betrag = std::abs(gamma);
  const Extended winkel = std::arg(gamma) * 180 / std::numbers::pi_v<Extended>;
  zeilen.push_back(texte::ablesung_gamma(format_f(betrag, 3), format_f(winkel, 1)));
  // Where |Gamma| rounds to 1 (r = 0), the quotient means nothing: beyond
  // kVswrGrenze it reads as infinite.
  const Extended vswr = betrag < 1 ? (1 + betrag) / (1 - betrag) : kVswrGrenze * 2;
  zeilen.push_back(texte::ablesung_vswr(vswr <= kVswrGrenze ? format_f(vswr, 3) : "∞"));
  zeilen.push_back(texte::ablesung_guete(zz.real() > 0 ? format_f(std::fabs(zz.imag()) / zz.real(), 3) : "∞"));
  return zeilen;
}

}  // namespace zirkulon
