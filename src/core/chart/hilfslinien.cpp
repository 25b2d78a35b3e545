#include "core/chart/hilfslinien.h"

#include <algorithm>
#include <cmath>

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

void beschriftung(const Zustand& z, Canvas& c, Extended r, Extended x, const std::string& text) {
  try {
    const Punkt p = diagramm_punkt(z, r, x);
    c.TextOut(p.x + 2, p.y - 14, text);
  } catch (const PixelBereichsfehler&) {
  }
}

Farbe bereichsfarbe(bool s1, bool s2) {
  if (s1 && s2) return kFarbeBereich12;
  if (s1) return kFarbeBereich1;
  if (s2) return kFarbeBereich2;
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
        f = bereichsfarbe(fall.struktur1(), fall.struktur2());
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
  const int kastenlinks[] = {b.links + 70, b.links + 210, b.links + 350};
  const Farbe farben[] = {kFarbeBereich1, kFarbeBereich2, kFarbeBereich12};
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
  if (a.guete) {
    c.pen = {kFarbeGuete, 1, PenStyle::Solid};
    c.font.color = kFarbeGuete;
    for (const Extended q : {0.5L, 1.0L, 2.0L, 5.0L}) {
      const Extended r_ende = std::min(r_max, x_max / q);
      for (const int seite : {1, -1}) {
        const Punkt o = diagramm_punkt(z, 0, 0), e = diagramm_punkt(z, r_ende, seite * q * r_ende);
        c.MoveTo(o.x, o.y);
        c.LineTo(e.x, e.y);
      }
      beschriftung(z, c, r_ende * 0.8L, q * r_ende * 0.8L, "Q=" + format_f(q, 1));
    }
  }
  if (a.stehwelle) {
    c.pen = {kFarbeStehwelle, 1, PenStyle::Solid};
    c.font.color = kFarbeStehwelle;
    for (const Extended s : {1.5L, 2.0L, 3.0L}) {
      const Extended mitte = (s * s + 1) / (2 * s), rho = (s * s - 1) / (2 * s);
      kreis(z, c, mitte, 0, rho);
      beschriftung(z, c, mitte, rho, "s=" + format_f(s, 1));
    }
  }
  if (a.anpassung && z.r_ein > 0) {
    c.pen = {kFarbeAnpassung, 1, PenStyle::Solid};
    c.font.color = kFarbeAnpassung;
    for (const auto& [rho, text] : {std::pair{0.1L, "20 dB"}, std::pair{0.316L, "10 dB"}}) {
      const Extended n = 1 - rho * rho;
      const Extended mitte = z.r_ein * (1 + rho * rho) / n, radius = 2 * rho * z.r_ein / n;
      kreis(z, c, mitte, z.x_ein, radius);
      beschriftung(z, c, mitte, z.x_ein + radius, text);
    }
  }
  c.font = schrift;
  c.brush.style = BrushStyle::Clear;
}

}  // namespace zirkulon
