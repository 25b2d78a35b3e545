#pragma once

// The user texts of the overview window.
#include <string>

namespace zirkulon::texte {

inline constexpr const char* kForm2Titel = "PROGRAMM  ZIRKULON   ANZEIGE ALLER TRANSFORMATIONS-NETZWERKE";
inline constexpr const char* kAnzeigeSchliessen = "Anzeige schließen";
inline constexpr const char* kUebersichtErstNachBerechnung =
    "Alle Transformations-Netzwerke können erst\rnach der Berechnung der normierten\r"
    "Transformations-Netzwerke angezeigt werden !\r\r";

// Heading of a quarter: the structure of its network.
inline std::string struktur_ueberschrift(int s) { return "Struktur " + std::to_string(s); }

// Element lines of element n with its value already formatted.
inline std::string element_entfaellt(const std::string& i, bool normiert) {
  return (normiert ? "x" : "X") + i + " entfällt in diesem Beispiel";
}
inline std::string element_induktivitaet(const std::string& i, bool normiert, const std::string& wert) {
  if (normiert) return "x" + i + " ist eine (normierte) Induktivität : l" + i + " = " + wert;
  return "X" + i + " ist eine Induktivität : L" + i + " = " + wert + " H";
}
inline std::string element_kapazitaet(const std::string& i, bool normiert, const std::string& wert) {
  if (normiert) return "x" + i + " ist eine (normierte) Kapazität :    c" + i + " = " + wert;
  return "X" + i + " ist eine Kapazität :    C" + i + " = " + wert + " F";
}

// Footer of the technical view, values already formatted.
inline std::string normierung_fusszeile(const std::string& Rb, const std::string& f, const std::string& w) {
  return "Normierung: Bezugswiderstand  Rb = " + Rb + " Ohm ;  Frequenz  f = " + f + " Hz;   Kreisfrequenz  w = " + w +
         " / sec";
}

}  // namespace zirkulon::texte
