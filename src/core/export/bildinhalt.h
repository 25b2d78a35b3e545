#pragma once

// What the chart shows, so that it can be drawn again on any canvas: for a
// picture file, the clipboard, the printer or the command line.
#include <memory>
#include <string>

#include "core/platform/canvas.h"
#include "core/state/messdaten.h"
#include "core/state/zustand.h"

namespace zirkulon {

struct Bildinhalt {
  enum class Art { Diagramm, Markiert, Netz, Toleranz };
  Art art = Art::Diagramm;
  int netz = 0;   // the network of a path or a tolerance cloud
  int karte = 0;  // the card shown beside the chart, 0 for none
  bool karte_normiert = true;
  // z aus and z ein follow their R-L / R-C pairs over frequency.
  bool elementmodell = false;
  // The path step by step: -1 the whole path; 0 only z aus and z ein, 1
  // the first element's step, 2 the second's, each drawn up to anteil.
  int stufe = -1;
  double anteil = 1;
  // The measurement the entry follows, for its layer; none without one.
  std::shared_ptr<const Messung> messung = nullptr;
  // The element values the card gives: both, or those drawn so far.
  int kartenwerte() const { return stufe < 0 ? 2 : stufe; }
};

// Size of a picture: the chart with the card at its place on the window.
inline constexpr int kBildBreite = 1020;
inline constexpr int kBildHoehe = 740;
inline constexpr int kKarteLinks = 648, kKarteOben = 475;
inline constexpr int kUnterschriftLinks = 648, kUnterschriftOben = 680;
// The surface the chart is drawn on, as on the window.
inline constexpr int kFlaecheBreite = 1024, kFlaecheHoehe = 768;

// The chart as the window shows it: chart, markers, the path of a network
// from the solver's record (whole, step by step, or of all networks), the
// measured locus when chosen, or a tolerance cloud. z is a copy, as drawing
// the chart sets its geometry. A part that cannot be mapped to pixels is
// left out, and the result is false.
bool diagramm_inhalt_zeichnen(Zustand z, Canvas& c, const Bildinhalt& b);

// The input values as a short caption, normalised or in Ohm.
std::string bild_unterschrift(const Zustand& z, bool normiert);

// The whole picture on one canvas, in the picture's coordinates: white
// ground, chart, card and caption (the browser's pictures).
void bild_zeichnen(const Zustand& z, Canvas& c, const Bildinhalt& b, bool normiert);

}  // namespace zirkulon
