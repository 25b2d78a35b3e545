// The pure routines fed with values at and beyond the edges of the
// extended range: each gives a result or its clear error, nothing undefined
// (the sanitizer build runs these too).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/analysis/toleranz.h"
#include "core/analysis/verhaeltnisse.h"
#include "core/chart/diagramm.h"
#include "core/chart/markieren.h"
#include "core/entry/eingabe.h"
#include "core/networks/solver.h"
#include "core/platform/number_text.h"
#include "core/schematics/schaltbild.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNan = std::numeric_limits<Extended>::quiet_NaN();
// The powers 1e4000 and 1e-4000 are finite and nonzero themselves, but their squares overflow to
// infinity or underflow to zero. So they reach failures inside a calculation that a plain check of
// the input would not catch.
constexpr Extended kExtrem[] = {0,
                                -0.0L,
                                1,
                                -1,
                                1e-4000L,
                                -1e-4000L,
                                1e4000L,
                                -1e4000L,
                                std::numeric_limits<Extended>::denorm_min(),
                                std::numeric_limits<Extended>::max(),
                                kInf,
                                -kInf,
                                kNan};

TEST(Extremwerte, NumberText) {
  for (const Extended v : kExtrem) {
    for (int n : {0, 1, 4, 6}) {
      const std::string e = format_e(v, n), f = format_f(v, n);
      EXPECT_FALSE(e.empty());
      EXPECT_FALSE(f.empty());
    }
  }
  // The largest value is about 1.18973e4932. Rounded to four digits, the text is slightly above
  // what the type can hold, so the rounding must happen in the digits and not in the number.
  EXPECT_EQ(format_e(std::numeric_limits<Extended>::max(), 4), "1.190E+4932");
}

// Runs 13 × 13 value pairs with both settings of each of the two flags, 676 cases. One value goes
// to both resistances, the other to all the inductances and capacitances.
TEST(Extremwerte, ElementConversionAndNormalisation) {
  for (const Extended a : kExtrem) {
    for (const Extended b : kExtrem) {
      for (const bool reihe : {true, false}) {
        for (const bool mit_L : {true, false}) {
          Zustand z;
          // An ordinary omega, so that whatever goes wrong comes from the element values alone.
          z.omega = 628;
          z.series_elements = reihe;
          z.za_with_L = z.ze_with_L = mit_L;
          z.Ra_el = z.Re_el = a;
          z.La_el = z.Ca_el = z.Le_el = z.Ce_el = b;
          const Umrechnung u = elemente_umrechnen(z);
          // Either finite values or a message naming the element.
          EXPECT_EQ(u.ok, u.fehler.empty());
          if (u.ok) {
            EXPECT_TRUE(std::isfinite(u.R_aus) && std::isfinite(u.X_aus) && std::isfinite(u.R_ein) &&
                        std::isfinite(u.X_ein));
          }
          // The results are passed on even when the conversion reported an error, so the
          // normalisation also meets what a failed conversion leaves behind.
          z.R_aus = u.R_aus;
          z.X_aus = u.X_aus;
          // Rb gets the magnitude of b, or 1 where b is zero or NaN: -1e4000 gives 1e4000, and
          // infinity stays infinity. Nothing is asserted about the normalised values; the call
          // only has to come back.
          z.Rb = std::fabs(b) > 0 && !std::isnan(b) ? std::fabs(b) : 1;
          normieren_werte(z);
        }
      }
    }
  }
}

