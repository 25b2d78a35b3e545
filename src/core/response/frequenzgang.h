#pragma once

// The networks as parts over frequency: their behaviour, band edges, and
// where the standard-value network lands. Everything in normalised
// frequency nu = f / f0.
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "core/chart/wege.h"
#include "core/parts/bauteil.h"
#include "core/platform/colour.h"
#include "core/state/zustand.h"

namespace zirkulon {

using Komplex = std::complex<Extended>;

// Each element follows its own law: omega L, -1/(omega C), omega C,
// -1/(omega L); at nu the normalised values scale with nu or 1/nu.
Extended laengs_bei(const Realisierung& r, Extended nu);
Extended quer_bei(const Realisierung& r, Extended nu);

// z aus and z ein over frequency: from their R-L or R-C model in element
// entry (series or parallel, as entered), constant otherwise.
Komplex z_aus_bei(const Zustand& z, bool elementmodell, Extended nu);
Komplex z_ein_bei(const Zustand& z, bool elementmodell, Extended nu);

// The impedance network k makes of z aus at nu, and its mismatch against
// z ein as the power-wave reflection coefficient
// (Z_in - Z_ein) / (Z_in + conj(Z_ein)); |Gamma| <= 1 for passive loads.
Komplex eingang_bei(const Zustand& z, const Realisierung& r, bool elementmodell, Extended nu);
// The same for any z aus at nu (a measured one, say).
Komplex eingang_mit(const Realisierung& r, Komplex za, Extended nu);
Extended reflexion(Komplex z_in, Komplex z_ein);
// -20 lg |Gamma| in dB, 300 dB where the match is exact to the arithmetic.
Extended db_aus_reflexion(Extended gamma);
// -20 lg |Gamma| in dB; very large where the match is exact.
Extended rueckflussdaempfung(const Zustand& z, const Realisierung& r, bool elementmodell, Extended nu);

// The return loss on a logarithmic axis from nu = 1/4 to 4.
struct Kurve {
  std::vector<Extended> nu;
  std::vector<Extended> db;
};
inline constexpr int kKurvenpunkte = 1001;
Kurve frequenzgang(const Zustand& z, const Realisierung& r, bool elementmodell, int punkte = kKurvenpunkte);

// Where the return loss falls below the level on each side of f0, read off
// the curve and refined on the exact function; none where it stays above
// inside the axis.
struct Bandgrenzen {
  std::optional<Extended> unten, oben;
};
Bandgrenzen bandgrenzen(const Zustand& z, const Realisierung& r, bool elementmodell, const Kurve& k, Extended pegel);

enum class Charakter { Tiefpass, Hochpass, Bandpass };
Charakter charakter(const Realisierung& r);
// Direct current passes from z aus to the input: no capacitor in the series
// path, and no shunt inductor that shorts the port at DC.
bool gleichstrom(const Realisierung& r);

// The facts of network k in one line: character, direct current, the two
// element values (normalised or as parts) and the 10 dB and 20 dB
// bandwidths read off its curve, absolute and relative to f0.
std::string netz_fakten(const Zustand& z, int k, bool elementmodell, bool normiert, const Kurve& kurve);
// The same without the bandwidths: character, direct current, elements.
std::string netz_merkmale(const Zustand& z, int k, bool normiert);
// A return loss for reading: one decimal, "> 99.9" beyond.
std::string db_text(Extended db);

// The frequency axis in Hz: its title in the unit of f0's prefix and a
// label at f0 times 2^stelle (stelle -2 .. 2), a short plain number.
struct Frequenzachse {
  std::string titel;
  struct Marke {
    int stelle;
    std::string text;
  };
  std::vector<Marke> marken;
};
Frequenzachse frequenzachse(Extended f0);

// Where the network built from the nearest standard parts lands at f0, and
// its return loss there against z ein.
Komplex normwert_landung(const Zustand& z, const Realisierung& r, int reihe);
Extended normwert_rueckfluss(const Zustand& z, const Realisierung& r, int reihe);

}  // namespace zirkulon
