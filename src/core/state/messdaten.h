#pragma once

// A measured impedance over frequency, as a Touchstone file gives it once
// read: the points in increasing frequency, each impedance in Ohm, and the
// reference resistance of the port it was measured at.
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/extended.h"

namespace zirkulon {

struct Messpunkt {
  Extended f = 0;                  // Hz
  std::complex<Extended> z{0, 0};  // Ohm
  friend bool operator==(const Messpunkt&, const Messpunkt&) = default;
};

// More points than any analyser writes for one sweep; a design keeps its
// measurement, and a design file must stay small enough to open.
inline constexpr long long kHoechsteMesspunkte = 100001;

struct Messdaten {
  std::vector<Messpunkt> punkte;  // f strictly increasing, at least one point
  Extended rb = 50;               // the port's reference resistance, Ohm
  std::string name;               // the file's name, for labels and messages
  friend bool operator==(const Messdaten&, const Messdaten&) = default;
};

// Which side of the entry a measurement stands for: z aus, the load the
// network transforms (an antenna, an amplifier input), or z ein, what the
// network's input must show to a measured source.
enum class Messseite { Aus, Ein };

// A measurement as the entry follows it. For z ein the points hold what the
// input must show, the conjugate of the measured source impedance: that is
// the conjugate match the reflection against z ein measures.
struct Messung {
  Messdaten daten;
  Messseite seite = Messseite::Aus;
  friend bool operator==(const Messung&, const Messung&) = default;
};
// A measurement read from a file, taken for one side.
Messung messung_fuer(Messdaten gelesen, Messseite seite);

// The impedance at f between the two neighbouring points; exactly the
// measured value at a measured frequency, nothing outside the range.
std::optional<std::complex<Extended>> z_bei(const Messdaten& m, Extended f);

}  // namespace zirkulon
