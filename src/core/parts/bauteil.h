#pragma once

// Parts: the networks' elements realised at the operating frequency as
// inductances and capacitances, the E12 and E24 standard values, and a
// value written with its prefix.
#include <optional>
#include <string>

#include "core/networks/netz.h"
#include "core/state/zustand.h"

namespace zirkulon {

enum class Bauart { Keine, Induktivitaet, Kapazitaet };

// Network k as parts: a series reactance x > 0 is an inductance, x < 0 a
// capacitance; a shunt susceptance b > 0 a capacitance, b < 0 an inductance.
// An element whose record entry is absent (element_vorhanden) is none.
struct Realisierung {
  int struktur = 1;
  Extended x = 0, b = 0;  // at f0, normalised
  Bauart laengs = Bauart::Keine, quer = Bauart::Keine;
  // A network of lines and stubs has no parts: its chain as it is.
  std::optional<Netzwerk> leitungen;
};
// Whether every element of a chain is a lumped reactance (or none).
bool konzentriert(const Netzwerk& n);
Realisierung realisieren(const Zustand& z, int k);
// The realised network as a chain: each element by the kind of its part,
// an absent one as Gesetz::Keins.
Netzwerk netz_aus(const Realisierung& r);

// The nearest value of the E12 or E24 series (IEC 60063) on a logarithmic
// scale; decades wrap (9.6 goes to 10).
Extended normwert(Extended v, int reihe);

// A reactance x (normalised, at f0) as a part: an inductance in H for
// x > 0, a capacitance in F for x < 0.
struct Bauteil {
  Bauart art = Bauart::Keine;
  Extended wert = 0;
};
Bauteil bauteil(const Zustand& z, Extended x);
// Back from the part to its normalised reactance at f0.
Extended reaktanz(const Zustand& z, const Bauteil& b);
// A part value with its prefix and two significant digits, as standard
// values are written: "18 mH", "4.7 µF".
std::string bauteil_text(const Bauteil& b);
// Ordinary value with four significant digits: "19.18 mH".
std::string wert_text(Extended v, const char* einheit, int stellen = 4);

// The series and shunt parts of a realised network.
Bauteil laengs_bauteil(const Zustand& z, const Realisierung& r);
Bauteil quer_bauteil(const Zustand& z, const Realisierung& r);
// The network built from the nearest standard parts, realised at f0.
Realisierung mit_normwerten(const Zustand& z, const Realisierung& r, int reihe);

}  // namespace zirkulon
