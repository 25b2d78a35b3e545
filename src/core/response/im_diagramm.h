#pragma once

// The frequency response where the lecture already looks: the path of z in
// over frequency and the standard-value network on the chart, standard
// parts on the card and in the overview.
#include <string>

#include "core/platform/canvas.h"
#include "core/state/messdaten.h"
#include "core/state/zustand.h"

namespace zirkulon {

// On the chart, for network k and as chosen in z.ansicht: z in over
// f0/2 .. 2 f0 with f0 marked, and a hollow square where the network built
// from standard parts lands. Clipped to the chart; needs its geometry.
void frequenzebenen_zeichnen(const Zustand& z, Canvas& c, int k, bool elementmodell);

// The colour of the measured locus: none of the networks', markers' or
// guide lines' colours.
inline constexpr Farbe kFarbeMesskurve = farbe_aus_rgb(150, 85, 20);

// The layer of a measurement, when chosen in z.ansicht: the measured side's
// points normalised by z.Rb and joined in frequency order, f0 circled, both
// band ends labelled with their frequencies. With angepasst, network weg's
// input across the band (standard parts when chosen), in short dashes in its
// colour with its ends marked, and labelled where no line crosses them; not
// in the chart of all networks. weg is the network whose path is on the
// chart (0 for none); labels keep off the paths. Clipped to the chart; needs
// its geometry; the canvas's pen, brush and font are kept.
void messkurve_zeichnen(const Zustand& z, Canvas& c, const Messung& m, int weg, bool angepasst);

// On the technical card of network k at (dx, dy), with standard values
// chosen: the standard part beside each element value and the return loss
// the standard parts give.
void normwerte_karte_zeichnen(const Zustand& z, Canvas& c, int k, int dx, int dy);

// For an element line of the overview: "   (E12: 18 mH)" for the reactance
// x (normalised), empty without standard values.
std::string normwert_zusatz(const Zustand& z, Extended x);

}  // namespace zirkulon
