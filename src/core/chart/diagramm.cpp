#include "core/chart/diagramm.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/chart/hilfslinien.h"
#include "core/chart/smith.h"
#include "core/chart/texte.h"
#include "core/platform/number_text.h"

namespace zirkulon {

PixelBereichsfehler::PixelBereichsfehler() : std::runtime_error(pixel_bereich_meldung()) {}

const char* pixel_bereich_meldung() { return texte::kPixelBereich; }

namespace {

constexpr Farbe kFensterfarbe = clWhite;

// Drawing frame of the chart.
constexpr int kRahmenLinks = 0;
constexpr int kRahmenOben = 0;
constexpr int kRahmenBreite = 700;
constexpr int kRahmenHoehe = 705;

struct Kreis {
  Extended wert;
  int stiftbreite;
};

// Grid circles in drawing order; the same list gives the conductance and the
// susceptance circles. Literals are extended so 1/v is exact where it should be.
constexpr std::array<Kreis, 27> kKreise{{
    {0.1L, 1}, {0.2L, 1}, {0.3L, 1}, {0.4L, 1}, {0.5L, 2}, {0.6L, 1}, {0.7L, 1}, {0.8L, 1}, {0.9L, 1},
    {1.0L, 2}, {1.1L, 1}, {1.2L, 1}, {1.3L, 1}, {1.4L, 1}, {1.5L, 2}, {1.6L, 1}, {1.7L, 1}, {1.8L, 1},
    {1.9L, 1}, {2.0L, 2}, {2.5L, 1}, {3.0L, 2}, {3.5L, 1}, {4.0L, 2}, {4.5L, 1}, {5.0L, 2}, {5.5L, 1},
}};
constexpr Kreis kDeckscheibe{5.0L, 2};

struct Beschriftung {
  int px, py;
  const char* text;
};

constexpr std::array<Beschriftung, 14> kSuszeptanzTexte{{
    {590, 263, "-j0.1"},
    {590, 420, "+j0.1"},
    {550, 185, "-j0.2"},
    {551, 500, "+j0.2"},
    {491, 132, "-j0.3"},
    {491, 550, "+j0.3"},
    {376, 57, "-j0.5"},
    {376, 627, "+j0.5"},
    {166, 609, "+j1.0"},
    {166, 75, "-j1.0"},
    {106, 534, "+j1.5"},
    {106, 148, "-j1.5"},
    {106, 489, "+j2.0"},
    {106, 194, "-j2.0"},
}};

struct Leitwerttext {
  Extended r, x;
  const char* text;
};

constexpr std::array<Leitwerttext, 10> kLeitwertTexte{{
    {0.95L, -0.35L, "1.0"},
    {0.95L, 0.35L, "1.0"},
    {1.4L, 0.97L, "0.5"},
    {1.4L, -0.97L, "0.5"},
    {1.3L, 0.76L, "0.6"},
    {1.3L, -0.76L, "0.6"},
    {1.2L, 0.6L, "0.7"},
    {1.2L, -0.6L, "0.7"},
    {1.1L, 0.5L, "0.8"},
    {1.1L, -0.5L, "0.8"},
}};

int trunc_int(Extended v) { return static_cast<int>(std::trunc(v)); }

void linie(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// Pixel coordinate as a 32-bit integer, or PixelBereichsfehler.
int pixel(std::int64_t v) {
  if (v < INT_MIN || v > INT_MAX) throw PixelBereichsfehler();
  return static_cast<int>(v);
}

}  // namespace

void pixelbereich_verlassen() { throw PixelBereichsfehler(); }

namespace {

void reelle_achse(Canvas& c, int x0, int y0, int xe) {
  linie(c, x0 - 10, y0, xe + 25, y0);
  linie(c, xe + 25, y0, xe + 19, y0 + 6);
  linie(c, xe + 25, y0, xe + 19, y0 - 6);
}

}  // namespace

void punkt_markieren(const Zustand& z, Canvas& c, Farbe farbe, bool klein, Extended r, Extended x) {
  // Projection draws the large markers larger, around the same centre.
  marke_zeichnen(c, farbe, klein, !klein && z.ansicht.projektion, diagramm_punkt(z, r, x));
}

void marke_zeichnen(Canvas& c, Farbe farbe, bool klein, bool gross, Punkt p) {
  gross = gross && !klein;
  const int d = klein ? 2 : gross ? 10 : 7;
  const int q = klein ? 2 : gross ? 7 : 5;
  // Corners in 64 bits, so a point at the edge of the integer range fails
  // cleanly instead of overflowing.
  const std::int64_t X = p.x;
  const std::int64_t Y = p.y;
  const Farbe stift = klein ? farbe : clBlack;
  if (farbe == kFarbeZaus) {
    const std::array<Punkt, 4> raute{
        {{pixel(X - d), pixel(Y)}, {pixel(X), pixel(Y - d)}, {pixel(X + d), pixel(Y)}, {pixel(X), pixel(Y + d)}}};
    c.pen.color = stift;
    c.pen.width = 1;
    c.brush = {farbe, BrushStyle::Solid};
    c.Polygon(raute);
  } else if (farbe == clLime) {
    const int x1 = pixel(X - q), y1 = pixel(Y - q), x2 = pixel(X + q + 1), y2 = pixel(Y + q + 1);
    c.pen.color = stift;
    c.pen.width = 1;
    c.brush = {farbe, BrushStyle::Solid};
    c.Rectangle(x1, y1, x2, y2);
  } else {
    const int x1 = pixel(X - d + 2), y1 = pixel(Y - d + 2), x2 = pixel(X + d - 1), y2 = pixel(Y + d - 1);
    c.pen.color = stift;
    c.pen.width = 1;
    c.brush = {farbe, BrushStyle::Solid};
    c.Ellipse(x1, y1, x2, y2);
  }
  c.brush.style = BrushStyle::Clear;
}

Bereich diagramm_bereich(const Zustand& z) {
  // The Smith chart's: the square around its rim.
  if (smith(z))
    return {z.chart_x0 - kSmithRand, z.chart_y0 - kSmithRand, z.chart_x0 + kSmithRand + 1, z.chart_y0 + kSmithRand + 1};
  // As step 9 of the drawing: x0 .. xe + 20 and oben + 1 .. unten.
  const int oben = kRahmenOben + 10, unten = kRahmenOben + kRahmenHoehe - 30;
  return {z.chart_x0, oben + 1, z.chart_x0 + 2 * z.chart_scale + 20, unten};
}

std::vector<Bereich> beschriftungskaesten(const Zustand& z) {
  if (smith(z)) return smith_beschriftungskaesten(z);
  std::vector<Bereich> k;
  for (const Beschriftung& b : kSuszeptanzTexte) k.push_back({b.px - 25, b.py - 12, b.px + 20, b.py + 13});
  for (const Leitwerttext& t : kLeitwertTexte) {
    const Punkt p = diagramm_punkt(z, t.r, t.x);
    k.push_back({p.x - 20, p.y - 8, p.x + 10, p.y + 10});
  }
  const int s = z.chart_scale;
  for (const Extended r : {0.5L, 1.0L, 1.5L, 2.0L}) {
    const int px = z.chart_x0 + trunc_int(r * s) + 4;
    k.push_back({px - 20, z.chart_y0 - 9, px + 10, z.chart_y0 + 9});
  }
  const int xe = z.chart_x0 + 2 * s;
  k.push_back({xe - 25, z.chart_y0 + 10, xe + 24, z.chart_y0 + 42});  // RE{Z} over Rb
  k.push_back({153, 638, 567, 667});                                  // legend
  return k;
}

void geometrie_setzen(Zustand& z) {
  if (smith(z)) {
    // The rim as large as the chart's frame allows with the labels of x
    // outside it and the legend below it; the cut-out enlarges the scale.
    z.chart_x0 = 325;
    z.chart_y0 = 322;
    z.chart_scale = kSmithRand * 100 / std::clamp(z.ansicht.ausschnitt, 20, 100);
    return;
  }
  const int x0 = kRahmenLinks + 80;
  const int xe = x0 + kRahmenBreite - 160;
  const int unten = kRahmenOben + kRahmenHoehe - 30;
  const int oben = kRahmenOben + 10;
  z.chart_x0 = x0;
  z.chart_y0 = (unten + oben) / 2;
  z.chart_scale = (xe - x0) / 2;
}

namespace {

// The wiped box: everything the chart draws lies in it.
constexpr int kBildBreite = 1020, kBildHoehe = 740;

// Wipe, region tints, axes, grid, circles and the discs at the origin: the
// part under the guide lines. Leaves the clip on the chart.
void raster_zeichnen(const Zustand& z, Canvas& c) {
  flaeche_wischen(c);

  // Geometry.
  const int x0 = kRahmenLinks + 80;
  const int xe = x0 + kRahmenBreite - 160;
  const int unten = kRahmenOben + kRahmenHoehe - 30;
  const int oben = kRahmenOben + 10;
  const int y0 = (unten + oben) / 2;
  const int spanne = xe - x0;
  const int s = spanne / 2;
  const int y_titel = oben + 20;
  if (z.ansicht.bereiche) bereiche_zeichnen(z, c);  // under everything

  // Real axis with arrow head.
  c.pen = {clBlack, 2, PenStyle::Solid};
  reelle_achse(c, x0, y0, xe);

  // Title of the vertical axis: jIM{Z} over Rb.
  c.pen.width = 1;
  c.TextOut(x0 - 60, y_titel - 25, texte::kAchseImaginaer);
  linie(c, x0 - 60, y_titel - 7, x0 - 15, y_titel - 7);
  c.TextOut(x0 - 55, y_titel - 5, texte::kAchseNenner);

  // Reactance numbers.
  for (int k = 1; k <= 2; ++k) c.TextOut(x0 - 52, trunc_int(y0 - 0.5L * k * s) - 8, "j " + format_f(k * 0.5L, 1));
  for (int k = -2; k <= -1; ++k)
    c.TextOut(x0 - 60, trunc_int(y0 - 0.5L * k * s) - 8, "-j " + format_f(std::fabs(k * 0.5L), 1));
  c.TextOut(x0 - 40, y0 - 8, format_f(0, 1));

  // Vertical axis with arrow head.
  c.pen = {clBlack, 2, PenStyle::Solid};
  linie(c, x0, unten, x0, oben);
  linie(c, x0, oben, x0 - 6, oben + 6);
  linie(c, x0, oben, x0 + 6, oben + 6);

  // Rectangular grid.
  c.pen = {clGray, 2, PenStyle::Solid};
  for (int i = 1; i <= 4; ++i) {
    const int x = x0 + trunc_int(i * static_cast<Extended>(spanne) / 4);
    linie(c, x, unten, x, oben);
  }
  c.pen.width = 1;
  for (int i = 1; i <= 20; ++i) {
    const int x = x0 + trunc_int(i * static_cast<Extended>(spanne) / 20);
    linie(c, x, unten, x, oben);
  }
  c.pen.width = 2;
  for (int i = 1; i <= 2; ++i) {
    const int y = y0 + trunc_int(i * static_cast<Extended>(spanne) / 4);
    linie(c, x0 - 10, y, xe + 10, y);
  }
  for (int i = 1; i <= 2; ++i) {
    const int y = y0 - trunc_int(i * static_cast<Extended>(spanne) / 4);
    linie(c, x0 - 10, y, xe + 10, y);
  }
  c.pen.width = 1;
  for (int i = 1; i <= 12; ++i) {
    const int y = y0 + trunc_int(i * static_cast<Extended>(spanne) / 20);
    linie(c, x0 - 10, y, xe + 10, y);
  }
  for (int i = 1; i <= 12; ++i) {
    const int y = y0 - trunc_int(i * static_cast<Extended>(spanne) / 20);
    linie(c, x0 - 10, y, xe + 10, y);
  }

  // Clip everything that follows to the chart.
  c.SetClipRect(x0, oben + 1, xe + 20, unten);

  // Diameter and radius in pixels of the circles of one table value.
  struct Masse {
    int D, R;
  };
  const auto masse = [&](Extended v) {
    const Extended d = 1 / v;
    return Masse{trunc_int(s * d), trunc_int(s * d / 2)};
  };

  // Conductance circles through the origin.
  c.pen.color = clSilver;
  c.brush.style = BrushStyle::Clear;
  for (const Kreis& k : kKreise) {
    c.pen.width = k.stiftbreite;
    const Masse m = masse(k.wert);
    c.Ellipse(x0, y0 + m.R, x0 + m.D, y0 - m.R);
  }

  // Susceptance circles, first all upper, then all lower ones.
  c.pen.color = clGray;
  for (const Kreis& k : kKreise) {
    c.pen.width = k.stiftbreite;
    const Masse m = masse(k.wert);
    c.Ellipse(x0 - m.R, y0, x0 + m.R, y0 - m.D);
  }
  for (const Kreis& k : kKreise) {
    c.pen.width = k.stiftbreite;
    const Masse m = masse(k.wert);
    c.Ellipse(x0 - m.R, y0, x0 + m.R, y0 + m.D);
  }

  // White discs over the crowded corner at the origin.
  {
    c.pen = {clGray, kDeckscheibe.stiftbreite, PenStyle::Solid};
    c.brush = {clWhite, BrushStyle::Solid};
    const Masse m = masse(kDeckscheibe.wert);
    c.Ellipse(x0, y0 + m.R, x0 + m.D, y0 - m.R);
    c.Ellipse(x0 - m.R, y0, x0 + m.R, y0 - m.D);
    c.Ellipse(x0 - m.R, y0, x0 + m.R, y0 + m.D);
  }
}

// Labels, the axes again, axis titles and the legend: the part over the
// guide lines. Removes the clip at the end.
void beschriftung_zeichnen(const Zustand& z, Canvas& c) {
  const int x0 = z.chart_x0, y0 = z.chart_y0, s = z.chart_scale;
  const int xe = x0 + 2 * s;
  const int unten = kRahmenOben + kRahmenHoehe - 30;
  const int oben = kRahmenOben + 10;

  // Susceptance labels in framed white boxes.
  c.pen = {clGray, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Solid};
  c.font.color = c.pen.color;
  for (const Beschriftung& b : kSuszeptanzTexte) {
    c.Rectangle(b.px - 25, b.py - 12, b.px + 20, b.py + 13);
    c.TextOut(b.px - 24, b.py - 7, b.text);
  }

  // Axes again over the circles (the vertical one without arrow head).
  c.pen = {clBlack, 2, PenStyle::Solid};
  reelle_achse(c, x0, y0, xe);
  linie(c, x0, unten, x0, oben);

  // Resistance numbers on the real axis.
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Solid};
  c.font.color = c.pen.color;
  {
    constexpr std::array<Extended, 4> kWerte{0.5L, 1.0L, 1.5L, 2.0L};
    for (const Extended k : kWerte) {
      const int px = x0 + trunc_int(k * s) + 4;
      const int py = y0 - 1;
      c.Rectangle(px - 20, py - 8, px + 10, py + 10);
      c.TextOut(px - 17, py - 7, format_f(k, 1));
    }
  }

