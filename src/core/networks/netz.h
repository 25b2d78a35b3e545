#pragma once

// One network type for every kind of matching network: a chain of elements
// from z aus toward z ein. An element is a series or a shunt part whose
// value follows its own law over frequency: a lumped reactance now, a line
// section or a stub where lines are matched. A topology turns z aus and
// z ein into the networks it offers; the L-section is the first one.
#include <array>
#include <complex>
#include <optional>
#include <span>
#include <vector>

#include "core/platform/sprache.h"
#include "core/state/zustand.h"

namespace zirkulon {

using Komplex = std::complex<Extended>;

enum class Lage { Laengs, Quer };  // in series with the path, or across it

// How an element's value follows the normalised frequency nu = f / f0.
enum class Gesetz {
  Keins,       // an element the network does without (value 0)
  Induktiv,    // x nu (series) or b / nu (shunt): an inductance
  Kapazitiv,   // x / nu (series) or b nu (shunt): a capacitance
  Leitung,     // a line section of a length in wavelengths at f0
  StichOffen,  // a stub open at its end
  StichKurz,   // a stub shorted at its end
};

struct Element {
  Lage lage = Lage::Laengs;
  Gesetz gesetz = Gesetz::Keins;
  // Lumped: the normalised reactance x (series) or susceptance b (shunt)
  // at f0. Line or stub: its length in wavelengths at f0.
  Extended wert = 0;
  // Line or stub: its characteristic impedance, normalised to Rb.
  Extended z0 = 1;
};

// A chain of at most four elements (the L-section has two; a stub match a
// line and a stub), held in place so that copying one costs nothing.
class Netzwerk {
 public:
  static constexpr std::size_t kHoechstens = 4;
  Netzwerk() = default;
  Netzwerk(std::initializer_list<Element> e);
  void anhaengen(const Element& e);
  std::span<const Element> kette() const { return {elemente_.data(), anzahl_}; }
  std::size_t laenge() const { return anzahl_; }
  const Element& operator[](std::size_t i) const { return elemente_[i]; }

 private:
  std::array<Element, kHoechstens> elemente_{};
  std::size_t anzahl_ = 0;
};

// The impedance one element makes of z (normalised) at nu, and the whole
// chain's input impedance for z aus at nu.
Komplex nach_element(const Element& e, Komplex z, Extended nu);
Komplex eingang(const Netzwerk& n, Komplex z_aus, Extended nu);

// A network the user can show: its number in the list the topology offers
// (NW 1 … NW 4 of the L-section), and its chain where a solution exists.
struct Netzangebot {
  int nummer = 0;
  std::optional<Netzwerk> netz;
};

// The lines a line topology uses, characteristic impedances normalised to
// Rb: the line from z aus (also the one before a quarter-wave transformer)
// and the stub. Other topologies ignore them.
struct Leitungswahl {
  Extended z0_leitung = 1;
  Extended z0_stich = 1;
};

// Why a topology offers what it offers. Only Ok comes with networks.
enum class Angebotsstatus {
  Ok,                 // at least one network
  KeineLoesung,       // valid input, but this form cannot match it (stubs)
  GleicheImpedanzen,  // the L-section's case: no network needed
  UngueltigeEingabe,  // a real part <= 0 or a value out of range
  UngueltigeLeitung,  // a line's Z0 outside the checked range
  ZEinNichtReell,     // a quarter-wave transformer needs x ein == 0
};

// A topology's answer: always `plaetze` entries numbered 1, 2, ..., each
// with its chain where that solution exists, so a network keeps its number
// however many the case has.
struct Angebot {
  Angebotsstatus status = Angebotsstatus::Ok;
  std::vector<Netzangebot> netze;
};

// A topology: its name in files and on the command line, its name for
// people, how many networks it can offer, and its solver.
struct Topologie {
  const char* schluessel;
  Text name;
  int plaetze;
  Angebot (*berechnen)(Extended r_aus, Extended x_aus, Extended r_ein, Extended x_ein, const Leitungswahl& w);
  // The networks alone, for callers that need no reason.
  std::vector<Netzangebot> loesen(Extended r_aus, Extended x_aus, Extended r_ein, Extended x_ein,
                                  const Leitungswahl& w = {}) const {
    return berechnen(r_aus, x_aus, r_ein, x_ein, w).netze;
  }
};
// Every topology; the first is the one a design has unless it says else.
std::span<const Topologie> topologien();
const Topologie* topologie(const char* schluessel);

// The L-section as chains, from a solver run recorded in the state: NW 1
// and NW 2 a series element at z aus, then a shunt one; NW 3 and NW 4 the
// other way round. An element the record leaves out stays in the chain as
// Gesetz::Keins, so the arithmetic is the record's own, bit for bit.
std::vector<Netzangebot> l_glied_netze(const Zustand& z);
Netzwerk l_glied_netz(int struktur, Extended x, Extended b);

}  // namespace zirkulon
