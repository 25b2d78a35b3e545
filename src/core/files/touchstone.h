#pragma once

// Touchstone files (version 1 and 2.0) of one-port and two-port networks,
// read into a measured impedance over frequency. Only the text: opening the
// file is the caller's, who passes its name for the extension.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/messdaten.h"

namespace zirkulon {

// Of a two-port file, the port whose reflection becomes the load: its input
// impedance with the other port ended in that port's reference resistance.
enum class Tor { S11, S22 };

// A measurement of 10,001 two-port points takes under 2 MB; far larger
// texts are refused before they are read.
inline constexpr std::int64_t kHoechsteMessdateigroesse = 16 << 20;

struct TouchstoneGelesen {
  bool ok = false;
  Messdaten daten;     // impedances in Ohm, rb of the chosen port
  std::string fehler;  // why not ("Zeile 12: ..."), without the file's name
  int tore = 0;        // 1 or 2: a two-port lets the user choose the port
};

// The port count of a version 1 file comes from the name's extension
// (.s1p, .Z2P ...); a version 2.0 file names it itself.
TouchstoneGelesen touchstone_lesen(std::string_view text, const std::string& dateiname, Tor tor = Tor::S11);
// The same with the port count given (1 or 2), whatever the name.
TouchstoneGelesen touchstone_lesen(std::string_view text, const std::string& dateiname, int tore, Tor tor = Tor::S11);

// The port count an extension names (1 for "antenne.S1P"), or 0.
int tore_aus_dateiname(const std::string& dateiname);

}  // namespace zirkulon
