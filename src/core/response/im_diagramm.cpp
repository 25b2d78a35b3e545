#include "core/response/im_diagramm.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/chart/diagramm.h"
#include "core/chart/hilfslinien.h"
#include "core/chart/wege.h"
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
  // The lines the two labels keep off: this one and the paths on the chart.
  std::vector<Linie> linien;
  const bool alle = z.ansicht.alle_netze && z.nw_computed;
  for (int n = 1; n <= 4; ++n)
    if (z.nw_valid[n] && (n == k || alle)) {
      const std::vector<Linie> weg = weg_linien(z, n);
      linien.insert(linien.end(), weg.begin(), weg.end());
    }
  std::optional<Punkt> vorher;
  for (int i = 0; i < kPunkte; ++i) {
    const Extended nu = std::pow(2.0L, 2.0L * i / (kPunkte - 1) - 1);
    const std::optional<Punkt> p = abgebildet(z, eingang_bei(z, r, elementmodell, nu));
    // A point beyond the pixel range breaks the line; the clip does the rest.
    if (p && vorher) {
      c.LineTo(p->x, p->y);
      linien.push_back(strecke(*vorher, *p));
    } else if (p) {
      c.MoveTo(p->x, p->y);
    }
    vorher = p;
  }
  // A label on the first side of its point, nearest first, that no line
  // crosses; where every side is crossed, close above right.
  const auto beschriften = [&](Punkt p, const char* text, int abstand) {
    for (const int weiter : {0, 6, 12})
      for (int ecke = 0; ecke < 4; ++ecke) {
        const Bereich k = textkasten(p, text, ecke, abstand + weiter);
        if (std::none_of(linien.begin(), linien.end(), [&](const Linie& l) { return kreuzt(l, k); })) {
          c.TextOut(k.links, k.oben, text);
          return;
        }
      }
    const Bereich k = textkasten(p, text, 0, abstand);
    c.TextOut(k.links, k.oben, text);
  };
  c.font.color = farbe;
  if (const auto f0 = abgebildet(z, eingang_bei(z, r, elementmodell, 1))) {
    c.Ellipse(f0->x - 5, f0->y - 5, f0->x + 6, f0->y + 6);
    beschriften(*f0, texte::kBahnF0, 6);
  }
  if (const auto ende = abgebildet(z, eingang_bei(z, r, elementmodell, 2))) {
    c.Ellipse(ende->x - 2, ende->y - 2, ende->x + 3, ende->y + 3);
    beschriften(*ende, texte::kBahnEnde, 3);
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
