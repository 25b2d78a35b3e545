#include "core/response/frequenzgang_bild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/chart/wege.h"
#include "core/parts/bauteil.h"
#include "core/response/frequenzgang.h"
#include "core/response/texte.h"
#include "support/beispiel.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

constexpr int kB = kFrequenzgangBreite, kH = kFrequenzgangHoehe;

// The start example computed, as the model marks it.
Zustand berechnet() {
  Zustand z = geloest();
  z.nw_computed = true;
  return z;
}

// The start example with parts: Rb = 100 Ohm at 100 Hz.
Zustand mit_teilen() {
  Zustand z = berechnet();
  z.Rb = 100;
  z.freq = 100;
  z.omega = 2 * 3.14159265358979323846L * 100;
  return z;
}

std::vector<std::string> texte_von(const RecordingCanvas& c) {
  std::vector<std::string> t;
  for (const Operation& o : c.ops_of(Op::TextOut)) t.push_back(o.text);
  return t;
}
bool hat(const std::vector<std::string>& t, const std::string& s) { return std::ranges::find(t, s) != t.end(); }

// The line segments drawn with a pen, by colour.
std::map<Farbe, std::vector<Operation>> linien(const RecordingCanvas& c, int breite, PenStyle art) {
  std::map<Farbe, std::vector<Operation>> m;
  for (const Operation& o : c.ops_of(Op::LineTo))
    if (o.pen.width == breite && o.pen.style == art) m[o.pen.color].push_back(o);
  return m;
}

// Each network's curve in its colour, inside the plot's box and cut at its
// top, reaching the top at f0 (the exact match) and the return loss the
// core computes at the edges of the axis.
TEST(FrequenzgangBild, CurvesFollowTheReturnLoss) {
  const Zustand z = berechnet();
  RecordingCanvas c;
  frequenzgang_zeichnen(z, {}, c, kB, kH);
  const Plotflaeche p = frequenzgang_flaeche(kB, kH);
  const auto kurven = linien(c, 2, PenStyle::Solid);
  const int mitte = (p.links + p.rechts) / 2;
  const auto zeile = [&](Extended db) {
    return static_cast<int>(std::lround(p.unten - (p.unten - p.oben) * static_cast<double>(db) / 60));
  };
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(z.nw_valid[k]);
    ASSERT_TRUE(kurven.contains(kNetzfarbe[k])) << k;
    // Below the axis the legend's stroke, the rest is the curve.
    std::vector<Operation> segmente;
    int legende = 0;
    for (const Operation& o : kurven.at(kNetzfarbe[k])) {
      if (o.args[1] > p.unten + 30 && o.args[1] == o.args[3])
        ++legende;
      else
        segmente.push_back(o);
    }
    EXPECT_EQ(legende, 1) << k;
    ASSERT_FALSE(segmente.empty()) << k;
    bool oben_bei_f0 = false;
    for (const Operation& o : segmente) {
      for (int i = 0; i < 4; i += 2) {
        EXPECT_GE(o.args[i], p.links) << k;
        EXPECT_LE(o.args[i], p.rechts) << k;
        EXPECT_GE(o.args[i + 1], p.oben) << k;
        EXPECT_LE(o.args[i + 1], p.unten) << k;
      }
      oben_bei_f0 |= std::abs(o.args[2] - mitte) <= 20 && o.args[3] == p.oben;
    }
    EXPECT_TRUE(oben_bei_f0) << k;
    const Realisierung r = realisieren(z, k);
    EXPECT_EQ(segmente.front().args[0], p.links);
    EXPECT_EQ(segmente.front().args[1], zeile(rueckflussdaempfung(z, r, false, 0.25L))) << k;
    EXPECT_EQ(segmente.back().args[2], p.rechts);
    EXPECT_EQ(segmente.back().args[3], zeile(rueckflussdaempfung(z, r, false, 4))) << k;
  }
  // Curves are clipped to the box; the legend names every network.
  ASSERT_EQ(c.ops_of(Op::SetClip).size(), 1u);
  EXPECT_EQ(c.ops_of(Op::SetClip)[0].args, (std::vector<int>{p.links + 1, p.oben + 1, p.rechts, p.unten}));
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(hat(texte_von(c), "NW " + std::to_string(k)));
  // The 10 dB and 20 dB levels run dashed across the plot.
  const auto pegel = linien(c, 1, PenStyle::Dash);
  ASSERT_TRUE(pegel.contains(farbe_aus_rgb(150, 150, 150)));
  std::vector<int> zeilen;
  for (const Operation& o : pegel.at(farbe_aus_rgb(150, 150, 150))) {
    EXPECT_EQ(o.args[1], o.args[3]);
    EXPECT_EQ(o.args[0], p.links);
    EXPECT_EQ(o.args[2], p.rechts);
    zeilen.push_back(o.args[1]);
  }
  EXPECT_EQ(zeilen, (std::vector<int>{zeile(10), zeile(20)}));
}

