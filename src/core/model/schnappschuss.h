#pragma once

// What a new start carries, as one text: the model's snapshot with the
// designs in the design file's own form, so every value reads back exactly.
#include <optional>
#include <string>
#include <string_view>

#include "core/model/sitzung.h"

namespace zirkulon {

std::string schnappschuss_als_json(const Schnappschuss& s);
// Nothing if the text is no snapshot or a design in it cannot be read.
std::optional<Schnappschuss> schnappschuss_aus_json(std::string_view text);

}  // namespace zirkulon
