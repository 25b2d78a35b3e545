/*
 * Turns the resistor and the coil or capacitor of both sides into series impedances R + jX at the
 * angular frequency omega. Each side goes through umrechnen and then endlich, and
 * elemente_umrechnen hands out the four numbers only when both sides succeeded.
 */
#include <cmath>

#include "core/entry/eingabe.h"
#include "core/entry/texte.h"

namespace zirkulon {

namespace {

struct Paar {
  Extended R = 0, X = 0;
  bool ok = true;
  std::string fehler;
};

// seite: "aus" or "ein", for the message naming the element.
Paar umrechnen(bool reihe, bool mit_L, Extended R, Extended L, Extended C, Extended w, const std::string& seite) {
  Paar p;
  if (reihe) {
    p.R = R;
    if (mit_L) {
      p.X = w * L;
    } else {
      const Extended nenner = w * C;
      if (nenner == 0) {
        p.ok = false;
        p.fehler = texte::kapazitaet_null(seite);
        return p;
      }
      p.X = -1 / nenner;
    }
    return p;
  }
  if (mit_L) {
    const Extended wL = w * L;
    // R and wL in parallel: with R = 1 and wL = 1 this is 2, and both parts come out as 0.5. It is
    // zero when both vanish, hence the check.
    const Extended nenner = wL * wL + R * R;
    if (nenner == 0) {
      p.ok = false;
      p.fehler = texte::widerstand_und_induktivitaet_null(seite);
      return p;
    }
    p.R = wL * wL * R / nenner;
    p.X = R * R * wL / nenner;
  } else {
    const Extended wRC = w * R * C;
    // Never below 1, so no zero check is needed: C = 0 simply leaves R without reactance.
    const Extended nenner = 1 + wRC * wRC;
    p.R = R / nenner;
    p.X = -w * R * R * C / nenner;
  }
  return p;
}

// An impedance that overflows on the way is no impedance either.
Paar endlich(Paar p, bool reihe, bool mit_L, const std::string& seite) {
  // A pair that was already refused keeps its own, more precise message.
  if (p.ok && !(std::isfinite(p.R) && std::isfinite(p.X))) {
    p.ok = false;
    p.fehler = texte::element_ueberlauf(seite, reihe, mit_L);
  }
  return p;
}

}  // namespace

Umrechnung elemente_umrechnen(const Zustand& z) {
  const bool reihe = z.series_elements;
  const Paar aus =
      endlich(umrechnen(reihe, z.za_with_L, z.Ra_el, z.La_el, z.Ca_el, z.omega, "aus"), reihe, z.za_with_L, "aus");
  const Paar ein =
      endlich(umrechnen(reihe, z.ze_with_L, z.Re_el, z.Le_el, z.Ce_el, z.omega, "ein"), reihe, z.ze_with_L, "ein");
  Umrechnung u;
  // With both sides wrong, only the message for aus is reported.
  if (!aus.ok || !ein.ok) {
    u.fehler = !aus.ok ? aus.fehler : ein.fehler;
    return u;
  }
  u.ok = true;
  u.R_aus = aus.R;
  u.X_aus = aus.X;
  u.R_ein = ein.R;
  u.X_ein = ein.X;
  return u;
}

}  // namespace zirkulon
