#pragma once

// Practice: random tasks that a number reproduces, the check of a
// student's network and the naming of the slip behind a wrong one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

struct Aufgabe {
  std::uint32_t nummer = 0;
  Extended r_aus = 0, x_aus = 0, r_ein = 0, x_ein = 0;
};

// The task of a number: z aus and z ein on the chart's grid of 0.05, inside
// the chart, easy to read (no hint of marking), different, and with at least
// one network. The same number gives the same task everywhere.
Aufgabe aufgabe_erzeugen(std::uint32_t nummer);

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

inline constexpr Extended kRichtig = 0.01L;  // |Gamma| at most this is right

enum class Fehler {
  QuerAlsReaktanz,         // the shunt element entered as a reactance, not a susceptance
  VorzeichenLaengs,        // the sign of the series element
  VorzeichenQuer,          // the sign of the shunt element
  Vertauscht,              // series and shunt values swapped
  AndereStruktur,          // right values for the other structure
  ImpedanzStattAdmittanz,  // the shunt step taken in the impedance plane
};

struct Pruefergebnis {
  Extended gamma = 1;
  bool richtig = false;
  int netzwerk = 0;              // which NW 1..4 a right answer is
  std::optional<Fehler> fehler;  // the slip that explains a wrong answer
};

// Right within kRichtig, or the first slip (in the order of Fehler) whose
// undoing gives a right network; exact and deterministic.
Pruefergebnis antwort_pruefen(const Aufgabe& a, const Antwort& w);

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
