#pragma once

// The user texts of the analyses: ratio captions and the boxes that ask for
// the networks to be computed first.
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

inline constexpr Text kVerhaeltnisseErstNachBerechnung{
    "Die Strom- und Spannungsverhältnisse können\rerst nach der Berechnung der normierten\r"
    "Transformations-Netzwerke angezeigt werden !\r\r",
    "The current and voltage ratios can be shown\ronly after the normalised\r"
    "matching networks have been computed!\r\r"};
inline constexpr Text kToleranzErstNachBerechnung{
    "Die Toleranz-Auswirkungen können erst\rnach der Berechnung der normierten\r"
    "Transformations-Netzwerke durchgeführt werden !\r\r",
    "The effects of tolerances can be studied\ronly after the normalised\r"
    "matching networks have been computed!\r\r"};

// The three heading lines of the ratio panel for network k of structure s.
inline std::string verhaeltnis_kopf(int k) {
  return waehle("Beim ausgewählten NW " + std::to_string(k) + " gilt für ",
                "For the selected NW " + std::to_string(k) + " ");
}
inline std::string verhaeltnis_struktur(int s) {
  return waehle("die Signalverhältnisse der Struktur " + std::to_string(s),
                "the signal ratios of structure " + std::to_string(s) + " are");
}
inline constexpr Text kLeiterStruktur1{"[ z aus, x1 (längs), x2(quer), z ein ]",
                                       "[ z out, x1 (series), x2(shunt), z in ]"};
inline constexpr Text kLeiterStruktur2{"[ z aus, x1 (quer), x2(längs), z ein ]",
                                       "[ z out, x1 (shunt), x2(series), z in ]"};
inline const char* verhaeltnis_leiter(int s) { return s == 1 ? kLeiterStruktur1 : kLeiterStruktur2; }

// Start of a ratio line: "| U(z aus) | / | U(z ein) | = " and its kin; Z is
// "z" or "Z", x is "x" or "X".
inline std::string verhaeltnis_aus(char groesse, const std::string& Z) {
  const std::string g(1, groesse);
  return waehle("| " + g + "(" + Z + " aus) | / | " + g + "(" + Z + " ein) | = ",
                "| " + g + "(" + Z + " out) | / | " + g + "(" + Z + " in) | = ");
}
inline std::string verhaeltnis_element(char groesse, const std::string& x, int n, const std::string& Z) {
  const std::string g(1, groesse);
  const std::string e = "| " + g + "( " + x + " " + std::to_string(n) + " ) | / | " + g + "(" + Z;
  return waehle(e + " ein) | = ", e + " in) | = ");
}

}  // namespace zirkulon::texte
