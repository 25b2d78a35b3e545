#include "core/response/frequenzgang_bild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/chart/wege.h"
#include "core/parts/bauteil.h"
#include "core/response/frequenzgang.h"
#include "core/response/messband.h"
#include "core/response/texte.h"
#include "support/beispiel.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

constexpr int kB = kFrequenzgangBreite, kH = kFrequenzgangHoehe;

// The start example computed, as the model marks it.
Zustand berechnet() {
  Zustand z = geloest();
  z.netze_berechnet = true;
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
    ASSERT_TRUE(z.netze.gilt(k));
    ASSERT_TRUE(kurven.contains(netzfarbe(k))) << k;
    // Below the axis the legend's stroke, the rest is the curve.
    std::vector<Operation> segmente;
    int legende = 0;
    for (const Operation& o : kurven.at(netzfarbe(k))) {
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
  z.netze_berechnet = false;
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
    EXPECT_FALSE(linien(ohne, 1, PenStyle::Solid).contains(netzfarbe(k))) << k;
    ASSERT_TRUE(gestrichelt.contains(netzfarbe(k))) << k;
    // Dashes: the pen moves on without drawing between them.
    int luecken = 0;
    const auto& s = gestrichelt.at(netzfarbe(k));
    for (std::size_t i = 1; i < s.size(); ++i)
      luecken += s[i].args[0] != s[i - 1].args[2] || s[i].args[1] != s[i - 1].args[3];
    EXPECT_GT(luecken, 50) << k;
  }
  // NW 1's standard parts (18 mH, 4.7 uF) miss the match: the dashed curve
  // stays below the top, where the ideal one reaches it.
  const Plotflaeche p = frequenzgang_flaeche(kB, kH);
  for (const Operation& o : gestrichelt.at(netzfarbe(1))) EXPECT_GT(o.args[3], p.oben);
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
    EXPECT_EQ(o->font.color, netzfarbe(k));
    EXPECT_LT(o->args[1], kFrequenzgangBildHoehe - 10);
  }
}

// ---- A measured load ----------------------------------------------------------

// A small antenna as a series R-L-C (18 Ohm, resonant at 447 MHz) measured
// at 101 points over 400 .. 500 MHz, and the networks matching it to 50 Ohm
// at f0 = 450 MHz.
struct Antenne {
  Messung m;
  Zustand z;
};
Antenne antenne(bool berechnet = true) {
  Antenne a;
  a.m.daten.name = "rlc.s1p";
  const Extended L = 40e-9L, C = 1 / (std::pow(kZweiPi * 447e6L, 2) * L);
  for (int i = 0; i <= 100; ++i) {
    const Extended f = 400e6L + 1e6L * i, w = kZweiPi * f;
    a.m.daten.punkte.push_back({f, {18, w * L - 1 / (w * C)}});
  }
  const Extended w0 = kZweiPi * 450e6L;
  a.z = geloest(18.0L / 50, (w0 * L - 1 / (w0 * C)) / 50, 1, 0);
  a.z.Rb = 50;
  a.z.freq = 450e6L;
  a.z.omega = w0;
  a.z.netze_berechnet = berechnet;
  return a;
}

std::vector<std::pair<int, std::string>> unter_der_achse(const RecordingCanvas& c, const Plotflaeche& p) {
  std::vector<std::pair<int, std::string>> marken;
  for (const Operation& o : c.ops_of(Op::TextOut))
    if (o.args[1] == p.unten + 6) marken.emplace_back(o.args[0], o.text);
  std::ranges::sort(marken);
  return marken;
}

