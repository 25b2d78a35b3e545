// The numbers table: every text a user reads of a table of designs chosen
// for the hard cases, one line per figure, driven through the model as the
// user drives the window. The desktop build writes the expected file; a
// WebAssembly build must print the same lines, whatever its Extended.
#include <cstdio>
#include <string>
#include <vector>

#include "core/entry/eingabe.h"
#include "core/export/bildinhalt.h"
#include "core/model/sitzung.h"
#include "core/overview/uebersicht.h"
#include "core/parts/bauteil.h"
#include "core/platform/number_text.h"
#include "core/practice/urteil.h"
#include "core/response/frequenzgang.h"
#include "core/response/texte.h"
#include "core/schematics/schaltbild.h"
#include "support/recording_canvas.h"

namespace {

using namespace zirkulon;

// One line per figure: where it is read, then its text. A text of several
// lines (the message boxes break with \r) gives one line each.
void zeile(const std::string& wo, const std::string& text) {
  // Collects one output line at a time. "a\r\nb" gives "wo | a" and "wo #1 | b": the first piece
  // carries no number and the empty piece between \r and \n is dropped.
  std::string teil;
  int n = 0;
  const auto aus = [&] {
    // The temporary string behind the " #n" suffix lives until the end of the whole printf call,
    // so its c_str() is still valid while it is printed.
    std::printf("%s%s | %s\n", wo.c_str(), n > 0 ? (" #" + std::to_string(n)).c_str() : "", teil.c_str());
    ++n;
    teil.clear();
  };
  for (const char c : text) {
    if (c == '\n' || c == '\r') {
      if (!teil.empty()) aus();
    } else {
      teil.push_back(c);
    }
  }
  // The last piece has no line break after it and is flushed here. With n still 0, an empty text
  // also prints one line, so a figure that turns blank shows up as a difference instead of a
  // missing line.
  if (!teil.empty() || n == 0) aus();
}

// An empty list prints nothing, so a step that raises no message leaves no line.
void meldungen(const std::string& wo, const Meldungen& m) {
  for (const Meldung& x : m) zeile(wo + " Meldung", x.text);
}

void eingabe(const std::string& wo, const Sitzung::Eingabe& e) {
  for (const Meldung& x : e.meldungen) zeile(wo + " Meldung", x.text);
}

// Every text of a drawing, in drawing order.
void texte_von(const std::string& wo, const RecordingCanvas& c) {
  for (const Operation& o : c.ops_of(Op::TextOut)) zeile(wo, o.text);
}

// The card on screen, as the main window draws it.
void karte(const std::string& wo, const Sitzung& s) {
  // The network number and the kind of values come from the session, not from the caller, so the
  // label names the card really shown. Number 0 means no card and prints nothing.
  const int k = s.karte();
  if (k == 0) return;
  RecordingCanvas c;
  karte_zeichnen(s.zustand(), c, k, s.karte_normiert(), 0, 0, s.bildinhalt().kartenwerte());
  texte_von(wo + " Karte NW " + std::to_string(k) + (s.karte_normiert() ? " normiert" : " Ohm"), c);
}

constexpr Feld kNormiert[] = {Feld::r_aus, Feld::x_aus, Feld::r_ein, Feld::x_ein};
constexpr Feld kOhm[] = {Feld::R_aus, Feld::X_aus, Feld::R_ein, Feld::X_ein, Feld::Rb};
constexpr Feld kElemente[] = {Feld::Ra_el, Feld::LCa_el, Feld::Re_el, Feld::LCe_el, Feld::freq, Feld::omega};
const char* feldname(Feld f) {
  // Indexed by the numeric value of Feld, so the 15 names must stand in the order of its
  // enumerators; a field added or moved there has to be added or moved here as well.
  constexpr const char* kNamen[] = {"r aus", "x aus", "r ein", "x ein",    "R aus",  "X aus",    "R ein", "X ein",
                                    "Rb",    "f",     "omega", "R aus el", "LC aus", "R ein el", "LC ein"};
  return kNamen[static_cast<int>(f)];
}

void felder(const std::string& wo, const Sitzung& s) {
  // The four normalised fields come first in each list; the ohm and element fields follow only in
  // the modes that use them. The fixed order keeps the printed lines comparable between builds.
  std::vector<Feld> fs(std::begin(kNormiert), std::end(kNormiert));
  if (!s.ausgabe_normiert()) fs.insert(fs.end(), std::begin(kOhm), std::end(kOhm));
  if (s.elementeingabe()) fs.insert(fs.end(), std::begin(kElemente), std::end(kElemente));
  for (const Feld f : fs) zeile(wo + " Feld " + feldname(f), s.feldtext(f));
}

// The kind of entry: impedances (0) or series (1) or parallel (2) pairs;
// normalised (0) or technical (1); R-L (0) or R-C (1) on each side.
struct Art {
  // impedanzart counts only when eingabeart is 0; aus and ein count only when it is 1 or 2. The
  // other members are then ignored.
  int eingabeart, impedanzart, aus, ein;
};
constexpr Art kNorm{0, 0, 0, 0}, kTech{0, 1, 0, 0};

struct Entwurfsfall {
  const char* name;
  Art art;
  // A list of pairs instead of a map, because the order of entry matters and a field may come
  // twice, as r_aus does in "Abgelehnt". An empty list leaves the values a new session starts
  // with.
  std::vector<std::pair<Feld, const char*>> werte;
  // A null pointer means that no f0 is entered at all.
  const char* f0 = nullptr;  // technical entry: f0 in the response window
};

// Designs at the edges: where a structure has one network or none, values
// whose fifth digit is a 5, tiny and huge values, every kind of entry.
const std::vector<Entwurfsfall>& entwurfsfaelle() {
  using enum Feld;
  static const std::vector<Entwurfsfall> kFaelle = {
      {"Start", kNorm, {}},
      {"Rand NW1 allein", kNorm, {{r_aus, "0.6"}, {x_aus, "0.8"}, {r_ein, "0.3"}, {x_ein, "0.3"}}},
      {"Rand 1.945", kNorm, {{r_aus, "1.945"}, {x_aus, "-0.6"}, {r_ein, "0.5"}, {x_ein, "-0.85"}}},
      {"Nur Struktur 1", kNorm, {{r_aus, "0.3"}, {x_aus, "0.2"}, {r_ein, "1.5"}, {x_ein, "0.5"}}},
      {"Nur Struktur 2", kNorm, {{r_aus, "1.5"}, {x_aus, "0.5"}, {r_ein, "0.3"}, {x_ein, "0.2"}}},
      {"Keine Loesung", kNorm, {{r_aus, "0.5"}, {x_aus, "0"}, {r_ein, "0.5"}, {x_ein, "0.9"}}},
      {"Gleich", kNorm, {{r_aus, "1"}, {x_aus, "0.5"}, {r_ein, "1"}, {x_ein, "0.5"}}},
      {"Fuenfte Stelle", kNorm, {{r_aus, "1.2345"}, {x_aus, "0.12345"}, {r_ein, "0.34565"}, {x_ein, "-0.98765"}}},
      {"Rundet auf", kNorm, {{r_aus, "0.99995"}, {x_aus, "-0.00015"}, {r_ein, "1.99995"}, {x_ein, "0.99995"}}},
      {"Winzig", kNorm, {{r_aus, "0.001"}, {x_aus, "0.001"}, {r_ein, "2"}, {x_ein, "-1"}}},
      {"Komma", kNorm, {{r_aus, "0,45"}, {x_aus, "-0,35"}, {r_ein, "1,55"}, {x_ein, "0,65"}}},
      {"Abgelehnt", kNorm, {{r_aus, "0"}, {r_aus, "2.0001"}, {x_aus, "1e400"}, {x_ein, "abc"}, {x_ein, "-1.5"}}},
      {"Technisch", kTech, {{R_aus, "35"}, {X_aus, "25"}, {R_ein, "50"}, {X_ein, "25"}, {Rb, "50"}}, "1e6"},
      {"Technisch ohne f0", kTech, {{R_aus, "12.345"}, {X_aus, "-67.895"}, {R_ein, "50"}, {X_ein, "0"}, {Rb, "50"}}},
      {"Technisch MOhm GHz",
       kTech,
       {{R_aus, "1.5E6"}, {X_aus, "-2.25E6"}, {R_ein, "4.7E5"}, {X_ein, "1E5"}, {Rb, "1E6"}},
       "2.45E9"},
      {"Technisch mOhm mHz",
       kTech,
       {{R_aus, "0.0033"}, {X_aus, "0.0011"}, {R_ein, "0.005"}, {X_ein, "-0.0025"}, {Rb, "0.005"}},
       "0.001"},
      {"Reihe R-L R-C", {1, 0, 0, 1}, {}},
      {"Reihe R-C R-L GHz",
       {1, 0, 1, 0},
       {{Ra_el, "25"}, {LCa_el, "3.3E-12"}, {Re_el, "50"}, {LCe_el, "4.7E-9"}, {freq, "2.4E9"}}},
      {"Parallel R-L R-L",
       {2, 0, 0, 0},
       {{Ra_el, "1000"}, {LCa_el, "0.5"}, {Re_el, "220"}, {LCe_el, "0.047"}, {freq, "50"}}},
      {"Parallel R-C R-C kHz",
       {2, 0, 1, 1},
       {{Ra_el, "6800"}, {LCa_el, "1.5E-9"}, {Re_el, "390"}, {LCe_el, "2.2E-8"}, {omega, "6.2832E4"}}},
  };
  return kFaelle;
}

void entwurf_zeigen(const Entwurfsfall& f) {
  // Each case gets its own session, so nothing carries over from one design to the next. The steps
  // then follow the order of use: kind of entry, values, conversion, transfer, calculation, and
  // only then the views that read the networks.
  const std::string n = f.name;
  Sitzung s;
  s.eingabeart_waehlen(f.art.eingabeart);
  if (f.art.eingabeart == 0) {
    s.impedanzart_waehlen(f.art.impedanzart);
  } else {
    s.elementart_waehlen(true, f.art.aus);
    s.elementart_waehlen(false, f.art.ein);
  }
  // Each entry prints its messages first and then the field as the session gives it back, so the
  // lines show what became of a refused or rounded text.
  for (const auto& [feld, text] : f.werte) {
    eingabe(n + " " + feldname(feld) + " = " + text, s.feld_eingeben(feld, text));
    zeile(n + " " + feldname(feld) + " = " + text + " zurueck", s.feldtext(feld));
  }
  // Conversion and normalising must come before felder, which prints the normalised fields in
  // every mode.
  if (s.elementeingabe()) meldungen(n + " umrechnen", s.umrechnen());
  if (!s.ausgabe_normiert()) s.normieren();
  felder(n, s);
  meldungen(n + " eintragen", s.eintragen());
  meldungen(n + " berechnen", s.berechnen());
  if (f.f0) eingabe(n + " f0", s.frequenz_eingeben(f.f0));
  // Fetched after the calculation, since the loops below ask z.netze which of the networks 1 to 4
  // hold for this design.
  const Zustand& z = s.zustand();
  zeile(n + " Unterschrift", bild_unterschrift(z, s.ausgabe_normiert()));

  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) continue;
    meldungen(n + " NW " + std::to_string(k), s.netz_zeigen(k, true));
    karte(n, s);
    // A purely normalised design has no values in ohms, so only the normalised card is printed for
    // it.
    if (s.ausgabe_normiert()) continue;
    // Series 0 stands for the values without rounding to E12 or E24 and is the only choice when
    // standard values are not possible. With all three series a network prints four cards: one
    // normalised and three in ohms.
    const std::vector<int> reihen = s.normwerte_moeglich() ? std::vector<int>{0, 12, 24} : std::vector<int>{0};
    for (const int reihe : reihen) {
      // The series is chosen before the card is shown again, so that the card is drawn with it.
      s.normreihe_waehlen(reihe);
      meldungen(n + " NW " + std::to_string(k) + " Ohm", s.netz_zeigen(k, false));
      karte(n + " E" + std::to_string(reihe), s);
    }
    // Back to 0, so that the next network and the ratios do not start with E24 still chosen.
    s.normreihe_waehlen(0);
  }

  meldungen(n + " Verhaeltnisse", s.verhaeltnisse_zeigen());
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) continue;
    // Works between verhaeltnisse_zeigen and verhaeltnisse_schliessen; the texts are read straight
    // after each choice, as they belong to the network chosen last.
    meldungen(n + " Verhaeltnis " + std::to_string(k), s.verhaeltnis_zeigen(k));
    for (const std::string& t : s.verhaeltnis_texte()) zeile(n + " Verhaeltnis NW " + std::to_string(k), t);
  }
  s.verhaeltnisse_schliessen();

  if (s.normwerte_moeglich()) s.normreihe_waehlen(12);
  meldungen(n + " Uebersicht", s.uebersicht_oeffnen());
  if (s.uebersicht_offen()) {
    RecordingCanvas c;
    // The last argument is a callback taking an int; it does nothing here, because only the drawn
    // texts are wanted.
    uebersicht_zeichnen(z, c, s.ausgabe_normiert(), [](int) {});
    texte_von(n + " Uebersicht", c);
    s.uebersicht_geschlossen();
  }
  // Reset even when the overview did not open, since the series was chosen before the attempt.
  s.normreihe_waehlen(0);

  meldungen(n + " Frequenzgang", s.frequenzgang_oeffnen());
  // Without an open response there is nothing more to print, and the session ends with the
  // function.
  if (!s.frequenzgang_offen()) return;
  const bool modell = s.elementeingabe();
  const bool normiert = s.frequenzgang_normiert();
  if (!normiert) {
    const Frequenzachse a = frequenzachse(z.freq);
    zeile(n + " Achse", a.titel);
    for (const Frequenzachse::Marke& m : a.marken) zeile(n + " Achse " + std::to_string(m.stelle), m.text);
  }
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) continue;
    const Realisierung r = realisieren(z, k);
    zeile(n + " Fakten NW " + std::to_string(k), netz_fakten(z, k, modell, normiert, frequenzgang(z, r, modell)));
  }
  // The readout under the mouse at a few places of the axis.
  for (const char* stelle : {"0.25", "0.5", "0.9", "1", "1.1", "2", "4"}) {
    // nu is a multiple of the design frequency. With z.freq at 1e6, the place 0.25 reads as 2.5e5
    // Hz; a normalised response shows nu itself. Reading it from text avoids a detour through a
    // double literal.
    const Extended nu = zahl_lesen(stelle).wert;
    std::string t = texte::ablesung_frequenz(normiert, normiert ? format_f(nu, 3) : wert_text(nu * z.freq, "Hz", 4));
    // Every valid network adds its part to the same text, so each place gives one readout covering
    // them all.
    for (int k = 1; k <= 4; ++k)
      if (z.netze.gilt(k)) t += texte::ablesung_netz(k, db_text(rueckflussdaempfung(z, realisieren(z, k), modell, nu)));
    zeile(n + " Ablesung", t);
  }
  s.frequenzgang_schliessen();
}