  // Title of the real axis: RE{Z} over Rb, on white without a frame.
  c.pen.color = kFensterfarbe;
  c.Rectangle(xe - 25, y0 + 10, xe + 24, y0 + 35);
  c.TextOut(xe - 20, y0 + 10, texte::kAchseReell);
  c.pen.color = clBlack;
  linie(c, xe - 24, y0 + 25, xe + 20, y0 + 25);
  c.TextOut(xe - 20, y0 + 26, texte::kAchseNenner);

  // Conductance labels.
  c.pen = {clSilver, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Solid};
  c.font.color = c.pen.color;
  for (const Leitwerttext& t : kLeitwertTexte) {
    const Punkt p = diagramm_punkt(z, t.r, t.x);
    c.Rectangle(p.x - 20, p.y - 8, p.x + 10, p.y + 10);
    c.TextOut(p.x - 17, p.y - 7, t.text);
  }

  // Legend.
  c.pen.color = clBlack;
  c.font.color = clBlack;
  c.brush = {clSilver, BrushStyle::Solid};
  c.Rectangle(153, 638, 567, 667);
  c.TextOut(160, 647, texte::kLegende);
  punkt_markieren(z, c, kFarbeZaus, false, 1.19L, -1.156L);
  punkt_markieren(z, c, clLime, false, 1.71L, -1.156L);

