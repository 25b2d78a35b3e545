#pragma once

// Practice: random tasks that a number reproduces, the check of a
// student's network and the naming of the slip behind a wrong one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/parts/bauteil.h"
#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

struct Aufgabe {
  std::uint32_t nummer = 0;
  Extended r_aus = 0, x_aus = 0, r_ein = 0, x_ein = 0;
};

// The task of a number: z aus and z ein on the chart's grid of 0.05, inside
// the chart, easy to read (no hint of marking, no marker on a label),
// different, with at least one network and none at a double root. The same
// number gives the same task everywhere.
Aufgabe aufgabe_erzeugen(std::uint32_t nummer);
// The task numbers of the practice window, the exercise sheet and the
// command line: 0 .. kHoechsteAufgabe.
inline constexpr std::uint32_t kHoechsteAufgabe = 999999;
// The most tasks an exercise sheet holds.
inline constexpr int kHoechsteAnzahl = 50;
// anzahl tasks from start all exist.
bool aufgaben_im_bereich(std::uint32_t start, int anzahl);
// The most tasks a sheet from start can hold (0 beyond the last number).
int hoechste_anzahl(std::uint32_t start);

// The task's state: z aus and z ein normalised and the networks solved.
Zustand aufgabe_zustand(const Aufgabe& a);

// A student's network: the structure (1: series element at z aus first,
// 2: shunt element first), the series reactance x and the shunt
// susceptance b, normalised.
struct Antwort {
  int struktur = 1;
  Extended x = 0;
  Extended b = 0;
};

// Where a network actually takes z aus, with its intermediate point.
struct Weg {
  Extended r_mid = 0, x_mid = 0;
  Extended r_end = 0, x_end = 0;
  bool endlich = false;
};
Weg antwort_weg(const Aufgabe& a, const Antwort& w);

// |Gamma| of the power wave of Z against the complex z ein:
// (Z - Z_ein) / (Z + conj(Z_ein)); 1 for an end that is no impedance.
Extended fehlanpassung(const Aufgabe& a, const Weg& w);

// The grades of an answer: right by the |Gamma| it leaves; read well off
// the chart if it leaves at most 0.1 (a return loss of 20 dB) and each
// value lies within half a step of the chart's grid, 0.05 * max(1, |v|), of
// a network v of the task. An answer within one grid step of the exact values leaves
// |Gamma| <= 0.1 in 98.6 % of the tasks (at half a step, as careful reading
// gives, at most 0.062 in 99 %).
inline constexpr Extended kRichtig = 0.01L;
inline constexpr Extended kGutAbgelesen = 0.1L;
enum class Note { Richtig, GutAbgelesen, Falsch };

// Slips, simplest first: the order in which they are named where more than
// one explains an answer.
enum class Fehler {
  VorzeichenLaengs,        // the sign of the series element
  VorzeichenQuer,          // the sign of the shunt element
  BeideVorzeichen,         // both signs
  QuerAlsReaktanz,         // the shunt element entered as its reactance -1/b
  QuerKehrwert,            // the shunt element entered as +1/b (a reactance without its minus)
  Vertauscht,              // series and shunt values swapped
  AndereStruktur,          // right values for the other structure
  ImpedanzStattAdmittanz,  // the shunt step taken in the impedance plane
  // Technical tasks only: a part off by the normalisation (Ohm not divided
  // by Rb, Siemens not multiplied by Rb), or omega and f mixed up; each
  // named whichever way the factor went.
  NormierungLaengs,
  NormierungQuer,
  NormierungBeide,
  ZweiPi,  // in both parts
  ZweiPiLaengs,
  ZweiPiQuer,
};
inline constexpr Fehler kAlleFehler[] = {
    Fehler::VorzeichenLaengs, Fehler::VorzeichenQuer, Fehler::BeideVorzeichen, Fehler::QuerAlsReaktanz,
    Fehler::QuerKehrwert,     Fehler::Vertauscht,     Fehler::AndereStruktur,  Fehler::ImpedanzStattAdmittanz};

// The grade of an answer; netzwerk, if given, is the network of its
// structure nearest to it.
Note note_von(const Aufgabe& a, const Zustand& z, const Antwort& w, int* netzwerk);

