#pragma once

#include <vector>

#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

// f(s, t) = 1 + s*t/10, evaluated as s*t, / 10, + 1.
Extended schrittfaktor(int s, Extended t);

// A reactance or susceptance at frequency step s: grows with the frequency
// when it is >= 0, with its inverse otherwise.
Extended frequenz_skaliert(Extended v, int s, Extended tol_f);

// The tolerance for item index 0..4 of a tolerance group; -1 for others.
Extended toleranz_aus_index(int index);

struct ZPunkt {
  Extended r = 0, x = 0;
};

struct Punktwolken {
  std::vector<ZPunkt> z_aus;  // 441 points, x outer and r inner loop
  std::vector<ZPunkt> z_ein;  // 194,481 points for a network with a solution, else none
};

// The moved z aus and z ein of network n in drawing order, from the solver's
// record and the five tolerances of the state. Needs no window.
Punktwolken toleranz_punkte(const Zustand& z, int n);

// A tolerance button's picture: chart, z aus cloud, z ein cloud, nominal
// markers on top.
void toleranz_zeichnen(Zustand& z, Canvas& c, int n);

}  // namespace zirkulon
