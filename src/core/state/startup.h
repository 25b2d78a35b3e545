#pragma once

#include <string>

#include "core/state/zustand.h"

namespace zirkulon {

inline constexpr int kForm1Breite = 1023;
inline constexpr int kForm1Hoehe = 750;
// The overview window.
inline constexpr int kForm2Breite = 1023;
inline constexpr int kForm2Hoehe = 740;

// The start values of the calculation state (tolerances, omega, flags,
// impedances and their normalisation).
void startwerte_setzen(Zustand& z);

struct Position {
  int left = 0;
  int top = 0;
};

// Centres a window of the given outer size on the primary screen, leaving
// 28 pixels for the task bar; the division truncates toward zero.
Position fenster_zentrieren(int bildschirm_breite, int bildschirm_hoehe, int breite, int hoehe);

// Caption of the main window.
std::string form1_titel();

// The information message shown at start, lines separated by '\r'.
std::string start_information();

}  // namespace zirkulon
