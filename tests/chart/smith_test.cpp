#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>

#include "core/chart/ablesen.h"
#include "core/chart/diagramm.h"
#include "core/chart/markieren.h"
#include "core/chart/texte.h"
#include "core/chart/wege.h"
#include "support/beispiel.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

using C = std::complex<long double>;

// The geometry a chart drawing sets, for the mapping the tests compute on
// their own.
Zustand gezeichnet(Zustand z, Diagrammart d, int ausschnitt = 100) {
  z.ansicht.diagramm = d;
  z.ansicht.ausschnitt = ausschnitt;
  RecordingCanvas leer;
  diagramm_zeichnen(z, leer);
  return z;
}

// Where z belongs, from its definition: the plane of z directly, the Smith
// chart at Gamma = (z - 1)/(z + 1), both truncated toward zero.
struct Pixel {
  long double x, y;
};
Pixel erwartet(const Zustand& z, C w) {
  const C p = z.ansicht.diagramm == Diagrammart::Smith ? (w - C(1)) / (w + C(1)) : w;
  return {z.chart_x0 + std::trunc(p.real() * z.chart_scale), z.chart_y0 - std::trunc(p.imag() * z.chart_scale)};
}

// A circle in pixels.
struct Kreis {
  long double x, y, radius;
};
Kreis aus_kasten(const std::vector<int>& a) {
  return {(a[0] + a[2]) / 2.0L, (a[1] + a[3]) / 2.0L, std::fabs(a[2] - a[0]) / 2.0L};
}
// The circle an element keeps, in pixels. In the plane of z: r constant is
// a vertical line (checked apart), g constant the circle through the origin
// with diameter 1/g. In the Smith chart (any textbook): r constant is the
// circle about r/(1+r) of radius 1/(1+r), g constant the one about
// -g/(1+g) of radius 1/(1+g).
Kreis leitwertkreis(const Zustand& z, long double g) {
  if (z.ansicht.diagramm == Diagrammart::Smith)
    return {z.chart_x0 - g / (1 + g) * z.chart_scale, static_cast<long double>(z.chart_y0), z.chart_scale / (1 + g)};
  return {z.chart_x0 + z.chart_scale / (2 * g), static_cast<long double>(z.chart_y0), z.chart_scale / (2 * g)};
}
Kreis widerstandskreis(const Zustand& z, long double r) {
  return {z.chart_x0 + r / (1 + r) * z.chart_scale, static_cast<long double>(z.chart_y0), z.chart_scale / (1 + r)};
}

long double winkel_bei(const Kreis& k, long double x, long double y) { return std::atan2(k.y - y, x - k.x); }
// Whether w lies on the counterclockwise (on screen) sweep from a to b.
bool auf_dem_weg(long double a, long double w, long double b) {
  const long double voll = 2 * std::numbers::pi_v<long double>;
  const auto um = [&](long double d) { return std::fmod(std::fmod(d, voll) + voll, voll); };
  return um(w - a) <= um(b - a);
}

constexpr long double kPixel = 1.01L;  // truncation of two roundings apart
constexpr long double kBox = 1.51L;    // a box's centre from two truncated corners

// Checks one Arc against the circle k: its box is the circle, its rays
// start and end at the pixels of von and bis (either way round), and it
// runs through the pixel of ueber.
void bogen_pruefen(const Operation& o, const Kreis& k, Pixel von, Pixel ueber, Pixel bis, const std::string& wo) {
  const Kreis b = aus_kasten(o.args);
  EXPECT_NEAR(b.x, k.x, kBox) << wo;
  EXPECT_NEAR(b.y, k.y, kBox) << wo;
  EXPECT_NEAR(b.radius, k.radius, kBox) << wo;
  const Pixel s{static_cast<long double>(o.args[4]), static_cast<long double>(o.args[5])};
  const Pixel e{static_cast<long double>(o.args[6]), static_cast<long double>(o.args[7])};
  const auto gleich = [](Pixel p, Pixel q) { return std::fabs(p.x - q.x) <= kPixel && std::fabs(p.y - q.y) <= kPixel; };
  const bool vor = gleich(s, von) && gleich(e, bis), rueck = gleich(s, bis) && gleich(e, von);
  EXPECT_TRUE(vor || rueck) << wo;
  // The canvas turns counterclockwise from s to e: the element's path,
  // not the rest of the circle (where a few pixels leave room to tell).
  if (std::hypot(s.x - e.x, s.y - e.y) < 4) return;
  const long double ws = winkel_bei(k, s.x, s.y), we = winkel_bei(k, e.x, e.y), wu = winkel_bei(k, ueber.x, ueber.y);
  EXPECT_TRUE(auf_dem_weg(ws, wu, we)) << wo;
}

