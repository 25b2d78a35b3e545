/*
 * Builds the wording of the overview window in German and English. Fixed texts are pairs, while
 * lines with a number or value are put together on each call and handed to waehle in both
 * languages. Element and footer values arrive as finished strings, so the caller must already have
 * scaled them to the unit written here.
 */
#pragma once

// The user texts of the overview window.
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

inline constexpr Text kForm2Titel{"PROGRAMM  ZIRKULON   ANZEIGE ALLER TRANSFORMATIONS-NETZWERKE",
                                  "PROGRAM  ZIRKULON   ALL MATCHING NETWORKS"};
inline constexpr Text kAnzeigeSchliessen{"Anzeige schließen", "Close display"};
// Each language sets its \r line breaks at its own words, so a changed wording needs its breaks
// placed anew.
inline constexpr Text kUebersichtErstNachBerechnung{
    "Alle Transformations-Netzwerke können erst\rnach der Berechnung der normierten\r"
    "Transformations-Netzwerke angezeigt werden !\r\r",
    "All matching networks can be shown\ronly after the normalised\r"
    "matching networks have been computed!\r\r"};

// Heading of a quarter: the structure of its network.
inline std::string struktur_ueberschrift(int s) {
  return waehle("Struktur " + std::to_string(s), "Structure " + std::to_string(s));
}

// Element lines of element n with its value already formatted.
inline std::string element_entfaellt(const std::string& i, bool normiert) {
  const std::string x = (normiert ? "x" : "X") + i;
  return waehle(x + " entfällt in diesem Beispiel", x + " is not needed in this example");
}
// wert must fit normiert: a bare number in the normalised line, henries in the other, because only
// the unit is appended here.
inline std::string element_induktivitaet(const std::string& i, bool normiert, const std::string& wert) {
  if (normiert)
    return waehle("x" + i + " ist eine (normierte) Induktivität : l" + i + " = " + wert,
                  "x" + i + " is a (normalised) inductance : l" + i + " = " + wert);
  return waehle("X" + i + " ist eine Induktivität : L" + i + " = " + wert + " H",
                "X" + i + " is an inductance : L" + i + " = " + wert + " H");
}
// The same contract with farads; a normalised x of -0.5 is passed in as c = 2.
inline std::string element_kapazitaet(const std::string& i, bool normiert, const std::string& wert) {
  if (normiert)
    return waehle("x" + i + " ist eine (normierte) Kapazität :    c" + i + " = " + wert,
                  "x" + i + " is a (normalised) capacitance :    c" + i + " = " + wert);
  return waehle("X" + i + " ist eine Kapazität :    C" + i + " = " + wert + " F",
                "X" + i + " is a capacitance :    C" + i + " = " + wert + " F");
}

// Footer of the technical view, values already formatted.
inline std::string normierung_fusszeile(const std::string& Rb, const std::string& f, const std::string& w) {
  // Both languages print the same w; only its symbol and the spelling of its unit differ.
  return waehle("Normierung: Bezugswiderstand  Rb = " + Rb + " Ohm ;  Frequenz  f = " + f +
                    " Hz;   Kreisfrequenz  w = " + w + " / sec",
                "Normalisation: reference resistance  Rb = " + Rb + " Ohm ;  frequency  f = " + f +
                    " Hz;   angular frequency  ω = " + w + " rad/s");
}

}  // namespace zirkulon::texte
