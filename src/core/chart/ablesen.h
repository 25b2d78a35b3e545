#pragma once

// Reading the chart: the inverse of the pixel mapping and what the cursor
// readout shows at a pixel.
#include <string>
#include <utility>
#include <vector>

#include "core/state/zustand.h"

namespace zirkulon {

// The normalised value at the centre of a pixel: the inverse of
// diagramm_punkt, which truncates toward zero (so the pixel on an axis
// covers both sides of 0).
Extended pixel_zu_r(const Zustand& z, int px);
Extended pixel_zu_x(const Zustand& z, int py);

// The normalised value at the centre of a pixel in either chart: in the
// Smith chart through Gamma, held finite at Gamma = 1.
std::pair<Extended, Extended> pixel_zu_z(const Zustand& z, int px, int py);

// Whether a pixel lies in the chart's plotting area (the Smith chart's:
// within its rim).
bool im_diagramm(const Zustand& z, int px, int py);

// The readout lines at a pixel: z, y, (Z and Y in Ohm and mS when
// technisch), |Gamma| and its angle against Rb, VSWR and Q, each with as
// many decimals as one pixel resolves.
// The largest VSWR the readout shows as a number.
inline constexpr Extended kVswrGrenze = 1e6L;

std::vector<std::string> ablesung(const Zustand& z, int px, int py, bool technisch);

}  // namespace zirkulon
