#include "core/response/frequenzgang_bild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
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
int zeichenzahl(const std::string& utf8) {
  int zeichen = 0;
  for (const char b : utf8) zeichen += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
  return zeichen;
}
int textbreite(const std::string& utf8, int px = 12) { return (zeichenzahl(utf8) * px * 6 + 5) / 10; }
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
    a.titel = texte::kAchseNormiert.str();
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

// The pixel row of a return loss, rounded as the curves' points are, so a
// curve meets its level.
int zeile(const Plotflaeche& p, int oben, double db) {
  return static_cast<int>(std::lround(p.unten - static_cast<double>(p.unten - p.oben) * db / oben));
}

// How a dashed curve is cut into dashes.
enum class Striche {
  je_schritt,  // a step is drawn or skipped whole: for samples a pixel or so apart
  geteilt,     // a long step is itself cut into dashes and gaps
};

// A curve of n samples over the plot: sample i (fractional between two)
// sits at column spalte(i), its return loss is db(i). Above the top it is
// cut where it crosses it, as the desktop's plot cuts it. Gestrichelt:
// dashes of 6 pixels and gaps of 4 along the curve (a dashed pen would
// restart its pattern on every pixel step).
template <class Spalte, class Db>
void kurve_zeichnen(Canvas& c, const Plotflaeche& p, int oben, std::size_t n, Spalte spalte, Db db_bei,
                    bool gestrichelt, Striche striche = Striche::je_schritt) {
  constexpr double kStrich = 6, kMuster = 10;
  const double h = p.unten - p.oben, kOben = oben;
  bool zug = false;
  Punkt letzter;
  double laenge = 0;
  const auto hin = [&](double x, double y) {
    const Punkt q{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    if (!zug) {
      c.MoveTo(q.x, q.y);
      zug = true;
    } else if (q != letzter && gestrichelt && striche == Striche::geteilt) {
      // Along the step to the end of each dash or gap.
      const double dx = q.x - letzter.x, dy = q.y - letzter.y, l = std::hypot(dx, dy);
      for (double weg = 0; weg < l;) {
        const double phase = std::fmod(laenge, kMuster);
        const bool an = phase < kStrich;
        const double bis = std::min(l, weg + std::max(1e-6, (an ? kStrich : kMuster) - phase));
        const int x = letzter.x + static_cast<int>(std::lround(dx * bis / l));
        const int y = letzter.y + static_cast<int>(std::lround(dy * bis / l));
        if (an)
          c.LineTo(x, y);
        else
          c.MoveTo(x, y);
        laenge += bis - weg;
        weg = bis;
      }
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
  for (std::size_t i = 0; i < n; ++i) {
    const double db = db_bei(i);
    const bool drueber = db > kOben;
    if (i > 0) {
      const double vorher = db_bei(i - 1);
      if (drueber != (vorher > kOben)) {
        hin(spalte(static_cast<double>(i - 1) + (kOben - vorher) / (db - vorher)), p.oben);
        if (drueber) zug = false;
      }
    }
    if (!drueber) hin(spalte(static_cast<double>(i)), p.unten - h * db / kOben);
  }
}

// A response curve: sample i of n at column i / (n - 1) of the log axis.
void kurve_zeichnen(Canvas& c, const Plotflaeche& p, const Kurve& k, bool gestrichelt = false) {
  const std::size_t n = k.db.size();
  const double w = p.rechts - p.links;
  kurve_zeichnen(
      c, p, kDbOben, n, [&](double i) { return p.links + w * i / static_cast<double>(n - 1); },
      [&](std::size_t i) { return static_cast<double>(k.db[i]); }, gestrichelt);
}

// Beside a line form's networks, the L-sections of the same design, thin
// and grey under them: the lecture compares the bandwidths.
constexpr Farbe kVergleich = farbe_aus_rgb(150, 150, 150);
std::optional<Zustand> l_vergleich(const Zustand& z) {
  if (!z.netze_berechnet || z.netzform == 0) return std::nullopt;
  Zustand l = z;
  l.netzform = 0;
  netze_loesen(l);
  return l;
}

// The legend under the axis title, centred: a stroke of each curve's pen
// and its name; the dashed curves' entry with normreihe.
void legende_zeichnen(Canvas& c, const Zustand& z, int normreihe, int breite, int y) {
  struct Eintrag {
    Pen stift;
    std::string name;
  };
  std::vector<Eintrag> eintraege;
  for (int k = 1; k <= 4; ++k)
    if (z.netze_berechnet && z.netze.gilt(k)) eintraege.push_back({{netzfarbe(k), 2, PenStyle::Solid}, texte::netz_name(k)});
  if (z.netze_berechnet && normreihe != 0)
    eintraege.push_back({{clBlack, 1, PenStyle::Dash}, texte::normwert_kurven(normreihe)});
  if (z.netze_berechnet && z.netzform != 0) eintraege.push_back({{kVergleich, 1, PenStyle::Solid}, texte::kVergleichLGlied});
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

// What the axes show: the return loss from 0 to oben, the frequency's
// marks at their columns (the first and last at the frame's edges or
// inside it) and its title.
struct Rahmen {
  int oben = kDbOben;
  std::vector<std::pair<int, std::string>> marken;
  std::string titel;
};

// White ground, grid, the levels of the bandwidths, the frame, and the
// axes' labels and titles; the return loss's title above its axis.
void rahmen_zeichnen(Canvas& c, const Plotflaeche& p, const Rahmen& r, int breite, int hoehe) {
  c.pen = {clWhite, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Solid};
  c.Rectangle(0, 0, breite, hoehe);
  c.font = beschriftung();
  c.pen = {kGitter, 1, PenStyle::Solid};
  for (int db = kDbSchritt; db < r.oben; db += kDbSchritt)
    linie(c, p.links, zeile(p, r.oben, db), p.rechts, zeile(p, r.oben, db));
  for (const auto& [x, t] : r.marken)
    if (x > p.links && x < p.rechts) linie(c, x, p.oben, x, p.unten);
  c.pen = {kPegel, 1, PenStyle::Dash};
  for (const int db : {10, 20}) linie(c, p.links, zeile(p, r.oben, db), p.rechts, zeile(p, r.oben, db));
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush.style = BrushStyle::Clear;
  c.Rectangle(p.links, p.oben, p.rechts + 1, p.unten + 1);
  for (int db = 0; db <= r.oben; db += kDbSchritt) {
    const std::string t = std::to_string(db);
    linie(c, p.links - 4, zeile(p, r.oben, db), p.links, zeile(p, r.oben, db));
    text(c, p.links - 7 - textbreite(t), zeile(p, r.oben, db) - kTexthoehe / 2, t);
  }
  for (const auto& [x, t] : r.marken) {
    linie(c, x, p.unten, x, p.unten + 4);
    text(c, x - textbreite(t) / 2, p.unten + 6, t);
  }
  text(c, (p.links + p.rechts - textbreite(r.titel)) / 2, p.unten + 22, r.titel);
  text(c, p.links - 40, p.oben - 22, texte::kAchseDaempfung);
}

// The facts' font below a plot.
Font faktenschrift() { return Font{"Tahoma", -11, clBlack, false}; }

}  // namespace

Plotflaeche frequenzgang_flaeche(int breite, int hoehe) { return {52, 28, breite - 24, hoehe - 62}; }

Extended frequenzgang_nu(const Plotflaeche& p, int x) {
  const Extended anteil = std::clamp(static_cast<Extended>(x - p.links) / (p.rechts - p.links), 0.0L, 1.0L);
  return std::exp2(4 * anteil - 2);
}

void frequenzgang_zeichnen(const Zustand& z, const FrequenzgangArt& a, Canvas& c, int breite, int hoehe) {
  const Plotflaeche p = frequenzgang_flaeche(breite, hoehe);
  // Columns rounded as the curves' points are, so a curve meets f0's line.
  const auto spalte = [&](int i) {
    return p.links + static_cast<int>(std::lround(static_cast<double>(p.rechts - p.links) * (i + 2) / 4));
  };
  const Achse x = achse(z, a.normiert);
  Rahmen r;
  for (int i = -2; i <= 2; ++i) r.marken.emplace_back(spalte(i), x.marken[static_cast<std::size_t>(i + 2)]);
  r.titel = x.titel;
  rahmen_zeichnen(c, p, r, breite, hoehe);
  legende_zeichnen(c, z, a.normreihe, breite, p.unten + 42);
  if (!z.netze_berechnet) return;

  // The curves inside the frame: standard parts first, the ideal ones over them.
  c.SetClipRect(p.links + 1, p.oben + 1, p.rechts, p.unten);
  if (const std::optional<Zustand> l = l_vergleich(z))
    for (int k = 1; k <= l->netze.plaetze(); ++k)
      if (l->netze.gilt(k)) {
        c.pen = {kVergleich, 1, PenStyle::Solid};
        kurve_zeichnen(c, p, frequenzgang(*l, realisieren(*l, k), a.elementmodell));
      }
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k) || a.normreihe == 0) continue;
    c.pen = {netzfarbe(k), 1, PenStyle::Solid};
    kurve_zeichnen(c, p, frequenzgang(z, mit_normwerten(z, realisieren(z, k), a.normreihe), a.elementmodell), true);
  }
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) continue;
    c.pen = {netzfarbe(k), 2, PenStyle::Solid};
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
  c.font = faktenschrift();
  text(c, 12, plot + 2, frequenzgang_hinweis(z, a.elementmodell));
  if (!z.netze_berechnet) return;
  int y = plot + 20;
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) continue;
    const Kurve kurve = frequenzgang(z, realisieren(z, k), a.elementmodell);
    c.font.color = netzfarbe(k);
    text(c, 12, y, netz_fakten(z, k, a.elementmodell, a.normiert, kurve));
    y += 18;
  }
}

