#pragma once

#include <cstdint>

#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

// Straight path from chart point (r1, x1) to (r2, x2): a series element.
void weg_gerade_zeichnen(const Zustand& z, Canvas& c, std::uint8_t width, Farbe colour, Extended r1, Extended x1,
                         Extended r2, Extended x2);

// Arc of the conductance circle through the origin (g = nw_g_ein for mode 1,
// nw_g_aus for mode 2) between P1 = (r1, x1) and P2 = (r2, x2), always from
// the end with the smaller angle to the one with the larger angle. phi_a is
// the angle of P2, phi_b that of P1. Uses the caller's pen.
void weg_bogen_zeichnen(const Zustand& z, Canvas& c, std::uint8_t mode, Extended phi_a, Extended phi_b, Extended r1,
                        Extended x1, Extended r2, Extended x2);

// The path of network k through its intermediate point z' (from the
// solver's record): black dot at z', lime series segment, fuchsia shunt arc.
void weg_zeichnen(const Zustand& z, Canvas& c, int k);

}  // namespace zirkulon
