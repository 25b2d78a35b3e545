/*
 * Turns a graded answer, or the solution of a task, into the colour and text shown for it. The
 * grade picks both, so a new Note needs a case in each switch. Nothing is kept between calls.
 */
#include "core/practice/urteil.h"

#include <cmath>

#include "core/networks/solver.h"
#include "core/platform/number_text.h"
#include "core/practice/texte.h"

namespace zirkulon {

Farbe notenfarbe(Note n) {
  switch (n) {
    case Note::Richtig: return clLime;
    case Note::GutAbgelesen: return clYellow;
    case Note::Falsch: break;
  }
  return kFarbeZaus;
}

std::string urteil_text(const GeloesteAufgabe& g, bool technisch, const Antwort& w, const Pruefergebnis& p) {
  // A return loss beyond 99.9 dB is a perfect match to the digits shown.
  const std::string rest = texte::rest(
      format_f(p.gamma, 4), p.gamma > 1e-5L ? format_f(-20 * std::log10(p.gamma), 1) : std::string("> 99.9"));
  switch (p.note) {
    case Note::Richtig: return texte::richtig(p.netzwerk, rest);
    case Note::GutAbgelesen:
      return texte::gut_abgelesen(p.netzwerk, rest, loesung_beschreibung(g, p.netzwerk, technisch));
    case Note::Falsch: break;
  }
  // This test comes first among the wrong answers: a path without a finite end gets its own
  // sentence, with neither mismatch nor error hint.
  if (!antwort_weg(g.aufgabe.aufgabe, w).endlich) return texte::kKeinEnde;
  return texte::falsch(rest) + "\n" + (p.fehler ? texte::fehler_satz(*p.fehler) : texte::kKeinFehlerErkannt);
}

std::string loesung_text(const GeloesteAufgabe& g, bool technisch) {
  std::string text = texte::kLoesungKopf;
  // Slots count from 1 and may have gaps: with 1 and 3 valid, the lines keep the numbers 1 and 3.
  for (int k = 1; k <= g.loesung.netze.plaetze(); ++k)
    if (g.loesung.netze.gilt(k))
      text += "\n" + texte::loesung_zeile(k, l_struktur(g.loesung.netze[k].netz), loesung_beschreibung(g, k, technisch));
  return text;
}

}  // namespace zirkulon
