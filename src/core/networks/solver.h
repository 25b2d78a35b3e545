#pragma once

#include "core/state/zustand.h"

namespace zirkulon {

enum class LoeseStatus { Ok, UngueltigeEingabe };

// Outcome of a run with the solver's working values.
struct Loesung {
  LoeseStatus status = LoeseStatus::Ok;
  bool z_equal = false, s1_none = false, s2_none = false;
  // Equal real parts: structure 2 has the single network NW 3.
  bool s2_linear = false;
  Extended disc1 = 0, disc2 = 0;
  // A form other than the L-section found no network.
  bool keines = false;
};

// The case test of the solver: which structures are solved for z aus and
// z ein (invalid input, equal impedances, a structure without solution,
// equal real parts). The solver and the chart's solvability regions use it,
// so they agree on every point, boundaries included.
// Where a structure's discriminant is exactly 0 for the decimals entered
// (grenze1, grenze2), that structure has exactly one network, whatever the
// rounding of the binary values says.
struct Fall {
  bool ungueltig = false, z_equal = false, s1_none = false, s2_none = false, s2_linear = false;
  bool grenze1 = false, grenze2 = false;
  bool struktur1() const { return !ungueltig && !z_equal && !s1_none; }
  bool struktur2() const { return !ungueltig && !z_equal && !s2_none; }
};
Fall fall_bestimmen(Extended ra, Extended xa, Extended re, Extended xe);

// The L-network solver on the normalised z aus and z ein of the state: takes
// the snapshot, decides the cases, and fills the state's list of networks
// (NW 1 … NW 4, each a chain with the point where its path turns).
// Both real parts must be positive and r^2 + x^2 of both within the
// extended range; otherwise every network stays invalid and the status says
// UngueltigeEingabe. A network whose values overflow on the way does not
// count either. It draws nothing: the paths are drawn from the record.
Loesung netzwerke_loesen(Zustand& z);

// The L-section offers four networks: NW 1 and NW 2 are structure 1 (a
// series element at z aus, then a shunt element toward z ein), NW 3 and NW 4
// structure 2 (shunt at z aus, then series); the first of each pair takes
// the + root.
inline constexpr int kLPlaetze = 4;
// The L-section's chain for structure 1 or 2, series reactance x and shunt
// susceptance b; an element too small to count (element_vorhanden) stays in
// the chain as Gesetz::Keins with its value.
Netzwerk l_glied_netz(int struktur, Extended x, Extended b);
// The structure of an L-section chain: 2 where it begins with a shunt.
int l_struktur(const Netzwerk& n);

// The smallest real part r = R/Rb of z aus or z ein whose networks come out
// exactly. Below it r is lost against x^2 in the quadratics: at 1e-12 the
// ladder's input impedance meets z ein within |Gamma| < 1e-5 (a return loss
// above 100 dB, shown as "> 99.9") for |x| up to 2 and the other side's r
// from 0.02 to 50; at 3e-13 it no longer does, at 1e-30 it misses wholly.
// Measured values below it are refused.
inline constexpr Extended kKleinsterRealteil = 1e-12L;

// An element is present only when its record entry exceeds this in size.
inline constexpr Extended kElementSchwelle = 1e-6L;
// The one rule for an element being present, for cards, overview and texts.
inline bool element_vorhanden(Extended eintrag) { return eintrag > kElementSchwelle || eintrag < -kElementSchwelle; }

// Whether re^2 + xe^2 = ra re (discriminant of structure 1) or
// ra^2 + xa^2 = ra re (structure 2) holds exactly for the shortest decimals
// of at most 18 significant digits that read back as the given values;
// false for a value without such a decimal.
bool exakt_null_struktur1(Extended ra, Extended re, Extended xe);
bool exakt_null_struktur2(Extended ra, Extended xa, Extended re);

// Angle of a chart point in degrees as seen from the origin.
Extended winkel(Extended r, Extended x);

}  // namespace zirkulon
