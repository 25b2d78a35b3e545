#pragma once

// "Link kopieren" and opening a link, on the model: the page and the
// desktop's --link take the same text the same way.
#include <string>
#include <string_view>

#include "core/model/sitzung.h"

namespace zirkulon {

// The fragment for the session: during a practice its task with its kind,
// otherwise the user's design (what saving writes).
std::string sitzung_als_link(const Sitzung& s);
// What a link holds: a design opens as a file without a name, a task
// starts (or continues) the practice in its kind. A refused link changes
// nothing and says why.
Meldungen link_oeffnen(Sitzung& s, std::string_view text);

}  // namespace zirkulon