// The plot over the measured band: a linear axis in MHz, each network's
// curve from the band's first to its last measured point, f0 marked, and
// the user's level dash-dotted across the plot.
TEST(FrequenzgangBild, MeasuredBandPlot) {
  const Antenne a = antenne();
  RecordingCanvas c;
  messband_zeichnen(a.z, a.m, {0, 15}, c, kB, kH);
  const Plotflaeche p = frequenzgang_flaeche(kB, kH);
  std::vector<std::string> marken;
  for (const auto& [x, t] : unter_der_achse(c, p)) marken.push_back(t);
  EXPECT_EQ(marken, (std::vector<std::string>{"400", "420", "440", "460", "480", "500"}));
  EXPECT_TRUE(hat(texte_von(c), "f / MHz"));
  EXPECT_TRUE(hat(texte_von(c), "60"));
  const auto zeile = [&](Extended db) {
    return static_cast<int>(std::lround(p.unten - (p.unten - p.oben) * static_cast<double>(db) / 60));
  };
  const auto kurven = linien(c, 2, PenStyle::Solid);
  const int mitte = (p.links + p.rechts) / 2;
  int netze = 0;
  for (int k = 1; k <= 4; ++k) {
    if (!a.z.netze.gilt(k)) continue;
    ++netze;
    const Bandverlauf v = bandverlauf(a.z, realisieren(a.z, k), a.m);
    std::vector<Operation> segmente;
    for (const Operation& o : kurven.at(netzfarbe(k)))
      if (o.args[1] <= p.unten) segmente.push_back(o);  // not the legend's stroke
    ASSERT_FALSE(segmente.empty()) << k;
    EXPECT_EQ(segmente.front().args[0], p.links);
    EXPECT_EQ(segmente.front().args[1], zeile(v.punkte.front().db)) << k;
    EXPECT_EQ(segmente.back().args[2], p.rechts);
    EXPECT_EQ(segmente.back().args[3], zeile(v.punkte.back().db)) << k;
    // The exact match at f0 is cut at the top.
    EXPECT_TRUE(std::ranges::any_of(segmente, [&](const Operation& o) {
      return o.args[3] == p.oben && std::abs(o.args[2] - mitte) <= 10;
    })) << k;
  }
  EXPECT_EQ(netze, 2);
  // f0 at the middle of the band, named above the plot.
  const auto f0 = linien(c, 1, PenStyle::Solid).at(farbe_aus_rgb(90, 90, 90));
  ASSERT_EQ(f0.size(), 1u);
  EXPECT_EQ(f0[0].args, (std::vector<int>{mitte, p.oben, mitte, p.unten}));
  EXPECT_TRUE(hat(texte_von(c), "f0"));
  // The level: strokes with gaps, all on its row, from edge to edge.
  const auto pegel = linien(c, 1, PenStyle::Solid).at(farbe_aus_rgb(40, 40, 40));
  ASSERT_GT(pegel.size(), 20u);
  for (const Operation& o : pegel) EXPECT_EQ(o.args[1], zeile(15));
  EXPECT_EQ(pegel.front().args[0], p.links);
  EXPECT_EQ(pegel.back().args[2], p.rechts);
  // The readout's column to frequency, held to the band.
  const Bandachse achse = bandachse(a.m.daten);
  EXPECT_EQ(messband_f(achse, p, p.links - 20), 400e6L);
  EXPECT_EQ(messband_f(achse, p, p.rechts), 500e6L);
  EXPECT_NEAR(static_cast<double>(messband_f(achse, p, mitte)), 450e6, 0.2e6);
}

// Before the networks are computed the axes, f0 and the levels stay, with
// no curve; a level above 50 dB raises the top in tens; standard values
// add each network's dashed curve, dashed along its long steps too.
TEST(FrequenzgangBild, MeasuredBandPlotVariants) {
  const Plotflaeche p = frequenzgang_flaeche(kB, kH);
  {
    const Antenne a = antenne(false);
    RecordingCanvas c;
    messband_zeichnen(a.z, a.m, {12, 10}, c, kB, kH);
    EXPECT_TRUE(linien(c, 2, PenStyle::Solid).empty());
    EXPECT_TRUE(c.ops_of(Op::SetClip).empty());
    EXPECT_TRUE(hat(texte_von(c), "f0"));
    EXPECT_TRUE(linien(c, 1, PenStyle::Solid).contains(farbe_aus_rgb(40, 40, 40)));
    EXPECT_EQ(messband_hinweis(a.z, a.m, 12), "Die Netzwerke sind nicht berechnet.");
  }
  const std::pair<Extended, std::string> kOben[] = {{10, "60"}, {50, "60"}, {50.5L, "70"}, {100, "110"}};
  for (const auto& [pegel, oben] : kOben) {
    RecordingCanvas c;
    messband_zeichnen(antenne().z, antenne().m, {0, pegel}, c, kB, kH);
    std::string hoechste;
    for (const Operation& o : c.ops_of(Op::TextOut))
      if (o.args[0] < p.links && o.args[1] == p.oben - 7) hoechste = o.text;
    EXPECT_EQ(hoechste, oben) << pegel;
  }
  const Antenne a = antenne();
  RecordingCanvas ohne, mit;
  messband_zeichnen(a.z, a.m, {0, 10}, ohne, kB, kH);
  messband_zeichnen(a.z, a.m, {24, 10}, mit, kB, kH);
  for (int k = 1; k <= 4; ++k) {
    if (!a.z.netze.gilt(k)) continue;
    EXPECT_FALSE(linien(ohne, 1, PenStyle::Solid).contains(netzfarbe(k))) << k;
    const std::vector<Operation> striche = linien(mit, 1, PenStyle::Solid).at(netzfarbe(k));
    EXPECT_GT(striche.size(), 10u) << k;
    // Dashes of 6 pixels, though the measured points lie 9 pixels apart.
    for (const Operation& o : striche) EXPECT_LE(std::hypot(o.args[2] - o.args[0], o.args[3] - o.args[1]), 7.5) << k;
  }
  EXPECT_EQ(messband_hinweis(a.z, a.m, 24), band_hinweis(a.m) + "   gestrichelt: mit E24-Normwerten");
}