// The axis in f / f0 while there is no frequency, in Hz of f0's prefix
// otherwise; the title of the return loss either way.
TEST(FrequenzgangBild, AxisLabels) {
  struct Fall {
    bool normiert;
    Extended f0;
    std::vector<std::string> marken;
    std::string titel;
  };
  const Fall kFaelle[] = {
      {true, 100, {"0.25", "0.5", "1", "2", "4"}, "f / f0"},
      {false, 100, {"25", "50", "100", "200", "400"}, "f / Hz"},
      {false, 2.4e9L, {"0.6", "1.2", "2.4", "4.8", "9.6"}, "f / GHz"},
  };
  for (const Fall& f : kFaelle) {
    Zustand z = berechnet();
    z.freq = f.f0;
    RecordingCanvas c;
    frequenzgang_zeichnen(z, {false, f.normiert, 0}, c, kB, kH);
    const auto t = texte_von(c);
    const Plotflaeche p = frequenzgang_flaeche(kB, kH);
    // Labels under the axis, left to right.
    std::vector<std::pair<int, std::string>> unten;
    for (const Operation& o : c.ops_of(Op::TextOut))
      if (o.args[1] == p.unten + 6) unten.emplace_back(o.args[0], o.text);
    std::ranges::sort(unten);
    std::vector<std::string> marken;
    for (const auto& [x, s] : unten) marken.push_back(s);
    EXPECT_EQ(marken, f.marken) << f.titel;
    EXPECT_TRUE(hat(t, f.titel)) << f.titel;
    EXPECT_TRUE(hat(t, "Rückflussdämpfung / dB"));
    for (const char* db : {"0", "30", "60"}) EXPECT_TRUE(hat(t, db));
  }
}

// Before the networks are computed: axes only, no curve, no legend entry.
TEST(FrequenzgangBild, NothingComputedDrawsOnlyTheAxes) {
  Zustand z = berechnet();
  z.nw_computed = false;
  RecordingCanvas c;
  frequenzgang_zeichnen(z, {false, true, 12}, c, kB, kH);
  EXPECT_TRUE(linien(c, 2, PenStyle::Solid).empty());
  EXPECT_TRUE(c.ops_of(Op::SetClip).empty());
  EXPECT_FALSE(hat(texte_von(c), "NW 1"));
  EXPECT_TRUE(hat(texte_von(c), "f / f0"));
  EXPECT_EQ(frequenzgang_ablesung(z, {}, 1), "");
  EXPECT_EQ(frequenzgang_hinweis(z, false), "Die Netzwerke sind nicht berechnet.");
}

