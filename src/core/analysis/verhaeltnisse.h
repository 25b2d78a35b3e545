#pragma once

#include <array>
#include <string>

#include "core/state/zustand.h"

namespace zirkulon {

// Current and voltage ratios of all four networks from the solver's
// snapshot of z aus and the ladder values, walking the ladder with complex
// numbers in extended precision. Fills ratio_u_aus and ratio_i_aus for every
// network, ratio_u_x1 and ratio_i_x2 for NW 1 and NW 2, ratio_u_x2 and
// ratio_i_x1 for NW 3 and NW 4.
void verhaeltnisse_rechnen(Zustand& z);

// The four ratio lines of network k as the program shows them, from the
// arrays of the last computation: voltage and current at z aus, then the
// series and shunt element of k's structure. normiert chooses "z aus" or
// "Z aus" in the texts.
std::array<std::string, 4> verhaeltnis_zeilen(const Zustand& z, int k, bool normiert);

}  // namespace zirkulon