  // Finish.
  c.RemoveClip();
  c.pen = {clBlack, 1, PenStyle::Solid};
}

std::string zahl_schluessel(Extended v) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", static_cast<long double>(v));
  return text;
}

// Exactly what the kept part of the chart reads: the face and colour of the
// font the caller leaves (the axis titles use them), the projection (legend
// markers, tints), the region tints with the z ein they are drawn for, and
// whether the labels belong to it. Its drawing is given this and nothing
// else, so an input it reads is always part of the key.
struct Grundbild {
  std::string schrift;
  bool fett = false;
  Farbe schriftfarbe = clBlack;
  bool projektion = false, bereiche = false;
  Extended r_ein = 0, x_ein = 0;  // only with the regions
  bool ganz = false;
  Sprache sprache = Sprache::Deutsch;  // the legend and the axis titles
  Diagrammart diagramm = Diagrammart::Impedanzebene;
  int ausschnitt = 100;      // only in the Smith chart
  bool wellenskala = false;  // only in the Smith chart
};

Grundbild grundbild(const Zustand& z, const Canvas& c, bool ganz) {
  Grundbild g{c.font.name, c.font.bold, c.font.color, z.ansicht.projektion, z.ansicht.bereiche, 0, 0, ganz, sprache()};
  if (smith(z)) {
    g.diagramm = Diagrammart::Smith;
    g.ausschnitt = z.ansicht.ausschnitt;
    g.wellenskala = z.ansicht.wellenskala;
  }
  if (g.bereiche) {
    g.r_ein = z.r_ein;
    g.x_ein = z.x_ein;
  }
  return g;
}

std::string schluessel(const Grundbild& g) {
  std::string k = g.ganz ? "diagramm|" : "raster|";
  k += g.schrift + (g.fett ? "|fett|" : "|") + std::to_string(g.schriftfarbe);
  if (g.projektion) k += "|projektion";
  if (g.bereiche) k += "|bereiche " + zahl_schluessel(g.r_ein) + " " + zahl_schluessel(g.x_ein);
  k += "|sprache " + std::to_string(static_cast<int>(g.sprache));
  if (g.diagramm == Diagrammart::Smith) k += "|smith " + std::to_string(g.ausschnitt);
  if (g.wellenskala) k += "|wellenskala";
  return k;
}

// The kept part drawn from its inputs alone, on a state that holds nothing
// else.
void grundbild_zeichnen(const Grundbild& g, Canvas& c) {
  Zustand z;
  z.ansicht.diagramm = g.diagramm;
  z.ansicht.ausschnitt = g.ausschnitt;
  z.ansicht.wellenskala = g.wellenskala;
  geometrie_setzen(z);
  z.ansicht.projektion = g.projektion;
  z.ansicht.bereiche = g.bereiche;
  z.r_ein = g.r_ein;
  z.x_ein = g.x_ein;
  c.font.name = g.schrift;
  c.font.bold = g.fett;
  c.font.color = g.schriftfarbe;
  if (smith(z)) {
    smith_raster_zeichnen(z, c);
    if (g.ganz) smith_beschriftung_zeichnen(z, c);
    return;
  }
  raster_zeichnen(z, c);
  if (g.ganz) beschriftung_zeichnen(z, c);
}

}  // namespace