// With standard values each network is drawn a second time, thin and
// dashed in its colour, from the standard parts: away from f0 it differs
// from the ideal.
TEST(FrequenzgangBild, StandardValueCurves) {
  const Zustand z = mit_teilen();
  RecordingCanvas ohne, mit;
  frequenzgang_zeichnen(z, {false, false, 0}, ohne, kB, kH);
  frequenzgang_zeichnen(z, {false, false, 12}, mit, kB, kH);
  const auto gestrichelt = linien(mit, 1, PenStyle::Solid);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(linien(ohne, 1, PenStyle::Solid).contains(kNetzfarbe[k])) << k;
    ASSERT_TRUE(gestrichelt.contains(kNetzfarbe[k])) << k;
    // Dashes: the pen moves on without drawing between them.
    int luecken = 0;
    const auto& s = gestrichelt.at(kNetzfarbe[k]);
    for (std::size_t i = 1; i < s.size(); ++i)
      luecken += s[i].args[0] != s[i - 1].args[2] || s[i].args[1] != s[i - 1].args[3];
    EXPECT_GT(luecken, 50) << k;
  }
  // NW 1's standard parts (18 mH, 4.7 uF) miss the match: the dashed curve
  // stays below the top, where the ideal one reaches it.
  const Plotflaeche p = frequenzgang_flaeche(kB, kH);
  for (const Operation& o : gestrichelt.at(kNetzfarbe[1])) EXPECT_GT(o.args[3], p.oben);
  EXPECT_TRUE(hat(texte_von(mit), "gestrichelt: mit E12-Normwerten"));
  EXPECT_FALSE(hat(texte_von(ohne), "gestrichelt: mit E12-Normwerten"));
}

// The readout: pixel column to f / f0 on the log axis, and the text the
// desktop's window shows.
TEST(FrequenzgangBild, Readout) {
  const Plotflaeche p = frequenzgang_flaeche(kB, kH);
  EXPECT_EQ(frequenzgang_nu(p, p.links), 0.25L);
  EXPECT_EQ(frequenzgang_nu(p, p.links - 50), 0.25L);
  EXPECT_EQ(frequenzgang_nu(p, p.rechts), 4);
  EXPECT_NEAR(frequenzgang_nu(p, (p.links + p.rechts) / 2), 1, 0.01L);
  const Zustand z = mit_teilen();
  const std::string normiert = frequenzgang_ablesung(z, {false, true, 0}, 1);
  EXPECT_EQ(normiert.rfind("f / f0 = 1.000:   NW 1: > 99.9 dB   NW 2: > 99.9 dB", 0), 0u) << normiert;
  const std::string hz = frequenzgang_ablesung(z, {false, false, 0}, 2);
  const std::string nw1 = db_text(rueckflussdaempfung(z, realisieren(z, 1), false, 2));
  EXPECT_EQ(hz.rfind("f = 200.0 Hz:   NW 1: " + nw1 + " dB", 0), 0u) << hz;
}

// The window's picture: the plot, the note and each network's facts in
// its colour below it.
TEST(FrequenzgangBild, PictureHoldsTheFacts) {
  const Zustand z = mit_teilen();
  RecordingCanvas c;
  frequenzgang_bild_zeichnen(z, {false, false, 0}, c, kB, kFrequenzgangBildHoehe);
  const auto ops = c.ops_of(Op::TextOut);
  const auto zeile = [&](const std::string& s) { return std::ranges::find(ops, s, &Operation::text); };
  ASSERT_NE(zeile(texte::kKonstant), ops.end());
  EXPECT_GE(zeile(texte::kKonstant)->args[1], kFrequenzgangHoehe);
  for (int k = 1; k <= 4; ++k) {
    const std::string fakten = netz_fakten(z, k, false, false, frequenzgang(z, realisieren(z, k), false));
    const auto o = zeile(fakten);
    ASSERT_NE(o, ops.end()) << fakten;
    EXPECT_EQ(o->font.color, kNetzfarbe[k]);
    EXPECT_LT(o->args[1], kFrequenzgangBildHoehe - 10);
  }
}

}  // namespace
}  // namespace zirkulon