struct Pruefergebnis {
  Extended gamma = 1;
  Note note = Note::Falsch;
  bool richtig = false;          // right or read well: a network of the task
  int netzwerk = 0;              // which NW 1..4 such an answer is
  std::optional<Fehler> fehler;  // the slip that explains a wrong answer
};

// The grade. A wrong answer is explained by the simplest slip whose
// undoing leaves a right network, else by the simplest whose undoing
// leaves one read well; none if no slip reproduces it. Exact and
// deterministic.
Pruefergebnis antwort_pruefen(const Aufgabe& a, const Antwort& w);

// ---- Technical tasks ---------------------------------------------------------

// The task in Ohm: the normalised task at a reference resistance Rb and a
// frequency f, both from the number too. The answer is two parts.
struct TechnischeAufgabe {
  Aufgabe aufgabe;
  Extended Rb = 50, f = 0;
};
TechnischeAufgabe technische_aufgabe(std::uint32_t nummer);
// The state in which parts convert: Rb and omega = 2 pi f.
Zustand teile_zustand(const TechnischeAufgabe& t);

// A student's network as parts: the structure, the series part and the
// shunt part (inductance in H or capacitance in F).
struct TeileAntwort {
  int struktur = 1;
  Bauteil laengs, quer;
};
// The normalised network of the parts, converted as the program converts
// parts (a shunt part's reactance x gives b = -1/x).
Antwort normiert(const TechnischeAufgabe& t, const TeileAntwort& w);
// The correct network k as parts.
TeileAntwort teile_loesung(const TechnischeAufgabe& t, int k);
// The grade of the converted network; a wrong one is explained by the
// slips of the normalised check, else by those of the parts.
Pruefergebnis teile_pruefen(const TechnischeAufgabe& t, const TeileAntwort& w);
// A correct network as parts with a slip of the parts applied.
TeileAntwort teile_fehler_anwenden(const TechnischeAufgabe& t, int netzwerk, Fehler f);

// A task of a number with its networks solved once: what the practice and
// the exercise sheet show of it comes from this one value.
struct GeloesteAufgabe {
  TechnischeAufgabe aufgabe;
  Zustand loesung;  // the task's state with its networks
};
GeloesteAufgabe aufgabe_loesen(std::uint32_t nummer);

// The exercise sheet's solution page of the task: its state, technical in
// Ohm at its Rb and f so the card gives Ohm as the task does, and the
// network it draws (the first, 0 for none).
Zustand blatt_zustand(const GeloesteAufgabe& g, bool technisch);
int erstes_netz(const Zustand& z);
// A task page shows the chart alone, cut from the picture at this size:
// room to draw.
inline constexpr int kBlattDiagrammBreite = 645, kBlattDiagrammHoehe = 705;

// A new task's number is drawn from 1 .. kNeueAufgabeBis; a sheet offers
// kBlattAnzahl tasks at first.
inline constexpr std::uint32_t kNeueAufgabeBis = 99999;
inline constexpr int kBlattAnzahl = 6;

// The task as the student reads it, normalised or in Ohm, and network k in
// the quantities the task asks for (x and b, or the parts): for the
// practice window and the exercise sheet alike.
std::string aufgabe_beschreibung(const TechnischeAufgabe& t, bool technisch);
std::string loesung_beschreibung(const GeloesteAufgabe& g, int k, bool technisch);

// The texts of the exercise sheet's two pages of a task, around their
// pictures: the task page with the lines for the answer, the solution page
// with a line for each network.
struct Blattseite {
  std::string titel, aufgabe;
  std::vector<std::string> zeilen;
};
Blattseite aufgabenseite(std::uint32_t nummer, bool technisch);
Blattseite loesungsseite(const GeloesteAufgabe& g, bool technisch);

// A correct network of the task with the slip applied (for tests and the
// exercise sheet's explanations).
Antwort fehler_anwenden(const Aufgabe& a, int netzwerk, Fehler f);

// The correct network k of the task as an answer.
Antwort loesung(const Zustand& z, int k);

// The student's colour on the chart.
inline constexpr Farbe kFarbeVersuch = clBlue;

// Draws the student's path on a chart drawn with z's geometry: the series
// step as a line, the shunt step as an arc of its conductance circle, and a
// hollow square where the network lands. Parts beyond the pixel range are
// left out.
void versuch_zeichnen(const Zustand& z, Canvas& c, const Aufgabe& a, const Antwort& w);

}  // namespace zirkulon
