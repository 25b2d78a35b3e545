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

#include "core/networks/solver.h"
#include "core/platform/sprache.h"
#include "core/state/netzliste.h"
#include "core/state/zustand.h"

namespace zirkulon {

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

// A topology: its name in files and on the command line, its name for
// people, how many networks it can offer, and its solver.
struct Topologie {
  const char* schluessel;
  Text name;
  int plaetze;
  std::vector<Netzangebot> (*loesen)(Extended r_aus, Extended x_aus, Extended r_ein, Extended x_ein);
};
// Every topology; the first is the one a design has unless it says else.
std::span<const Topologie> topologien();
const Topologie* topologie(const char* schluessel);

// The solver for the state's network form: the L-section's own, or the
// topology's, whose chains are walked at f0 for the points between their
// elements. The outcome says, beside the L-section's cases, whether the form
// has no network for z aus and z ein.
Loesung netze_loesen(Zustand& z);
// The topology of the state's form.
const Topologie& netzform(const Zustand& z);

// The networks a solver run left in the state, as the topology offers them.
std::vector<Netzangebot> netzangebote(const Zustand& z);

}  // namespace zirkulon
