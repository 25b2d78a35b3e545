#pragma once

// Design files: one design per file, UTF-8 JSON with a format name and a
// version at the top. Unknown keys are ignored; a newer format is refused.
// Only the text: reading and writing files is the caller's.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/files/entwurf.h"

namespace zirkulon {

inline constexpr const char* kFormatName = "zirkulon-entwurf";
// Format 2 keeps a measurement inside; a design without one is written as
// format 1, which older programs read.
inline constexpr int kFormatVersion = 3;
// A design with a measurement needs version 2; one of another network form
// than the L-section version 3, so that older programs refuse it rather
// than show it as an L-section. Every other design stays version 1.
inline constexpr int kFormatMessung = 2;
// A design with the largest measurement (kHoechsteMesspunkte points) stays
// below this; a larger file is refused before it is read.
inline constexpr std::int64_t kHoechsteDateigroesse = 16 << 20;

std::string entwurf_als_json(const Entwurf& e);

struct EntwurfGelesen {
  bool ok = false;
  Entwurf entwurf;
  std::string fehler;  // why not, without the file's name
};
// Every value passes the check of its entry field.
EntwurfGelesen entwurf_aus_json(std::string_view daten);

}  // namespace zirkulon
