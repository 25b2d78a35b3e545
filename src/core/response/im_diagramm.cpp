#include "core/response/im_diagramm.h"

#include <cmath>
#include <optional>

#include "core/chart/diagramm.h"
#include "core/response/frequenzgang.h"
#include "core/response/texte.h"

namespace zirkulon {

namespace {

std::optional<Punkt> abgebildet(const Zustand& z, Komplex p) {
  try {
    return diagramm_punkt(z, p.real(), p.imag());
  } catch (const PixelBereichsfehler&) {
    return std::nullopt;
  }
}

void frequenzbahn(const Zustand& z, Canvas& c, int k, const Realisierung& r, bool elementmodell) {
  const Farbe farbe = kNetzfarbe[k];
  c.pen = {farbe, z.ansicht.projektion ? 3 : 1, PenStyle::Solid};
  constexpr int kPunkte = 241;
  bool verbunden = false;
  for (int i = 0; i < kPunkte; ++i) {
    const Extended nu = std::pow(2.0L, 2.0L * i / (kPunkte - 1) - 1);
    const std::optional<Punkt> p = abgebildet(z, eingang_bei(z, r, elementmodell, nu));
    // A point beyond the pixel range breaks the line; the clip does the rest.
    if (!p) {
      verbunden = false;
      continue;
    }
    if (verbunden)
      c.LineTo(p->x, p->y);
    else
      c.MoveTo(p->x, p->y);
    verbunden = true;
  }
  c.font.color = farbe;
  if (const auto f0 = abgebildet(z, eingang_bei(z, r, elementmodell, 1))) {
    c.Ellipse(f0->x - 5, f0->y - 5, f0->x + 6, f0->y + 6);
    c.TextOut(f0->x + 7, f0->y + 3, texte::kBahnF0);
  }
  if (const auto ende = abgebildet(z, eingang_bei(z, r, elementmodell, 2))) {
    c.Ellipse(ende->x - 2, ende->y - 2, ende->x + 3, ende->y + 3);
    c.TextOut(ende->x + 5, ende->y - 14, texte::kBahnEnde);
  }
}

}  // namespace

void frequenzebenen_zeichnen(const Zustand& z, Canvas& c, int k, bool elementmodell) {
  if (k < 1 || k > 4 || !z.nw_valid[k]) return;
  if (!z.ansicht.frequenzbahn && z.ansicht.normreihe == 0) return;
  const Realisierung r = realisieren(z, k);
  const Bereich b = diagramm_bereich(z);
  c.SetClipRect(b.links, b.oben, b.rechts, b.unten);
  c.brush.style = BrushStyle::Clear;
  if (z.ansicht.frequenzbahn) frequenzbahn(z, c, k, r, elementmodell);
  if (z.ansicht.normreihe != 0)
    if (const auto p = abgebildet(z, normwert_landung(z, r, z.ansicht.normreihe))) {
      c.pen = {kNetzfarbe[k], wegbreite(z), PenStyle::Solid};
      c.Rectangle(p->x - 7, p->y - 7, p->x + 8, p->y + 8);
    }
  c.RemoveClip();
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.font.color = clBlack;
}

void normwerte_karte_zeichnen(const Zustand& z, Canvas& c, int k, int dx, int dy) {
  const int reihe = z.ansicht.normreihe;
  if (reihe == 0 || k < 1 || k > 4) return;
  const Realisierung r = realisieren(z, k);
  const auto normteil = [&](Bauteil b) {
    b.wert = normwert(b.wert, reihe);
    return texte::normwert_karte(bauteil_text(b));
  };
  c.brush.style = BrushStyle::Clear;
  c.font.color = clBlack;
  // Under or beside each value, where the circuit leaves room.
  const bool s1 = r.struktur == 1;
  if (r.laengs != Bauart::Keine) {
    const int x = s1 ? 90 : 160, y = s1 ? 114 : 109;
    c.TextOut(dx + x, dy + y, normteil(laengs_bauteil(z, r)));
  }
  if (r.quer != Bauart::Keine) {
    const int x = s1 ? 215 : 145;
    c.TextOut(dx + x, dy + 143, normteil(quer_bauteil(z, r)));
  }
  c.TextOut(dx + 225, dy + 61, texte::normwert_rueckfluss(reihe, db_text(normwert_rueckfluss(z, r, reihe))));
}

std::string normwert_zusatz(const Zustand& z, Extended x) {
  if (z.ansicht.normreihe == 0) return {};
  Bauteil b = bauteil(z, x);
  if (b.art == Bauart::Keine) return {};
  b.wert = normwert(b.wert, z.ansicht.normreihe);
  return texte::normwert_zusatz(z.ansicht.normreihe, bauteil_text(b));
}

}  // namespace zirkulon
