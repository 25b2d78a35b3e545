/*
 * Puts the calculation state into its defined start condition and supplies the window position,
 * caption and start message. The functions share no state of their own.
 */
#include "core/state/startup.h"

#include "core/state/texte.h"

namespace zirkulon {

// z.freq must hold its value before the call, since omega follows from it: 100 Hz gives about
// 628.3 1/s. The Ohm values and Rb come before the quotients; 70 Ohm against 100 becomes r aus =
// 0.7.
void startwerte_setzen(Zustand& z) {
  z.tol_f = z.tol_ra = z.tol_xa = z.tol_x1 = z.tol_x2 = 0;
  z.omega = kZweiPi * z.freq;
  z.tol_none = true;
  z.norm_input = true;
  z.netze_berechnet = false;
  z.netz_gewaehlt = 0;
  z.R_aus = 70;
  z.X_aus = 50;
  z.R_ein = 100;
  z.X_ein = 50;
  z.Rb = 100;
  z.r_aus = z.R_aus / z.Rb;
  z.x_aus = z.X_aus / z.Rb;
  z.r_ein = z.R_ein / z.Rb;
  z.x_ein = z.X_ein / z.Rb;
}

// A window larger than the free area gets a negative position: height 750 on a screen of 768 gives
// (768 - 28 - 750) / 2 = -5.
Position fenster_zentrieren(int bildschirm_breite, int bildschirm_hoehe, int breite, int hoehe) {
  // C++ integer division truncates toward zero, as required (-11 / 2 == -5).
  return Position{(bildschirm_breite - breite) / 2, (bildschirm_hoehe - 28 - hoehe) / 2};
}

std::string form1_titel() { return texte::kForm1Titel; }

std::string start_information() { return texte::kStartInformation; }

}  // namespace zirkulon
