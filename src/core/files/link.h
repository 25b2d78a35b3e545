#pragma once

// A design or a practice task carried in a link's fragment, so that a
// course page or a chat can hand it on: "entwurf=" and the design file's
// text, percent-encoded, or "aufgabe=4711" with "&technisch" for a task
// in Ohm. The page and the desktop's --link read it here, with the design
// file's own checks; a fragment never leaves the browser.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/entwurf.h"

namespace zirkulon {

// Far below what a browser keeps in its address bar (2 MB in Chromium), and
// far above any design without a long measurement.
inline constexpr std::size_t kHoechsteLinklaenge = 1 << 20;

// The fragment without its '#'.
std::string entwurf_als_link(const Entwurf& e);
std::string aufgabe_als_link(std::uint32_t nummer, bool technisch);

struct LinkGelesen {
  bool ok = false;
  std::optional<Entwurf> entwurf;        // a design, or
  std::optional<std::uint32_t> aufgabe;  // a task (its range is the practice's to check)
  bool technisch = false;
  std::string fehler;  // the whole message
};
// A whole link (the part after the first '#') or the fragment alone, with
// or without its '#'.
LinkGelesen link_lesen(std::string_view text);

}  // namespace zirkulon