// For 1,000 random designs in both charts: z aus and z ein at the pixel
// their z maps to, and each path's steps on the circles their elements
// keep, in the direction the element moves.
TEST(ZweiDiagramme, MarkersAndPathsLieWhereGammaPutsThem) {
  std::mt19937 zufall(20261218);
  std::uniform_real_distribution<double> r(0.1, 2.0), x(-1.5, 1.5);
  int pfade = 0;
  for (int n = 0; n < 1000; ++n) {
    const Zustand basis = geloest(r(zufall), x(zufall), r(zufall), x(zufall));
    for (const Diagrammart d : {Diagrammart::Impedanzebene, Diagrammart::Smith}) {
      const Zustand z = gezeichnet(basis, d);
      const std::string wo = std::string(d == Diagrammart::Smith ? "Smith" : "Ebene") + " Entwurf " + std::to_string(n);
      const C aus(z.r_aus, z.x_aus), ein(z.r_ein, z.x_ein);

      RecordingCanvas rec;
      z_aus_markieren(z, rec, false);
      z_ein_markieren(z, rec, false);
      const auto raute = rec.ops_of(Op::Polygon), quadrat = rec.ops_of(Op::Rectangle);
      ASSERT_EQ(raute.size(), 1u);
      ASSERT_EQ(quadrat.size(), 1u);
      const Pixel pa = erwartet(z, aus), pe = erwartet(z, ein);
      EXPECT_NEAR(raute[0].args[2], pa.x, kPixel) << wo;  // the diamond's top corner
      EXPECT_NEAR(raute[0].args[1], pa.y, kPixel) << wo;  // its left corner
      EXPECT_NEAR(quadrat[0].args[0] + 5, pe.x, kPixel) << wo;
      EXPECT_NEAR(quadrat[0].args[1] + 5, pe.y, kPixel) << wo;

      for (int k = 1; k <= 4; ++k) {
        if (!z.netze.gilt(k)) continue;
        rec.clear();
        weg_zeichnen(z, rec, k);
        const C mitte(z.netze[k].punkt(1).real(), z.netze[k].punkt(1).imag());
        // Series from a to b at constant r, shunt from c to d at constant g.
        const bool s1 = l_struktur(z.netze[k].netz) == 1;
        const C a = s1 ? aus : mitte, b = s1 ? mitte : ein;
        const C c = s1 ? mitte : aus, e = s1 ? ein : mitte;
        const C fest = s1 ? ein : aus;
        const long double g = (C(1) / fest).real();
        const C halb_quer = C(1) / (C(g, ((C(1) / c).imag() + (C(1) / e).imag()) / 2));
        const C halb_laengs(a.real(), (a.imag() + b.imag()) / 2);
        const std::string wk = wo + " NW " + std::to_string(k);
        for (const Operation& o : rec.ops()) {
          if (o.op == Op::LineTo && o.pen.color == clLime) {
            // The plane's series step: vertical at its r.
            EXPECT_EQ(d, Diagrammart::Impedanzebene) << wk;
            const Pixel pa2 = erwartet(z, a);
            EXPECT_NEAR(o.args[0], pa2.x, kPixel) << wk;
            EXPECT_NEAR(o.args[2], pa2.x, kPixel) << wk;
          } else if (o.op == Op::Arc && o.pen.color == clLime) {
            EXPECT_EQ(d, Diagrammart::Smith) << wk;
            bogen_pruefen(o, widerstandskreis(z, a.real()), erwartet(z, a), erwartet(z, halb_laengs), erwartet(z, b),
                          wk + " längs");
            ++pfade;
          } else if (o.op == Op::Arc && o.pen.color == clFuchsia) {
            bogen_pruefen(o, leitwertkreis(z, g), erwartet(z, c), erwartet(z, halb_quer), erwartet(z, e), wk + " quer");
            ++pfade;
          } else if (o.op == Op::LineTo) {
            ADD_FAILURE() << wk << ": " << beschreiben(o);
          }
        }
      }
    }
  }
  // Most designs have networks with both steps drawn.
  EXPECT_GT(pfade, 2000);
}

