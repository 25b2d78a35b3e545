#pragma once

#include <cstdint>

#include "core/platform/extended.h"
#include "core/state/netzliste.h"

namespace zirkulon {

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
  bool netze_berechnet = false;
  bool draw_paths = false;
  std::uint8_t netz_gewaehlt = 0;

  // The form of network the design asks for: its place in the list of
  // topologies (0, the L-section, unless the design says else).
  std::uint8_t netzform = 0;
  // The lines of the line forms as the lecturer set them: Z0 of the line
  // from z aus (also the one before a quarter-wave transformer) and of the
  // stub, normalised to Rb, and the velocity factor for lengths in mm.
  Extended z0_leitung = 1, z0_stich = 1, verkuerzung = 1;
  // The networks of the last solver run.
  Netzliste netze;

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
