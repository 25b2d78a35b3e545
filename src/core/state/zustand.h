#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "core/platform/extended.h"

namespace zirkulon {

// Array indexed 1..N, as the networks NW 1 .. NW 4 are numbered.
template <typename T, int N>
class OneBased {
 public:
  constexpr OneBased() = default;
  constexpr OneBased(const std::array<T, N>& a) : a_(a) {}
  constexpr T& operator[](int k) {
    assert(k >= 1 && k <= N);
    return a_[static_cast<std::size_t>(k - 1)];
  }
  constexpr const T& operator[](int k) const {
    assert(k >= 1 && k <= N);
    return a_[static_cast<std::size_t>(k - 1)];
  }
  void fill(const T& v) { a_.fill(v); }
  static constexpr int size() { return N; }

 private:
  std::array<T, N> a_{};
};

// NW 1 and NW 2 are structure 1 (series element at z aus, shunt element
// toward z ein), NW 3 and NW 4 structure 2 (shunt element at z aus, series
// element toward z ein); the first of each pair takes the + root.
constexpr int struktur(int k) { return k <= 2 ? 1 : 2; }
// The two networks of structure s.
constexpr std::array<int, 2> netze_der_struktur(int s) {
  return s == 1 ? std::array<int, 2>{1, 2} : std::array<int, 2>{3, 4};
}

// Ladder values of one network seen from z aus: shunt susceptance at z aus,
// series reactance, shunt susceptance at z ein.
struct Leiterwerte {
  Extended b1 = 0;
  Extended x2 = 0;
  Extended b3 = 0;
};

enum class Diagrammart : std::uint8_t { Impedanzebene, Smith };

// Layers of the chart, all off at start.
struct Ansicht {
  bool guete = false;      // lines of constant Q
  bool stehwelle = false;  // VSWR circles against Rb
  bool anpassung = false;  // circles of |Gamma| 0.1 and 0.316 around z ein
  bool bereiche = false;   // where z aus has networks of structure 1 and 2
  // z in of the shown network over f0/2 .. 2 f0.
  bool frequenzbahn = false;
  // The paths of every network in one chart, each in its colour.
  bool alle_netze = false;
  // For a lecture hall: thicker lines and markers, stronger tints, larger
  // readout and card values; never other positions or values.
  bool projektion = false;
  // With a measurement: its locus with f0 and the band's ends, and the
  // shown network's input across the band.
  bool messkurve = false;
  // Standard values beside the parts (12 or 24 for E12 or E24, 0 for none);
  // 0 as well where there are no parts, in normalised entry.
  int normreihe = 0;
  // The chart: the plane of z (the original) or the Smith chart of Gamma.
  Diagrammart diagramm = Diagrammart::Impedanzebene;
  // The Smith chart's rim at |Gamma| = ausschnitt / 100 (100, 50 or 20).
  int ausschnitt = 100;
  // The Smith chart's scales at the rim: wavelengths toward the generator
  // and toward the load, and the angle of Gamma.
  bool wellenskala = false;
  friend bool operator==(const Ansicht&, const Ansicht&) = default;
};

// The whole calculation state of the program. Member initialisers are the
// values at load; the start-up assigns the start values (startwerte_setzen).
struct Zustand {
  // Impedances in Ohm and the reference resistance.
  Extended R_aus = 0, X_aus = 0, R_ein = 0, X_ein = 0, Rb = 0;
  // Normalised impedances z = Z / Rb.
  Extended r_aus = 0, x_aus = 0, r_ein = 0, x_ein = 0;

  // Operating frequency in Hz and angular frequency in 1/s.
  Extended freq = 100;
  Extended omega = 0;

  // Element entry.
  Extended Ra_el = 50, La_el = 0.1L, Ca_el = 0.00001L;
  Extended Re_el = 100, Le_el = 0.25L, Ce_el = 0.000001L;
  bool za_with_L = true;
  bool ze_with_L = true;
  bool series_elements = true;

  // Mode and progress.
  bool norm_input = false;
  bool nw_computed = false;
  bool draw_paths = false;
  std::uint8_t nw_sel = 0;

  // Solution record of the last solver run.
  OneBased<bool, 4> nw_valid;
  Extended nw_r_aus = 0, nw_x_aus = 0, nw_r_ein = 0, nw_x_ein = 0;
  Extended nw_g_aus = 0, nw_g_ein = 0;
  Extended phi_aus = 0, phi_ein = 0, phi_mid = 0;
  OneBased<Leiterwerte, 4> nw_elements;
  // The intermediate point z' of each network, where its path turns.
  OneBased<Extended, 4> nw_r_mid, nw_x_mid;

  // Current and voltage ratios per network.
  OneBased<Extended, 4> ratio_u_aus, ratio_i_aus, ratio_u_x1, ratio_u_x2, ratio_i_x1, ratio_i_x2;

  // Tolerances.
  bool tol_none = false;
  Extended tol_f = 0, tol_ra = 0, tol_xa = 0, tol_x1 = 0, tol_x2 = 0;

  // Chart layers chosen in the menu.
  Ansicht ansicht;

  // Chart geometry, set by every chart drawing.
  int chart_scale = 0;
  int chart_x0 = 0;
  int chart_y0 = 0;
};

}  // namespace zirkulon
