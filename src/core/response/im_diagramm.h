#pragma once

// The frequency response where the lecture already looks: the path of z in
// over frequency and the standard-value network on the chart, standard
// parts on the card and in the overview.
#include <string>

#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

// On the chart, for network k and as chosen in z.ansicht: z in over
// f0/2 .. 2 f0 with f0 marked, and a hollow square where the network built
// from standard parts lands. Clipped to the chart; needs its geometry.
void frequenzebenen_zeichnen(const Zustand& z, Canvas& c, int k, bool elementmodell);

// On the technical card of network k at (dx, dy), with standard values
// chosen: the standard part beside each element value and the return loss
// the standard parts give.
void normwerte_karte_zeichnen(const Zustand& z, Canvas& c, int k, int dx, int dy);

// For an element line of the overview: "   (E12: 18 mH)" for the reactance
// x (normalised), empty without standard values.
std::string normwert_zusatz(const Zustand& z, Extended x);

}  // namespace zirkulon
