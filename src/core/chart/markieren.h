#pragma once

#include <string>
#include <vector>

#include "core/platform/canvas.h"
#include "core/platform/messages.h"
#include "core/state/zustand.h"

namespace zirkulon {

// z aus as a diamond, z ein as a square, at the current normalised values.
void z_aus_markieren(const Zustand& z, Canvas& c, bool klein);
void z_ein_markieren(const Zustand& z, Canvas& c, bool klein);

struct Hinweis {
  MessageKind art;
  std::string text;
};

// The messages before z aus and z ein are marked, in the order they are
// shown: hints where the chart is hard to read, or an error (and nothing
// after it) for an impedance that is exactly 0.
std::vector<Hinweis> markier_hinweise(const Zustand& z);

}  // namespace zirkulon
