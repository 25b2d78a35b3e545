#pragma once

// Matching with transmission lines: a line from z aus and then a shunt stub
// (open or short), or a line to the nearest real impedance and then a
// quarter-wave transformer. Lengths are in wavelengths at f0, impedances
// normalised to Rb, as in every Element.
#include <optional>
#include <string>

#include "core/networks/netz.h"

namespace zirkulon {

// The stub match of z aus to z ein (art StichOffen or StichKurz): each
// network is {line of length d and Z0 w.z0_leitung, shunt stub of length l
// and Z0 w.z0_stich}, with 0 <= d < 1/2 and 0 <= l < 1/2, network 1 the
// one with the shorter line. The line keeps its place when d = 0, so every
// network has the same two elements.
//   Ok: one or two networks (one where the circles touch, or where z aus
//       is the line's own Z0 and the line changes nothing). z ein = z aus
//       is no exception: d = 0 with a stub of no effect (open l = 0, short
//       l = 1/4), and the other point of the same conductance;
//   KeineLoesung: the conductance circle g = Re(1/z ein) misses the |Gamma|
//       circle of z aus about the line's Z0;
//   UngueltigeEingabe: a real part <= 0 or a value not finite;
//   UngueltigeLeitung: a Z0 outside what z0_pruefen accepts.
Angebot stichleitung_anpassen(Gesetz art, Komplex z_aus, Komplex z_ein, const Leitungswahl& w);

// The quarter-wave transformer: {line of length d and Z0 w.z0_leitung,
// line of length 1/4 and Z0' = sqrt(R r ein)}, R the real impedance the
// first line reaches. Network 1 goes to R max, network 2 to R min, each
// 0 <= d < 1/2 (the two lie a quarter wave apart). Where z aus is the
// line's Z0, R max = R min = Z0 at every d: network 1 alone, with d = 0.
// Statuses as above, and ZEinNichtReell unless x ein == 0 exactly (checked
// after the input and the line).
Angebot viertelwelle_anpassen(Komplex z_aus, Komplex z_ein, const Leitungswahl& w);

// What a user enters for lines, checked; each reason has its message.
enum class Leitungsfehler { Keiner, Z0Ungueltig, VerkuerzungUngueltig, F0Ungueltig, ZEinNichtReell };

// Z0 / Rb from 0.01 to 100: with Rb = 50 Ohm that is 0.5 Ohm to 5 kOhm,
// every line that can be built (coax, strip, open wire) with room to spare;
// a value beyond is a slip such as Ohm typed where Rb-normalised is meant,
// and its |Gamma| circles would be too small or too close to the rim to read.
inline constexpr Extended kZ0Kleinster = 0.01L;
inline constexpr Extended kZ0Groesster = 100;
Leitungsfehler z0_pruefen(Extended z0);
// A velocity factor: 0 < v <= 1 (no wave is faster than light).
Leitungsfehler verkuerzung_pruefen(Extended v);
Leitungsfehler f0_pruefen(Extended f0_hz);
// A quarter-wave transformer's z ein: real parts are checked elsewhere.
Leitungsfehler lambda4_pruefen(Extended x_ein);
// The catalogue message of a reason; empty for Keiner.
const char* leitungsfehler_text(Leitungsfehler f);
// The message of a topology's status; empty for Ok.
const char* angebot_text(Angebotsstatus s);

// A length of l wavelengths as people read it: "0.1104 λ", its electrical
// length beta l = 360 l in degrees "39.74°" (0.01° is finer than 0.0001 λ,
// 0.036°), and at f0 in Hz with velocity factor v in millimetres,
// l v c / f0 with four significant digits and at most three decimals
// ("73.64 mm", "3312 mm", "0.031 mm"); nullopt for an invalid f0 or v.
inline constexpr Extended kLichtgeschwindigkeit = 299792458;  // m/s
std::string laenge_lambda(Extended l);
std::string laenge_grad(Extended l);
std::optional<std::string> laenge_mm(Extended l, Extended f0_hz, Extended v);

// What a line or a stub of a chain is, as the card and the legends name it:
// "d = 0.1104 λ" for the line from z aus, "l = 0.1250 λ" for a stub, and for
// a quarter-wave line after the first its impedance "λ/4: Z0' = 2.0000";
// the electrical length ("39.74°") and, with f0 > 0 and v, the length in
// millimetres ("73.64 mm"). Empty for a lumped element.
struct Leitungstext {
  std::string wert, laenge, mm;
};
Leitungstext leitungstext(const Netzwerk& n, std::size_t i, Extended f0_hz = 0, Extended v = 1);

}  // namespace zirkulon
