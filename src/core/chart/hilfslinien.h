#pragma once

// The chart's optional layers: guide lines for Q, VSWR and the match around
// z ein, and the regions where z aus has networks. Each is drawn only when
// chosen; with none chosen the chart is as it always was.
#include <string>

#include "core/chart/diagramm.h"
#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

// Colours that never hide paths, markers or clouds.
inline constexpr Farbe kFarbeGuete = 0x80B0F0;      // light orange
inline constexpr Farbe kFarbeStehwelle = 0xF0C890;  // light blue
inline constexpr Farbe kFarbeAnpassung = 0x90D890;  // light green
// Region tints strong enough for a projector (about a quarter of full
// colour), light enough that grid, paths, markers and clouds stay readable.
inline constexpr Farbe kFarbeBereich1 = 0xFFD8C0;   // structure 1 only
inline constexpr Farbe kFarbeBereich2 = 0xA8E8FF;   // structure 2 only
inline constexpr Farbe kFarbeBereich12 = 0xF5CDE1;  // both (violet: the lime path stays clear on it)

// The same in projection: full colours, and tints of about half.
inline constexpr Farbe kFarbeGueteProjektion = farbe_aus_rgb(230, 120, 0);
inline constexpr Farbe kFarbeStehwelleProjektion = farbe_aus_rgb(0, 100, 220);
inline constexpr Farbe kFarbeAnpassungProjektion = farbe_aus_rgb(0, 150, 0);
inline constexpr Farbe kFarbeBereich1Projektion = farbe_aus_rgb(140, 180, 255);
inline constexpr Farbe kFarbeBereich2Projektion = farbe_aus_rgb(255, 205, 100);
inline constexpr Farbe kFarbeBereich12Projektion = farbe_aus_rgb(205, 160, 240);

// Shading of the z aus regions for the current z ein, clipped to the chart,
// and its legend line below the chart. Needs the chart geometry of z.
void bereiche_zeichnen(const Zustand& z, Canvas& c);
// The chosen guide lines with their labels, in the chart's clip. No label
// is crossed by a guide line.
void hilfslinien_zeichnen(const Zustand& z, Canvas& c);

// A line or a circle drawn on the chart, in pixels: a label beside it must
// not be crossed by it.
struct Linie {
  bool kreis = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a segment's ends; a circle's centre (x1, y1) and radius x2
};
inline Linie strecke(Punkt a, Punkt b) { return {false, double(a.x), double(a.y), double(b.x), double(b.y)}; }
// Whether the line passes through the box or within a pixel of it.
bool kreuzt(const Linie& l, const Bereich& k);
// The box of a label in the chart's face (at most 8 pixels a character, 16
// high) beside the point p, clear of it by abstand pixels: ecke 0 above
// right, 1 below right, 2 above left, 3 below left. The text goes at its
// top left.
Bereich textkasten(Punkt p, const std::string& text, int ecke = 0, int abstand = 3);

}  // namespace zirkulon
