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

struct Messdaten {
  std::vector<Messpunkt> punkte;  // f strictly increasing, at least one point
  Extended rb = 50;               // the port's reference resistance, Ohm
  std::string name;               // the file's name, for labels and messages
  friend bool operator==(const Messdaten&, const Messdaten&) = default;
};

// The impedance at f between the two neighbouring points; exactly the
// measured value at a measured frequency, nothing outside the range.
std::optional<std::complex<Extended>> z_bei(const Messdaten& m, Extended f);

}  // namespace zirkulon
