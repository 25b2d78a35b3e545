#pragma once

// The solver as it was before boundaries were decided exactly, where only
// the rounding of the binary values decided them: the reference that shows
// the exact decision changes nothing else.
#include <array>
#include <cmath>

#include "core/networks/solver.h"

namespace zirkulon::bisher {

inline Fall fall_bestimmen(Extended ra, Extended xa, Extended re, Extended xe) {
  Fall f;
  const Extended ge = re / (re * re + xe * xe);
  const Extended ga = ra / (ra * ra + xa * xa);
  // Real parts of 0 or below (only element values give them) and values
  // whose squares leave the extended range have no network.
  const Extended abs2_aus = ra * ra + xa * xa, abs2_ein = re * re + xe * xe;
  const bool endlich = std::isfinite(abs2_aus) && std::isfinite(abs2_ein) && ga > 0 && ge > 0;
  if (!endlich || !(ra > 0) || !(re > 0)) {
    f.ungueltig = true;
    return f;
  }
  // Case test; the first condition that holds decides.
  if (std::fabs(xa - xe) < 1e-10L && std::fabs(ra - re) < 1e-10L) {
    f.z_equal = true;
  } else if (std::fabs(ra - re) < 1e-10L) {
    // Equal real parts: structure 2's quadratic becomes linear (its other
    // root has gone to infinity, i.e. no shunt at all). Without a reactance
    // at z aus there is no root either.
    if (xa == 0)
      f.s2_none = true;
    else
      f.s2_linear = true;
  } else if (ra > 1 / ge) {
    f.s1_none = true;
  } else if (re > 1 / ga) {
    f.s2_none = true;
  }
  return f;
}

// The record the solver filled before networks were chains: per network
// (index 1 … 4) its ladder values and middle point, and the snapshot.
struct Satz {
  Extended r_aus = 0, x_aus = 0, r_ein = 0, x_ein = 0;
  std::array<bool, 5> nw_valid{};
  std::array<Leiterwerte, 5> nw_elements{};
  std::array<Extended, 5> nw_r_mid{}, nw_x_mid{};
  Extended nw_r_aus = 0, nw_x_aus = 0, nw_r_ein = 0, nw_x_ein = 0;
  Extended nw_g_aus = 0, nw_g_ein = 0;
  Extended phi_aus = 0, phi_ein = 0, phi_mid = 0;
};

inline constexpr std::array<int, 2> netze_der_struktur(int s) {
  return s == 1 ? std::array<int, 2>{1, 2} : std::array<int, 2>{3, 4};
}

inline Loesung netzwerke_loesen(Satz& z) {
  // No network is valid until it has been computed.
  z.nw_valid.fill(false);
  Loesung details;

  // Snapshot, z ein first.
  const Extended re = z.nw_r_ein = z.r_ein;
  const Extended xe = z.nw_x_ein = z.x_ein;
  z.nw_g_ein = re / (re * re + xe * xe);
  const Extended be = -xe / (re * re + xe * xe);
  const Extended ra = z.nw_r_aus = z.r_aus;
  const Extended xa = z.nw_x_aus = z.x_aus;
  z.nw_g_aus = ra / (ra * ra + xa * xa);
  z.phi_ein = winkel(re, xe);
  z.phi_aus = winkel(ra, xa);

  const Fall f = fall_bestimmen(ra, xa, re, xe);
  if (f.ungueltig) {
    details.status = LoeseStatus::UngueltigeEingabe;
    return details;
  }

  const auto mitte = [&](int k, Extended r_mid, Extended x_mid) {
    z.phi_mid = winkel(r_mid, x_mid);
    z.nw_r_mid[k] = r_mid;
    z.nw_x_mid[k] = x_mid;
  };
  // A network counts only with finite values: extreme inputs can overflow
  // or underflow on the way although the inputs themselves are finite.
  const auto endlich_netz = [&](int k, Extended r_mid, Extended x_mid) {
    const Leiterwerte& e = z.nw_elements[k];
    return std::isfinite(e.b1) && std::isfinite(e.x2) && std::isfinite(e.b3) && std::isfinite(r_mid) &&
           std::isfinite(x_mid);
  };
  const auto gilt = [&](int k) { z.nw_valid[k] = true; };

  details.z_equal = f.z_equal;
  details.s1_none = f.s1_none;
  details.s2_none = f.s2_none;
  details.s2_linear = f.s2_linear;
  if (f.z_equal) return details;

  // Every network starts from an empty record.
  for (int k = 1; k <= 4; ++k) {
    z.nw_elements[k] = {};
    z.nw_r_mid[k] = z.nw_x_mid[k] = 0;
  }

  // Structure 1: series xs at z aus onto the circle g = ge, then shunt.
  if (!details.s1_none) {
    const Extended p = 2 * xa;
    const Extended q = ((ra * ra + xa * xa) - ra * re) - (ra * xe * xe) / re;
    Extended disc1 = p * p * 0.25L - q;
    // The case test proved the discriminant is not negative; a negative
    // value here is rounding at the boundary, i.e. one solution.
    if (disc1 < 0) disc1 = 0;
    details.disc1 = disc1;
    const Extended xs1 = std::sqrt(disc1) + p * (-0.5L);
    const Extended xs2 = p * (-0.5L) - std::sqrt(disc1);
    for (const int k : netze_der_struktur(1)) {
      const Extended xs = k == 1 ? xs1 : xs2;
      const Extended r_mid = ra;
      const Extended x_mid = xa + xs;
      const Extended b_mid = -x_mid / (r_mid * r_mid + x_mid * x_mid);
      z.nw_elements[k] = {0, xs, be - b_mid};
      if (endlich_netz(k, r_mid, x_mid)) {
        mitte(k, r_mid, x_mid);
        gilt(k);
      }
      if (k == 1 && disc1 == 0) break;
    }
  }

  // Structure 2: shunt X at z aus to the real part re, then series.
  if (!details.s2_none) {
    Extended X3 = 0, X4 = 0, disc2 = 0;
    if (details.s2_linear) {
      X3 = -(ra * ra + xa * xa) / (2 * xa);
    } else {
      const Extended p = (re * 2 * xa) / (re - ra);
      const Extended q = ((ra * ra + xa * xa) * re) / (re - ra);
      disc2 = p * p * 0.25L - q;
      if (disc2 < 0) disc2 = 0;
      details.disc2 = disc2;
      X3 = std::sqrt(disc2) + p * (-0.5L);
      X4 = p * (-0.5L) - std::sqrt(disc2);
    }
    for (const int k : netze_der_struktur(2)) {
      const Extended X = k == 3 ? X3 : X4;
      const Extended d = (xa + X) * (xa + X) + ra * ra;
      const Extended r_mid = (ra * X * X) / d;
      const Extended x_mid = ((ra * ra * X + xa * xa * X) + xa * X * X) / d;
      z.nw_elements[k] = {-1 / X, xe - x_mid, 0};
      if (endlich_netz(k, r_mid, x_mid)) {
        mitte(k, r_mid, x_mid);
        gilt(k);
      }
      if (k == 3 && (disc2 == 0 || details.s2_linear)) break;
    }
  }
  return details;
}

}  // namespace zirkulon::bisher
