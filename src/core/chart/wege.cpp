#include "core/chart/wege.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/chart/diagramm.h"
#include "core/chart/smith.h"
#include "core/chart/texte.h"
#include "core/networks/solver.h"
#include "core/platform/number_text.h"

namespace zirkulon {

void weg_gerade_zeichnen(const Zustand& z, Canvas& c, std::uint8_t width, Farbe colour, Extended r1, Extended x1,
                         Extended r2, Extended x2) {
  const Punkt p1 = diagramm_punkt(z, r1, x1);
  const Punkt p2 = diagramm_punkt(z, r2, x2);
  c.pen.color = colour;
  c.pen.width = width;
  c.brush = {colour, BrushStyle::Clear};
  if (smith(z)) {
    // A series step keeps r: an arc of its r circle. Any other line of the
    // plane is a circle through Gamma = 1.
    const Gamma von = gamma_von(r1, x1), ueber = gamma_von((r1 + r2) / 2, (x1 + x2) / 2), bis = gamma_von(r2, x2);
    const std::optional<Gkreis> k = r1 == r2 ? std::optional<Gkreis>(r_kreis(r1)) : kreis_durch(von, ueber, bis);
    if (k) {
      gamma_bogen_zeichnen(z, c, *k, von, ueber, bis);
      return;
    }
  }
  c.MoveTo(p1.x, p1.y);
  c.LineTo(p2.x, p2.y);
}

namespace {

// Rows beyond these are off every surface the chart is drawn on.
constexpr int kSichtOben = -4000;
constexpr int kSichtUnten = 4000;

// A circle through the chart origin too large for a pixel box: only its part
// near the origin can be on screen, where it runs as the curve
// x = x0 + dy^2 / (R + sqrt(R^2 - dy^2)) (dy from the real axis, stable for
// any R). Drawn as a polyline counterclockwise on screen from start to end,
// which on this half of the circle means downwards; a start below the end
// goes the long way round, through rows far off screen.
void riesenbogen_zeichnen(const Zustand& z, Canvas& c, Extended R, Punkt start, Punkt ende) {
  const auto x_bei = [&](int y) {
    const Extended dy = static_cast<Extended>(y) - z.chart_y0;
    const Extended w = R * R - dy * dy;
    const Extended dx = w > 0 ? dy * dy / (R + std::sqrt(w)) : R;
    return pixel_abbilden(z.chart_x0, dx, false);
  };
  const Extended schritt_ideal = std::sqrt(2 * R);
  const int schritt = schritt_ideal > 64 ? 64 : static_cast<int>(std::max<Extended>(4, schritt_ideal));
  const auto strecke = [&](Punkt von, int y_bis, std::optional<Punkt> ziel) {
    int y = std::max(von.y, kSichtOben);
    const int y_end = std::min(y_bis, kSichtUnten);
    if (y > y_end) return;
    c.MoveTo(y == von.y ? von.x : x_bei(y), y);
    while (y < y_end) {
      y = std::min(y + schritt, y_end);
      if (ziel && y == ziel->y)
        c.LineTo(ziel->x, ziel->y);
      else
        c.LineTo(x_bei(y), y);
    }
  };
  if (start.y < ende.y) {
    strecke(start, ende.y, ende);
  } else {
    strecke(start, kSichtUnten, std::nullopt);
    strecke({x_bei(kSichtOben), kSichtOben}, ende.y, ende);
  }
}

}  // namespace

void weg_bogen_zeichnen(const Zustand& z, Canvas& c, std::uint8_t mode, Extended phi_a, Extended phi_b, Extended r1,
                        Extended x1, Extended r2, Extended x2) {
  Extended g = 0;
  if (mode == 1)
    g = z.nw_g_ein;
  else if (mode == 2)
    g = z.nw_g_aus;
  else
    return;
  if (phi_b == phi_a) return;
  if (smith(z)) {
    // The arc of the g circle through the susceptance halfway, which the
    // shunt element passes on its way.
    const auto leitwert = [](Extended r, Extended x) {
      const Extended n = r * r + x * x;
      return std::pair{r / n, -x / n};
    };
    const Extended b_mitte = (leitwert(r1, x1).second + leitwert(r2, x2).second) / 2;
    const Extended n = g * g + b_mitte * b_mitte;
    gamma_bogen_zeichnen(z, c, g_kreis(g), gamma_von(r1, x1), gamma_von(g / n, -b_mitte / n), gamma_von(r2, x2));
    return;
  }
  const Extended D = 1 / g;
  const Punkt p1 = diagramm_punkt(z, r1, x1);
  const Punkt p2 = diagramm_punkt(z, r2, x2);
  // An arc that starts and ends at the same pixel is shorter than a pixel;
  // the canvas would take it for a full turn.
  if (p1 == p2) return;
  const Punkt start = phi_b > phi_a ? p2 : p1;
  const Punkt ende = phi_b > phi_a ? p1 : p2;
  int X1 = z.chart_x0, X2 = 0, Y1 = 0, Y2 = 0;
  try {
    Y1 = pixel_abbilden(z.chart_y0, z.chart_scale * D / 2, false);
    X2 = pixel_abbilden(z.chart_x0, z.chart_scale * D, false);
    Y2 = pixel_abbilden(z.chart_y0, z.chart_scale * D / 2, true);
  } catch (const PixelBereichsfehler&) {
    riesenbogen_zeichnen(z, c, z.chart_scale * D / 2, start, ende);
    return;
  }
  c.Arc(X1, Y1, X2, Y2, start.x, start.y, ende.x, ende.y);
}

namespace {

int zeichenzahl(const std::string& text) {
  int n = 0;
  for (const char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return n;
}

// One network's two steps in its colour; the shunt step dashed.
void farbweg_zeichnen(const Zustand& z, Canvas& c, int k) {
  const Farbe farbe = kNetzfarbe[k];
  const Extended r_mid = z.nw_r_mid[k], x_mid = z.nw_x_mid[k];
  const Extended phi_mid = winkel(r_mid, x_mid);
  const int breite = wegbreite(z);
  const auto quer = [&] {
    // The two shunt steps of a structure run on one circle from the same
    // end (z ein, or z aus). Where the later network's step covers part of
    // this one's, that part is left to it: with dashes on dashes the
    // earlier colour would show in the gaps, so each output would look
    // different; now every output shows the later network on top.
    const int s = struktur(k);
    Extended phi_von = s == 1 ? z.phi_ein : z.phi_aus;
    Extended r_von = s == 1 ? z.nw_r_ein : z.nw_r_aus, x_von = s == 1 ? z.nw_x_ein : z.nw_x_aus;
    const Extended phi_ende = phi_von;
    const auto zwischen = [](Extended p, Extended a, Extended b) { return (a < p && p < b) || (b < p && p < a); };
    for (int j = k + 1; j <= 4; ++j) {
      if (!z.nw_valid[j] || struktur(j) != s) continue;
      const Extended phi_j = winkel(z.nw_r_mid[j], z.nw_x_mid[j]);
      if (phi_j == phi_mid || zwischen(phi_mid, phi_ende, phi_j)) return;
      if (zwischen(phi_j, phi_ende, phi_mid) && zwischen(phi_j, phi_von, phi_mid)) {
        phi_von = phi_j;
        r_von = z.nw_r_mid[j];
        x_von = z.nw_x_mid[j];
      }
    }
    c.pen = {farbe, breite, PenStyle::Dash};
    weg_bogen_zeichnen(z, c, static_cast<std::uint8_t>(s), phi_von, phi_mid, r_mid, x_mid, r_von, x_von);
    c.pen.style = PenStyle::Solid;
  };
  const auto b = static_cast<std::uint8_t>(breite + 1);
  if (struktur(k) == 1)
    weg_gerade_zeichnen(z, c, b, farbe, z.nw_r_aus, z.nw_x_aus, r_mid, x_mid);
  else
    weg_gerade_zeichnen(z, c, b, farbe, r_mid, x_mid, z.nw_r_ein, z.nw_x_ein);
  quer();
}

}  // namespace

// Right of the chart's "+j1.0" and as wide as its longest line (the
// chart's face: at most 9 pixels a character), within the chart.
Kasten netzlegende_kasten(int n, int zeichen) {
  constexpr int kLinks = 190;
  return {kLinks, 632 - 8 - 16 * n, std::min(std::max(kLinks + 377, kLinks + 50 + 9 * zeichen + 8), 640), 634};
}

Kasten netzlegende_kasten(const Zustand& z, int n, int zeichen) {
  if (smith(z)) return {6, 46, 104, 46 + 8 + 16 * n};
  return netzlegende_kasten(n, zeichen);
}

void alle_wege_zeichnen(const Zustand& z, Canvas& c, const OneBased<std::string, 4>& legende) {
  OneBased<std::string, 4> text = legende;
  if (smith(z))
    for (int k = 1; k <= 4; ++k) text[k] = "NW " + std::to_string(k);
  int n = 0, zeichen = 0;
  for (int k = 1; k <= 4; ++k)
    if (z.nw_valid[k]) {
      ++n;
      zeichen = std::max(zeichen, zeichenzahl(text[k]));
    }
  if (n == 0) return;
  // The legend first: the paths and middle points that cross it stay in
  // sight over it.
  const Kasten b = netzlegende_kasten(z, n, zeichen);
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush = {clSilver, BrushStyle::Solid};
  c.Rectangle(b.links, b.oben, b.rechts, b.unten);
  c.font.color = clBlack;
  int y = b.oben + 5;
  for (int k = 1; k <= 4; ++k) {
    if (!z.nw_valid[k]) continue;
    // A sample of the two steps: solid, then dashed.
    c.pen = {kNetzfarbe[k], 3, PenStyle::Solid};
    c.MoveTo(b.links + 8, y + 7);
    c.LineTo(b.links + 22, y + 7);
    c.pen = {kNetzfarbe[k], 2, PenStyle::Dash};
    c.MoveTo(b.links + 26, y + 7);
    c.LineTo(b.links + 42, y + 7);
    c.pen.style = PenStyle::Solid;
    c.brush.style = BrushStyle::Clear;
    c.TextOut(b.links + 50, y, text[k]);
    y += 16;
  }
  for (int k = 1; k <= 4; ++k)
    if (z.nw_valid[k]) farbweg_zeichnen(z, c, k);
  // The middle points over every path.
  for (int k = 1; k <= 4; ++k)
    if (z.nw_valid[k]) {
      const Punkt p = diagramm_punkt(z, z.nw_r_mid[k], z.nw_x_mid[k]);
      c.pen = {clBlack, 1, PenStyle::Solid};
      c.brush = {kNetzfarbe[k], BrushStyle::Solid};
      const int r = z.ansicht.projektion ? 7 : 4;
      c.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
    }
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush.style = BrushStyle::Clear;
}

namespace {

struct Zpunkt {
  Extended r, x;
};

// The point of step n (1, 2) of network k at the share t of its element
// value: along the line of constant r for a series element, along the
// circle of constant g for a shunt element; and the value so far.
struct Teilschritt {
  Zpunkt von, bis;
  bool laengs;
  Extended wert;
};
Teilschritt teilschritt(const Zustand& z, int k, int n, Extended t) {
  const Zpunkt aus{z.nw_r_aus, z.nw_x_aus}, mitte{z.nw_r_mid[k], z.nw_x_mid[k]}, ein{z.nw_r_ein, z.nw_x_ein};
  const Zpunkt von = n == 1 ? aus : mitte, ende = n == 1 ? mitte : ein;
  // Structure 1 goes series, then shunt; structure 2 the other way.
  const bool laengs = (struktur(k) == 1) == (n == 1);
  if (laengs) {
    const Extended dx = ende.x - von.x;
    return {von, {von.r, von.x + t * dx}, true, t * dx};
  }
  const auto leitwert = [](const Zpunkt& p) {
    const Extended n2 = p.r * p.r + p.x * p.x;
    return std::pair{p.r / n2, -p.x / n2};
  };
  const auto [g, b0] = leitwert(von);
  const Extended db = leitwert(ende).second - b0;
  const Extended b = b0 + t * db;
  const Extended n2 = g * g + b * b;
  return {von, {g / n2, -b / n2}, false, t * db};
}

void teilschritt_zeichnen(const Zustand& z, Canvas& c, int k, const Teilschritt& s) {
  const int breite = wegbreite(z);
  if (s.laengs) {
    weg_gerade_zeichnen(z, c, static_cast<std::uint8_t>(breite), clLime, s.von.r, s.von.x, s.bis.r, s.bis.x);
    return;
  }
  c.pen.color = clFuchsia;
  c.pen.width = breite;
  // The arc's ends as the whole path gives them: P1 the end at the middle
  // point, P2 the one at z ein (structure 1) or z aus (structure 2).
  if (struktur(k) == 1)
    weg_bogen_zeichnen(z, c, 1, winkel(s.bis.r, s.bis.x), winkel(s.von.r, s.von.x), s.von.r, s.von.x, s.bis.r, s.bis.x);
  else
    weg_bogen_zeichnen(z, c, 2, winkel(s.von.r, s.von.x), winkel(s.bis.r, s.bis.x), s.bis.r, s.bis.x, s.von.r, s.von.x);
}

}  // namespace

void schritte_zeichnen(const Zustand& z, Canvas& c, int k, int stufe, double anteil) {
  if (stufe <= 0) return;
  const Extended t = std::clamp<Extended>(anteil, 0, 1);
  if (stufe >= 2 && t >= 1) {
    weg_zeichnen(z, c, k);
    return;
  }
  const Teilschritt s = teilschritt(z, k, stufe, t);
  if (stufe == 2 || t >= 1) punkt_markieren(z, c, clBlack, false, z.nw_r_mid[k], z.nw_x_mid[k]);
  if (stufe == 2) teilschritt_zeichnen(z, c, k, teilschritt(z, k, 1, 1));
  teilschritt_zeichnen(z, c, k, s);
  if (t >= 1) return;
  // Where the growing step is, and its value so far.
  // Projection draws the dot as large as the middle points and the label
  // in larger bold text, further off the larger dot.
  const bool gross = z.ansicht.projektion;
  const Punkt p = diagramm_punkt(z, s.bis.r, s.bis.x);
  const int r = gross ? 7 : 4;
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush = {clBlack, BrushStyle::Solid};
  c.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
  c.brush = {clWhite, BrushStyle::Solid};
  c.font.color = clBlack;
  const Font schrift = c.font;
  if (gross) {
    c.font.height = c.font.height * 3 / 2;
    c.font.bold = true;
  }
  const std::string text = texte::schrittwert(s.laengs, stufe, format_f(s.wert, 3));
  // Above right of the dot; to its left or below it where that would run
  // past the chart's edge, and at the edge where the dot lies outside. The
  // font is fixed-pitch: a character is at most 0.6 of its height wide.
  const Bereich b = diagramm_bereich(z);
  const int abstand = gross ? 13 : 10;
  const int hoehe = std::abs(c.font.height), breite = (zeichenzahl(text) * hoehe * 3 + 4) / 5;
  int x = p.x + abstand, y = p.y - (gross ? 32 : 22);
  if (x + breite > b.rechts) x = p.x - abstand - breite;
  if (y < b.oben) y = p.y + abstand;
  x = std::clamp(x, b.links, std::max(b.links, b.rechts - breite));
  y = std::clamp(y, b.oben, std::max(b.oben, b.unten - hoehe));
  c.TextOut(x, y, text);
  c.font = schrift;
  c.brush.style = BrushStyle::Clear;
}

std::vector<Linie> weg_linien(const Zustand& z, int k) {
  std::vector<Linie> linien;
  constexpr int kTeile = 48;
  for (int n = 1; n <= 2; ++n) {
    std::optional<Punkt> vorher;
    for (int i = 0; i <= kTeile; ++i) {
      const Zpunkt q = teilschritt(z, k, n, static_cast<Extended>(i) / kTeile).bis;
      std::optional<Punkt> p;
      try {
        p = diagramm_punkt(z, q.r, q.x);
      } catch (const PixelBereichsfehler&) {
      }
      if (p && vorher) linien.push_back(strecke(*vorher, *p));
      vorher = p;
    }
  }
  return linien;
}

void weg_zeichnen(const Zustand& z, Canvas& c, int k) {
  const Extended r_mid = z.nw_r_mid[k], x_mid = z.nw_x_mid[k];
  const Extended phi_mid = winkel(r_mid, x_mid);
  punkt_markieren(z, c, clBlack, false, r_mid, x_mid);
  const int breite = wegbreite(z);
  if (struktur(k) == 1) {
    weg_gerade_zeichnen(z, c, static_cast<std::uint8_t>(breite), clLime, z.nw_r_aus, z.nw_x_aus, r_mid, x_mid);
    c.pen.color = clFuchsia;
    c.pen.width = breite;
    weg_bogen_zeichnen(z, c, 1, z.phi_ein, phi_mid, r_mid, x_mid, z.nw_r_ein, z.nw_x_ein);
  } else {
    weg_gerade_zeichnen(z, c, static_cast<std::uint8_t>(breite), clLime, r_mid, x_mid, z.nw_r_ein, z.nw_x_ein);
    c.pen.color = clFuchsia;
    c.pen.width = breite;
    weg_bogen_zeichnen(z, c, 2, z.phi_aus, phi_mid, r_mid, x_mid, z.nw_r_aus, z.nw_x_aus);
  }
}

}  // namespace zirkulon
