#pragma once

#include <string>
#include <utility>

#include "core/networks/solver.h"
#include "core/platform/canvas.h"
#include "core/state/zustand.h"

namespace zirkulon {

// The schematic card of network k at offset (dx, dy): header, circuit and
// element values, normalised or in Ohm. At dx = 0 the elements are drawn in
// their colours, elsewhere in black. Draws only; changes no variable.
// werte: how many element values it gives (2, or while the path is shown
// step by step those of the steps drawn).
void struktur1_zeichnen(const Zustand& z, Canvas& c, int k, bool normiert, int dx, int dy,
                        int werte = 2);  // NW 1, NW 2
void struktur2_zeichnen(const Zustand& z, Canvas& c, int k, bool normiert, int dx, int dy,
                        int werte = 2);  // NW 3, NW 4
// The routine of k's structure; the main card (dx = 0) in Ohm also gives
// the standard parts when they are chosen.
void karte_zeichnen(const Zustand& z, Canvas& c, int k, bool normiert, int dx, int dy, int werte = 2);

// The element values of network k as its card gives them ("x 1 = ..."),
// empty for an element that is not there.
std::pair<std::string, std::string> elementtexte(const Zustand& z, int k, bool normiert);

// An Ohm value with three decimals in Ohm, kOhm or MOhm, the unit chosen so
// the number stays below 1000 (MOhm beyond that).
std::string ohm_text(Extended v);

// Face of the card's header rows.
inline constexpr const char* kKartenkopfSchrift = "Liberation Sans Narrow";

}  // namespace zirkulon
