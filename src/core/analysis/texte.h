#pragma once

// The user texts of the analyses: ratio captions and the boxes that ask for
// the networks to be computed first.
#include <string>

namespace zirkulon::texte {

inline constexpr const char* kVerhaeltnisseErstNachBerechnung =
    "Die Strom- und Spannungsverhältnisse können\rerst nach der Berechnung der normierten\r"
    "Transformations-Netzwerke angezeigt werden !\r\r";
inline constexpr const char* kToleranzErstNachBerechnung =
    "Die Toleranz-Auswirkungen können erst\rnach der Berechnung der normierten\r"
    "Transformations-Netzwerke durchgeführt werden !\r\r";

// The three heading lines of the ratio panel for network k of structure s.
inline std::string verhaeltnis_kopf(int k) { return "Beim ausgewählten NW " + std::to_string(k) + " gilt für "; }
inline std::string verhaeltnis_struktur(int s) { return "die Signalverhältnisse der Struktur " + std::to_string(s); }
inline const char* verhaeltnis_leiter(int s) {
  return s == 1 ? "[ z aus, x1 (längs), x2(quer), z ein ]" : "[ z aus, x1 (quer), x2(längs), z ein ]";
}

// Start of a ratio line: "| U(z aus) | / | U(z ein) | = " and its kin; Z is
// "z" or "Z", x is "x" or "X".
inline std::string verhaeltnis_aus(char groesse, const std::string& Z) {
  return std::string("| ") + groesse + "(" + Z + " aus) | / | " + groesse + "(" + Z + " ein) | = ";
}
inline std::string verhaeltnis_element(char groesse, const std::string& x, int n, const std::string& Z) {
  return std::string("| ") + groesse + "( " + x + " " + std::to_string(n) + " ) | / | " + groesse + "(" + Z +
         " ein) | = ";
}

}  // namespace zirkulon::texte
