// Lines and stubs on the charts: each one's length beside its path, and on
// the Smith chart's wavelength scale where a line starts and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "core/chart/diagramm.h"
#include "core/chart/smith.h"
#include "core/chart/wege.h"
#include "core/export/bildinhalt.h"
#include "core/model/sitzung.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

using C = std::complex<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;
const C j(0, 1);

// Textbook transforms, apart from the program's: a line of d wavelengths
// and impedance z0, and an open stub of l wavelengths across the path.
C nach_leitung(C z, long double d, long double z0 = 1) {
  const long double t = std::tan(2 * kPi * d);
  return z0 * (z + j * z0 * t) / (z0 + j * z * t);
}
C nach_stich(C z, long double l) { return C(1) / (C(1) / z + j * std::tan(2 * kPi * l)); }

// One network, a line of d from z aus and then an open stub of l, in a
// chart whose geometry is set.
Zustand stichnetz(C aus, long double d, long double l, Diagrammart art, bool skala = false, long double z0 = 1) {
  Zustand z;
  z.ansicht.diagramm = art;
  z.ansicht.wellenskala = skala;
  RecordingCanvas leer;
  diagramm_zeichnen(z, leer);
  Netzloesung n;
  n.netz = Netzwerk{{Lage::Laengs, Gesetz::Leitung, d, z0}, {Lage::Quer, Gesetz::StichOffen, l, 1}};
  n.punkte[0] = aus;
  n.punkte[1] = nach_leitung(aus, d, z0);
  n.punkte[2] = nach_stich(n.punkte[1], l);
  z.r_aus = aus.real();
  z.x_aus = aus.imag();
  z.r_ein = n.punkte[2].real();
  z.x_ein = n.punkte[2].imag();
  z.netze.leeren(2);
  z.netze.setzen(1, n);
  z.netze_berechnet = true;
  return z;
}

// Where w belongs in pixels, from the definitions: the plane of z
// directly, the Smith chart at Gamma = (w - 1)/(w + 1).
struct Px {
  long double x, y;
};
Px pixel(const Zustand& z, C w) {
  const C p = z.ansicht.diagramm == Diagrammart::Smith ? (w - C(1)) / (w + C(1)) : w;
  return {z.chart_x0 + p.real() * z.chart_scale, z.chart_y0 - p.imag() * z.chart_scale};
}

// A text's box: the chart's face is fixed-pitch, a character at most 0.6
// of its height wide.
struct Kasten {
  long double links, oben, rechts, unten;
  Px mitte() const { return {(links + rechts) / 2, (oben + unten) / 2}; }
  bool enthaelt(Px p, long double rand) const {
    return p.x >= links - rand && p.x <= rechts + rand && p.y >= oben - rand && p.y <= unten + rand;
  }
};
Kasten kasten(const Operation& o) {
  int zeichen = 0;
  for (const char ch : o.text) zeichen += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  const long double h = std::abs(o.font.height);
  return {static_cast<long double>(o.args[0]), static_cast<long double>(o.args[1]), o.args[0] + 0.6L * h * zeichen,
          o.args[1] + h};
}

std::vector<std::string> texte_von(const RecordingCanvas& rec) {
  std::vector<std::string> t;
  for (const Operation& o : rec.ops_of(Op::TextOut)) t.push_back(o.text);
  return t;
}

