#include "core/chart/hilfslinien.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "core/chart/ablesen.h"
#include "core/chart/diagramm.h"
#include "core/chart/smith.h"
#include "core/chart/texte.h"
#include "core/chart/wege.h"
#include "core/networks/solver.h"
#include "core/platform/number_text.h"

namespace zirkulon {

namespace {

// Draws the circle with centre (r, x) and radius rho and gives it in
// pixels; nothing when it cannot be mapped.
std::optional<Linie> kreis(const Zustand& z, Canvas& c, Extended r, Extended x, Extended rho) {
  if (smith(z)) {
    const std::optional<Gkreis> k = z_kreis(r, x, rho);
    if (!k) return std::nullopt;
    return gamma_kreis_zeichnen(z, c, *k);
  }
  try {
    const Punkt a = diagramm_punkt(z, r - rho, x + rho), b = diagramm_punkt(z, r + rho, x - rho);
    c.Ellipse(a.x, a.y, b.x, b.y);
    return Linie{true, (a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (b.x - a.x) / 2.0, 0};
  } catch (const PixelBereichsfehler&) {
    return std::nullopt;
  }
}

bool ueberlappt(const Bereich& a, const Bereich& b) {
  return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

// A label waiting for its place: its text, colour and the points along its
// line or circle where it may sit.
struct Etikett {
  std::string text;
  Farbe farbe;
  std::vector<std::pair<Extended, Extended>> punkte;
};

// A label at the first of the candidate points, on the first side of it,
// where it lies inside the chart, covers no other label and no line crosses
// it; where none is free, at the first inside the chart; nothing where none
// is inside.
void beschriften(const Zustand& z, Canvas& c, const Etikett& l, std::vector<Bereich>& belegt,
                 const std::vector<Linie>& linien) {
  const Bereich b = diagramm_bereich(z);
  std::optional<Bereich> erster;
  bool frei = false;
  for (const auto& [r, x] : l.punkte) {
    Punkt p{};
    try {
      p = diagramm_punkt(z, r, x);
    } catch (const PixelBereichsfehler&) {
      continue;
    }
    for (int ecke = 0; ecke < 4 && !frei; ++ecke) {
      const Bereich k = textkasten(p, l.text, ecke);
      if (k.links < b.links || k.rechts > b.rechts || k.oben < b.oben || k.unten > b.unten) continue;
      if (!erster) erster = k;
      frei = std::none_of(belegt.begin(), belegt.end(), [&](const Bereich& o) { return ueberlappt(k, o); }) &&
             std::none_of(linien.begin(), linien.end(), [&](const Linie& li) { return kreuzt(li, k); });
      if (frei) erster = k;
    }
    if (frei) break;
  }
  if (!erster) return;
  belegt.push_back(*erster);
  c.font.color = l.farbe;
  c.TextOut(erster->links, erster->oben, l.text);
}

// Points on a circle at the angles (degrees), the top first.
std::vector<std::pair<Extended, Extended>> auf_kreis(Extended r, Extended x, Extended rho) {
  std::vector<std::pair<Extended, Extended>> p;
  for (const int grad : {90, 60, 120, 30, 150, 0, 180, 75, 105, 45, 135, 270, 240, 300, 210, 330}) {
    const Extended w = grad * std::numbers::pi_v<Extended> / 180;
    p.emplace_back(r + rho * std::cos(w), x + rho * std::sin(w));
  }
  return p;
}

Farbe bereichsfarbe(bool s1, bool s2, bool projektion) {
  if (s1 && s2) return projektion ? kFarbeBereich12Projektion : kFarbeBereich12;
  if (s1) return projektion ? kFarbeBereich1Projektion : kFarbeBereich1;
  if (s2) return projektion ? kFarbeBereich2Projektion : kFarbeBereich2;
  return clWhite;
}

}  // namespace

namespace {

void bereichslegende_smith(const Zustand& z, Canvas& c) {
  constexpr int kLinks = 499, kOben = 4;
  c.TextOut(kLinks, kOben, texte::kBereichLegende);
  const char* namen[] = {texte::kBereichStruktur1, texte::kBereichStruktur2, texte::kBereichBeide};
  for (int i = 0; i < 3; ++i) {
    const int y = kOben + 16 * (i + 1);
    c.brush = {bereichsfarbe(i != 1, i != 0, z.ansicht.projektion), BrushStyle::Solid};
    c.Rectangle(kLinks, y + 2, kLinks + 14, y + 14);
    c.brush.style = BrushStyle::Clear;
    c.TextOut(kLinks + 18, y, namen[i]);
  }
}

}  // namespace

void bereiche_zeichnen(const Zustand& z, Canvas& c) {
  const Bereich b = diagramm_bereich(z);
  const bool s = smith(z);
  c.SetClipRect(b.links, b.oben, b.rechts, b.unten);
  c.pen = {clWhite, 1, PenStyle::Clear};
  // Runs of equal colour along each row, from the solver's own case test;
  // in the Smith chart within its rim.
  for (int y = b.oben; y < b.unten; ++y) {
    const Extended xa = s ? 0 : pixel_zu_x(z, y);
    int start = b.links;
    Farbe farbe = clWhite;
    for (int x = b.links; x <= b.rechts; ++x) {
      Farbe f = clWhite;
      if (x < b.rechts && s) {
        if (im_smith_rand(z, x, y)) {
          const auto [r, xs] = gamma_zu_z(pixel_zu_gamma(z, x, y));
          const Fall fall = fall_bestimmen(r, xs, z.r_ein, z.x_ein);
          f = bereichsfarbe(fall.struktur1(), fall.struktur2(), z.ansicht.projektion);
        }
      } else if (x < b.rechts) {
        const Fall fall = fall_bestimmen(pixel_zu_r(z, x), xa, z.r_ein, z.x_ein);
        f = bereichsfarbe(fall.struktur1(), fall.struktur2(), z.ansicht.projektion);
      }
      if (f != farbe || x == b.rechts) {
        if (farbe != clWhite) {
          c.brush = {farbe, BrushStyle::Solid};
          c.Rectangle(start, y, x + 1, y + 2);  // pen clear: the box is one row high
        }
        start = x;
        farbe = f;
      }
    }
  }
  c.RemoveClip();
  // Legend line below the chart; in the Smith chart a column in its top
  // right corner, clear of the labels at the rim.
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush.style = BrushStyle::Clear;
  c.font.color = clBlack;
  if (s) {
    bereichslegende_smith(z, c);
    return;
  }
  const int links = b.links, unten = b.unten;
  c.TextOut(links, unten + 4, texte::kBereichLegende);
  const int kastenlinks[] = {links + 70, links + 235, links + 400};
  const Farbe farben[] = {bereichsfarbe(true, false, z.ansicht.projektion),
                          bereichsfarbe(false, true, z.ansicht.projektion),
                          bereichsfarbe(true, true, z.ansicht.projektion)};
  const char* namen[] = {texte::kBereichStruktur1, texte::kBereichStruktur2, texte::kBereichBeide};
  for (int i = 0; i < 3; ++i) {
    c.brush = {farben[i], BrushStyle::Solid};
    c.Rectangle(kastenlinks[i], unten + 6, kastenlinks[i] + 14, unten + 18);
    c.brush.style = BrushStyle::Clear;
    c.TextOut(kastenlinks[i] + 18, unten + 4, namen[i]);
  }
}

bool kreuzt(const Linie& l, const Bereich& k) {
  // The box grown by a pixel, so a line along its edge counts too.
  const double links = k.links - 1, rechts = k.rechts + 1, oben = k.oben - 1, unten = k.unten + 1;
  if (l.kreis) {
    const double nx = std::clamp(l.x1, links, rechts) - l.x1, ny = std::clamp(l.y1, oben, unten) - l.y1;
    const double fx = std::max(std::abs(links - l.x1), std::abs(rechts - l.x1));
    const double fy = std::max(std::abs(oben - l.y1), std::abs(unten - l.y1));
    return std::hypot(nx, ny) <= l.x2 && std::hypot(fx, fy) >= l.x2;
  }
  // Liang-Barsky: does any part of the segment lie in the box?
  double t0 = 0, t1 = 1;
  const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {l.x1 - links, rechts - l.x1, l.y1 - oben, unten - l.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

Bereich textkasten(Punkt p, const std::string& text, int ecke, int abstand) {
  int zeichen = 0;
  for (const char ch : text) zeichen += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  const int breite = 8 * zeichen;
  const int links = ecke < 2 ? p.x + abstand : p.x - abstand - breite;
  const int oben = ecke % 2 == 0 ? p.y - abstand - 16 : p.y + abstand;
  return {links, oben, links + breite, oben + 16};
}

void hilfslinien_zeichnen(const Zustand& z, Canvas& c) {
  const Ansicht& a = z.ansicht;
  if (!(a.guete || a.stehwelle || a.anpassung)) return;
  const Font schrift = c.font;
  c.brush.style = BrushStyle::Clear;
  const Bereich b = diagramm_bereich(z);
  const Extended r_max = pixel_zu_r(z, b.rechts - 1), x_max = pixel_zu_x(z, b.oben);
  std::vector<Bereich> belegt = beschriftungskaesten(z);
  const bool p = a.projektion;
  const int breite = p ? 2 : 1;
  // The markers of z aus and z ein stay readable.
  for (const auto& [r, x] : {std::pair{z.r_aus, z.x_aus}, std::pair{z.r_ein, z.x_ein}}) try {
      const Punkt p = diagramm_punkt(z, r, x);
      belegt.push_back({p.x - 7, p.y - 7, p.x + 8, p.y + 8});
    } catch (const PixelBereichsfehler&) {
    }
  // And the legend of all networks, at its widest.
  if (a.alle_netze && z.netze_berechnet) {
    const int n = z.netze.anzahl();
    if (n > 0) {
      const Kasten k = netzlegende_kasten(z, n, 1000);
      belegt.push_back({k.links, k.oben, k.rechts, k.unten});
    }
  }
  // Every line first, then the labels where no line crosses them.
  std::vector<Linie> linien;
  std::vector<Etikett> beschriftungen;
  const auto kreis_zeichnen = [&](const std::optional<Linie>& k) {
    if (k) linien.push_back(*k);
  };
  if (a.guete && smith(z)) {
    // Arcs from Gamma = -1 (z = 0) to Gamma = 1 (z infinite).
    c.pen = {p ? kFarbeGueteProjektion : kFarbeGuete, breite, PenStyle::Solid};
    for (const Extended q : {0.5L, 1.0L, 2.0L, 5.0L}) {
      for (const int seite : {1, -1}) {
        const Gamma ueber = gamma_von(1, seite * q);
        const std::optional<Gkreis> k = kreis_durch({-1, 0}, ueber, {1, 0});
        if (!k) continue;
        gamma_bogen_zeichnen(z, c, *k, {-1, 0}, ueber, {1, 0});
        const Punkt m = gamma_punkt(z, {k->u, k->v});
        linien.push_back({true, double(m.x), double(m.y), double(k->rho * z.chart_scale), 0});
      }
      Etikett l{"Q=" + format_f(q, 1), c.pen.color, {}};
      for (const int seite : {1, -1})
        for (const Extended t : {1.0L, 0.5L, 2.0L, 0.7L, 1.5L, 0.3L, 3.0L}) l.punkte.emplace_back(t, seite * q * t);
      beschriftungen.push_back(std::move(l));
    }
  } else if (a.guete) {
    c.pen = {p ? kFarbeGueteProjektion : kFarbeGuete, breite, PenStyle::Solid};
    for (const Extended q : {0.5L, 1.0L, 2.0L, 5.0L}) {
      const Extended r_ende = std::min(r_max, x_max / q);
      for (const int seite : {1, -1}) {
        const Punkt o = diagramm_punkt(z, 0, 0), e = diagramm_punkt(z, r_ende, seite * q * r_ende);
        c.MoveTo(o.x, o.y);
        c.LineTo(e.x, e.y);
        linien.push_back(strecke(o, e));
      }
      Etikett l{"Q=" + format_f(q, 1), c.pen.color, {}};
      for (const int seite : {1, -1})
        for (const Extended t : {0.8L, 0.7L, 0.9L, 0.6L, 0.5L, 0.4L, 0.3L, 0.95L})
          l.punkte.emplace_back(r_ende * t, seite * q * r_ende * t);
      beschriftungen.push_back(std::move(l));
    }
  }
  if (a.stehwelle) {
    c.pen = {p ? kFarbeStehwelleProjektion : kFarbeStehwelle, breite, PenStyle::Solid};
    for (const Extended s : {1.5L, 2.0L, 3.0L}) {
      const Extended mitte = (s * s + 1) / (2 * s), rho = (s * s - 1) / (2 * s);
      // About the Smith chart's centre: |Gamma| = (s - 1)/(s + 1).
      if (smith(z))
        kreis_zeichnen(gamma_kreis_zeichnen(z, c, {0, 0, (s - 1) / (s + 1)}));
      else
        kreis_zeichnen(kreis(z, c, mitte, 0, rho));
      beschriftungen.push_back({"s=" + format_f(s, 1), c.pen.color, auf_kreis(mitte, 0, rho)});
    }
  }
  if (a.anpassung && z.r_ein > 0) {
    c.pen = {p ? kFarbeAnpassungProjektion : kFarbeAnpassung, breite, PenStyle::Solid};
    for (const auto& [rho, text] : {std::pair{0.1L, "20 dB"}, std::pair{0.316L, "10 dB"}}) {
      const Extended n = 1 - rho * rho;
      const Extended mitte = z.r_ein * (1 + rho * rho) / n, radius = 2 * rho * z.r_ein / n;
      kreis_zeichnen(kreis(z, c, mitte, z.x_ein, radius));
      beschriftungen.push_back({text, c.pen.color, auf_kreis(mitte, z.x_ein, radius)});
    }
  }
  for (const Etikett& l : beschriftungen) beschriften(z, c, l, belegt, linien);
  c.font = schrift;
  c.brush.style = BrushStyle::Clear;
}

}  // namespace zirkulon