TEST(Extremwerte, SolverRatiosAndMarking) {
  Zustand geo;
  RecordingCanvas leer;
  diagramm_zeichnen(geo, leer);
  for (const Extended r : kExtrem) {
    for (const Extended x : kExtrem) {
      // Each of the 169 pairs starts from a fresh copy of the state the chart was drawn with, so
      // networks solved for one pair cannot pass for those of the next.
      Zustand z = geo;
      z.r_aus = r;
      z.x_aus = x;
      z.r_ein = 1;
      z.x_ein = 0.5L;
      const Loesung l = netzwerke_loesen(z);
      // Written as !(r > 0) rather than r <= 0 so that NaN counts as invalid too. The smallest
      // denormal is positive and finite, so for it no status is demanded.
      if (!(r > 0) || !std::isfinite(r) || !std::isfinite(x)) {
        EXPECT_EQ(l.status, LoeseStatus::UngueltigeEingabe);
      }
      for (int k = 1; k <= 4; ++k) {
        // A network that exists has finite ladder values.
        if (z.netze.gilt(k)) {
          EXPECT_TRUE(std::isfinite(leiterwerte(z.netze[k].netz).x2) && std::isfinite(leiterwerte(z.netze[k].netz).b1) &&
                      std::isfinite(leiterwerte(z.netze[k].netz).b3))
              << "NW " << k << " r " << format_e(r, 4) << " x " << format_e(x, 4);
        }
      }
      for (int k = 1; k <= 4; ++k)
        if (z.netze.gilt(k)) (void)verhaeltnisse(z, k);
      // Hints are computed for any value; the marking either draws or
      // reports the point as outside.
      for (const Hinweis& h : markier_hinweise(z)) EXPECT_FALSE(h.text.empty());
      RecordingCanvas c;
      try {
        // The marking is all or nothing: one logged operation on success, and none when the point
        // lies outside. The exception must therefore come before anything is drawn.
        z_aus_markieren(z, c, false);
        EXPECT_EQ(c.ops().size(), 1u);
      } catch (const PixelBereichsfehler&) {
        EXPECT_TRUE(c.ops().empty());
      }
      // Every card draws, at least its schematic.
      for (int k = 1; k <= 4; ++k) {
        // A new canvas per card, so that an operation from one card cannot hide an empty one.
        // Cards are drawn for all four numbers, whether or not the network exists.
        RecordingCanvas karte;
        karte_zeichnen(z, karte, k, false, 0, 0);
        EXPECT_FALSE(karte.ops().empty()) << "NW " << k;
      }
    }
  }
}

TEST(Extremwerte, ToleranceCloudsStopCleanly) {
  Zustand geo;
  RecordingCanvas leer;
  diagramm_zeichnen(geo, leer);
  for (const Extended r : {1e-4000L, 1e4000L, kNan, 1e7L}) {
    Zustand z = geo;
    // The solved networks are replaced by hand, with the extreme r stored directly in them. Going
    // through netzwerke_loesen would refuse the NaN before it reached the tolerance code.
    z.netze.leeren(4);
    z.netze.aus = {r, 0.5L};
    z.netze.setzen(1, {l_glied_netz(1, 0.5L, 1), {}});
    z.r_aus = 0.7L;
    z.x_aus = 0.5L;
    z.r_ein = 1;
    z.x_ein = 0.5L;
    z.tol_f = z.tol_ra = 0.10L;
    const Punktwolken w = toleranz_punkte(z, 1);
    // The number of points does not depend on r: even NaN yields the full 441 entries.
    EXPECT_EQ(w.z_aus.size(), 441u);
    RecordingCanvas c;
    // Stays false when the drawing throws. The operation count must then reach only that of the
    // bare chart; a finished drawing must add at least 2 × 441 = 882.
    bool fertig = false;
    try {
      toleranz_zeichnen(z, c, 1);
      fertig = true;
    } catch (const PixelBereichsfehler&) {
      // Reported by the handler; the chart and the markers before the
      // point stay drawn.
    }
    // The whole chart comes first; a cloud drawn to its end has a marker
    // per point.
    EXPECT_GE(c.ops().size(), leer.ops().size() + (fertig ? 2 * w.z_aus.size() : 0)) << static_cast<double>(r);
  }
}

TEST(Extremwerte, Reader) {
  const char* kTexte[] = {"1e4931",
                          "1e4932",
                          "1e4933",
                          "-1e4933",
                          "1e-4950",
                          "1e-4951",
                          "1e-4952",
                          "1e-5119",
                          "1e-5120",
                          "1e5119",
                          "1e5120",
                          "1e99999999999999999999",
                          "1e-99999999999999999999",
                          "0e99999",
                          "0.00000000000000000000000000001e29"};
  for (const char* t : kTexte) {
    const Gelesen g = zahl_lesen(t);
    // Every text here is made of valid characters, so a refusal must be about the value and not
    // the spelling.
    EXPECT_NE(g.status, LeseStatus::UnzulaessigeZeichen) << t;
    if (g.status == LeseStatus::Ok) {
      EXPECT_FALSE(std::isnan(g.wert)) << t;
    }
  }
  // Just above the largest value the reader refuses the text, whereas the far larger exponent in
  // the next check yields infinity. The two cases are pinned separately because neither follows
  // from the other.
  EXPECT_EQ(zahl_lesen("1e4933").status, LeseStatus::KeineZahl);
  EXPECT_TRUE(std::isinf(zahl_lesen("1e5120").wert));
  EXPECT_EQ(zahl_lesen("1e-5120").wert, 0);
  // The 1 stands in the 29th decimal place, so the exponent 29 cancels it. The comparison is
  // exact: no rounding error may remain from the leading zeros.
  EXPECT_EQ(zahl_lesen("0.00000000000000000000000000001e29").wert, 1);
}

}  // namespace
}  // namespace zirkulon
