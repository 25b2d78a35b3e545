#include "core/chart/ablesen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/chart/diagramm.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

Zustand mit_diagramm() {
  Zustand z;
  RecordingCanvas leer;
  diagramm_zeichnen(z, leer);
  return z;
}

// The readout's values map back to the very pixel under the cursor, at every
// pixel of the chart.
TEST(Ablesen, InvertsTheMappingAtEveryPixel) {
  const Zustand z = mit_diagramm();
  const Bereich b = diagramm_bereich(z);
  ASSERT_EQ(b.links, 80);
  for (int py = b.oben; py < b.unten; ++py)
    for (int px = b.links; px < b.rechts; ++px)
      ASSERT_EQ(diagramm_punkt(z, pixel_zu_r(z, px), pixel_zu_x(z, py)), (Punkt{px, py})) << px << "," << py;
}

TEST(Ablesen, ValuesAtKnownPixels) {
  Zustand z = mit_diagramm();
  z.Rb = 50;
  struct Fall {
    int px, py;
    bool technisch;
    std::vector<std::string> zeilen;
  };
  const Fall kFaelle[] = {
      // z aus of the start example, 0.7 + j0.5.
      {269,
       207,
       false,
       {"z = 0.702 + j0.502", "y = 0.943 - j0.674", "|Γ| = 0.329  ∠ 104.3°", "VSWR = 1.981", "Q = 0.715"}},
      // The origin: a short circuit.
      {80, 342, false, {"z = 0.000 + j0.000", "|Γ| = 1.000  ∠ 180.0°", "VSWR = ∞", "Q = ∞"}},
      // r = 1 on the real axis, matched; in Ohm against Rb = 50, with the
      // decimals one pixel resolves (0.19 Ohm, 0.07 mS).
      {350,
       342,
       true,
       {"z = 1.002 + j0.000", "y = 0.998 + j0.000", "Z = 50.1 + j0.0 Ohm", "Y = 19.96 + j0.00 mS",
        "|Γ| = 0.001  ∠ 0.0°", "VSWR = 1.002", "Q = 0.000"}},
  };
  for (const Fall& f : kFaelle) EXPECT_EQ(ablesung(z, f.px, f.py, f.technisch), f.zeilen) << f.px << "," << f.py;
}

// On the vertical axis (r = 0) |Gamma| is 1 up to rounding: the VSWR reads
// infinite at every pixel of it, never as a 20-digit number.
TEST(Ablesen, TheVswrOnTheVerticalAxisIsInfinite) {
  const Zustand z = mit_diagramm();
  const Bereich b = diagramm_bereich(z);
  for (int py = b.oben; py < b.unten; ++py) {
    const std::vector<std::string> zeilen = ablesung(z, 80, py, false);
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "VSWR = ∞"), zeilen.end()) << py;
  }
}

}  // namespace
}  // namespace zirkulon
