#pragma once

// The frequency response plot drawn on the Canvas, for front ends that have
// no plotting of their own (the web page): the return loss of every valid
// network over f0/4 .. 4 f0 on a log axis, grid, axes, the 10 dB and 20 dB
// levels the bandwidths are read at, and a legend.
#include <string>

#include "core/platform/canvas.h"
#include "core/response/messfenster.h"
#include "core/state/zustand.h"

namespace zirkulon {

// What the plot shows beside the state.
struct FrequenzgangArt {
  bool elementmodell = false;  // z aus and z ein follow their R-L / R-C model
  bool normiert = true;        // f / f0 on the axis; otherwise Hz from z.freq
  int normreihe = 0;           // 12 or 24: each network also built from standard parts, dashed
};

// The plot's sizes in the page's response window; the same plot over a
// measured band.
inline constexpr int kFrequenzgangBreite = 980;
inline constexpr int kFrequenzgangHoehe = 440;
// The picture of the window: the plot, the note and a line per network.
inline constexpr int kFrequenzgangBildHoehe = kFrequenzgangHoehe + 100;
// With a measurement the band table follows the facts: a lower plot keeps
// the window inside the page.
inline constexpr int kMessbandHoehe = 400;
inline constexpr int kMessbandBildHoehe = kMessbandHoehe + 270;

// The plot's box inside a surface: the axes run along its edges.
struct Plotflaeche {
  int links, oben, rechts, unten;
};
Plotflaeche frequenzgang_flaeche(int breite, int hoehe);
// nu = f / f0 at pixel column x, held to 1/4 .. 4.
Extended frequenzgang_nu(const Plotflaeche& p, int x);

// The plot on a white surface of breite x hoehe; only the axes while the
// networks are not computed.
void frequenzgang_zeichnen(const Zustand& z, const FrequenzgangArt& a, Canvas& c, int breite, int hoehe);
// The plot with the note on the model and each network's facts below it
// in its colour, as the window shows them.
void frequenzgang_bild_zeichnen(const Zustand& z, const FrequenzgangArt& a, Canvas& c, int breite, int hoehe);

// The note above the facts: constant impedances, their model, or not computed.
std::string frequenzgang_hinweis(const Zustand& z, bool elementmodell);
// The readout at nu: the frequency, then every valid network's return loss.
std::string frequenzgang_ablesung(const Zustand& z, const FrequenzgangArt& a, Extended nu);

// ---- A measured load or source -----------------------------------------------
// The plot over the measured band (bandachse) in Hz: each valid network's
// return loss at the measured frequencies, dashed built from standard parts
// (reihe 12 or 24), the 10 dB and 20 dB levels, the user's level dash-dotted,
// f0 marked; only the axes and marks while the networks are not computed.
struct Messbandart {
  int reihe = 0;
  Extended pegel = 10;  // the user's level in dB
};
void messband_zeichnen(const Zustand& z, const Messung& m, const Messbandart& a, Canvas& c, int breite, int hoehe);
// The plot with the note, each network's character and elements, and the
// band table below it, as the window shows them.
void messband_bild_zeichnen(const Zustand& z, const Messung& m, const Messbandart& a, Canvas& c, int breite, int hoehe);
// The plot's top in dB: 60, raised in tens to stay 10 dB above the level.
int messband_oben(Extended pegel);
// f in Hz at pixel column x, held to the axis.
Extended messband_f(const Bandachse& achse, const Plotflaeche& p, int x);
// The note above the facts, with the dashed curves' meaning when chosen.
std::string messband_hinweis(const Zustand& z, const Messung& m, int reihe);

}  // namespace zirkulon
