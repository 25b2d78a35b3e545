#include "core/chart/hilfslinien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <tuple>

#include "core/chart/diagramm.h"
#include "core/chart/wege.h"
#include "core/export/bildinhalt.h"
#include "core/networks/solver.h"
#include "core/response/texte.h"
#include "support/beispiel.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

RecordingCanvas zeichnen(Ansicht a, Extended re = 1, Extended xe = 0.5L) {
  Zustand z;
  z.r_ein = re;
  z.x_ein = xe;
  z.ansicht = a;
  RecordingCanvas rec;
  diagramm_zeichnen(z, rec);
  return rec;
}

std::vector<std::vector<int>> mit_stift(const RecordingCanvas& rec, Op op, Farbe farbe) {
  std::vector<std::vector<int>> r;
  for (const auto& o : rec.ops_of(op))
    if (o.pen.color == farbe) r.push_back(o.args);
  return r;
}

// With every layer off the chart is drawn exactly as before.
TEST(Hilfslinien, OffChangesNothing) {
  EXPECT_EQ(zeichnen({}).ops().size(), zeichnen({false, false, false, false}).ops().size());
  EXPECT_TRUE(mit_stift(zeichnen({}), Op::Ellipse, kFarbeStehwelle).empty());
}

// Each family at its pixels (chart origin 80, 342, 270 pixels per unit).
TEST(Hilfslinien, EachFamilyAtItsPixels) {
  // VSWR 2: centre 1.25, radius 0.75 -> r 0.5 .. 2, x -0.75 .. 0.75.
  const auto kreise = mit_stift(zeichnen({false, true, false, false}), Op::Ellipse, kFarbeStehwelle);
  ASSERT_EQ(kreise.size(), 3u);
  EXPECT_EQ(kreise[1], (std::vector<int>{215, 140, 620, 544}));
  // Q = 1: from the origin along x = r to the chart's edge.
  const auto linien = mit_stift(zeichnen({true, false, false, false}), Op::LineTo, kFarbeGuete);
  ASSERT_EQ(linien.size(), 8u);
  EXPECT_EQ((std::vector<int>{linien[2][0], linien[2][1]}), (std::vector<int>{80, 342}));
  EXPECT_EQ(linien[2][2] - 80, 342 - linien[2][3]);  // 45 degrees
  // Match circles around z ein = 1 + j0.5: |Gamma| 0.1 has centre 1.0202,
  // radius 0.20202.
  const auto anpassung = mit_stift(zeichnen({false, false, true, false}), Op::Ellipse, kFarbeAnpassung);
  ASSERT_EQ(anpassung.size(), 2u);
  EXPECT_EQ(anpassung[0], (std::vector<int>{80 + 220, 342 - 189, 80 + 330, 342 - 80}));
}

// The regions follow the solver on every point: 100,000 random z aus, and
// points on the boundaries, where the solver's own tolerances decide.
TEST(Hilfslinien, RegionsAgreeWithTheSolver) {
  std::mt19937_64 zufall(31);
  std::uniform_real_distribution<long double> r(0.001L, 2.07L), x(-1.23L, 1.23L);
  const Extended re = 1, xe = 0.5L;
  std::vector<std::pair<Extended, Extended>> punkte;
  for (int i = 0; i < 100000; ++i) punkte.emplace_back(r(zufall), x(zufall));
  // Boundaries: r aus = 1/g ein = 1.25, equal real parts, z aus = z ein.
  for (const Extended xa : {-1.0L, 0.0L, 0.5L, 1.0L}) {
    punkte.emplace_back(1.25L, xa);
    punkte.emplace_back(1, xa);
    punkte.emplace_back(1 + 5e-11L, xa);
  }
  for (const auto& [ra, xa] : punkte) {
    const Zustand z = geloest(ra, xa, re, xe);
    const Fall f = fall_bestimmen(ra, xa, re, xe);
    ASSERT_EQ(f.struktur1(), z.netze.gilt(1) || z.netze.gilt(2))
        << static_cast<double>(ra) << " " << static_cast<double>(xa);
    ASSERT_EQ(f.struktur2(), z.netze.gilt(3) || z.netze.gilt(4))
        << static_cast<double>(ra) << " " << static_cast<double>(xa);
  }
}

