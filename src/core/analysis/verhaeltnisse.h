#pragma once

#include <array>
#include <string>

#include "core/state/zustand.h"

namespace zirkulon {

// The current and voltage ratios of network k, from the z aus the solver
// took and the network's ladder, walked with complex numbers in extended
// precision: voltage and current at z aus, the voltage across the series
// element and the current through the shunt element, each against z ein's.
struct Verhaeltnisse {
  Extended u_aus = 0, i_aus = 0, u_laengs = 0, i_quer = 0;
};
Verhaeltnisse verhaeltnisse(const Zustand& z, int k);

// The four ratio lines of network k as the program shows them: voltage and
// current at z aus, then the series and shunt element of k's structure.
// normiert chooses "z aus" or "Z aus" in the texts.
std::array<std::string, 4> verhaeltnis_zeilen(const Zustand& z, int k, bool normiert);

}  // namespace zirkulon