// A drag of z aus and z ein across the chart, network 1 shown: the fields
// and the card follow every step.
void ziehen_zeigen() {
  // The set-up calls drop their messages; only the drag steps are printed.
  const std::string n = "Ziehen";
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.eintragen();
  s.berechnen();
  s.netz_zeigen(1, true);
  // welcher is 1 for z aus and 2 for z ein; los marks the step on which the point is let go. r and
  // x stay text so that the label shows them exactly as written.
  struct Schritt {
    int welcher;
    const char *r, *x;
    bool los;
  };
  // Two drags in one session: four steps for z aus, then two for z ein, which start from where the
  // first drag ended.
  const Schritt kSchritte[] = {{1, "0.6", "0.4", false},   {1, "0.4444", "0.1234", false}, {1, "0.0004", "-1.2", false},
                               {1, "2.5", "0.3335", true}, {2, "1.0005", "0.4995", false}, {2, "0.3", "0.3", true}};
  for (const Schritt& x : kSchritte) {
    const std::string wo = n + " " + std::to_string(x.welcher) + " " + x.r + " " + x.x;
    meldungen(wo, s.ziehen(x.welcher, zahl_lesen(x.r).wert, zahl_lesen(x.x).wert, x.los));
    felder(wo, s);
    karte(wo, s);
  }
}