// z aus = 2 is a hand case: a quarter wave turns it into 1/2 (its middle,
// Gamma = -j/3, is 0.8 - j0.6), and an open stub of an eighth wave adds
// b = tan 45° = 1: 1/(2 + j) = 0.4 - j0.2. Each length stands beside the
// middle of its own path, where no part of the path runs, clear of the
// other label and of the markers of z aus and z ein.
TEST(Leitungsweg, EachLineAndStubHasItsLengthBesideTheMiddleOfItsPath) {
  for (const Diagrammart art : {Diagrammart::Impedanzebene, Diagrammart::Smith}) {
    SCOPED_TRACE(art == Diagrammart::Smith ? "Smith" : "plane");
    const Zustand z = stichnetz(2, 0.25L, 0.125L, art);
    ASSERT_NEAR(std::abs(z.netze[1].punkt(2) - C(0.4L, -0.2L)), 0, 1e-15L);
    RecordingCanvas rec;
    weg_zeichnen(z, rec, 1);
    const auto texte = rec.ops_of(Op::TextOut);
    ASSERT_EQ(texte_von(rec), (std::vector<std::string>{"0.2500 λ", "0.1250 λ"}));

    // The path, sampled along each element's own law.
    std::vector<Px> weg;
    for (int i = 0; i <= 400; ++i) {
      weg.push_back(pixel(z, nach_leitung(2, 0.25L * i / 400)));
      weg.push_back(pixel(z, nach_stich(0.5L, 0.125L * i / 400)));
    }
    const Px mitten[] = {pixel(z, C(0.8L, -0.6L)), pixel(z, C(1) / C(2, 0.5L))};
    const Bereich b = diagramm_bereich(z);
    for (std::size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(texte[i].text);
      const Kasten k = kasten(texte[i]);
      EXPECT_EQ(texte[i].brush.style, BrushStyle::Solid);  // readable over the grid
      EXPECT_TRUE(k.links >= b.links && k.rechts <= b.rechts && k.oben >= b.oben && k.unten <= b.unten);
      EXPECT_LT(std::hypot(k.mitte().x - mitten[i].x, k.mitte().y - mitten[i].y), 45);
      EXPECT_TRUE(std::none_of(weg.begin(), weg.end(), [&](Px p) { return k.enthaelt(p, 1); }));
      for (const C marke : {C(2), C(0.4L, -0.2L)}) EXPECT_FALSE(k.enthaelt(pixel(z, marke), 7));
    }
    const Kasten a = kasten(texte[0]), s = kasten(texte[1]);
    EXPECT_TRUE(a.rechts <= s.links || s.rechts <= a.links || a.unten <= s.oben || s.unten <= a.oben);
  }
}

// The start example's L-sections: their paths have no lengths and no marks
// on the wavelength scale, and draw exactly what they drew without it.
TEST(Leitungsweg, AnLSectionsPathHasNoLengthsAndNoMarks) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.eintragen();
  s.berechnen();
  ASSERT_EQ(s.zustand().netze.anzahl(), 4);
  for (const Diagrammart art : {Diagrammart::Impedanzebene, Diagrammart::Smith}) {
    Zustand ohne = s.zustand();
    ohne.ansicht.diagramm = art;
    RecordingCanvas leer;
    diagramm_zeichnen(ohne, leer);
    Zustand mit = ohne;
    mit.ansicht.wellenskala = true;
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(k);
      RecordingCanvas a, b;
      weg_zeichnen(ohne, a, k);
      weg_zeichnen(mit, b, k);
      EXPECT_TRUE(a.ops_of(Op::TextOut).empty());
      ASSERT_EQ(a.ops().size(), b.ops().size());
      for (std::size_t i = 0; i < a.ops().size(); ++i) EXPECT_EQ(beschreiben(a.ops()[i]), beschreiben(b.ops()[i]));
    }
  }
}

// The marks across the rim: lime segments that run radially through it.
// Each gives its wavelengths toward the generator, read as the scale reads
// them: 0 at Gamma = -1, clockwise, half a wavelength a turn.
long double zum_generator(long double winkel) {
  const long double w = (kPi - winkel) / (4 * kPi);
  return w - 0.5L * std::floor(2 * w);
}
std::vector<long double> marken(const Zustand& z, const RecordingCanvas& rec) {
  std::vector<long double> m;
  for (const Operation& o : rec.ops_of(Op::LineTo)) {
    if (o.pen.color != clLime) continue;
    const long double x1 = o.args[0] - z.chart_x0, y1 = z.chart_y0 - o.args[1];
    const long double x2 = o.args[2] - z.chart_x0, y2 = z.chart_y0 - o.args[3];
    const long double r1 = std::hypot(x1, y1), r2 = std::hypot(x2, y2);
    const long double w1 = std::atan2(y1, x1), w2 = std::atan2(y2, x2);
    const bool radial = std::fabs(std::remainder(w1 - w2, 2 * kPi)) < 0.05L && std::fabs(r1 - r2) > 10;
    if (radial && std::min(r1, r2) < kSmithRand && std::max(r1, r2) > kSmithRand)
      m.push_back(zum_generator(std::atan2(y1 + y2, x1 + x2)));
  }
  return m;
}
// Two positions on the scale, half a wavelength being none.
long double abstand(long double a, long double b) {
  const long double d = std::fabs(a - b);
  return std::min(d, 0.5L - d);
}
constexpr long double kSkala = 0.002L;  // a pixel at the rim is about 0.0003 λ

