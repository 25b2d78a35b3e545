#pragma once

#include <functional>
#include <string>

#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

// Element line of the overview for element n (1 or 2) with normalised
// reactance x; absent when the record entry behind it is exactly 0.
std::string element_zeile(int n, Extended x, bool abwesend, bool normiert, Extended Rb, Extended omega);

// The overview picture: for every network with a solution its heading,
// card, element lines and ratio lines in its quarter; the footer with Rb, f
// and omega when the input is technical. karte_gezeichnet(k) runs after the
// card of network k.
void uebersicht_zeichnen(const Zustand& z, Canvas& c, bool normiert, const std::function<void(int k)>& karte);

}  // namespace zirkulon
