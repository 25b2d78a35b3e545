#pragma once

#include "core/networks/solver.h"
#include "core/state/zustand.h"

namespace zirkulon {

// A state whose networks are solved for z aus = ra + j xa, z ein = re + j xe
// (the start example by default).
inline Zustand geloest(Extended ra = 0.7L, Extended xa = 0.5L, Extended re = 1, Extended xe = 0.5L) {
  Zustand z;
  z.r_aus = ra;
  z.x_aus = xa;
  z.r_ein = re;
  z.x_ein = xe;
  netzwerke_loesen(z);
  return z;
}

}  // namespace zirkulon