// The shading takes the colour of the point's structures: z aus = 0.5 + j0
// has structure 1 only for z ein = 1 + j0.5, 1.5 + j0 structure 2 only.
TEST(Hilfslinien, RegionsAreShadedByStructure) {
  const RecordingCanvas rec = zeichnen({false, false, false, true});
  const auto farbe_bei = [&](int px, int py) {
    Farbe f = clWhite;
    for (const auto& o : rec.ops_of(Op::Rectangle))
      if (o.args[1] == py && o.args[0] <= px && px < o.args[2] - 1 && o.pen.style == PenStyle::Clear) f = o.brush.color;
    return f;
  };
  EXPECT_EQ(farbe_bei(80 + 135, 342 - 5), kFarbeBereich1);
  EXPECT_EQ(farbe_bei(80 + 405, 342 - 5), kFarbeBereich2);
}

// Every label of the guide lines lies inside the chart and free: off the
// chart's own labels and legend, off the markers, off each other (the start
// example put "s=3.0" above the chart and "Q=1.0" under "-j0.5").
TEST(Hilfslinien, LabelsAreInsideTheChartAndFree) {
  for (const auto& [re, xe] : {std::pair{1.0L, 0.5L}, std::pair{0.5L, -0.8L}, std::pair{1.8L, 0.2L}}) {
    Zustand z;
    z.r_aus = 0.7L;
    z.x_aus = 0.5L;
    z.r_ein = re;
    z.x_ein = xe;
    z.ansicht = {true, true, true, false};
    RecordingCanvas rec;
    diagramm_zeichnen(z, rec);
    const Bereich b = diagramm_bereich(z);
    std::vector<Bereich> belegt = beschriftungskaesten(z);
    int labels = 0;
    for (const Operation& o : rec.ops_of(Op::TextOut)) {
      if (o.font.color != kFarbeGuete && o.font.color != kFarbeStehwelle && o.font.color != kFarbeAnpassung) continue;
      ++labels;
      const Bereich k{o.args[0], o.args[1], o.args[0] + 8 * static_cast<int>(o.text.size()), o.args[1] + 16};
      SCOPED_TRACE(o.text + " at " + std::to_string(k.links) + "," + std::to_string(k.oben));
      EXPECT_TRUE(k.links >= b.links && k.rechts <= b.rechts && k.oben >= b.oben && k.unten <= b.unten);
      for (const Bereich& a : belegt)
        EXPECT_FALSE(k.links < a.rechts && a.links < k.rechts && k.oben < a.unten && a.oben < k.unten)
            << "covers " << a.links << "," << a.oben;
      belegt.push_back(k);
    }
    EXPECT_EQ(labels, 9) << re << " " << xe;  // Q 0.5 .. 5, s 1.5 .. 3, 20 and 10 dB
  }
}

// The region tints show on a projector (each at least 40 below white in a
// channel) and the paths stay clear on them (lime and fuchsia differ from
// every tint in brightness by a good margin); the legend says "nur".
TEST(Hilfslinien, RegionTintsShowAndPathsStayClear) {
  const auto hell = [](Farbe f) { return 0.299 * rot_anteil(f) + 0.587 * gruen_anteil(f) + 0.114 * blau_anteil(f); };
  for (const Farbe t : {kFarbeBereich1, kFarbeBereich2, kFarbeBereich12}) {
    EXPECT_GE(255 - std::min({rot_anteil(t), gruen_anteil(t), blau_anteil(t)}), 40) << std::hex << t;
    for (const Farbe weg : {clLime, clFuchsia}) EXPECT_GE(std::abs(hell(t) - hell(weg)), 50) << std::hex << t;
  }
  RecordingCanvas rec = zeichnen({false, false, false, true});
  std::string texte;
  for (const Operation& o : rec.ops_of(Op::TextOut)) texte += o.text + "|";
  EXPECT_NE(texte.find("nur Struktur 1|"), std::string::npos) << texte;
  EXPECT_NE(texte.find("nur Struktur 2|"), std::string::npos) << texte;
}