// Exact points of the Smith chart: the centre is z = 1, the rim's left end
// z = 0, its top z = j; z = 3 lies halfway to the right (Gamma = 1/2).
TEST(SmithDiagramm, MapsKnownPoints) {
  const Zustand z = gezeichnet(Zustand{}, Diagrammart::Smith);
  const int x0 = z.chart_x0, y0 = z.chart_y0, s = z.chart_scale;
  EXPECT_EQ(s, kSmithRand);
  struct Fall {
    Extended r, x;
    Punkt p;
  };
  const Fall kFaelle[] = {
      {1, 0, {x0, y0}},      {0, 0, {x0 - s, y0}},     {0, 1, {x0, y0 - s}},
      {0, -1, {x0, y0 + s}}, {3, 0, {x0 + s / 2, y0}}, {1, 2, {x0 + s / 2, y0 - s / 2}},
  };
  for (const Fall& f : kFaelle) EXPECT_EQ(diagramm_punkt(z, f.r, f.x), f.p) << f.r << " " << f.x;
  // The cut-out enlarges the scale about the same centre.
  const Zustand halb = gezeichnet(Zustand{}, Diagrammart::Smith, 50);
  EXPECT_EQ(diagramm_punkt(halb, 3, 0), (Punkt{x0 + s, y0}));
  // z = -1 has no Gamma.
  EXPECT_THROW(diagramm_punkt(z, -1, 0), PixelBereichsfehler);
}

// The readout and dragging read z under the pointer: what they read maps
// back to the pixel they read it at.
TEST(SmithDiagramm, PixelReadsBackToItself) {
  for (const int ausschnitt : {100, 50, 20}) {
    const Zustand z = gezeichnet(Zustand{}, Diagrammart::Smith, ausschnitt);
    for (int px = z.chart_x0 - kSmithRand; px <= z.chart_x0 + kSmithRand; px += 7)
      for (int py = z.chart_y0 - kSmithRand; py <= z.chart_y0 + kSmithRand; py += 7) {
        if (!im_diagramm(z, px, py)) continue;
        const auto [r, x] = pixel_zu_z(z, px, py);
        EXPECT_EQ(diagramm_punkt(z, r, x), (Punkt{px, py})) << px << " " << py;
      }
    const std::vector<std::string> mitte = ablesung(z, z.chart_x0, z.chart_y0, false);
    EXPECT_EQ(mitte.front(), "z = 1.000 + j0.000");
  }
  const Zustand z = gezeichnet(Zustand{}, Diagrammart::Smith);
  EXPECT_FALSE(im_diagramm(z, z.chart_x0 + kSmithRand, z.chart_y0 - kSmithRand));  // a corner outside the rim
}

// Nothing leaves the Smith chart: the hint that paths may leave the picture
// belongs to the plane alone; the one on imprecise reading stays.
TEST(SmithDiagramm, NoHintThatPathsLeaveThePicture) {
  Zustand z;
  z.r_aus = 2;
  z.x_aus = 1;  // g = 0.4
  z.r_ein = 0.1L;
  z.x_ein = 0.1L;  // b = -5
  EXPECT_EQ(markier_hinweise(z).size(), 2u);
  z.ansicht.diagramm = Diagrammart::Smith;
  const std::vector<Hinweis> h = markier_hinweise(z);
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].text, texte::ungenaues_ablesen("z ein"));
}

}  // namespace
}  // namespace zirkulon