std::string feld_text(Extended v) { return format_e(v, 6); }

// The practice: tasks, solutions and the verdicts on typical answers, in
// both kinds of task.
void uebung_zeigen(std::uint32_t nummer, bool technisch) {
  const std::string n = "Aufgabe " + std::to_string(nummer) + (technisch ? " technisch" : " normiert");
  Sitzung s;
  meldungen(n, s.aufgabe_stellen(nummer));
  // If no task was set, the messages above are the whole output; the code below needs an active
  // task.
  if (!s.uebung_aktiv()) return;
  s.uebung_art_waehlen(technisch);
  zeile(n + " Text", s.aufgabe_text());
  const GeloesteAufgabe& g = *s.uebung().aufgabe;
  const Zustand& z = g.loesung;
  // Takes the lowest valid network as the one the answers are built for. The search has no upper
  // limit, so a set task must have at least one.
  int k = 1;
  while (!z.netze.gilt(k)) ++k;

  // A named answer in the form the user would type it: numbers as text, so reading them is tested
  // too.
  struct Probe {
    std::string name;
    Antwortfelder felder;
  };
  std::vector<Probe> versuche;
  if (technisch) {
    const auto teile = [&](const std::string& name, const TeileAntwort& t) {
      versuche.push_back(
          {name, {t.struktur, feld_text(t.laengs.wert), feld_text(t.quer.wert), t.laengs.art, t.quer.art}});
    };
    teile("richtig", teile_loesung(g.aufgabe, k));
    // The wrong answers come from applying one named mistake to the same task and network, so each
    // verdict can be compared with the mistake that caused it.
    teile("Rb laengs", teile_fehler_anwenden(g.aufgabe, k, Fehler::NormierungLaengs));
    teile("Rb quer", teile_fehler_anwenden(g.aufgabe, k, Fehler::NormierungQuer));
    teile("f statt omega", teile_fehler_anwenden(g.aufgabe, k, Fehler::ZweiPi));
    teile("f statt omega quer", teile_fehler_anwenden(g.aufgabe, k, Fehler::ZweiPiQuer));
    TeileAntwort falsch = teile_loesung(g.aufgabe, k);
    // Only the kind of the series part is swapped; its value and the shunt part stay right.
    falsch.laengs.art = falsch.laengs.art == Bauart::Induktivitaet ? Bauart::Kapazitaet : Bauart::Induktivitaet;
    teile("falsche Art", falsch);
  } else {
    const auto normiert = [&](const std::string& name, const Antwort& w) {
      versuche.push_back({name, {w.struktur, feld_text(w.x), feld_text(w.b)}});
    };
    const Antwort richtig = loesung(z, k);
    normiert("richtig", richtig);
    // Imitates reading off the chart: x is 3 % too large and b 3 % too small, so x = 1 becomes
    // 1.03 and b = 2 becomes 1.94. Multiplying and dividing by whole numbers avoids a factor
    // already rounded to double.
    versuche.push_back(
        {"abgelesen", {richtig.struktur, format_f(richtig.x * 103 / 100, 2), format_f(richtig.b * 97 / 100, 2)}});
    normiert("Vorzeichen", fehler_anwenden(g.aufgabe.aufgabe, k, Fehler::VorzeichenLaengs));
    normiert("beide Vorzeichen", fehler_anwenden(g.aufgabe.aufgabe, k, Fehler::BeideVorzeichen));
    normiert("Kehrwert", fehler_anwenden(g.aufgabe.aufgabe, k, Fehler::QuerKehrwert));
    normiert("vertauscht", fehler_anwenden(g.aufgabe.aufgabe, k, Fehler::Vertauscht));
    normiert("Impedanzebene", fehler_anwenden(g.aufgabe.aufgabe, k, Fehler::ImpedanzStattAdmittanz));
    // The same fixed answer for every task, whatever its solution.
    versuche.push_back({"geraten", {1, "0.5", "-0.5"}});
    versuche.push_back({"unlesbar", {1, "0.5", "1/2"}});
  }
  for (const Probe& v : versuche) {
    const std::string wo = n + " " + v.name + " (" + v.felder.laengs + ", " + v.felder.quer + ")";
    const Sitzung::Antwortpruefung p = s.antwort_pruefen(v.felder);
    eingabe(wo, p);
    // A result is read only after an accepted answer; otherwise the messages are all there is.
    if (!p.ok) continue;
    // Printed as the number of the enumerator, so reordering the grades changes the expected
    // lines.
    zeile(wo + " Note", std::to_string(static_cast<int>(s.uebung().ergebnis->note)));
    zeile(wo + " Urteil", s.uebung().urteil);
  }
  // Comes after all the answers, because the solution is read from the same urteil text as the
  // verdicts.
  s.loesung_zeigen();
  zeile(n + " Loesung", s.uebung().urteil);
}

