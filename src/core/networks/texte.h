#pragma once

// The user texts of the networks: the solver's refusal and the texts of the
// schematic cards.
#include <string>

namespace zirkulon::texte {

inline constexpr const char* kNichtBerechenbar =
    "Die Transformations-Netzwerke können nicht berechnet werden:\r"
    "die Realteile von  z aus  und  z ein  müssen positiv sein\r"
    "und alle Werte im darstellbaren Zahlenbereich liegen.";

inline constexpr const char* kGleicheImpedanzen =
    "z aus und z ein sind gleich:\res ist kein Transformations-Netzwerk nötig.";

// Card header: the title line of network nw, normalised or technical.
inline std::string karte_titel(int nw, bool normiert) {
  return "NW " + std::to_string(nw) +
         (normiert ? ": TRAFO VON  z aus = r aus + j x aus  NACH  z ein = r ein + j x ein"
                   : ": TRAFO VON  Z aus = R aus+j X aus  NACH  Z ein = R ein+j X ein");
}
// Card header: the value lines of z aus and z ein, values already formatted.
inline std::string karte_z_aus(bool normiert, const std::string& r, const std::string& x) {
  return normiert ? "z aus :   r aus = " + r + ",   x aus = " + x
                  : "Z aus :   R aus = " + r + " Ohm  ,   X aus = " + x + " Ohm";
}
inline std::string karte_z_ein(bool normiert, const std::string& r, const std::string& x) {
  return normiert ? "z ein  :   r ein = " + r + ",    x ein = " + x
                  : "Z ein  :   R ein = " + r + " Ohm  ,    X ein = " + x + " Ohm";
}
// Element label name of element n (1 or 2): "x 1 = " or "X 1 = ".
inline std::string karte_element(int n, bool normiert) { return (normiert ? "x " : "X ") + std::to_string(n) + " = "; }
inline constexpr const char* kKarteEntfaellt = "ENTFÄLLT";
inline const char* karte_z_aus_name(bool normiert) { return normiert ? "z aus" : "Z aus"; }
inline const char* karte_z_ein_pfeil(bool normiert) { return normiert ? "<== z ein" : "<== Z ein"; }

}  // namespace zirkulon::texte
