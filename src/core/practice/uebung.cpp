#include "core/practice/uebung.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <numbers>
#include <utility>
#include <vector>

#include "core/chart/diagramm.h"
#include "core/chart/markieren.h"
#include "core/chart/wege.h"
#include "core/networks/solver.h"
#include "core/platform/number_text.h"
#include "core/practice/texte.h"

namespace zirkulon {

namespace {

using Komplex = std::complex<Extended>;

// SplitMix64: the same numbers from the same seed on every machine, unlike
// the distributions of the standard library.
struct Zufall {
  std::uint64_t zustand;
  std::uint64_t naechste() {
    std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0.05 * (von .. bis)
  Extended raster(int von, int bis) {
    const auto n = static_cast<std::uint64_t>(bis - von + 1);
    return static_cast<Extended>(von + static_cast<int>(naechste() % n)) / 20;
  }
};

bool nah(Extended a, Extended b) { return std::fabs(a - b) <= 0.005L + 0.01L * std::fabs(b); }

// As far as the chart lets one read a value: its lines and circles lie 0.1
// apart, read to the half, 0.05; beyond 1 the circles of susceptance crowd
// (circle b has the diameter 1/b) and thin out to steps of 0.5 beyond 2, so
// a value is read to 5 % of itself: 0.05 * max(1, |v|) of the exact value.
bool abgelesen(Extended v, Extended soll) {
  return std::fabs(v - soll) <= 0.05L * std::max(Extended{1}, std::fabs(soll));
}

// A marker (7 pixels each way) on one of the chart's label boxes.
bool auf_beschriftung(Zustand z) {
  geometrie_setzen(z);
  const std::vector<Bereich> kaesten = beschriftungskaesten(z);
  for (const auto& [r, x] : {std::pair{z.r_aus, z.x_aus}, std::pair{z.r_ein, z.x_ein}}) {
    const Punkt p = diagramm_punkt(z, r, x);
    for (const Bereich& b : kaesten)
      if (p.x + 7 >= b.links && p.x - 7 <= b.rechts && p.y + 7 >= b.oben && p.y - 7 <= b.unten) return true;
  }
  return false;
}

}  // namespace

Zustand aufgabe_zustand(const Aufgabe& a) {
  Zustand z;
  z.r_aus = a.r_aus;
  z.x_aus = a.x_aus;
  z.r_ein = a.r_ein;
  z.x_ein = a.x_ein;
  netzwerke_loesen(z);
  return z;
}

bool aufgaben_im_bereich(std::uint32_t start, int anzahl) {
  return anzahl >= 1 && start <= kHoechsteAufgabe && static_cast<std::uint32_t>(anzahl) - 1 <= kHoechsteAufgabe - start;
}

int hoechste_anzahl(std::uint32_t start) {
  if (start > kHoechsteAufgabe) return 0;
  return static_cast<int>(std::min<std::uint32_t>(kHoechsteAnzahl, kHoechsteAufgabe - start + 1));
}

Aufgabe aufgabe_erzeugen(std::uint32_t nummer) {
  Zufall zufall{nummer};
  for (;;) {
    Aufgabe a{nummer, zufall.raster(2, 40), zufall.raster(-20, 20), zufall.raster(2, 40), zufall.raster(-20, 20)};
    if (a.r_aus == a.r_ein && a.x_aus == a.x_ein) continue;
    // A structure with one double root is no task for reading off a chart.
    const Fall f = fall_bestimmen(a.r_aus, a.x_aus, a.r_ein, a.x_ein);
    if (f.grenze1 || f.grenze2) continue;
    Zustand z = aufgabe_zustand(a);
    if (!markier_hinweise(z).empty() || auf_beschriftung(z)) continue;
    if (z.netze.anzahl() > 0) return a;
  }
}

Weg antwort_weg(const Aufgabe& a, const Antwort& w) {
  const Komplex z_aus(a.r_aus, a.x_aus);
  Komplex mitte, ende;
  if (w.struktur == 1) {
    mitte = z_aus + Komplex(0, w.x);
    ende = Komplex(1) / (Komplex(1) / mitte + Komplex(0, w.b));
  } else {
    mitte = Komplex(1) / (Komplex(1) / z_aus + Komplex(0, w.b));
    ende = mitte + Komplex(0, w.x);
  }
  Weg weg{mitte.real(), mitte.imag(), ende.real(), ende.imag(), false};
  weg.endlich =
      std::isfinite(weg.r_mid) && std::isfinite(weg.x_mid) && std::isfinite(weg.r_end) && std::isfinite(weg.x_end);
  return weg;
}

Extended fehlanpassung(const Aufgabe& a, const Weg& w) {
  if (!w.endlich) return 1;
  const Komplex z(w.r_end, w.x_end), z_ein(a.r_ein, a.x_ein);
  const Extended g = std::abs((z - z_ein) / (z + std::conj(z_ein)));
  return std::isfinite(g) ? g : 1;
}

Antwort loesung(const Zustand& z, int k) {
  const Leiterwerte& e = leiterwerte(z.netze[k].netz);
  const int s = l_struktur(z.netze[k].netz);
  return {s, e.x2, s == 1 ? e.b3 : e.b1};
}

Antwort fehler_anwenden(const Aufgabe& a, int netzwerk, Fehler f) {
  const Zustand z = aufgabe_zustand(a);
  Antwort w = loesung(z, netzwerk);
  switch (f) {
    case Fehler::QuerAlsReaktanz: w.b = -1 / w.b; break;
    case Fehler::QuerKehrwert: w.b = 1 / w.b; break;
    case Fehler::VorzeichenLaengs: w.x = -w.x; break;
    case Fehler::VorzeichenQuer: w.b = -w.b; break;
    case Fehler::BeideVorzeichen:
      w.x = -w.x;
      w.b = -w.b;
      break;
    case Fehler::Vertauscht: std::swap(w.x, w.b); break;
    case Fehler::AndereStruktur: w.struktur = 3 - w.struktur; break;
    case Fehler::ImpedanzStattAdmittanz: {
      // The shunt step taken as the change of reactance along it.
      const Weg weg = antwort_weg(a, w);
      w.b = w.struktur == 1 ? a.x_ein - weg.x_mid : weg.x_mid - a.x_aus;
      break;
    }
    case Fehler::NormierungLaengs:
    case Fehler::NormierungQuer:
    case Fehler::NormierungBeide:
    case Fehler::ZweiPi:
    case Fehler::ZweiPiLaengs:
    case Fehler::ZweiPiQuer: break;  // slips of parts only
  }
  return w;
}

TechnischeAufgabe technische_aufgabe(std::uint32_t nummer) {
  // Rb and f from the number, apart from the task's own draws.
  Zufall zufall{nummer ^ 0x5A5A5A5AU};
  constexpr Extended kRb[] = {50, 75, 100, 600};
  constexpr Extended kF[] = {1e6L, 10e6L, 100e6L, 433e6L, 2.4e9L};
  TechnischeAufgabe t;
  t.aufgabe = aufgabe_erzeugen(nummer);
  t.Rb = kRb[zufall.naechste() % std::size(kRb)];
  t.f = kF[zufall.naechste() % std::size(kF)];
  return t;
}

Zustand teile_zustand(const TechnischeAufgabe& t) {
  Zustand z;
  z.Rb = t.Rb;
  z.freq = t.f;
  z.omega = 2 * std::numbers::pi_v<Extended> * t.f;
  return z;
}

Antwort normiert(const TechnischeAufgabe& t, const TeileAntwort& w) {
  const Zustand z = teile_zustand(t);
  const Extended xq = reaktanz(z, w.quer);
  return {w.struktur, reaktanz(z, w.laengs), xq == 0 ? 0 : -1 / xq};
}

namespace {

// A normalised network as parts: the shunt part from its reactance -1/b.
TeileAntwort als_teile(const TechnischeAufgabe& t, const Antwort& a) {
  const Zustand z = teile_zustand(t);
  return {a.struktur, element_vorhanden(a.x) ? bauteil(z, a.x) : Bauteil{},
          element_vorhanden(a.b) ? bauteil(z, -1 / a.b) : Bauteil{}};
}

}  // namespace

TeileAntwort teile_loesung(const TechnischeAufgabe& t, int k) {
  return als_teile(t, loesung(aufgabe_zustand(t.aufgabe), k));
}

TeileAntwort teile_fehler_anwenden(const TechnischeAufgabe& t, int netzwerk, Fehler f) {
  TeileAntwort w = teile_loesung(t, netzwerk);
  // Ohm not divided by Rb: an inductance Rb times too large, a capacitance
  // Rb times too small; Siemens not multiplied by Rb the other way round.
  const auto normierung = [&](Bauteil& b, bool laengs) {
    const bool groesser = (b.art == Bauart::Induktivitaet) == laengs;
    b.wert = groesser ? b.wert * t.Rb : b.wert / t.Rb;
  };
  // f taken for omega: a part 2 pi times too large.
  const Extended zwei_pi = 2 * std::numbers::pi_v<Extended>;
  switch (f) {
    case Fehler::NormierungLaengs: normierung(w.laengs, true); break;
    case Fehler::NormierungQuer: normierung(w.quer, false); break;
    case Fehler::NormierungBeide:
      normierung(w.laengs, true);
      normierung(w.quer, false);
      break;
    case Fehler::ZweiPi:
      w.laengs.wert *= zwei_pi;
      w.quer.wert *= zwei_pi;
      break;
    case Fehler::ZweiPiLaengs: w.laengs.wert *= zwei_pi; break;
    case Fehler::ZweiPiQuer: w.quer.wert *= zwei_pi; break;
    default:
      // A slip of the normalised values, as parts.
      w = als_teile(t, fehler_anwenden(t.aufgabe, netzwerk, f));
      break;
  }
  return w;
}

std::string aufgabe_beschreibung(const TechnischeAufgabe& t, bool technisch) {
  const Aufgabe& a = t.aufgabe;
  if (!technisch)
    return texte::aufgabe_text(format_f(a.r_aus, 2), format_f(a.x_aus, 2), format_f(a.r_ein, 2), format_f(a.x_ein, 2));
  return texte::aufgabe_text_technisch(format_f(a.r_aus * t.Rb, 2), format_f(a.x_aus * t.Rb, 2),
                                       format_f(a.r_ein * t.Rb, 2), format_f(a.x_ein * t.Rb, 2), format_f(t.Rb, 0),
                                       wert_text(t.f, "Hz", 3));
}

GeloesteAufgabe aufgabe_loesen(std::uint32_t nummer) {
  GeloesteAufgabe g{technische_aufgabe(nummer), {}};
  g.loesung = aufgabe_zustand(g.aufgabe.aufgabe);
  return g;
}

Zustand blatt_zustand(const GeloesteAufgabe& g, bool technisch) {
  const TechnischeAufgabe& t = g.aufgabe;
  Zustand z = g.loesung;
  z.norm_input = !technisch;
  if (technisch) {
    z.Rb = t.Rb;
    z.R_aus = z.r_aus * t.Rb;
    z.X_aus = z.x_aus * t.Rb;
    z.R_ein = z.r_ein * t.Rb;
    z.X_ein = z.x_ein * t.Rb;
    z.freq = t.f;
    z.omega = 2 * std::numbers::pi_v<Extended> * t.f;
  }
  return z;
}

int erstes_netz(const Zustand& z) {
  for (int k = 1; k <= z.netze.plaetze(); ++k)
    if (z.netze.gilt(k)) return k;
  return 0;
}

std::string loesung_beschreibung(const GeloesteAufgabe& g, int k, bool technisch) {
  const Antwort l = loesung(g.loesung, k);
  if (!technisch) return "x = " + format_f(l.x, 4) + ",  b = " + format_f(l.b, 4);
  const TeileAntwort w = als_teile(g.aufgabe, l);
  const auto teil = [](const Bauteil& b) {
    return b.art == Bauart::Keine ? std::string("—") : wert_text(b.wert, b.art == Bauart::Induktivitaet ? "H" : "F", 3);
  };
  return texte::teile_werte(teil(w.laengs), teil(w.quer));
}

Pruefergebnis teile_pruefen(const TechnischeAufgabe& t, const TeileAntwort& w) {
  Pruefergebnis p = antwort_pruefen(t.aufgabe, normiert(t, w));
  if (p.note != Note::Falsch || p.fehler) return p;
  const Zustand z = aufgabe_zustand(t.aufgabe);
  const auto note = [&](const TeileAntwort& v) { return note_von(t.aufgabe, z, normiert(t, v), nullptr); };
  const auto mal = [](Bauteil b, Extended f) {
    b.wert *= f;
    return b;
  };
  const Extended zwei_pi = 2 * std::numbers::pi_v<Extended>;
  // Each slip of the parts undone, whichever way its factor went; with both
  // parts off by Rb each may have gone either way.
  const auto teile = [&](Extended fl, Extended fq) {
    return TeileAntwort{w.struktur, mal(w.laengs, fl), mal(w.quer, fq)};
  };
  const Extended rb = t.Rb;
  const std::pair<Fehler, std::vector<TeileAntwort>> versuche[] = {
      {Fehler::NormierungLaengs, {teile(rb, 1), teile(1 / rb, 1)}},
      {Fehler::NormierungQuer, {teile(1, rb), teile(1, 1 / rb)}},
      {Fehler::NormierungBeide, {teile(rb, rb), teile(rb, 1 / rb), teile(1 / rb, rb), teile(1 / rb, 1 / rb)}},
      {Fehler::ZweiPi, {teile(zwei_pi, zwei_pi), teile(1 / zwei_pi, 1 / zwei_pi)}},
      {Fehler::ZweiPiLaengs, {teile(zwei_pi, 1), teile(1 / zwei_pi, 1)}},
      {Fehler::ZweiPiQuer, {teile(1, zwei_pi), teile(1, 1 / zwei_pi)}}};
  for (const Note stufe : {Note::Richtig, Note::GutAbgelesen})
    for (const auto& [f, rueck] : versuche)
      for (const TeileAntwort& v : rueck)
        if (note(v) == stufe) {
          p.fehler = f;
          return p;
        }
  return p;
}

Note note_von(const Aufgabe& a, const Zustand& z, const Antwort& w, int* netzwerk) {
  const Extended gamma = fehlanpassung(a, antwort_weg(a, w));
  if (gamma > kGutAbgelesen) return Note::Falsch;
  // The nearest network of the structure; read well only near one, so that
  // values far from every network cannot pass where z aus already lies
  // close to z ein.
  int bester_k = 0;
  Extended bester = 0;
  bool nahe = false;
  for (int k = 1; k <= z.netze.plaetze(); ++k) {
    if (!z.netze.gilt(k) || l_struktur(z.netze[k].netz) != w.struktur) continue;
    const Antwort l = loesung(z, k);
    const Extended abstand = std::fabs(l.x - w.x) + std::fabs(l.b - w.b);
    if (bester_k == 0 || abstand < bester) {
      bester_k = k;
      bester = abstand;
    }
    nahe = nahe || (abgelesen(w.x, l.x) && abgelesen(w.b, l.b));
  }
  if (netzwerk) *netzwerk = bester_k;
  if (gamma <= kRichtig) return Note::Richtig;
  return nahe ? Note::GutAbgelesen : Note::Falsch;
}

Pruefergebnis antwort_pruefen(const Aufgabe& a, const Antwort& w) {
  Pruefergebnis p;
  p.gamma = fehlanpassung(a, antwort_weg(a, w));
  const Zustand z = aufgabe_zustand(a);
  int k = 0;
  p.note = note_von(a, z, w, &k);
  if (p.note != Note::Falsch) {
    p.richtig = true;
    p.netzwerk = k;
    return p;
  }
  // Each slip undone on the student's values, and the grade that leaves.
  const auto rueckgaengig = [&](Fehler f) -> Note {
    switch (f) {
      case Fehler::VorzeichenLaengs: return note_von(a, z, {w.struktur, -w.x, w.b}, nullptr);
      case Fehler::VorzeichenQuer: return note_von(a, z, {w.struktur, w.x, -w.b}, nullptr);
      case Fehler::BeideVorzeichen: return note_von(a, z, {w.struktur, -w.x, -w.b}, nullptr);
      case Fehler::QuerAlsReaktanz:
        return w.b == 0 ? Note::Falsch : note_von(a, z, {w.struktur, w.x, -1 / w.b}, nullptr);
      case Fehler::QuerKehrwert: return w.b == 0 ? Note::Falsch : note_von(a, z, {w.struktur, w.x, 1 / w.b}, nullptr);
      case Fehler::Vertauscht: return note_von(a, z, {w.struktur, w.b, w.x}, nullptr);
      case Fehler::AndereStruktur: return note_von(a, z, {3 - w.struktur, w.x, w.b}, nullptr);
      case Fehler::NormierungLaengs:
      case Fehler::NormierungQuer:
      case Fehler::NormierungBeide:
      case Fehler::ZweiPi:
      case Fehler::ZweiPiLaengs:
      case Fehler::ZweiPiQuer: return Note::Falsch;  // checked on the parts
      case Fehler::ImpedanzStattAdmittanz:
        // Cannot be undone from the values alone: the slipped form of each
        // network of the chosen structure.
        for (int n = 1; n <= z.netze.plaetze(); ++n) {
          if (!z.netze.gilt(n) || l_struktur(z.netze[n].netz) != w.struktur) continue;
          const Antwort s = fehler_anwenden(a, n, Fehler::ImpedanzStattAdmittanz);
          if (nah(w.x, s.x) && nah(w.b, s.b)) return Note::Richtig;
          if (abgelesen(w.x, s.x) && abgelesen(w.b, s.b)) return Note::GutAbgelesen;
        }
        return Note::Falsch;
    }
    return Note::Falsch;
  };
  // The simplest slip that explains the answer exactly, else the simplest
  // that explains it as read off the chart.
  for (const Note stufe : {Note::Richtig, Note::GutAbgelesen})
    for (const Fehler f : kAlleFehler)
      if (rueckgaengig(f) == stufe) {
        p.fehler = f;
        return p;
      }
  return p;
}

void versuch_zeichnen(const Zustand& z, Canvas& c, const Aufgabe& a, const Antwort& w) {
  const Weg weg = antwort_weg(a, w);
  if (!weg.endlich) return;
  const Zustand& t = z;
  const auto g = [](Extended r, Extended x) { return r / (r * r + x * x); };
  try {
    if (w.struktur == 1) {
      weg_gerade_zeichnen(t, c, 2, kFarbeVersuch, a.r_aus, a.x_aus, weg.r_mid, weg.x_mid);
      c.pen = {kFarbeVersuch, 2, PenStyle::Solid};
      weg_bogen_zeichnen(t, c, g(weg.r_mid, weg.x_mid), winkel(weg.r_end, weg.x_end), winkel(weg.r_mid, weg.x_mid),
                         weg.r_mid, weg.x_mid, weg.r_end, weg.x_end);
    } else {
      c.pen = {kFarbeVersuch, 2, PenStyle::Solid};
      weg_bogen_zeichnen(t, c, g(a.r_aus, a.x_aus), winkel(a.r_aus, a.x_aus), winkel(weg.r_mid, weg.x_mid), weg.r_mid,
                         weg.x_mid, a.r_aus, a.x_aus);
      weg_gerade_zeichnen(t, c, 2, kFarbeVersuch, weg.r_mid, weg.x_mid, weg.r_end, weg.x_end);
    }
    const Punkt p = diagramm_punkt(t, weg.r_end, weg.x_end);
    c.pen = {kFarbeVersuch, 2, PenStyle::Solid};
    c.brush.style = BrushStyle::Clear;
    c.Rectangle(p.x - 6, p.y - 6, p.x + 7, p.y + 7);
  } catch (const PixelBereichsfehler&) {
  }
}

Blattseite aufgabenseite(std::uint32_t nummer, bool technisch) {
  return {texte::kBlattTitel + " – " + texte::blatt_aufgabe_kopf(nummer),
          aufgabe_beschreibung(aufgabe_loesen(nummer).aufgabe, technisch),
          {technisch ? texte::kBlattAntwortTechnisch1 : texte::kBlattAntwort1, texte::kBlattAntwort2}};
}

Blattseite loesungsseite(const GeloesteAufgabe& g, bool technisch) {
  Blattseite b{texte::blatt_loesung_kopf(g.aufgabe.aufgabe.nummer), aufgabe_beschreibung(g.aufgabe, technisch), {}};
  const Zustand z = blatt_zustand(g, technisch);
  for (int k = 1; k <= z.netze.plaetze(); ++k)
    if (z.netze.gilt(k)) b.zeilen.push_back(texte::loesung_zeile(k, l_struktur(z.netze[k].netz), loesung_beschreibung(g, k, technisch)));
  return b;
}

}  // namespace zirkulon
