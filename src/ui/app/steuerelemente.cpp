/*
 * Expands the shared control list into a constant table and hands it out as a read-only span.
 * Compile-time checks tie table and Id together, so an Id can serve directly as an index.
 */
#include "ui/app/steuerelemente.h"

#include <array>

namespace zirkulon {

namespace {

constexpr std::array kForm1 = std::to_array<Steuerelement>({
#define ZIRKULON_ZEILE(name, art, parent, left, top, width, height, colour, caption, items, columns, item_index, tab) \
  {#name,  Id::name, Art::art, #parent, Id::parent, left,       top, width,                                           \
   height, colour,   caption,  items,   columns,    item_index, tab},
    ZIRKULON_FORM1_STEUERELEMENTE(ZIRKULON_ZEILE)
#undef ZIRKULON_ZEILE
});
static_assert(kForm1.size() == kAnzahlSteuerelemente);

// Entry i is the control with Id i, and every parent comes before its children.
constexpr bool tabelle_geordnet() {
  for (std::size_t i = 0; i < kForm1.size(); ++i) {
    if (static_cast<std::size_t>(kForm1[i].id) != i) return false;
    // Form1 is -1 and must be exempt: cast to size_t it would exceed every index and fail the
    // check.
    if (kForm1[i].parent_id != Id::Form1 && static_cast<std::size_t>(kForm1[i].parent_id) >= i) return false;
  }
  return true;
}
static_assert(tabelle_geordnet());

}  // namespace

std::span<const Steuerelement> form1_steuerelemente() { return kForm1; }

}  // namespace zirkulon
