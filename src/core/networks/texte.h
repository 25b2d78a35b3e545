#pragma once

// The user texts of the networks: the solver's refusal and the texts of the
// schematic cards.
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

// The topologies by the names a lecture gives them.
inline constexpr Text kTopologieLGlied{"L-Glied", "L-section"};

inline constexpr Text kNichtBerechenbar{
    "Die Transformations-Netzwerke können nicht berechnet werden:\r"
    "die Realteile von  z aus  und  z ein  müssen positiv sein\r"
    "und alle Werte im darstellbaren Zahlenbereich liegen.",
    "The matching networks cannot be computed:\r"
    "the real parts of  z out  and  z in  must be positive\r"
    "and all values must lie within the representable range."};

inline constexpr Text kKeinNetzDieserForm{
    "Mit dieser Netzform lässt sich  z aus  nicht in  z ein  transformieren:\r"
    "es gibt kein Netzwerk dieser Form.",
    "With this network form  z out  cannot be matched to  z in :\r"
    "there is no network of this form."};

inline constexpr Text kGleicheImpedanzen{"z aus und z ein sind gleich:\res ist kein Transformations-Netzwerk nötig.",
                                         "z out and z in are equal:\rno matching network is needed."};

// Card header: the title line of network nw, normalised or technical.
inline std::string karte_titel(int nw, bool normiert) {
  const std::string n = "NW " + std::to_string(nw);
  return waehle(n + (normiert ? ": TRAFO VON  z aus = r aus + j x aus  NACH  z ein = r ein + j x ein"
                              : ": TRAFO VON  Z aus = R aus+j X aus  NACH  Z ein = R ein+j X ein"),
                n + (normiert ? ": MATCH FROM  z out = r out + j x out  TO  z in = r in + j x in"
                              : ": MATCH FROM  Z out = R out+j X out  TO  Z in = R in+j X in"));
}
// Card header: the value lines of z aus and z ein, values already formatted.
inline std::string karte_z_aus(bool normiert, const std::string& r, const std::string& x) {
  return normiert ? waehle("z aus :   r aus = " + r + ",   x aus = " + x, "z out :   r out = " + r + ",   x out = " + x)
                  : waehle("Z aus :   R aus = " + r + " Ohm  ,   X aus = " + x + " Ohm",
                           "Z out :   R out = " + r + " Ohm  ,   X out = " + x + " Ohm");
}
inline std::string karte_z_ein(bool normiert, const std::string& r, const std::string& x) {
  return normiert
             ? waehle("z ein  :   r ein = " + r + ",    x ein = " + x, "z in   :   r in = " + r + ",     x in = " + x)
             : waehle("Z ein  :   R ein = " + r + " Ohm  ,    X ein = " + x + " Ohm",
                      "Z in   :   R in = " + r + " Ohm  ,     X in = " + x + " Ohm");
}
// Element label name of element n (1 or 2): "x 1 = " or "X 1 = ".
inline std::string karte_element(int n, bool normiert) { return (normiert ? "x " : "X ") + std::to_string(n) + " = "; }
inline constexpr Text kKarteEntfaellt{"ENTFÄLLT", "NONE"};
inline constexpr Text kKarteZAusNormiert{"z aus", "z out"};
inline constexpr Text kKarteZAusTechnisch{"Z aus", "Z out"};
inline constexpr Text kKarteZEinNormiert{"<== z ein", "<== z in"};
inline constexpr Text kKarteZEinTechnisch{"<== Z ein", "<== Z in"};
inline const char* karte_z_aus_name(bool normiert) { return normiert ? kKarteZAusNormiert : kKarteZAusTechnisch; }
inline const char* karte_z_ein_pfeil(bool normiert) { return normiert ? kKarteZEinNormiert : kKarteZEinTechnisch; }

}  // namespace zirkulon::texte
