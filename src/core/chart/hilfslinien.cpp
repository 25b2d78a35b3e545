#include "core/chart/hilfslinien.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "core/chart/ablesen.h"
#include "core/chart/diagramm.h"
#include "core/chart/texte.h"
#include "core/networks/solver.h"
#include "core/platform/number_text.h"

namespace zirkulon {

namespace {

// The pixel box of the circle with centre (r, x) and radius rho; false when
// it cannot be mapped.
bool kreis(const Zustand& z, Canvas& c, Extended r, Extended x, Extended rho) {
  try {
    const Punkt a = diagramm_punkt(z, r - rho, x + rho), b = diagramm_punkt(z, r + rho, x - rho);
    c.Ellipse(a.x, a.y, b.x, b.y);
    return true;
  } catch (const PixelBereichsfehler&) {
    return false;
  }
}

// Size of a label's text in the chart's face (fixed pitch, at most 8
// pixels a character) and its box at point p.
Bereich textkasten(Punkt p, const std::string& text) {
  int zeichen = 0;
  for (const char ch : text) zeichen += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return {p.x + 2, p.y - 14, p.x + 2 + 8 * zeichen, p.y + 2};
}

bool ueberlappt(const Bereich& a, const Bereich& b) {
  return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

// A label at the first of the candidate points (along its line or circle)
// where it lies inside the chart and covers no other label; where none is
// free, at the first inside the chart; nothing where none is inside.
void beschriftung(const Zustand& z, Canvas& c, std::span<const std::pair<Extended, Extended>> punkte,
                  const std::string& text, std::vector<Bereich>& belegt) {
  const Bereich b = diagramm_bereich(z);
  std::optional<Bereich> erster;
  for (const auto& [r, x] : punkte) {
    Punkt p{};
    try {
      p = diagramm_punkt(z, r, x);
    } catch (const PixelBereichsfehler&) {
      continue;
    }
    const Bereich k = textkasten(p, text);
    if (k.links < b.links || k.rechts > b.rechts || k.oben < b.oben || k.unten > b.unten) continue;
    if (!erster) erster = k;
    if (std::none_of(belegt.begin(), belegt.end(), [&](const Bereich& o) { return ueberlappt(k, o); })) {
      erster = k;
      break;
    }
  }
  if (!erster) return;
  belegt.push_back(*erster);
  c.TextOut(erster->links, erster->oben, text);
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

void bereiche_zeichnen(const Zustand& z, Canvas& c) {
  const Bereich b = diagramm_bereich(z);
  c.SetClipRect(b.links, b.oben, b.rechts, b.unten);
  c.pen = {clWhite, 1, PenStyle::Clear};
  // Runs of equal colour along each row, from the solver's own case test.
  for (int y = b.oben; y < b.unten; ++y) {
    const Extended xa = pixel_zu_x(z, y);
    int start = b.links;
    Farbe farbe = clWhite;
    for (int x = b.links; x <= b.rechts; ++x) {
      Farbe f = clWhite;
      if (x < b.rechts) {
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
  // Legend line below the chart.
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush.style = BrushStyle::Clear;
  c.font.color = clBlack;
  c.TextOut(b.links, b.unten + 4, texte::kBereichLegende);
  const int kastenlinks[] = {b.links + 70, b.links + 235, b.links + 400};
  const Farbe farben[] = {bereichsfarbe(true, false, z.ansicht.projektion),
                          bereichsfarbe(false, true, z.ansicht.projektion),
                          bereichsfarbe(true, true, z.ansicht.projektion)};
  const char* namen[] = {texte::kBereichStruktur1, texte::kBereichStruktur2, texte::kBereichBeide};
  for (int i = 0; i < 3; ++i) {
    c.brush = {farben[i], BrushStyle::Solid};
    c.Rectangle(kastenlinks[i], b.unten + 6, kastenlinks[i] + 14, b.unten + 18);
    c.brush.style = BrushStyle::Clear;
    c.TextOut(kastenlinks[i] + 18, b.unten + 4, namen[i]);
  }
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
  if (a.guete) {
    c.pen = {p ? kFarbeGueteProjektion : kFarbeGuete, breite, PenStyle::Solid};
    c.font.color = c.pen.color;
    for (const Extended q : {0.5L, 1.0L, 2.0L, 5.0L}) {
      const Extended r_ende = std::min(r_max, x_max / q);
      for (const int seite : {1, -1}) {
        const Punkt o = diagramm_punkt(z, 0, 0), e = diagramm_punkt(z, r_ende, seite * q * r_ende);
        c.MoveTo(o.x, o.y);
        c.LineTo(e.x, e.y);
      }
      std::vector<std::pair<Extended, Extended>> punkte;
      for (const int seite : {1, -1})
        for (const Extended t : {0.8L, 0.7L, 0.9L, 0.6L, 0.5L, 0.4L, 0.3L, 0.95L})
          punkte.emplace_back(r_ende * t, seite * q * r_ende * t);
      beschriftung(z, c, punkte, "Q=" + format_f(q, 1), belegt);
    }
  }
  if (a.stehwelle) {
    c.pen = {p ? kFarbeStehwelleProjektion : kFarbeStehwelle, breite, PenStyle::Solid};
    c.font.color = c.pen.color;
    for (const Extended s : {1.5L, 2.0L, 3.0L}) {
      const Extended mitte = (s * s + 1) / (2 * s), rho = (s * s - 1) / (2 * s);
      kreis(z, c, mitte, 0, rho);
      beschriftung(z, c, auf_kreis(mitte, 0, rho), "s=" + format_f(s, 1), belegt);
    }
  }
  if (a.anpassung && z.r_ein > 0) {
    c.pen = {p ? kFarbeAnpassungProjektion : kFarbeAnpassung, breite, PenStyle::Solid};
    c.font.color = c.pen.color;
    for (const auto& [rho, text] : {std::pair{0.1L, "20 dB"}, std::pair{0.316L, "10 dB"}}) {
      const Extended n = 1 - rho * rho;
      const Extended mitte = z.r_ein * (1 + rho * rho) / n, radius = 2 * rho * z.r_ein / n;
      kreis(z, c, mitte, z.x_ein, radius);
      beschriftung(z, c, auf_kreis(mitte, z.x_ein, radius), text, belegt);
    }
  }
  c.font = schrift;
  c.brush.style = BrushStyle::Clear;
}

}  // namespace zirkulon