// The pixels of the lines drawn by the operations that pass: segments,
// arcs and circle outlines, every half pixel or so.
std::vector<std::pair<double, double>> strichpunkte(const RecordingCanvas& rec,
                                                    const std::function<bool(const Operation&)>& welche) {
  std::vector<std::pair<double, double>> p;
  const auto bogen = [&](const std::vector<int>& a, double von, double spanne) {
    const double cx = (a[0] + a[2] - 1) / 2.0, cy = (a[1] + a[3] - 1) / 2.0;
    const double rx = (a[2] - a[0] - 1) / 2.0, ry = (a[3] - a[1] - 1) / 2.0;
    const int n = std::max(8, static_cast<int>(std::abs(spanne) * std::max(rx, ry) * 2));
    for (int i = 0; i <= n; ++i) {
      const double t = von + spanne * i / n;
      p.emplace_back(cx + rx * std::cos(t), cy - ry * std::sin(t));
    }
  };
  for (const Operation& o : rec.ops()) {
    if (!welche(o)) continue;
    const std::vector<int>& a = o.args;
    if (o.op == Op::LineTo) {
      const int n = std::max(1, 2 * std::max(std::abs(a[2] - a[0]), std::abs(a[3] - a[1])));
      for (int i = 0; i <= n; ++i)
        p.emplace_back(a[0] + (a[2] - a[0]) * double(i) / n, a[1] + (a[3] - a[1]) * double(i) / n);
    } else if (o.op == Op::Ellipse) {
      bogen(a, 0, 2 * std::numbers::pi);
    } else if (o.op == Op::Arc) {
      // Counterclockwise on the screen from the ray to (x3, y3) to the ray to (x4, y4).
      const double cx = (a[0] + a[2]) / 2.0, cy = (a[1] + a[3]) / 2.0;
      const double t3 = std::atan2(-(a[5] - cy), a[4] - cx), t4 = std::atan2(-(a[7] - cy), a[6] - cx);
      double spanne = t4 - t3;
      while (spanne <= 0) spanne += 2 * std::numbers::pi;
      bogen(a, t3, spanne);
    }
  }
  return p;
}

// A label's box as the chart's face gives it at most: 8 pixels a character,
// 16 high.
Bereich textbox(const Operation& o) {
  int zeichen = 0;
  for (const char ch : o.text) zeichen += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return {o.args[0], o.args[1], o.args[0] + 8 * zeichen, o.args[1] + 16};
}

std::string getroffen(const Bereich& k, const std::vector<std::pair<double, double>>& punkte) {
  for (const auto& [x, y] : punkte)
    if (x >= k.links && x <= k.rechts && y >= k.oben && y <= k.unten)
      return "crossed at " + std::to_string(x) + "," + std::to_string(y);
  return "";
}

// No guide line crosses a label of the guide lines, its own or another's,
// with thin and with projection lines (the start example had "Q=…" and
// "s=…" crossed by their own lines).
TEST(Hilfslinien, NoGuideLineCrossesALabel) {
  const auto hilfsfarbe = [](Farbe f) {
    return f == kFarbeGuete || f == kFarbeStehwelle || f == kFarbeAnpassung || f == kFarbeGueteProjektion ||
           f == kFarbeStehwelleProjektion || f == kFarbeAnpassungProjektion;
  };
  for (const bool projektion : {false, true})
    for (const auto& [re, xe] : {std::pair{1.0L, 0.5L}, std::pair{0.5L, -0.8L}, std::pair{1.8L, 0.2L}}) {
      Zustand z = geloest(0.7L, 0.5L, re, xe);
      z.ansicht = {true, true, true, false};
      z.ansicht.projektion = projektion;
      RecordingCanvas rec;
      diagramm_zeichnen(z, rec);
      const auto linien = strichpunkte(rec, [&](const Operation& o) {
        return (o.op == Op::LineTo || o.op == Op::Ellipse) && hilfsfarbe(o.pen.color);
      });
      int labels = 0;
      for (const Operation& o : rec.ops_of(Op::TextOut)) {
        if (!hilfsfarbe(o.font.color)) continue;
        ++labels;
        EXPECT_EQ(getroffen(textbox(o), linien), "") << o.text << " " << projektion << " " << re << " " << xe;
      }
      EXPECT_EQ(labels, 9);
    }
}

