#include "core/response/im_diagramm.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/chart/diagramm.h"
#include "core/chart/hilfslinien.h"
#include "core/chart/smith.h"
#include "core/chart/wege.h"
#include "core/parts/bauteil.h"
#include "core/response/frequenzgang.h"
#include "core/response/messband.h"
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
  const Farbe farbe = netzfarbe(k);
  c.pen = {farbe, z.ansicht.projektion ? 3 : 1, PenStyle::Solid};
  constexpr int kPunkte = 241;
  // The lines the two labels keep off: this one and the paths on the chart.
  std::vector<Linie> linien;
  const bool alle = z.ansicht.alle_netze && z.netze_berechnet;
  for (int n = 1; n <= z.netze.plaetze(); ++n)
    if (z.netze.gilt(n) && (n == k || alle)) {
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
  // The lengths beside the path of a line network.
  std::vector<Bereich> laengen;
  if (!alle)
    for (const Wegtext& t : laengentexte(z, c.font, k, Netzwerk::kHoechstens)) laengen.push_back(t.kasten);
  const auto frei = [&](const Bereich& k) {
    return std::none_of(laengen.begin(), laengen.end(), [&](const Bereich& l) {
      return k.links < l.rechts && l.links < k.rechts && k.oben < l.unten && l.oben < k.unten;
    });
  };
  // A label on the first side of its point, nearest first, that no line
  // crosses and that covers no length; where every side is taken, close
  // above right.
  const auto beschriften = [&](Punkt p, const char* text, int abstand) {
    for (const int weiter : {0, 6, 12})
      for (int ecke = 0; ecke < 4; ++ecke) {
        const Bereich k = textkasten(p, text, ecke, abstand + weiter);
        if (frei(k) && std::none_of(linien.begin(), linien.end(), [&](const Linie& l) { return kreuzt(l, k); })) {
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

bool ueberlappen(const Bereich& a, const Bereich& b) {
  return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

// A label beside its point, nearest first, inside the chart, off the boxes
// taken and crossed by no line; where there is no such place, the one
// crossed by the fewest lines, or none unless it must be there. Returns the
// label's box.
std::optional<Bereich> beschriften(Canvas& c, Punkt p, const std::string& text, int abstand,
                                   const std::vector<Linie>& linien, const std::vector<Bereich>& belegt,
                                   const Bereich& innen, bool muss) {
  std::optional<Bereich> bester;
  std::size_t wenigste = 0;
  for (const int weiter : {0, 6, 12})
    for (int ecke = 0; ecke < 4; ++ecke) {
      const Bereich k = textkasten(p, text, ecke, abstand + weiter);
      if (k.links < innen.links || k.rechts > innen.rechts || k.oben < innen.oben || k.unten > innen.unten ||
          std::any_of(belegt.begin(), belegt.end(), [&](const Bereich& b) { return ueberlappen(b, k); }))
        continue;
      const auto n = static_cast<std::size_t>(
          std::count_if(linien.begin(), linien.end(), [&](const Linie& l) { return kreuzt(l, k); }));
      if (n == 0) {
        c.TextOut(k.links, k.oben, text);
        return k;
      }
      if (!bester || n < wenigste) {
        bester = k;
        wenigste = n;
      }
    }
  if (!muss) return std::nullopt;
  const Bereich k = bester.value_or(textkasten(p, text, 0, abstand));
  c.TextOut(k.links, k.oben, text);
  return k;
}

// A curve's points in pixels, none where beyond the pixel range.
std::vector<std::optional<Punkt>> kurve_abbilden(const Zustand& z, const std::vector<Komplex>& kurve) {
  std::vector<std::optional<Punkt>> p;
  p.reserve(kurve.size());
  for (const Komplex& w : kurve) p.push_back(abgebildet(z, w));
  return p;
}

// The corners of a piece that matter: a corner within half a pixel of the
// stretch past it is left out (Douglas-Peucker), so that 10,001 points cost
// no more lines than the curve's shape needs.
std::vector<Punkt> vereinfacht(const std::vector<Punkt>& p) {
  if (p.size() < 3) return p;
  std::vector<bool> bleibt(p.size(), false);
  bleibt.front() = bleibt.back() = true;
  std::vector<std::pair<std::size_t, std::size_t>> offen{{0, p.size() - 1}};
  while (!offen.empty()) {
    const auto [a, b] = offen.back();
    offen.pop_back();
    // In double: pixels may lie anywhere in the int range.
    const double dx = double(p[b].x) - p[a].x, dy = double(p[b].y) - p[a].y, n = dx * dx + dy * dy;
    double weitester = 0;
    std::size_t k = a;
    for (std::size_t i = a + 1; i < b; ++i) {
      const double ex = double(p[i].x) - p[a].x, ey = double(p[i].y) - p[a].y;
      const double t = n == 0 ? 0 : std::clamp((ex * dx + ey * dy) / n, 0.0, 1.0);
      const double d = std::hypot(ex - t * dx, ey - t * dy);
      if (d > weitester) {
        weitester = d;
        k = i;
      }
    }
    if (weitester > 0.5) {
      bleibt[k] = true;
      offen.push_back({a, k});
      offen.push_back({k, b});
    }
  }
  std::vector<Punkt> r;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (bleibt[i]) r.push_back(p[i]);
  return r;
}

// A curve's unbroken pieces: a point beyond the pixel range breaks it, and
// points on one pixel count once.
std::vector<std::vector<Punkt>> stuecke(const std::vector<std::optional<Punkt>>& p) {
  std::vector<std::vector<Punkt>> s;
  bool neu = true;
  for (const std::optional<Punkt>& q : p) {
    if (!q) {
      neu = true;
      continue;
    }
    if (neu) s.emplace_back();
    neu = false;
    if (s.back().empty() || !(s.back().back() == *q)) s.back().push_back(*q);
  }
  for (std::vector<Punkt>& t : s) t = vereinfacht(t);
  return s;
}

// The pieces joined with the canvas's pen, dashed with strich pixels drawn
// and luecke left out (0 for solid). The dashes are drawn here, since a
// canvas starts its pattern anew on every segment. Every segment goes to
// linien.
void kurve_zeichnen(Canvas& c, const std::vector<std::optional<Punkt>>& p, int strich, int luecke,
                    std::vector<Linie>& linien) {
  for (const std::vector<Punkt>& stueck : stuecke(p)) {
    if (stueck.size() < 2) continue;
    c.MoveTo(stueck[0].x, stueck[0].y);
    bool an = true;        // in a dash, not a gap
    double rest = strich;  // what is left of the dash or gap
    for (std::size_t i = 1; i < stueck.size(); ++i) {
      const Punkt a = stueck[i - 1], b = stueck[i];
      linien.push_back(strecke(a, b));
      if (luecke <= 0) {
        c.LineTo(b.x, b.y);
        continue;
      }
      const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, laenge = std::hypot(dx, dy);
      double t = 0;
      while (laenge - t > rest) {
        t += rest;
        const int x = static_cast<int>(std::lround(a.x + dx * t / laenge));
        const int y = static_cast<int>(std::lround(a.y + dy * t / laenge));
        if (an)
          c.LineTo(x, y);
        else
          c.MoveTo(x, y);
        an = !an;
        rest = an ? strich : luecke;
      }
      rest -= laenge - t;
      if (an) c.LineTo(b.x, b.y);
    }
  }
}

}  // namespace

void messkurve_zeichnen(const Zustand& z, Canvas& c, const Messung& m, int weg, bool angepasst) {
  if (!z.ansicht.messkurve || m.daten.punkte.empty() || !(z.Rb > 0)) return;
  const Pen stift = c.pen;
  const Brush pinsel = c.brush;
  const Font schrift = c.font;
  const bool p = z.ansicht.projektion;
  const Bereich b = diagramm_bereich(z);
  const auto im_bild = [&](const std::optional<Punkt>& q) { return q && b.enthaelt(q->x, q->y); };
  if (!randclip_setzen(z, c)) c.SetClipRect(b.links, b.oben, b.rechts, b.unten);
  c.brush.style = BrushStyle::Clear;

  // What the labels keep off: the chart's own labels, the markers, the
  // legend of all networks, the paths and the curves of this layer.
  std::vector<Bereich> belegt = beschriftungskaesten(z);
  std::vector<Punkt> marker;
  for (const auto& [r, x] : {std::pair{z.r_aus, z.x_aus}, std::pair{z.r_ein, z.x_ein}})
    if (const auto q = abgebildet(z, {r, x}); im_bild(q)) {
      marker.push_back(*q);
      const int d = p ? 11 : 8;
      belegt.push_back({q->x - d, q->y - d, q->x + d + 1, q->y + d + 1});
    }
  const bool alle = z.ansicht.alle_netze && z.netze_berechnet;
  std::vector<Linie> linien;
  int netze = 0;
  for (int n = 1; n <= z.netze.plaetze(); ++n)
    if (z.netze.gilt(n) && (n == weg || alle)) {
      const std::vector<Linie> w = weg_linien(z, n);
      linien.insert(linien.end(), w.begin(), w.end());
      ++netze;
    }
  if (alle && netze > 0) {
    const Kasten k = netzlegende_kasten(z, netze, 1000);
    belegt.push_back({k.links, k.oben, k.rechts, k.unten});
  }
  // The lengths the path of a line network will have beside it.
  if (!alle && z.netze.gilt(weg))
    for (const Wegtext& t : laengentexte(z, c.font, weg, Netzwerk::kHoechstens)) belegt.push_back(t.kasten);

  // The measured locus.
  std::vector<Komplex> gemessen;
  gemessen.reserve(m.daten.punkte.size());
  for (const Messpunkt& q : m.daten.punkte) gemessen.push_back(normiert(q, z.Rb));
  const std::vector<std::optional<Punkt>> mess = kurve_abbilden(z, gemessen);
  c.pen = {kFarbeMesskurve, p ? 4 : 2, PenStyle::Solid};
  kurve_zeichnen(c, mess, 0, 0, linien);

  // The matched locus of the network shown; not among the paths of all
  // networks, where it would read as one more dashed shunt step.
  std::vector<std::optional<Punkt>> passend;
  const bool mit_netz = angepasst && !alle && z.netze.gilt(weg);
  if (mit_netz) {
    passend = kurve_abbilden(z, angepasste_ortskurve(bandverlauf(z, realisieren(z, weg), m, z.ansicht.normreihe)));
    c.pen = {netzfarbe(weg), p ? 3 : 2, PenStyle::Solid};
    kurve_zeichnen(c, passend, p ? 5 : 3, p ? 6 : 4, linien);
  }

  // Marks and labels after every line, so that no line crosses a label.
  // The ends' labels keep a gap off the markers and the f0 ring (gemieden,
  // set below), so that none reads as a marker's; a label that must be
  // there and finds no such place stands where it would without the gap.
  std::vector<Bereich> gemieden;
  const auto beschriftet = [&](const std::optional<Punkt>& q, const std::string& text, int abstand, bool muss) {
    std::vector<Bereich> weit = belegt;
    weit.insert(weit.end(), gemieden.begin(), gemieden.end());
    std::optional<Bereich> k = beschriften(c, *q, text, abstand, linien, weit, b, false);
    if (!k && muss) k = beschriften(c, *q, text, abstand, linien, belegt, b, true);
    if (k) belegt.push_back(*k);
  };
  const auto enden = [&](const std::vector<std::optional<Punkt>>& kurve) {
    const int r = p ? 3 : 2;
    for (const std::size_t i : {std::size_t{0}, kurve.size() - 1})
      if (im_bild(kurve[i])) c.Ellipse(kurve[i]->x - r, kurve[i]->y - r, kurve[i]->x + r + 1, kurve[i]->y + r + 1);
  };
  const std::string unten = wert_text(m.daten.punkte.front().f, "Hz", 4);
  const std::string oben = wert_text(m.daten.punkte.back().f, "Hz", 4);
  c.pen = {kFarbeMesskurve, p ? 2 : 1, PenStyle::Solid};
  c.brush = {kFarbeMesskurve, BrushStyle::Solid};
  enden(mess);
  c.brush.style = BrushStyle::Clear;
  c.pen.width = p ? 3 : 2;
  // f0 rings the marker that stands there.
  const int ring = p ? 13 : 10;
  std::optional<Punkt> f0;
  if (const auto w = z_bei(m.daten, z.freq)) f0 = abgebildet(z, *w / z.Rb);
  if (im_bild(f0)) c.Ellipse(f0->x - ring, f0->y - ring, f0->x + ring + 1, f0->y + ring + 1);
  c.font.color = kFarbeMesskurve;
  if (im_bild(f0)) beschriftet(f0, texte::kMessF0, ring + 2, true);
  constexpr int kLuecke = 4;
  for (const Punkt& q : marker) {
    const int d = (p ? 11 : 8) + kLuecke;
    gemieden.push_back({q.x - d, q.y - d, q.x + d + 1, q.y + d + 1});
  }
  if (im_bild(f0)) {
    const int d = ring + kLuecke;
    gemieden.push_back({f0->x - d, f0->y - d, f0->x + d + 1, f0->y + d + 1});
  }
  if (im_bild(mess.front())) beschriftet(mess.front(), unten, 4, true);
  if (im_bild(mess.back()) && mess.size() > 1) beschriftet(mess.back(), oben, 4, true);
  if (mit_netz) {
    c.pen = {netzfarbe(weg), p ? 2 : 1, PenStyle::Solid};
    c.brush = {netzfarbe(weg), BrushStyle::Solid};
    enden(passend);
    c.brush.style = BrushStyle::Clear;
    c.font.color = netzfarbe(weg);
    // The same frequencies as the measured ends: where their labels would be
    // crossed, the dots alone.
    if (im_bild(passend.front())) beschriftet(passend.front(), unten, 4, false);
    if (im_bild(passend.back()) && passend.size() > 1) beschriftet(passend.back(), oben, 4, false);
  }
  c.RemoveClip();
  c.pen = stift;
  c.brush = pinsel;
  c.font = schrift;
}

void frequenzebenen_zeichnen(const Zustand& z, Canvas& c, int k, bool elementmodell) {
  if (!z.netze.gilt(k)) return;
  if (!z.ansicht.frequenzbahn && z.ansicht.normreihe == 0) return;
  const Realisierung r = realisieren(z, k);
  const Bereich b = diagramm_bereich(z);
  if (!randclip_setzen(z, c)) c.SetClipRect(b.links, b.oben, b.rechts, b.unten);
  c.brush.style = BrushStyle::Clear;
  if (z.ansicht.frequenzbahn) frequenzbahn(z, c, k, r, elementmodell);
  if (z.ansicht.normreihe != 0 && !r.leitungen)
    if (const auto p = abgebildet(z, normwert_landung(z, r, z.ansicht.normreihe))) {
      c.pen = {netzfarbe(k), wegbreite(z), PenStyle::Solid};
      c.Rectangle(p->x - 7, p->y - 7, p->x + 8, p->y + 8);
    }
  c.RemoveClip();
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.font.color = clBlack;
}

void normwerte_karte_zeichnen(const Zustand& z, Canvas& c, int k, int dx, int dy) {
  const int reihe = z.ansicht.normreihe;
  if (reihe == 0 || !z.netze.gilt(k)) return;
  const Realisierung r = realisieren(z, k);
  if (r.leitungen) return;  // lines are not standard parts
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
