#pragma once

// The user texts of the networks: the solver's refusal and the texts of the
// schematic cards.
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

// The topologies by the names a lecture gives them.
inline constexpr Text kTopologieLGlied{"L-Glied", "L-section"};
inline constexpr Text kTopologieStichOffen{"Stichleitung, leerlaufend", "Open stub"};
inline constexpr Text kTopologieStichKurz{"Stichleitung, kurzgeschlossen", "Short-circuited stub"};
inline constexpr Text kTopologieLambda4{"λ/4-Transformator", "Quarter-wave transformer"};

// Matching with lines: why a form offers no network, and the checks of
// what a user enters for lines.
inline constexpr const char* kViertelwelle = "λ/4:  Z0' = ";

inline constexpr Text kStichKeineLoesung{
    "Mit dieser Leitung gibt es keine Anpassung durch eine Stichleitung:\r"
    "der Leitwertkreis  g = Re(1/z ein)  trifft den Kreis von  |Γ|  um z aus nicht.",
    "With this line no stub can match:\r"
    "the conductance circle  g = Re(1/z in)  does not meet the  |Γ|  circle of z out."};
inline constexpr Text kLambda4BrauchtReellesZEin{
    "Ein λ/4-Transformator braucht ein reelles  z ein :  x ein  muss 0 sein.",
    "A quarter-wave transformer needs a real  z in :  x in  must be 0."};
inline constexpr Text kZ0Ungueltig{
    "Der Wellenwiderstand  Z0  muss zwischen dem 0.01-fachen und dem 100-fachen von  Rb  liegen.",
    "The characteristic impedance  Z0  must lie between 0.01 and 100 times  Rb ."};
inline constexpr Text kVerkuerzungUngueltig{"Der Verkürzungsfaktor  v  muss größer als 0 und höchstens 1 sein.",
                                            "The velocity factor  v  must be greater than 0 and at most 1."};
inline constexpr Text kF0Ungueltig{"Die Frequenz  f0  muss größer als 0 sein.",
                                   "The frequency  f0  must be greater than 0."};
// The dialog of the line data: Z0 in Ohm in technical entry, else
// normalised to Rb as the chart is.
inline constexpr Text kLeitungsdatenTitel{"Leitungsdaten", "Line data"};
inline constexpr Text kZ0LeitungOhm{"Z0 Leitung / Ohm:", "Z0 line / Ohm:"};
inline constexpr Text kZ0StichOhm{"Z0 Stichleitung / Ohm:", "Z0 stub / Ohm:"};
inline constexpr Text kZ0LeitungNormiert{"Z0 Leitung / Rb:", "Z0 line / Rb:"};
inline constexpr Text kZ0StichNormiert{"Z0 Stichleitung / Rb:", "Z0 stub / Rb:"};
inline constexpr Text kVerkuerzungsfaktor{"Verkürzungsfaktor v:", "Velocity factor v:"};
inline const char* z0_leitung_name(bool ohm) { return ohm ? kZ0LeitungOhm : kZ0LeitungNormiert; }
inline const char* z0_stich_name(bool ohm) { return ohm ? kZ0StichOhm : kZ0StichNormiert; }
// Units of a line's length: the same in every language.
inline constexpr Text kEinheitLambda = Text::zeichen(" λ");
inline constexpr Text kEinheitGrad = Text::zeichen("°");
inline constexpr Text kEinheitMm = Text::zeichen(" mm");

inline constexpr Text kNichtBerechenbar{
    "Die Transformations-Netzwerke können nicht berechnet werden:\r"
    "die Realteile von  z aus  und  z ein  müssen positiv sein\r"
    "und alle Werte im darstellbaren Zahlenbereich liegen.",
    "The matching networks cannot be computed:\r"
    "the real parts of  z out  and  z in  must be positive\r"
    "and all values must lie within the representable range."};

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
