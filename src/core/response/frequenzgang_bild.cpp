#include "core/response/frequenzgang_bild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/chart/wege.h"
#include "core/parts/bauteil.h"
#include "core/platform/number_text.h"
#include "core/response/frequenzgang.h"
#include "core/response/texte.h"

namespace zirkulon {

namespace {

// The plot shows return loss up to this; the exact match at f0 lies above.
constexpr int kDbOben = 60;
constexpr int kDbSchritt = 10;
constexpr int kTextblock = kFrequenzgangBildHoehe - kFrequenzgangHoehe;
constexpr Farbe kGitter = farbe_aus_rgb(225, 225, 225);
constexpr Farbe kPegel = farbe_aus_rgb(150, 150, 150);

// A monospaced face, so labels can be centred without measuring: Courier
// New (and what stands in for it) advances 0.6 em, 7.2 px at 12 px.
Font beschriftung() { return Font{"Courier New", -12, clBlack, false}; }
int textbreite(const std::string& utf8) {
  int zeichen = 0;
  for (const char b : utf8) zeichen += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
  return (zeichen * 72 + 5) / 10;
}
constexpr int kTexthoehe = 14;

void text(Canvas& c, int x, int y, const std::string& t) {
  c.brush.style = BrushStyle::Clear;
  c.TextOut(x, y, t);
}

void linie(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// The labels of the five powers of two from f0/4 to 4 f0, and the title.
struct Achse {
  std::string titel;
  std::vector<std::string> marken;
};
Achse achse(const Zustand& z, bool normiert) {
  Achse a;
  if (normiert) {
    a.titel = texte::kAchseNormiert;
    for (int i = -2; i <= 2; ++i) {
      char puffer[16];
      std::snprintf(puffer, sizeof puffer, "%g", std::ldexp(1.0, i));
      a.marken.emplace_back(puffer);
    }
    return a;
  }
  const Frequenzachse f = frequenzachse(z.freq);
  a.titel = f.titel;
  for (const Frequenzachse::Marke& m : f.marken) a.marken.push_back(m.text);
  return a;
}

// A curve over the plot: sample i of n sits at column i / (n - 1) of the
// log axis. Above the top it is cut where it crosses it, as the desktop's
// plot cuts it. Gestrichelt: dashes of 6 pixels and gaps of 4 along the
// curve (a dashed pen would restart its pattern on every pixel step).
void kurve_zeichnen(Canvas& c, const Plotflaeche& p, const Kurve& k, bool gestrichelt = false) {
  constexpr double kStrich = 6, kMuster = 10;
  const std::size_t n = k.db.size();
  const double w = p.rechts - p.links, h = p.unten - p.oben;
  bool zug = false;
  Punkt letzter;
  double laenge = 0;
  const auto hin = [&](double x, double y) {
    const Punkt q{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    if (!zug) {
      c.MoveTo(q.x, q.y);
      zug = true;
    } else if (q != letzter) {
      const bool an = !gestrichelt || std::fmod(laenge, kMuster) < kStrich;
      laenge += std::hypot(q.x - letzter.x, q.y - letzter.y);
      if (an)
        c.LineTo(q.x, q.y);
      else
        c.MoveTo(q.x, q.y);
    }
    letzter = q;
  };
  const auto spalte = [&](double i) { return p.links + w * i / static_cast<double>(n - 1); };
  for (std::size_t i = 0; i < n; ++i) {
    const double db = static_cast<double>(k.db[i]);
    const bool drueber = db > kDbOben;
    if (i > 0) {
      const double vorher = static_cast<double>(k.db[i - 1]);
      if (drueber != (vorher > kDbOben)) {
        hin(spalte(static_cast<double>(i - 1) + (kDbOben - vorher) / (db - vorher)), p.oben);
        if (drueber) zug = false;
      }
    }
    if (!drueber) hin(spalte(static_cast<double>(i)), p.unten - h * db / kDbOben);
  }
}

// The legend under the axis title, centred: a stroke of each curve's pen
// and its name.
void legende_zeichnen(Canvas& c, const Zustand& z, const FrequenzgangArt& a, int breite, int y) {
  struct Eintrag {
    Pen stift;
    std::string name;
  };
  std::vector<Eintrag> eintraege;
  for (int k = 1; k <= 4; ++k)
    if (z.nw_computed && z.nw_valid[k]) eintraege.push_back({{kNetzfarbe[k], 2, PenStyle::Solid}, texte::netz_name(k)});
  if (z.nw_computed && a.normreihe != 0)
    eintraege.push_back({{clBlack, 1, PenStyle::Dash}, texte::normwert_kurven(a.normreihe)});
  constexpr int kStrich = 24, kLuecke = 6, kAbstand = 22;
  int gesamt = 0;
  for (const Eintrag& e : eintraege) gesamt += (gesamt ? kAbstand : 0) + kStrich + kLuecke + textbreite(e.name);
  int x = (breite - gesamt) / 2;
  for (const Eintrag& e : eintraege) {
    c.pen = e.stift;
    linie(c, x, y + kTexthoehe / 2, x + kStrich, y + kTexthoehe / 2);
    x += kStrich + kLuecke;
    text(c, x, y, e.name);
    x += textbreite(e.name) + kAbstand;
  }
}

}  // namespace

Plotflaeche frequenzgang_flaeche(int breite, int hoehe) { return {52, 28, breite - 24, hoehe - 62}; }

Extended frequenzgang_nu(const Plotflaeche& p, int x) {
  const Extended anteil = std::clamp(static_cast<Extended>(x - p.links) / (p.rechts - p.links), 0.0L, 1.0L);
  return std::exp2(4 * anteil - 2);
}

void frequenzgang_zeichnen(const Zustand& z, const FrequenzgangArt& a, Canvas& c, int breite, int hoehe) {
  const Plotflaeche p = frequenzgang_flaeche(breite, hoehe);
  c.pen = {clWhite, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Solid};
  c.Rectangle(0, 0, breite, hoehe);
  c.font = beschriftung();
  // Rows and columns rounded as the curves' points are, so a curve meets
  // its level and f0's line.
  const auto zeile = [&](int db) {
    return p.unten - static_cast<int>(std::lround(static_cast<double>(p.unten - p.oben) * db / kDbOben));
  };
  const auto spalte = [&](int i) {
    return p.links + static_cast<int>(std::lround(static_cast<double>(p.rechts - p.links) * (i + 2) / 4));
  };

  // Grid, the levels of the bandwidths, and the frame.
  c.pen = {kGitter, 1, PenStyle::Solid};
  for (int db = kDbSchritt; db < kDbOben; db += kDbSchritt) linie(c, p.links, zeile(db), p.rechts, zeile(db));
  for (int i = -1; i <= 1; ++i) linie(c, spalte(i), p.oben, spalte(i), p.unten);
  c.pen = {kPegel, 1, PenStyle::Dash};
  for (const int db : {10, 20}) linie(c, p.links, zeile(db), p.rechts, zeile(db));
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush.style = BrushStyle::Clear;
  c.Rectangle(p.links, p.oben, p.rechts + 1, p.unten + 1);

  // The axes' labels and titles; the return loss's title above its axis.
  for (int db = 0; db <= kDbOben; db += kDbSchritt) {
    const std::string t = std::to_string(db);
    linie(c, p.links - 4, zeile(db), p.links, zeile(db));
    text(c, p.links - 7 - textbreite(t), zeile(db) - kTexthoehe / 2, t);
  }
  const Achse x = achse(z, a.normiert);
  for (int i = -2; i <= 2; ++i) {
    const std::string& t = x.marken[static_cast<std::size_t>(i + 2)];
    linie(c, spalte(i), p.unten, spalte(i), p.unten + 4);
    text(c, spalte(i) - textbreite(t) / 2, p.unten + 6, t);
  }
  text(c, (p.links + p.rechts - textbreite(x.titel)) / 2, p.unten + 22, x.titel);
  text(c, p.links - 40, p.oben - 22, texte::kAchseDaempfung);
  legende_zeichnen(c, z, a, breite, p.unten + 42);
  if (!z.nw_computed) return;

  // The curves inside the frame: standard parts first, the ideal ones over them.
  c.SetClipRect(p.links + 1, p.oben + 1, p.rechts, p.unten);
  for (int k = 1; k <= 4; ++k) {
    if (!z.nw_valid[k] || a.normreihe == 0) continue;
    c.pen = {kNetzfarbe[k], 1, PenStyle::Solid};
    kurve_zeichnen(c, p, frequenzgang(z, mit_normwerten(z, realisieren(z, k), a.normreihe), a.elementmodell), true);
  }
  for (int k = 1; k <= 4; ++k) {
    if (!z.nw_valid[k]) continue;
    c.pen = {kNetzfarbe[k], 2, PenStyle::Solid};
    kurve_zeichnen(c, p, frequenzgang(z, realisieren(z, k), a.elementmodell));
  }
  c.RemoveClip();
}

void frequenzgang_bild_zeichnen(const Zustand& z, const FrequenzgangArt& a, Canvas& c, int breite, int hoehe) {
  const int plot = hoehe - kTextblock;
  frequenzgang_zeichnen(z, a, c, breite, plot);
  c.pen = {clWhite, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Solid};
  c.Rectangle(0, plot, breite, hoehe);
  c.font = Font{"Tahoma", -11, clBlack, false};
  text(c, 12, plot + 2, frequenzgang_hinweis(z, a.elementmodell));
  if (!z.nw_computed) return;
  int y = plot + 20;
  for (int k = 1; k <= 4; ++k) {
    if (!z.nw_valid[k]) continue;
    const Kurve kurve = frequenzgang(z, realisieren(z, k), a.elementmodell);
    c.font.color = kNetzfarbe[k];
    text(c, 12, y, netz_fakten(z, k, a.elementmodell, a.normiert, kurve));
    y += 18;
  }
}

std::string frequenzgang_hinweis(const Zustand& z, bool elementmodell) {
  if (!z.nw_computed) return texte::kNichtBerechnet;
  return elementmodell ? texte::kModell : texte::kKonstant;
}

std::string frequenzgang_ablesung(const Zustand& z, const FrequenzgangArt& a, Extended nu) {
  if (!z.nw_computed) return {};
  std::string t = texte::ablesung_frequenz(a.normiert, a.normiert ? format_f(nu, 3) : wert_text(nu * z.freq, "Hz", 4));
  for (int k = 1; k <= 4; ++k)
    if (z.nw_valid[k])
      t += texte::ablesung_netz(k, db_text(rueckflussdaempfung(z, realisieren(z, k), a.elementmodell, nu)));
  return t;
}

}  // namespace zirkulon