// Where z aus lies on the scale, by hand from Gamma = (z - 1)/(z + 1); a
// line of Z0 = Rb moves it toward the generator by its length.
struct Skalenfall {
  C aus;
  long double d;
  long double start, ende;
  const char* warum;
};
const Skalenfall kSkalenfaelle[] = {
    // Gamma = (-0.26 + j)/3.14: angle 180° - atan(1/0.26), so the scale
    // reads atan(1/0.26)/720° = 75.4258°/720°.
    {{0.7L, 0.5L}, 0.1L, 0.1047580L, 0.2047580L, "the start example"},
    // Gamma = 1/3 at the open end's 0.25; a quarter wave on to 0.5 = 0.
    {2, 0.25L, 0.25L, 0, "onto the short circuit's point"},
    // Gamma = -0.2 - j0.4: angle -(180° - atan 2), (360° - 63.4349°)/720°;
    // 0.15 on runs past 0.5 and starts again at 0.
    {{0.5L, -0.5L}, 0.15L, 0.4118959L, 0.0618959L, "past the short circuit"},
};

TEST(Leitungsweg, TheWavelengthScaleMarksWhereTheLineStartsAndEnds) {
  for (const Skalenfall& f : kSkalenfaelle) {
    SCOPED_TRACE(f.warum);
    EXPECT_NEAR(wellen_zum_generator(gamma_von(f.aus.real(), f.aus.imag())), f.start, 1e-6L);
    const Zustand z = stichnetz(f.aus, f.d, 0.1L, Diagrammart::Smith, true);
    RecordingCanvas rec;
    weg_zeichnen(z, rec, 1);
    const std::vector<long double> m = marken(z, rec);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_LT(abstand(m[0], f.start), kSkala) << m[0];
    EXPECT_LT(abstand(m[1], f.ende), kSkala) << m[1];
    // The arc along the rim: counterclockwise on screen from the end's ray
    // back to the start's, which is the way toward the generator.
    std::vector<Operation> boegen;
    for (const Operation& o : rec.ops_of(Op::Arc))
      if (o.pen.color == clLime) boegen.push_back(o);
    ASSERT_EQ(boegen.size(), 1u);
    const std::vector<int>& a = boegen[0].args;
    EXPECT_NEAR((a[0] + a[2]) / 2.0L, z.chart_x0, 1);
    EXPECT_NEAR((a[1] + a[3]) / 2.0L, z.chart_y0, 1);
    EXPECT_NEAR((a[2] - a[0]) / 2.0L, kSmithRand, 8);
    const auto ray = [&](int x, int y) { return zum_generator(std::atan2(z.chart_y0 - y, x - z.chart_x0)); };
    EXPECT_LT(abstand(ray(a[4], a[5]), f.ende), kSkala);
    EXPECT_LT(abstand(ray(a[6], a[7]), f.start), kSkala);
  }
}

