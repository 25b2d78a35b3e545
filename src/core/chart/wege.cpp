#include "core/chart/wege.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/chart/diagramm.h"
#include "core/chart/smith.h"
#include "core/chart/texte.h"
#include "core/networks/leitungen.h"
#include "core/networks/netz.h"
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

void weg_bogen_zeichnen(const Zustand& z, Canvas& c, Extended g, Extended phi_a, Extended phi_b, Extended r1,
                        Extended x1, Extended r2, Extended x2) {
  if (!(g > 0) || phi_b == phi_a) return;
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

struct Zpunkt {
  Extended r, x;
};
Zpunkt zpunkt(const Komplex& k) { return {k.real(), k.imag()}; }
Extended leitwert_g(const Zpunkt& p) { return p.r / (p.r * p.r + p.x * p.x); }

bool konzentriert(const Element& e) {
  return e.gesetz == Gesetz::Keins || e.gesetz == Gesetz::Induktiv || e.gesetz == Gesetz::Kapazitiv;
}
bool stich(const Element& e) { return e.gesetz == Gesetz::StichOffen || e.gesetz == Gesetz::StichKurz; }
// A step drawn as the lecture draws it, from the points it joins: a series
// reactance along its r line, a shunt reactance or a stub across the path
// along the conductance circle (a stub adds a susceptance as a shunt part
// does; only its length follows another law).
bool wie_konzentriert(const Element& e) { return konzentriert(e) || (stich(e) && e.lage == Lage::Quer); }

// Step n (1 … length) of a chain runs from point n-1 to point n.
struct Schritt {
  const Netzloesung& netz;
  std::size_t n;
  const Element& element() const { return netz.netz[n - 1]; }
  Zpunkt von() const { return zpunkt(netz.punkt(n - 1)); }
  Zpunkt bis() const { return zpunkt(netz.punkt(n)); }
  bool letzter() const { return n == netz.netz.laenge(); }
  // A lumped shunt step runs on the conductance circle of the chain's end
  // it touches (z ein for the last step, else the point it starts from);
  // its arc is drawn from the other end, P1, to that one, P2.
  Zpunkt ende() const { return letzter() ? bis() : von(); }
};

// The point of a step at the share t of its element's value: along the
// line of constant r for a series element, along the circle of constant g
// for a shunt element, along the element's own law for a line or a stub;
// and the value so far.
struct Teilschritt {
  Zpunkt von, bis;
  bool laengs;
  Extended wert;
};
Teilschritt teilschritt(const Schritt& s, Extended t) {
  const Zpunkt von = s.von(), ende = s.bis();
  const Element& e = s.element();
  if (!wie_konzentriert(e)) {
    Element teil = e;
    teil.wert = t * e.wert;
    return {von, zpunkt(nach_element(teil, s.netz.punkt(s.n - 1), 1)), e.lage == Lage::Laengs, teil.wert};
  }
  if (e.lage == Lage::Laengs) {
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
  return {von, {g / n2, -b / n2}, false, stich(e) ? t * e.wert : t * db};
}

// A line's or a stub's path as a polyline through its own law.
void kurvenschritt_zeichnen(const Zustand& z, Canvas& c, const Schritt& s, Extended bis_t) {
  constexpr int kTeile = 64;
  std::optional<Punkt> vorher;
  for (int i = 0; i <= kTeile; ++i) {
    const Zpunkt q = teilschritt(s, bis_t * i / kTeile).bis;
    std::optional<Punkt> p;
    try {
      p = diagramm_punkt(z, q.r, q.x);
    } catch (const PixelBereichsfehler&) {
    }
    if (p && vorher) {
      c.MoveTo(vorher->x, vorher->y);
      c.LineTo(p->x, p->y);
    }
    vorher = p;
  }
}

// Step s up to the share t, in the colour and width (lumped series steps
// take the width breite_laengs); a whole step (t = 1) between the points
// as solved where ganz, else as the growing step reaches them.
void teilschritt_zeichnen(const Zustand& z, Canvas& c, const Schritt& s, Extended t, Farbe farbe, int breite,
                          int breite_laengs, bool ganz = false) {
  const Element& e = s.element();
  const Teilschritt teil = ganz ? Teilschritt{s.von(), s.bis(), e.lage == Lage::Laengs, 0} : teilschritt(s, t);
  if (!wie_konzentriert(e)) {
    c.pen.color = farbe;
    c.pen.width = breite;
    kurvenschritt_zeichnen(z, c, s, t);
    return;
  }
  if (e.lage == Lage::Laengs) {
    weg_gerade_zeichnen(z, c, static_cast<std::uint8_t>(breite_laengs), farbe, teil.von.r, teil.von.x, teil.bis.r,
                        teil.bis.x);
    return;
  }
  c.pen.color = farbe;
  c.pen.width = breite;
  const Extended g = leitwert_g(s.ende());
  if (s.letzter())
    weg_bogen_zeichnen(z, c, g, winkel(teil.bis.r, teil.bis.x), winkel(teil.von.r, teil.von.x), teil.von.r, teil.von.x,
                       teil.bis.r, teil.bis.x);
  else
    weg_bogen_zeichnen(z, c, g, winkel(teil.von.r, teil.von.x), winkel(teil.bis.r, teil.bis.x), teil.bis.r, teil.bis.x,
                       teil.von.r, teil.von.x);
}

// A step's colour on the single path: lime along a series element, fuchsia
// across a shunt one.
Farbe schrittfarbe(const Element& e) { return e.lage == Lage::Laengs ? clLime : clFuchsia; }

// The points between the elements.
void zwischenpunkte_markieren(const Zustand& z, Canvas& c, const Netzloesung& n, std::size_t bis) {
  for (std::size_t i = 1; i <= bis && i < n.netz.laenge(); ++i) {
    const Zpunkt p = zpunkt(n.punkt(i));
    punkt_markieren(z, c, clBlack, false, p.r, p.x);
  }
}

// The lumped shunt step of network k with the arc's ends P1 (away from the
// chain's end) and P2.
struct Querbogen {
  std::size_t n = 0;
  Zpunkt p1{}, p2{};
};
std::optional<Querbogen> querbogen(const Netzloesung& l) {
  for (std::size_t n = 1; n <= l.netz.laenge(); ++n) {
    const Schritt s{l, n};
    if (s.element().lage != Lage::Quer || !wie_konzentriert(s.element())) continue;
    return Querbogen{n, s.letzter() ? s.von() : s.bis(), s.ende()};
  }
  return std::nullopt;
}

// A line of Z0 = Rb turns Gamma about the chart's centre, so on the
// wavelength scale it runs from its start toward the generator by its
// length. A line of another Z0 turns about another point: the rim does not
// read its length.
bool auf_der_skala(const Element& e) { return e.gesetz == Gesetz::Leitung && e.lage == Lage::Laengs && e.z0 == 1; }

// With the wavelength scale shown: where line step s starts and where it
// has come to at the share t, as marks across the rim in the colour, and
// the rim between them (clockwise, toward the generator) as an arc just
// inside it, moved inward by ring for each further network in one chart.
void wellenmarken_zeichnen(const Zustand& z, Canvas& c, const Schritt& s, Extended t, Farbe farbe, int ring) {
  if (!smith(z) || !z.ansicht.wellenskala || !auf_der_skala(s.element())) return;
  const Zpunkt a = s.von(), e = t >= 1 ? s.bis() : teilschritt(s, t).bis;
  const Gamma ga = gamma_von(a.r, a.x), ge = gamma_von(e.r, e.x);
  // At the match Gamma has no angle, and the line changes nothing.
  if (!(std::hypot(ga.u, ga.v) > 1e-9L) || !(std::hypot(ge.u, ge.v) > 1e-9L)) return;
  const auto am_rand = [&](Gamma g, int r) {
    const Extended b = std::hypot(g.u, g.v);
    return Punkt{z.chart_x0 + static_cast<int>(std::lround(static_cast<double>(r * g.u / b))),
                 z.chart_y0 - static_cast<int>(std::lround(static_cast<double>(r * g.v / b)))};
  };
  const bool gross = z.ansicht.projektion;
  const int rand = kSmithRand;
  c.pen = {farbe, gross ? 4 : 3, PenStyle::Solid};
  // Longer than the scale's ticks inward, a little beyond the rim outward.
  for (const Gamma g : {ga, ge}) {
    const Punkt innen = am_rand(g, rand - 14), aussen = am_rand(g, rand + 6);
    c.MoveTo(innen.x, innen.y);
    c.LineTo(aussen.x, aussen.y);
  }
  // The canvas turns counterclockwise: from the end back to the start. A
  // line of no length has no arc (the canvas would take it for a full turn).
  const Punkt von = am_rand(ga, rand + 6), bis = am_rand(ge, rand + 6);
  if (von == bis) return;
  const int r = rand - 3 - 4 * ring;
  c.pen.width = 2;
  c.Arc(z.chart_x0 - r, z.chart_y0 - r, z.chart_x0 + r + 1, z.chart_y0 + r + 1, bis.x, bis.y, von.x, von.y);
}

// Texts on a path: black; in projection larger and bold.
Font wegschrift(const Zustand& z, Font f) {
  f.color = clBlack;
  if (z.ansicht.projektion) {
    f.height = f.height * 3 / 2;
    f.bold = true;
  }
  return f;
}
// The face is fixed-pitch: a character is at most 0.6 of its height wide.
int textbreite(const Font& f, const std::string& text) { return (zeichenzahl(text) * std::abs(f.height) * 3 + 4) / 5; }

bool ueberlappt(const Bereich& a, const Bereich& b) {
  return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

// Whether a label there can be read whole: within the chart, and in a
// zoomed Smith chart within the rim that clips the paths.
bool lesbar(const Zustand& z, const Bereich& k) {
  const Bereich b = diagramm_bereich(z);
  if (k.links < b.links || k.rechts > b.rechts || k.oben < b.oben || k.unten > b.unten) return false;
  if (!smith(z) || z.ansicht.ausschnitt >= 100) return true;
  return im_smith_rand(z, k.links, k.oben) && im_smith_rand(z, k.rechts - 1, k.oben) &&
         im_smith_rand(z, k.links, k.unten - 1) && im_smith_rand(z, k.rechts - 1, k.unten - 1);
}

// A chart point in pixels before truncation, for placing labels; none
// where it lies far off every surface.
std::optional<std::pair<double, double>> feiner_punkt(const Zustand& z, const Zpunkt& p) {
  Extended u = p.r, v = p.x;
  if (smith(z)) {
    const Gamma g = gamma_von(p.r, p.x);
    u = g.u;
    v = g.v;
  }
  const Extended x = z.chart_x0 + u * z.chart_scale, y = z.chart_y0 - v * z.chart_scale;
  if (!(std::fabs(x) < 1e6L && std::fabs(y) < 1e6L)) return std::nullopt;
  return std::pair{static_cast<double>(x), static_cast<double>(y)};
}

// Boxes of a label beside step s, best first: square to the path at its
// middle, first on the side it bulges to (off the chord that closes it),
// then the other side, then the same a little further along each way; and
// all that again further off the path.
std::vector<Bereich> laengenplaetze(const Zustand& z, const Schritt& s, int breite, int hoehe) {
  struct Stelle {
    double x, y, nx, ny;
  };
  std::vector<Stelle> stellen;
  const auto punkt = [&](Extended t) { return feiner_punkt(z, teilschritt(s, t).bis); };
  const auto a = feiner_punkt(z, s.von()), e = feiner_punkt(z, s.bis());
  for (const Extended t : {0.5L, 0.4L, 0.6L, 0.3L, 0.7L, 0.2L, 0.8L}) {
    const auto p = punkt(t), vor = punkt(t - 0.02L), nach = punkt(t + 0.02L);
    if (!p || !vor || !nach) continue;
    const double tx = nach->first - vor->first, ty = nach->second - vor->second, l = std::hypot(tx, ty);
    if (!(l > 0)) continue;
    double nx = -ty / l, ny = tx / l;
    if (a && e && nx * (p->first - (a->first + e->first) / 2) + ny * (p->second - (a->second + e->second) / 2) < 0) {
      nx = -nx;
      ny = -ny;
    }
    stellen.push_back({p->first, p->second, nx, ny});
  }
  std::vector<Bereich> plaetze;
  const double abstand = z.ansicht.projektion ? 6 : 4;
  for (const double weiter : {0.0, 8.0, 16.0})
    for (const Stelle& p : stellen) {
      // The box's centre as far out as its half-extent that way.
      const double weg = abstand + weiter + (std::fabs(p.nx) * breite + std::fabs(p.ny) * hoehe) / 2;
      for (const int seite : {1, -1}) {
        const int links = static_cast<int>(std::lround(p.x + seite * p.nx * weg - breite / 2.0));
        const int oben = static_cast<int>(std::lround(p.y + seite * p.ny * weg - hoehe / 2.0));
        plaetze.push_back({links, oben, links + breite, oben + hoehe});
      }
    }
  return plaetze;
}

// What the labels on the path of l keep off: the chart's own labels and
// legend, the markers of z aus and z ein and the points between the
// elements.
std::vector<Bereich> belegte_kaesten(const Zustand& z, const Netzloesung& l) {
  std::vector<Bereich> k = beschriftungskaesten(z);
  const int r = z.ansicht.projektion ? 11 : 8;
  for (std::size_t i = 0; i <= l.netz.laenge(); ++i) try {
      const Punkt p = diagramm_punkt(z, l.punkt(i).real(), l.punkt(i).imag());
      k.push_back({p.x - r, p.y - r, p.x + r + 1, p.y + r + 1});
    } catch (const PixelBereichsfehler&) {
    }
  return k;
}

// The lengths on the path, drawn on white like the label of a growing step.
void laengen_beschriften(const Zustand& z, Canvas& c, int k, std::size_t bis, const std::vector<Bereich>& dazu = {}) {
  const std::vector<Wegtext> texte = laengentexte(z, c.font, k, bis, dazu);
  if (texte.empty()) return;
  const Font vorher = c.font;
  const Brush pinsel = c.brush;
  c.font = wegschrift(z, c.font);
  c.brush = {clWhite, BrushStyle::Solid};
  for (const Wegtext& t : texte) c.TextOut(t.kasten.links, t.kasten.oben, t.text);
  c.font = vorher;
  c.brush = pinsel;
}

// One network's steps in its colour; shunt steps dashed.
void farbweg_zeichnen(const Zustand& z, Canvas& c, int k) {
  const Farbe farbe = netzfarbe(k);
  const Netzloesung& l = z.netze[k];
  const int breite = wegbreite(z);
  const auto quer = [&](const Querbogen& q) {
    // Two networks' shunt steps that run on one circle from the same end
    // (z ein, or z aus) overlap. Where the later network's step covers part
    // of this one's, that part is left to it: with dashes on dashes the
    // earlier colour would show in the gaps, so each output would look
    // different; now every output shows the later network on top.
    const Extended phi_mid = winkel(q.p1.r, q.p1.x);
    Extended phi_von = winkel(q.p2.r, q.p2.x);
    Zpunkt von = q.p2;
    const Extended phi_ende = phi_von;
    const auto zwischen = [](Extended p, Extended a, Extended b) { return (a < p && p < b) || (b < p && p < a); };
    for (int j = k + 1; j <= z.netze.plaetze(); ++j) {
      if (!z.netze.gilt(j)) continue;
      const std::optional<Querbogen> andere = querbogen(z.netze[j]);
      if (!andere || andere->p2.r != q.p2.r || andere->p2.x != q.p2.x) continue;
      const Extended phi_j = winkel(andere->p1.r, andere->p1.x);
      if (phi_j == phi_mid || zwischen(phi_mid, phi_ende, phi_j)) return;
      if (zwischen(phi_j, phi_ende, phi_mid) && zwischen(phi_j, phi_von, phi_mid)) {
        phi_von = phi_j;
        von = andere->p1;
      }
    }
    c.pen = {farbe, breite, PenStyle::Dash};
    weg_bogen_zeichnen(z, c, leitwert_g(q.p2), phi_von, phi_mid, q.p1.r, q.p1.x, von.r, von.x);
    c.pen.style = PenStyle::Solid;
  };
  // Series steps first, then the others, so a shunt arc lies over the
  // series step it meets.
  for (std::size_t n = 1; n <= l.netz.laenge(); ++n) {
    const Schritt s{l, n};
    if (s.element().lage == Lage::Laengs && konzentriert(s.element()))
      teilschritt_zeichnen(z, c, s, 1, farbe, breite, breite + 1, true);
  }
  for (std::size_t n = 1; n <= l.netz.laenge(); ++n) {
    const Schritt s{l, n};
    if (wie_konzentriert(s.element())) continue;
    c.pen.style = s.element().lage == Lage::Quer ? PenStyle::Dash : PenStyle::Solid;
    teilschritt_zeichnen(z, c, s, 1, farbe, breite, breite + 1, true);
    c.pen.style = PenStyle::Solid;
  }
  if (const std::optional<Querbogen> q = querbogen(l)) quer(*q);
}

}  // namespace

std::vector<Wegtext> laengentexte(const Zustand& z, const Font& schrift, int k, std::size_t bis,
                                  const std::vector<Bereich>& dazu) {
  std::vector<Wegtext> texte;
  if (!z.netze.gilt(k)) return texte;
  const Netzloesung& l = z.netze[k];
  const Font f = wegschrift(z, schrift);
  std::vector<Linie> linien;
  std::vector<Bereich> belegt;
  for (std::size_t n = 1; n <= std::min(bis, l.netz.laenge()); ++n) {
    const Schritt s{l, n};
    if (konzentriert(s.element())) continue;
    if (linien.empty()) {
      linien = weg_linien(z, k);
      belegt = belegte_kaesten(z, l);
      belegt.insert(belegt.end(), dazu.begin(), dazu.end());
    }
    const std::string text = laenge_lambda(s.element().wert);
    std::optional<Bereich> frei, ungekreuzt, drin;
    for (const Bereich& q : laengenplaetze(z, s, textbreite(f, text), std::abs(f.height))) {
      if (!lesbar(z, q)) continue;
      if (!drin) drin = q;
      if (std::any_of(linien.begin(), linien.end(), [&](const Linie& li) { return kreuzt(li, q); })) continue;
      if (!ungekreuzt) ungekreuzt = q;
      if (std::none_of(belegt.begin(), belegt.end(), [&](const Bereich& o) { return ueberlappt(q, o); })) {
        frei = q;
        break;
      }
    }
    const std::optional<Bereich> platz = frei ? frei : ungekreuzt ? ungekreuzt : drin;
    if (!platz) continue;
    belegt.push_back(*platz);
    texte.push_back({*platz, text});
  }
  return texte;
}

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

void alle_wege_zeichnen(const Zustand& z, Canvas& c, const std::vector<std::string>& legende) {
  const int plaetze = z.netze.plaetze();
  std::vector<std::string> text(static_cast<std::size_t>(plaetze));
  for (int k = 1; k <= plaetze; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    text[i] = smith(z) ? "NW " + std::to_string(k) : i < legende.size() ? legende[i] : std::string();
  }
  int n = 0, zeichen = 0;
  for (int k = 1; k <= plaetze; ++k)
    if (z.netze.gilt(k)) {
      ++n;
      zeichen = std::max(zeichen, zeichenzahl(text[static_cast<std::size_t>(k - 1)]));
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
  for (int k = 1; k <= plaetze; ++k) {
    if (!z.netze.gilt(k)) continue;
    // A sample of the two kinds of step: solid, then dashed.
    c.pen = {netzfarbe(k), 3, PenStyle::Solid};
    c.MoveTo(b.links + 8, y + 7);
    c.LineTo(b.links + 22, y + 7);
    c.pen = {netzfarbe(k), 2, PenStyle::Dash};
    c.MoveTo(b.links + 26, y + 7);
    c.LineTo(b.links + 42, y + 7);
    c.pen.style = PenStyle::Solid;
    c.brush.style = BrushStyle::Clear;
    c.TextOut(b.links + 50, y, text[static_cast<std::size_t>(k - 1)]);
    y += 16;
  }
  for (int k = 1; k <= plaetze; ++k) {
    if (!z.netze.gilt(k)) continue;
    const Netzloesung& l = z.netze[k];
    for (std::size_t n = 1; n <= l.netz.laenge(); ++n)
      wellenmarken_zeichnen(z, c, Schritt{l, n}, 1, netzfarbe(k), k - 1);
  }
  for (int k = 1; k <= plaetze; ++k)
    if (z.netze.gilt(k)) farbweg_zeichnen(z, c, k);
  // The points between the elements over every path.
  for (int k = 1; k <= plaetze; ++k) {
    if (!z.netze.gilt(k)) continue;
    const Netzloesung& l = z.netze[k];
    for (std::size_t i = 1; i < l.netz.laenge(); ++i) {
      const Punkt p = diagramm_punkt(z, l.punkt(i).real(), l.punkt(i).imag());
      c.pen = {clBlack, 1, PenStyle::Solid};
      c.brush = {netzfarbe(k), BrushStyle::Solid};
      const int r = z.ansicht.projektion ? 7 : 4;
      c.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
    }
  }
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush.style = BrushStyle::Clear;
}

void schritte_zeichnen(const Zustand& z, Canvas& c, int k, int stufe, double anteil) {
  if (stufe <= 0) return;
  const Netzloesung& l = z.netze[k];
  const auto laenge = static_cast<int>(l.netz.laenge());
  if (laenge == 0) return;
  stufe = std::min(stufe, laenge);
  const Extended t = std::clamp<Extended>(anteil, 0, 1);
  if (stufe >= laenge && t >= 1) {
    weg_zeichnen(z, c, k);
    return;
  }
  const int breite = wegbreite(z);
  const Schritt schritt{l, static_cast<std::size_t>(stufe)};
  const auto ganz = static_cast<std::size_t>(t >= 1 ? stufe : stufe - 1);
  for (int n = 1; n <= stufe; ++n)
    wellenmarken_zeichnen(z, c, Schritt{l, static_cast<std::size_t>(n)}, n < stufe ? 1 : t, clLime, 0);
  zwischenpunkte_markieren(z, c, l, ganz);
  for (int n = 1; n < stufe; ++n) {
    const Schritt s{l, static_cast<std::size_t>(n)};
    teilschritt_zeichnen(z, c, s, 1, schrittfarbe(s.element()), breite, breite);
  }
  teilschritt_zeichnen(z, c, schritt, t, schrittfarbe(schritt.element()), breite, breite);
  if (t >= 1) {
    laengen_beschriften(z, c, k, ganz);
    return;
  }
  const Teilschritt s = teilschritt(schritt, t);
  // Where the growing step is, and its value so far.
  // Projection draws the dot as large as the middle points and the label
  // in larger bold text, further off the larger dot.
  const bool gross = z.ansicht.projektion;
  const Punkt p = diagramm_punkt(z, s.bis.r, s.bis.x);
  const int r = gross ? 7 : 4;
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush = {clBlack, BrushStyle::Solid};
  c.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
  const std::string text = !stich(schritt.element()) && konzentriert(schritt.element())
                               ? texte::schrittwert(s.laengs, stufe, format_f(s.wert, 3))
                               : texte::schrittlaenge(schritt.element().lage == Lage::Laengs, format_f(s.wert, 4));
  const Font schrift = wegschrift(z, c.font);
  // Above right of the dot; to its left or below it where that would run
  // past the chart's edge, and at the edge where the dot lies outside.
  const Bereich b = diagramm_bereich(z);
  const int abstand = gross ? 13 : 10;
  const int hoehe = std::abs(schrift.height), breite_text = textbreite(schrift, text);
  int x = p.x + abstand, y = p.y - (gross ? 32 : 22);
  if (x + breite_text > b.rechts) x = p.x - abstand - breite_text;
  if (y < b.oben) y = p.y + abstand;
  x = std::clamp(x, b.links, std::max(b.links, b.rechts - breite_text));
  y = std::clamp(y, b.oben, std::max(b.oben, b.unten - hoehe));
  // The whole steps' lengths keep off the growing step's dot and label.
  laengen_beschriften(z, c, k, ganz,
                      {{p.x - r - 1, p.y - r - 1, p.x + r + 2, p.y + r + 2}, {x, y, x + breite_text, y + hoehe}});
  c.brush = {clWhite, BrushStyle::Solid};
  c.font.color = clBlack;
  const Font vorher = c.font;
  c.font = schrift;
  c.TextOut(x, y, text);
  c.font = vorher;
  c.brush.style = BrushStyle::Clear;
}

std::vector<Linie> weg_linien(const Zustand& z, int k) {
  std::vector<Linie> linien;
  constexpr int kTeile = 48;
  const Netzloesung& l = z.netze[k];
  for (std::size_t n = 1; n <= l.netz.laenge(); ++n) {
    std::optional<Punkt> vorher;
    for (int i = 0; i <= kTeile; ++i) {
      const Zpunkt q = teilschritt(Schritt{l, n}, static_cast<Extended>(i) / kTeile).bis;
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
  const Netzloesung& l = z.netze[k];
  zwischenpunkte_markieren(z, c, l, l.netz.laenge());
  const int breite = wegbreite(z);
  for (std::size_t n = 1; n <= l.netz.laenge(); ++n) wellenmarken_zeichnen(z, c, Schritt{l, n}, 1, clLime, 0);
  // Series steps first, then the others (as the lecture draws them).
  for (const bool laengs : {true, false})
    for (std::size_t n = 1; n <= l.netz.laenge(); ++n) {
      const Schritt s{l, n};
      if ((s.element().lage == Lage::Laengs && konzentriert(s.element())) != laengs) continue;
      teilschritt_zeichnen(z, c, s, 1, schrittfarbe(s.element()), breite, breite, true);
    }
  laengen_beschriften(z, c, k, l.netz.laenge());
}

}  // namespace zirkulon