std::string frequenzgang_hinweis(const Zustand& z, bool elementmodell) {
  if (!z.netze_berechnet) return texte::kNichtBerechnet;
  return elementmodell ? texte::kModell : texte::kKonstant;
}

std::string frequenzgang_ablesung(const Zustand& z, const FrequenzgangArt& a, Extended nu) {
  if (!z.netze_berechnet) return {};
  std::string t = texte::ablesung_frequenz(a.normiert, a.normiert ? format_f(nu, 3) : wert_text(nu * z.freq, "Hz", 4));
  for (int k = 1; k <= 4; ++k)
    if (z.netze.gilt(k))
      t += texte::ablesung_netz(k, db_text(rueckflussdaempfung(z, realisieren(z, k), a.elementmodell, nu)));
  return t;
}

// ---- A measured load or source -----------------------------------------------

namespace {

constexpr Farbe kEigenerPegel = farbe_aus_rgb(40, 40, 40);
constexpr Farbe kF0Linie = farbe_aus_rgb(90, 90, 90);
constexpr Farbe kF0Text = farbe_aus_rgb(60, 60, 60);

// The user's level dash-dotted, stroke by stroke: the canvas's pens know
// only dashes.
void strichpunkt(Canvas& c, int x1, int x2, int y) {
  constexpr int kMuster[] = {8, 3, 2, 3};
  for (std::size_t i = 0; x1 < x2; ++i) {
    const int ende = std::min(x2, x1 + kMuster[i % 4]);
    if (i % 2 == 0) linie(c, x1, y, ende, y);
    x1 = ende;
  }
}

// The column of a frequency in Hz, unrounded.
double band_spalte(const Plotflaeche& p, const Bandachse& a, Extended f) {
  return p.links + (p.rechts - p.links) * static_cast<double>((f / a.faktor - a.von) / (a.bis - a.von));
}

// A network's return loss at the measured frequencies, straight between
// them: steps of many pixels, so dashes are cut along each.
void band_zeichnen(Canvas& c, const Plotflaeche& p, const Bandachse& a, int oben, const Bandverlauf& v,
                   bool gestrichelt) {
  const std::vector<Bandpunkt>& q = v.punkte;
  const auto spalte = [&](double i) {
    const auto j = static_cast<std::size_t>(i);
    const double rest = i - static_cast<double>(j);
    const double x = band_spalte(p, a, q[j].f);
    return rest == 0 || j + 1 >= q.size() ? x : x + rest * (band_spalte(p, a, q[j + 1].f) - x);
  };
  kurve_zeichnen(
      c, p, oben, q.size(), spalte, [&](std::size_t i) { return static_cast<double>(q[i].db); }, gestrichelt,
      Striche::geteilt);
}

// The words of t in lines of at most n characters; a longer word stands alone.
std::vector<std::string> umbrechen(const std::string& t, int n) {
  std::vector<std::string> zeilen;
  std::string zeile;
  for (std::size_t anfang = 0; anfang <= t.size();) {
    std::size_t ende = t.find(' ', anfang);
    if (ende == std::string::npos) ende = t.size();
    const std::string wort = t.substr(anfang, ende - anfang);
    if (!zeile.empty() && zeichenzahl(zeile) + 1 + zeichenzahl(wort) > n) {
      zeilen.push_back(zeile);
      zeile.clear();
    }
    zeile += (zeile.empty() ? "" : " ") + wort;
    anfang = ende + 1;
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

// The fewest characters a line needs to hold t in at most two lines.
int zweizeilig(const std::string& t) {
  int n = zeichenzahl(t);
  for (std::size_t i = t.find(' '); i != std::string::npos; i = t.find(' ', i + 1))
    n = std::min(n, std::max(zeichenzahl(t.substr(0, i)), zeichenzahl(t.substr(i + 1))));
  return n;
}

// The band table in a monospaced face, so its columns line up without
// measuring: each column as wide as its widest cell or its heading, the
// headings broken into two lines where the table is too wide for them on
// one; the rows in the networks' colours.
void tabelle_zeichnen(Canvas& c, const Bandtabelle& t, int x, int y, int breite) {
  constexpr int kPx = 11, kZeile = 15, kLuecke = 12;
  const auto pixel = [](int zeichen) { return (zeichen * kPx * 6 + 5) / 10; };
  c.font = Font{"Courier New", -kPx, clBlack, true};
  text(c, x, y, t.titel);
  y += kZeile + 2;
  c.font.bold = false;
  for (const std::string& z : umbrechen(t.kriterium, breite * 10 / (kPx * 6))) {
    text(c, x, y, z);
    y += kZeile;
  }
  if (!t.normwerte.empty()) {
    text(c, x, y, t.normwerte);
    y += kZeile;
  }
  y += 4;
  // Headings on one line where the table fits so, else in two.
  std::vector<int> spalten;
  for (const bool umbrochen : {false, true}) {
    spalten.clear();
    for (const std::string& k : t.kopf) spalten.push_back(umbrochen ? zweizeilig(k) : zeichenzahl(k));
    for (const Bandtabelle::Zeile& z : t.zeilen)
      for (std::size_t i = 0; i < z.zellen.size() && i < spalten.size(); ++i)
        spalten[i] = std::max(spalten[i], zeichenzahl(z.zellen[i]));
    int gesamt = 0;
    for (const int n : spalten) gesamt += pixel(n) + kLuecke;
    if (gesamt - kLuecke <= breite) break;
  }
  c.font.bold = true;
  std::size_t kopfzeilen = 1;
  for (std::size_t i = 0, xs = static_cast<std::size_t>(x); i < t.kopf.size(); ++i) {
    const std::vector<std::string> zeilen = umbrechen(t.kopf[i], spalten[i]);
    for (std::size_t j = 0; j < zeilen.size(); ++j)
      text(c, static_cast<int>(xs), y + static_cast<int>(j) * kZeile, zeilen[j]);
    kopfzeilen = std::max(kopfzeilen, zeilen.size());
    xs += static_cast<std::size_t>(pixel(spalten[i]) + kLuecke);
  }
  y += static_cast<int>(kopfzeilen) * kZeile;
  c.font.bold = false;
  for (const Bandtabelle::Zeile& z : t.zeilen) {
    c.font.color = netzfarbe(z.netz);
    int xs = x;
    for (std::size_t i = 0; i < z.zellen.size() && i < spalten.size(); ++i) {
      text(c, xs, y, z.zellen[i]);
      xs += pixel(spalten[i]) + kLuecke;
    }
    y += kZeile;
  }
}

}  // namespace

int messband_oben(Extended pegel) {
  int oben = kDbOben;
  while (oben < pegel + 10) oben += kDbSchritt;
  return oben;
}

Extended messband_f(const Bandachse& achse, const Plotflaeche& p, int x) {
  const Extended anteil = std::clamp(static_cast<Extended>(x - p.links) / (p.rechts - p.links), 0.0L, 1.0L);
  return (achse.von + anteil * (achse.bis - achse.von)) * achse.faktor;
}

std::string messband_hinweis(const Zustand& z, const Messung& m, int reihe) {
  if (!z.netze_berechnet) return texte::kNichtBerechnet;
  std::string t = band_hinweis(m);
  if (reihe != 0) t += "   " + texte::normwert_kurven(reihe);
  return t;
}

void messband_zeichnen(const Zustand& z, const Messung& m, const Messbandart& a, Canvas& c, int breite, int hoehe) {
  const Plotflaeche p = frequenzgang_flaeche(breite, hoehe);
  const Bandachse achse = bandachse(m.daten);
  Rahmen r{messband_oben(a.pegel), {}, achse.titel};
  // Every schritt from its first multiple in the band; a hair of slack, so
  // a quotient just off a whole number keeps its mark.
  const Extended schlupf = achse.schritt / 1e6L;
  for (Extended n = std::ceil(achse.von / achse.schritt - 1e-6L);; n += 1) {
    const Extended wert = n * achse.schritt;
    if (wert > achse.bis + schlupf) break;
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%.*f", achse.stellen, static_cast<double>(wert));
    const int x = static_cast<int>(std::lround(band_spalte(p, achse, wert * achse.faktor)));
    r.marken.emplace_back(std::clamp(x, p.links, p.rechts), puffer);
  }
  rahmen_zeichnen(c, p, r, breite, hoehe);
  legende_zeichnen(c, z, 0, breite, p.unten + 42);
  c.pen = {kEigenerPegel, 1, PenStyle::Solid};
  strichpunkt(c, p.links, p.rechts, zeile(p, r.oben, static_cast<double>(a.pegel)));
  const int f0 = static_cast<int>(std::lround(band_spalte(p, achse, z.freq)));
  if (f0 >= p.links && f0 <= p.rechts) {
    c.pen = {kF0Linie, 1, PenStyle::Solid};
    linie(c, f0, p.oben, f0, p.unten);
    c.font.color = kF0Text;
    text(c, f0 - textbreite(texte::kBahnF0) / 2, p.oben - kTexthoehe - 2, texte::kBahnF0);
    c.font.color = clBlack;
  }
  if (!z.netze_berechnet) return;

  // Standard parts first, the ideal ones over them.
  c.SetClipRect(p.links + 1, p.oben + 1, p.rechts, p.unten);
  if (const std::optional<Zustand> l = l_vergleich(z))
    for (int k = 1; k <= l->netze.plaetze(); ++k)
      if (l->netze.gilt(k)) {
        c.pen = {kVergleich, 1, PenStyle::Solid};
        band_zeichnen(c, p, achse, r.oben, bandverlauf(*l, realisieren(*l, k), m), false);
      }
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k) || a.reihe == 0) continue;
    c.pen = {netzfarbe(k), 1, PenStyle::Solid};
    band_zeichnen(c, p, achse, r.oben, bandverlauf(z, realisieren(z, k), m, a.reihe), true);
  }
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) continue;
    c.pen = {netzfarbe(k), 2, PenStyle::Solid};
    band_zeichnen(c, p, achse, r.oben, bandverlauf(z, realisieren(z, k), m), false);
  }
  c.RemoveClip();
}

void messband_bild_zeichnen(const Zustand& z, const Messung& m, const Messbandart& a, Canvas& c, int breite,
                            int hoehe) {
  const int plot = hoehe - (kMessbandBildHoehe - kMessbandHoehe);
  messband_zeichnen(z, m, a, c, breite, plot);
  c.pen = {clWhite, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Solid};
  c.Rectangle(0, plot, breite, hoehe);
  c.font = faktenschrift();
  text(c, 12, plot + 2, messband_hinweis(z, m, a.reihe));
  if (!z.netze_berechnet) return;
  int y = plot + 20;
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) continue;
    c.font.color = netzfarbe(k);
    text(c, 12, y, netz_merkmale(z, k, false));
    y += 18;
  }
  tabelle_zeichnen(c, bandtabelle(z, m, a.reihe, a.pegel), 12, y + 6, breite - 24);
}

}  // namespace zirkulon
