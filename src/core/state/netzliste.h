#pragma once

// The networks as plain data: a chain of elements from z aus toward z ein,
// and the list of networks one solver run offers. The calculation state
// holds the list; every view reads the chains from it.
#include <array>
#include <cassert>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>

#include "core/platform/extended.h"

namespace zirkulon {

using Komplex = std::complex<Extended>;

enum class Lage { Laengs, Quer };  // in series with the path, or across it

// How an element's value follows the normalised frequency nu = f / f0.
enum class Gesetz {
  Keins,       // an element the network does without (its value is not used)
  Induktiv,    // x nu (series) or b / nu (shunt): an inductance
  Kapazitiv,   // x / nu (series) or b nu (shunt): a capacitance
  Leitung,     // a line section of a length in wavelengths at f0
  StichOffen,  // a stub open at its end
  StichKurz,   // a stub shorted at its end
};

struct Element {
  Lage lage = Lage::Laengs;
  Gesetz gesetz = Gesetz::Keins;
  // Lumped: the normalised reactance x (series) or susceptance b (shunt)
  // at f0, as solved, also where it is too small to count as a part.
  // Line or stub: its length in wavelengths at f0.
  Extended wert = 0;
  // Line or stub: its characteristic impedance, normalised to Rb.
  Extended z0 = 1;
};

// A chain of at most four elements (the L-section has two; a stub match a
// line and a stub), held in place so that copying one costs nothing.
class Netzwerk {
 public:
  static constexpr std::size_t kHoechstens = 4;
  Netzwerk() = default;
  Netzwerk(std::initializer_list<Element> e) {
    for (const Element& x : e) anhaengen(x);
  }
  void anhaengen(const Element& e) {
    if (anzahl_ == kHoechstens) throw std::length_error("a network holds at most four elements");
    elemente_[anzahl_++] = e;
  }
  std::span<const Element> kette() const { return {elemente_.data(), anzahl_}; }
  std::size_t laenge() const { return anzahl_; }
  const Element& operator[](std::size_t i) const { return elemente_[i]; }

 private:
  std::array<Element, kHoechstens> elemente_{};
  std::size_t anzahl_ = 0;
};

// One network as solved: its chain and the impedances its path passes, z aus
// first, then the point after each element; the last is z ein.
struct Netzloesung {
  Netzwerk netz;
  std::array<Komplex, Netzwerk::kHoechstens + 1> punkte{};
  const Komplex& punkt(std::size_t i) const { return punkte[i]; }
};

// The networks one solver run offers, numbered from 1 as NW 1, NW 2, … are,
// with the z aus and z ein it ran on. A place without a solution is empty.
class Netzliste {
 public:
  static constexpr int kHoechstens = 4;
  // Empties every place and sets how many the form offers.
  void leeren(int plaetze) {
    assert(plaetze >= 0 && plaetze <= kHoechstens);
    plaetze_ = plaetze;
    gilt_.fill(false);
    netze_.fill({});
  }
  int plaetze() const { return plaetze_; }
  bool gilt(int k) const { return k >= 1 && k <= plaetze_ && gilt_[static_cast<std::size_t>(k - 1)]; }
  const Netzloesung& operator[](int k) const {
    assert(k >= 1 && k <= kHoechstens);
    return netze_[static_cast<std::size_t>(k - 1)];
  }
  void setzen(int k, const Netzloesung& n) {
    assert(k >= 1 && k <= plaetze_);
    netze_[static_cast<std::size_t>(k - 1)] = n;
    gilt_[static_cast<std::size_t>(k - 1)] = true;
  }
  // The number of solved networks.
  int anzahl() const {
    int n = 0;
    for (int k = 1; k <= plaetze_; ++k) n += gilt(k);
    return n;
  }
  // z aus and z ein as the solver took them, the form it solved for and
  // the Z0 of its line and stub.
  Komplex aus, ein;
  std::uint8_t form = 0;
  Extended z0_leitung = 1, z0_stich = 1;

 private:
  int plaetze_ = 0;
  std::array<bool, kHoechstens> gilt_{};
  std::array<Netzloesung, kHoechstens> netze_{};
};

// Ladder values of a lumped chain seen from z aus: shunt susceptance at
// z aus, series reactance, shunt susceptance at z ein.
struct Leiterwerte {
  Extended b1 = 0;
  Extended x2 = 0;
  Extended b3 = 0;
};
inline Leiterwerte leiterwerte(const Netzwerk& n) {
  Leiterwerte l;
  bool nach_laengs = false;
  for (const Element& e : n.kette()) {
    if (e.lage == Lage::Laengs) {
      l.x2 = e.wert;
      nach_laengs = true;
    } else {
      (nach_laengs ? l.b3 : l.b1) = e.wert;
    }
  }
  return l;
}

}  // namespace zirkulon
