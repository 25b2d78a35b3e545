#pragma once

// Looking at the response window's plot as it draws it: its texts, the
// lines in a network's colour, and the pixels of its picture.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/recording_canvas.h"
#include "ui/platform/raster_canvas.h"
#include "ui/response/frequenzfenster.h"

namespace zirkulon {

// The plot drawn once more on a recording canvas, at its size.
inline RecordingCanvas plot_aufzeichnen(const TFrequenzgang& f) {
  RecordingCanvas c;
  f.plot()->zeichnen(c);
  return c;
}

inline std::vector<std::string> plot_texte(const TFrequenzgang& f) {
  std::vector<std::string> t;
  for (const Operation& o : plot_aufzeichnen(f).ops_of(Op::TextOut)) t.push_back(o.text);
  return t;
}
inline bool hat(const std::vector<std::string>& t, const std::string& s) { return std::ranges::find(t, s) != t.end(); }

// The strokes inside the plot's box drawn with a network's colour at a pen
// width: 2 for a network's own curve, 1 for it built from standard parts.
inline int striche(const TFrequenzgang& f, int netz, int breite) {
  const Plotflaeche p = f.flaeche();
  int n = 0;
  for (const Operation& o : plot_aufzeichnen(f).ops_of(Op::LineTo))
    n += o.pen.color == netzfarbe(netz) && o.pen.width == breite && o.args[1] >= p.oben && o.args[1] <= p.unten &&
         o.args[3] >= p.oben && o.args[3] <= p.unten;
  return n;
}

// The axes as the plot labels them: nu = f / f0 from 1/4 at the box's left
// edge to 4 at its right on a log scale, 0 dB at its bottom to oben dB at
// its top.
inline double spalte_bei(const Plotflaeche& p, double nu) {
  return p.links + (p.rechts - p.links) * (std::log2(nu) + 2) / 4;
}
inline double zeile_bei(const Plotflaeche& p, double db, double oben = 60) {
  return p.unten - (p.unten - p.oben) * db / oben;
}

// Whether a pixel of the colour lies within r pixels of (x, y) in the
// plot's picture.
inline bool farbe_nahe(TFrequenzgang& f, Farbe farbe, double x, double y, int r = 2) {
  const QImage& b = f.plot()->bild();
  const qreal dpr = b.devicePixelRatio();
  const int mx = static_cast<int>(std::lround(x * dpr)), my = static_cast<int>(std::lround(y * dpr));
  const int rp = static_cast<int>(std::ceil(r * dpr));
  for (int py = std::max(0, my - rp); py <= std::min(b.height() - 1, my + rp); ++py)
    for (int px = std::max(0, mx - rp); px <= std::min(b.width() - 1, mx + rp); ++px)
      if (b.pixel(px, py) == qfarbe(farbe).rgb()) return true;
  return false;
}

}  // namespace zirkulon
