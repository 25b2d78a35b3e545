#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/chart/hilfslinien.h"
#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

// Straight path from chart point (r1, x1) to (r2, x2): a series element.
void weg_gerade_zeichnen(const Zustand& z, Canvas& c, std::uint8_t width, Farbe colour, Extended r1, Extended x1,
                         Extended r2, Extended x2);

// Arc of the conductance circle g (> 0) through the origin between
// P1 = (r1, x1) and P2 = (r2, x2), always from the end with the smaller
// angle to the one with the larger angle. phi_a is the angle of P2, phi_b
// that of P1. Uses the caller's pen.
void weg_bogen_zeichnen(const Zustand& z, Canvas& c, Extended g, Extended phi_a, Extended phi_b, Extended r1,
                        Extended x1, Extended r2, Extended x2);

// The path of network k along its chain: a black dot at each point between
// two elements, a lime step for a series reactance, a fuchsia arc of the
// conductance circle for a shunt one, and the element's own path for a
// line or a stub; beside each line and stub its length (laengentexte), and
// with the Smith chart's wavelength scale, where a line of Z0 = Rb starts
// and ends on it.
void weg_zeichnen(const Zustand& z, Canvas& c, int k);

// The path of network k in stages, from z aus to z ein: stage 0 draws
// nothing, stage n the steps before element n whole and element n's step
// up to the share anteil (0..1) of its value. While a step grows, a dot
// marks where it is and a label gives the value so far (a reactance for a
// series element, a susceptance for a shunt element, a length for a line
// or a stub); whole steps of lines and stubs have their lengths, and lines
// their marks on the wavelength scale, growing with a growing line. The
// last stage at its end is the whole path.
void schritte_zeichnen(const Zustand& z, Canvas& c, int k, int stufe, double anteil);

// The path of network k as short segments in pixels, for labels that must
// stay off it; parts that cannot be mapped are left out.
std::vector<Linie> weg_linien(const Zustand& z, int k);

// The lengths in wavelengths of the lines and stubs among the steps
// 1 … bis of network k, as its path shows them in the canvas font schrift:
// each beside the middle of its own path, at the first place in the chart
// that the path does not cross and that covers no label of the chart, no
// marker, no point between elements, no other length and nothing in dazu;
// where none is free, at the first the path does not cross, else the first
// in the chart. Empty for an L-section. Other labels keep off their boxes.
struct Wegtext {
  Bereich kasten;
  std::string text;
};
std::vector<Wegtext> laengentexte(const Zustand& z, const Font& schrift, int k, std::size_t bis,
                                  const std::vector<Bereich>& dazu = {});

// The width of the paths: 2, thicker in projection.
inline int wegbreite(const Zustand& z) { return z.ansicht.projektion ? 4 : 2; }

// Each network's own colour wherever networks are told apart: curves,
// frequency path, the paths of all networks in one chart and the mark of
// the standard-value network.
inline constexpr std::array<Farbe, Netzliste::kHoechstens> kNetzfarben{
    farbe_aus_rgb(0, 90, 200), farbe_aus_rgb(200, 0, 0), farbe_aus_rgb(0, 150, 60), farbe_aus_rgb(150, 50, 180)};
// The colour of NW k.
constexpr Farbe netzfarbe(int k) { return kNetzfarben[static_cast<std::size_t>(k - 1)]; }

// The paths of every valid network in one chart, each in its colour: the
// series step solid, the shunt step dashed, the middle point filled in the
// colour; above the chart's legend a box with one line per network, its
// text given by the caller (the network's element values), NW 1 first.
void alle_wege_zeichnen(const Zustand& z, Canvas& c, const std::vector<std::string>& legende);
// Where that box lies, for a chart with n networks whose longest line has
// that many characters (the box is never narrower than for none).
struct Kasten {
  int links, oben, rechts, unten;
};
Kasten netzlegende_kasten(int n, int zeichen = 0);
// The Smith chart has no room for the values: its box names the networks
// alone, in the top left corner under the key of its grids.
Kasten netzlegende_kasten(const Zustand& z, int n, int zeichen = 0);

}  // namespace zirkulon