// The picture with a measurement: the note, each network's character and
// elements, and the band table below the plot: its title, the heading
// (broken into lines where a column is narrower), and the ranked rows in
// the networks' colours, every column lined up, all inside the picture.
TEST(FrequenzgangBild, MeasuredPictureHoldsTheBandTable) {
  const Antenne a = antenne();
  constexpr int kBH = kMessbandBildHoehe;
  RecordingCanvas c;
  messband_bild_zeichnen(a.z, a.m, {12, 20}, c, kB, kBH);
  const auto ops = c.ops_of(Op::TextOut);
  const auto finden = [&](const std::string& s, int ab) {
    return std::find_if(ops.begin(), ops.end(), [&](const Operation& o) { return o.text == s && o.args[1] >= ab; });
  };
  ASSERT_NE(finden(messband_hinweis(a.z, a.m, 12), kMessbandHoehe), ops.end());
  for (int k = 1; k <= 2; ++k) {
    const auto o = finden(netz_merkmale(a.z, k, false), kMessbandHoehe);
    ASSERT_NE(o, ops.end()) << k;
    EXPECT_EQ(o->font.color, netzfarbe(k));
  }
  const auto titel = finden(texte::kBandTitel, kMessbandHoehe);
  ASSERT_NE(titel, ops.end());
  EXPECT_TRUE(titel->font.bold);
  ASSERT_NE(finden(texte::band_normwerte(12), titel->args[1]), ops.end());

  const Bandtabelle t = bandtabelle(a.z, a.m, 12, 20);
  ASSERT_EQ(t.zeilen.size(), 2u);
  // Bold texts below the title: the heading, a column's lines sharing x.
  std::map<int, std::string> kopf;
  for (const Operation& o : ops)
    if (o.font.bold && o.args[1] > titel->args[1]) kopf[o.args[0]] += (kopf[o.args[0]].empty() ? "" : " ") + o.text;
  std::vector<int> spalten;
  std::vector<std::string> koepfe;
  for (const auto& [x, text] : kopf) {
    spalten.push_back(x);
    koepfe.push_back(text);
  }
  EXPECT_EQ(koepfe, t.kopf);
  int y_vorher = 0;
  for (const Bandtabelle::Zeile& zeile : t.zeilen) {
    ASSERT_EQ(zeile.zellen.size(), spalten.size());
    int y = -1;
    for (std::size_t i = 0; i < zeile.zellen.size(); ++i) {
      const auto o = std::find_if(ops.begin(), ops.end(), [&](const Operation& op) {
        return op.text == zeile.zellen[i] && op.args[0] == spalten[i] && op.font.color == netzfarbe(zeile.netz);
      });
      ASSERT_NE(o, ops.end()) << zeile.zellen[i];
      if (y < 0) y = o->args[1];
      EXPECT_EQ(o->args[1], y) << zeile.zellen[i];
    }
    EXPECT_GT(y, y_vorher);
    y_vorher = y;
  }
  // A cell (Courier New at 11 px: 6.6 px a character) never reaches into
  // the next column; the picture holds it all.
  const auto breite = [](const std::string& s) {
    return static_cast<int>(
               std::ranges::count_if(s, [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; })) *
           66 / 10;
  };
  for (const Bandtabelle::Zeile& zeile : t.zeilen) {
    for (std::size_t i = 0; i + 1 < spalten.size(); ++i)
      EXPECT_LT(spalten[i] + breite(zeile.zellen[i]), spalten[i + 1]) << zeile.zellen[i];
    EXPECT_LT(spalten.back() + breite(zeile.zellen.back()), kB);
  }
  EXPECT_LT(y_vorher + 15, kBH);
}

}  // namespace
}  // namespace zirkulon