void diagramm_zeichnen(Zustand& z, Canvas& c) {
  geometrie_setzen(z);
  // The fixed part comes from the canvas where it keeps it: without guide
  // lines the whole chart, with them what lies under them.
  const Ansicht& a = z.ansicht;
  const bool ganz = !(a.guete || a.stehwelle || a.anpassung);
  const Grundbild g = grundbild(z, c, ganz);
  const std::string k = schluessel(g);
  if (!c.Abrufen(k)) {
    grundbild_zeichnen(g, c);
    c.Merken(k, 0, 0, kBildBreite, kBildHoehe);
  }
  if (ganz) return;
  // Guide lines over the grid, under labels, markers and paths.
  hilfslinien_zeichnen(z, c);
  if (smith(z))
    smith_beschriftung_zeichnen(z, c);
  else
    beschriftung_zeichnen(z, c);
}

void flaeche_wischen(Canvas& c) {
  c.brush = {kFensterfarbe, BrushStyle::Solid};
  c.pen = {kFensterfarbe, 1, PenStyle::Solid};
  c.Rectangle(0, 0, kBildBreite, kBildHoehe);
  c.brush.style = BrushStyle::Clear;
  c.pen.color = clBlack;
  c.font.height = 13;
  c.font.set_size(-12);
}

}  // namespace zirkulon