// Standard values on both sides of the places where the nearest one
// changes, across the decades, and the part texts.
void normwerte_zeigen() {
  // The pairs straddle geometric middles: 1.0954 and 1.0955 lie on either side of sqrt(1.0 * 1.2)
  // = 1.09545 between two E12 values, 1.0488 and 1.0489 on either side of sqrt(1.0 * 1.1) =
  // 1.04881 in E24. 9.0553 and 9.0554 do the same for 8.2 and 10, across the decade.
  const char* kWerte[] = {"1",           "1.0954",      "1.0955",        "1.0488",  "1.0489",    "9.0553",
                          "9.0554",      "9.5393",      "9.5394",        "0.0047",  "4.7E-12",   "3.3E-9",
                          "2.1908E-6",   "2.1909E-6",   "999.5",         "1000",    "6.4807E-3", "6.4808E-3",
                          "1.0954451E0", "1.0954452E0", "9.9999999E-19", "1.2E-18", "5.6E9",     "7.4833E2"};
  for (const char* w : kWerte) {
    const Extended v = zahl_lesen(w).wert;
    for (const int reihe : {12, 24}) {
      // The kind of part is fixed, so only the number and its unit prefix vary between these
      // lines.
      zeile(std::string("Normwert E") + std::to_string(reihe) + " " + w,
            bauteil_text({Bauart::Induktivitaet, normwert(v, reihe)}));
    }
    // The unrounded value follows, once with a unit and once as ohms.
    zeile(std::string("Wert ") + w, wert_text(v, "F"));
    zeile(std::string("Ohm ") + w, ohm_text(v));
  }
}

}  // namespace

int main() {
  // The order of the calls is the order of the lines in the expected file, so new cases shift what
  // follows them.
  for (const Entwurfsfall& f : entwurfsfaelle()) entwurf_zeigen(f);
  ziehen_zeigen();
  std::vector<std::uint32_t> nummern;
  // Tasks 0 to 39 and five large numbers make 45, each run normalised and technical: 90 runs.
  for (std::uint32_t n = 0; n < 40; ++n) nummern.push_back(n);
  for (const std::uint32_t n : {4711u, 96316u, 123456u, 999999u, 1000000u}) nummern.push_back(n);
  for (const std::uint32_t nummer : nummern)
    for (const bool technisch : {false, true}) uebung_zeigen(nummer, technisch);
  normwerte_zeigen();
  return 0;
}