// The labels of the frequency path ("f0", "2 f0") stay off the path they
// label and off the networks' paths, alone and with all networks (NW 2's
// path crossed "2 f0" in the start example).
TEST(Hilfslinien, FrequencyPathLabelsStayOffTheLines) {
  for (const auto& [ra, xa, re, xe] : {std::tuple{0.7L, 0.5L, 1.0L, 0.5L}, std::tuple{1.0L, 0.5L, 1.0L, 0.0L},
                                       std::tuple{0.5L, 0.0L, 1.0L, 0.5L}, std::tuple{0.3L, -0.6L, 1.6L, 0.4L}})
    for (const bool alle : {false, true}) {
      Zustand z = geloest(ra, xa, re, xe);
      z.netze_berechnet = true;
      z.ansicht.frequenzbahn = true;
      z.ansicht.alle_netze = alle;
      for (int k = 1; k <= 4; ++k) {
        if (!z.netze.gilt(k)) continue;
        RecordingCanvas rec;
        diagramm_inhalt_zeichnen(z, rec, {Bildinhalt::Art::Netz, k, k, true});
        const auto linien = strichpunkte(rec, [](const Operation& o) {
          bool eigene = false;
          for (int n = 1; n <= 4; ++n) eigene = eigene || o.pen.color == netzfarbe(n);
          return (o.op == Op::LineTo || o.op == Op::Arc) &&
                 (eigene || o.pen.color == clLime || o.pen.color == clFuchsia);
        });
        int labels = 0;
        for (const Operation& o : rec.ops_of(Op::TextOut)) {
          if (o.text != texte::kBahnF0 && o.text != texte::kBahnEnde) continue;
          ++labels;
          EXPECT_EQ(getroffen(textbox(o), linien), "")
              << o.text << " of NW " << k << (alle ? " among all" : "") << " for " << ra << " " << xa;
        }
        EXPECT_EQ(labels, 2) << k;
      }
    }
}

// In the chart of all networks the shunt steps of a structure share one
// circle from one end. Where a later network's step covers an earlier one's,
// only the later one is drawn there: dashed over dashed, the earlier colour
// showed in the gaps, differently in PNG and SVG. The earlier step's own
// part beyond is still drawn.
TEST(AlleNetze, ALaterShuntStepAloneWhereTheyShareTheCircle) {
  for (const auto& [ra, xa, re, xe] :
       {std::tuple{0.7L, 0.5L, 1.0L, 0.5L}, std::tuple{0.3L, -0.6L, 1.6L, 0.4L}, std::tuple{1.6L, 0.4L, 0.3L, -0.6L}})
    for (const auto& [a, b] : {std::pair{1, 2}, std::pair{3, 4}}) {
      Zustand z = geloest(ra, xa, re, xe);
      if (!z.netze.gilt(a) || !z.netze.gilt(b)) continue;
      z.netze_berechnet = true;
      z.ansicht.alle_netze = true;
      RecordingCanvas rec;
      diagramm_inhalt_zeichnen(z, rec, {Bildinhalt::Art::Netz, 1, 1, true});
      const auto bogen = [&](int k) {
        return strichpunkte(rec, [&](const Operation& o) {
          return o.op == Op::Arc && o.pen.style == PenStyle::Dash && o.pen.color == netzfarbe(k);
        });
      };
      const auto frueher = bogen(a), spaeter = bogen(b);
      int doppelt = 0;
      for (const auto& [x, y] : frueher)
        for (const auto& [u, v] : spaeter)
          if (std::hypot(x - u, y - v) < 1) {
            ++doppelt;
            break;
          }
      EXPECT_LE(doppelt, 6) << "NW " << a << " under NW " << b << " for " << ra << " " << xa << " of "
                            << frueher.size();
    }
}

}  // namespace
}  // namespace zirkulon