// Only the Smith chart has the scale, and only when it is shown; a line of
// another Z0 turns Gamma about another point, so the rim does not read
// its length.
TEST(Leitungsweg, TheMarksNeedTheScaleAndALineOfZ0EqualToRb) {
  struct Fall {
    Diagrammart art;
    bool skala;
    long double z0;
    std::size_t marken;
  };
  for (const Fall& f : {Fall{Diagrammart::Smith, true, 1, 2}, Fall{Diagrammart::Smith, false, 1, 0},
                        Fall{Diagrammart::Impedanzebene, true, 1, 0}, Fall{Diagrammart::Smith, true, 2, 0}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(f.art)) + (f.skala ? " with scale" : " without") + " Z0 " +
                 std::to_string(static_cast<double>(f.z0)));
    const Zustand z = stichnetz({0.7L, 0.5L}, 0.1L, 0.1L, f.art, f.skala, f.z0);
    RecordingCanvas rec;
    weg_zeichnen(z, rec, 1);
    EXPECT_EQ(marken(z, rec).size(), f.marken);
  }
}

// Step by step: a whole step has its length, the growing one its value so
// far (and no second label); the end mark follows the growing line.
TEST(Leitungsweg, StepByStepLabelsTheWholeStepsAndTheMarkGrowsWithTheLine) {
  struct Fall {
    int stufe;
    double anteil;
    std::vector<std::string> texte;
    long double ende;  // the end mark, by hand: 0.25 + the line so far
  };
  const Fall faelle[] = {
      {1, 0.5, {"d = 0.1250 λ"}, 0.375L},
      {1, 1, {"0.2500 λ"}, 0},
      {2, 0.5, {"0.2500 λ", "l = 0.0625 λ"}, 0},
      {2, 1, {"0.2500 λ", "0.1250 λ"}, 0},
  };
  const Zustand z = stichnetz(2, 0.25L, 0.125L, Diagrammart::Smith, true);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.stufe) + " " + std::to_string(f.anteil));
    RecordingCanvas rec;
    schritte_zeichnen(z, rec, 1, f.stufe, f.anteil);
    std::vector<std::string> t = texte_von(rec);
    EXPECT_EQ(t, f.texte);
    const std::vector<long double> m = marken(z, rec);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_LT(abstand(m[0], 0.25L), kSkala);
    EXPECT_LT(abstand(m[1], f.ende), kSkala);
    const auto texte = rec.ops_of(Op::TextOut);
    if (texte.size() == 2) {
      const Kasten a = kasten(texte[0]), b = kasten(texte[1]);
      EXPECT_TRUE(a.rechts <= b.links || b.rechts <= a.links || a.unten <= b.oben || b.unten <= a.oben);
    }
  }
}

// The frequency path is drawn over the network's path: its labels f0 (at
// z ein, where the short stub of the start example ends) and 2 f0 keep off
// the lengths.
TEST(Leitungsweg, TheFrequencyPathsLabelsKeepOffTheLengths) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.eintragen();
  s.berechnen();
  s.netzform_waehlen(1);
  s.netz_zeigen(1, true);
  s.ebene_schalten(&Ansicht::frequenzbahn, true);
  for (const Diagrammart art : {Diagrammart::Impedanzebene, Diagrammart::Smith}) {
    SCOPED_TRACE(art == Diagrammart::Smith ? "Smith" : "plane");
    s.diagramm_waehlen(art);
    const Bildinhalt b = s.bildinhalt();
    ASSERT_EQ(b.art, Bildinhalt::Art::Netz);
    RecordingCanvas rec;
    diagramm_inhalt_zeichnen(s.zustand(), rec, b);
    std::vector<Kasten> laengen, bahn;
    for (const Operation& o : rec.ops_of(Op::TextOut)) {
      if (o.text.ends_with(" λ")) laengen.push_back(kasten(o));
      if (o.text == "f0" || o.text == "2 f0") bahn.push_back(kasten(o));
    }
    ASSERT_EQ(laengen.size(), 2u);
    ASSERT_EQ(bahn.size(), 2u);
    for (const Kasten& l : laengen)
      for (const Kasten& f : bahn)
        EXPECT_TRUE(l.rechts <= f.links || f.rechts <= l.links || l.unten <= f.oben || f.unten <= l.oben);
  }
}

}  // namespace
}  // namespace zirkulon
