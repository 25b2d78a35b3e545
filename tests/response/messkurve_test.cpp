#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/chart/diagramm.h"
#include "core/chart/wege.h"
#include "core/export/bildinhalt.h"
#include "core/files/touchstone.h"
#include "core/model/sitzung.h"
#include "core/response/im_diagramm.h"
#include "core/response/texte.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

Messdaten antenne() {
  std::ifstream datei(ZIRKULON_BEISPIELE "/antenne.s1p");
  std::stringstream text;
  text << datei.rdbuf();
  const TouchstoneGelesen g = touchstone_lesen(text.str(), "antenne.s1p");
  EXPECT_TRUE(g.ok) << g.fehler;
  return g.daten;
}

// The measurement loaded at f0 as the load, computed, network k shown.
void geladen(Sitzung& s, const Messdaten& m, int k = 1, const char* f0 = "450e6") {
  ASSERT_TRUE(s.messung_laden(messung_fuer(m, Messseite::Aus), f0).ok);
  s.normieren();
  s.eintragen();
  s.berechnen();
  if (k > 0) s.netz_zeigen(k, false);
  ASSERT_NE(s.messung(), nullptr);
  ASSERT_TRUE(s.zustand().ansicht.messkurve);
}

RecordingCanvas gezeichnet(const Zustand& z, const Bildinhalt& b) {
  RecordingCanvas rec;
  diagramm_inhalt_zeichnen(z, rec, b);
  return rec;
}

// The state with the chart's geometry, as drawing sets it.
Zustand mit_geometrie(Zustand z) {
  RecordingCanvas weg;
  diagramm_zeichnen(z, weg);
  return z;
}

std::vector<Operation> mit_farbe(const RecordingCanvas& rec, Op op, Farbe farbe) {
  std::vector<Operation> r;
  for (const Operation& o : rec.ops_of(op))
    if ((op == Op::TextOut ? o.font.color : o.pen.color) == farbe) r.push_back(o);
  return r;
}

// The polyline's corners: where the first segment starts, then each end.
std::vector<Punkt> ecken(const std::vector<Operation>& striche) {
  std::vector<Punkt> p;
  for (const Operation& o : striche) {
    if (p.empty() || !(p.back() == Punkt{o.args[0], o.args[1]})) p.push_back({o.args[0], o.args[1]});
    p.push_back({o.args[2], o.args[3]});
  }
  return p;
}

// Whether the line is unbroken, its corners are the points in their order
// (beginning and end among them), and no point lies further than half a
// pixel off it: the line the points give, with no corner more than it needs.
::testing::AssertionResult folgt(const std::vector<Operation>& striche, const std::vector<Punkt>& punkte);

double abstand(Punkt p, const std::vector<Operation>& striche) {
  double d = 1e9;
  for (const Operation& o : striche) {
    const double ax = o.args[0], ay = o.args[1], dx = o.args[2] - ax, dy = o.args[3] - ay;
    const double n = dx * dx + dy * dy;
    const double t = n == 0 ? 0 : std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / n, 0.0, 1.0);
    d = std::min(d, std::hypot(p.x - ax - t * dx, p.y - ay - t * dy));
  }
  return d;
}

// The same operation with the same pen, brush and font.
bool gleich(const Operation& a, const Operation& b) {
  return a.op == b.op && a.args == b.args && a.text == b.text && a.pen == b.pen && a.brush == b.brush &&
         a.font == b.font;
}

::testing::AssertionResult folgt(const std::vector<Operation>& striche, const std::vector<Punkt>& punkte) {
  for (std::size_t i = 1; i < striche.size(); ++i)
    if (striche[i].args[0] != striche[i - 1].args[2] || striche[i].args[1] != striche[i - 1].args[3])
      return ::testing::AssertionFailure() << "broken before " << beschreiben(striche[i]);
  const std::vector<Punkt> e = ecken(striche);
  if (e.empty() || !(e.front() == punkte.front()) || !(e.back() == punkte.back()))
    return ::testing::AssertionFailure() << "not from the first point to the last";
  std::size_t j = 0;
  for (const Punkt& p : punkte) j += j < e.size() && p == e[j];
  if (j != e.size()) return ::testing::AssertionFailure() << "a corner that is no point, or out of order";
  for (const Punkt& p : punkte)
    if (abstand(p, striche) > 0.5) return ::testing::AssertionFailure() << p.x << "," << p.y << " off the line";
  return ::testing::AssertionSuccess();
}

// Whether a segment passes through the label's box (8 pixels a character,
// 16 high, as the labels are placed).
bool durch_text(const Operation& strich, const Operation& text) {
  int zeichen = 0;
  for (const char ch : text.text) zeichen += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  const double links = text.args[0], oben = text.args[1], rechts = links + 8 * zeichen, unten = oben + 16;
  for (int i = 0; i <= 20; ++i) {
    const double x = strich.args[0] + (strich.args[2] - strich.args[0]) * i / 20.0;
    const double y = strich.args[1] + (strich.args[3] - strich.args[1]) * i / 20.0;
    if (x > links && x < rechts && y > oben && y < unten) return true;
  }
  return false;
}

// The antenna over 400 .. 500 MHz: the measured points joined in frequency
// order, f0 circled at z aus, the ends labelled; the network's input across
// the band dashed in its colour through z ein at f0; no label crossed. Not
// while the path grows, nor among the paths of all networks.
TEST(Messkurve, TheMeasuredAndTheMatchedLocus) {
  const Messdaten m = antenne();
  Sitzung s;
  geladen(s, m, 2);
  const Zustand z = mit_geometrie(s.zustand());
  const RecordingCanvas rec = gezeichnet(s.zustand(), s.bildinhalt());

  std::vector<Punkt> erwartet;
  for (const Messpunkt& p : m.punkte) {
    const Punkt q = diagramm_punkt(z, p.z.real() / z.Rb, p.z.imag() / z.Rb);
    ASSERT_TRUE(diagramm_bereich(z).enthaelt(q.x, q.y));
    if (erwartet.empty() || !(erwartet.back() == q)) erwartet.push_back(q);
  }
  const std::vector<Operation> mess = mit_farbe(rec, Op::LineTo, kFarbeMesskurve);
  EXPECT_TRUE(folgt(mess, erwartet));
  EXPECT_LT(mess.size(), erwartet.size() / 2);

  const Punkt za = diagramm_punkt(z, z.r_aus, z.x_aus), ze = diagramm_punkt(z, z.r_ein, z.x_ein);
  const std::vector<Operation> ring = mit_farbe(rec, Op::Ellipse, kFarbeMesskurve);
  ASSERT_FALSE(ring.empty());
  EXPECT_TRUE(std::any_of(ring.begin(), ring.end(), [&](const Operation& o) {
    return o.args[0] + o.args[2] == 2 * za.x + 1 && o.args[1] + o.args[3] == 2 * za.y + 1 && o.args[2] - o.args[0] > 15;
  }));

  const std::vector<Operation> passend = mit_farbe(rec, Op::LineTo, netzfarbe(2));
  ASSERT_FALSE(passend.empty());
  EXPECT_LE(abstand(ze, passend), 4);

  std::vector<std::string> texte_mess, texte_netz;
  for (const Operation& o : mit_farbe(rec, Op::TextOut, kFarbeMesskurve)) texte_mess.push_back(o.text);
  for (const Operation& o : mit_farbe(rec, Op::TextOut, netzfarbe(2))) texte_netz.push_back(o.text);
  EXPECT_EQ(texte_mess, (std::vector<std::string>{texte::kMessF0, "400.0 MHz", "500.0 MHz"}));
  EXPECT_EQ(texte_netz, (std::vector<std::string>{"400.0 MHz", "500.0 MHz"}));

  std::vector<Operation> linien = mess;
  linien.insert(linien.end(), passend.begin(), passend.end());
  for (const Operation& o : rec.ops_of(Op::LineTo))
    if (o.pen.color == clLime || o.pen.color == clFuchsia) linien.push_back(o);
  for (const Operation& t : rec.ops_of(Op::TextOut)) {
    if (t.font.color != kFarbeMesskurve && t.font.color != netzfarbe(2)) continue;
    for (const Operation& l : linien) EXPECT_FALSE(durch_text(l, t)) << t.text << " crossed by " << beschreiben(l);
  }

  // Growing step by step: the measured locus stays, the matched one waits
  // for the whole path.
  Bildinhalt schritte = s.bildinhalt();
  schritte.stufe = 1;
  const RecordingCanvas stufe = gezeichnet(s.zustand(), schritte);
  EXPECT_EQ(ecken(mit_farbe(stufe, Op::LineTo, kFarbeMesskurve)), ecken(mess));
  EXPECT_TRUE(mit_farbe(stufe, Op::LineTo, netzfarbe(2)).empty());

  // Among the paths of all networks the measured locus alone.
  Zustand alle = s.zustand();
  alle.ansicht.alle_netze = true;
  Bildinhalt ohne = s.bildinhalt();
  ohne.messung = nullptr;
  const RecordingCanvas mit_allen = gezeichnet(alle, s.bildinhalt());
  EXPECT_EQ(ecken(mit_farbe(mit_allen, Op::LineTo, kFarbeMesskurve)), ecken(mess));
  EXPECT_EQ(ecken(mit_farbe(mit_allen, Op::LineTo, netzfarbe(2))),
            ecken(mit_farbe(gezeichnet(alle, ohne), Op::LineTo, netzfarbe(2))));
}

// The ends' labels keep clear of the z ein marker and of the f0 ring, so
// that none reads as the marker's: a measured source rings z ein, and a
// matched locus that stays near z ein across the band has both its ends
// there; at the band's lower end the matched locus of a load starts beside
// z ein.
TEST(Messkurve, TheEndsLabelsKeepOffTheZEinMarkerAndTheRing) {
  const struct {
    Messseite seite;
    const char* f0;
    int netz;
  } kFaelle[] = {{Messseite::Ein, "450e6", 3}, {Messseite::Aus, "400e6", 1}};
  // The free pixels between two boxes (right and bottom edges excluded).
  const auto luecke = [](int l1, int o1, int r1, int u1, int l2, int o2, int r2, int u2) {
    return std::max({l2 - r1, l1 - r2, o2 - u1, o1 - u2});
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(f.f0);
    Sitzung s;
    ASSERT_TRUE(s.messung_laden(messung_fuer(antenne(), f.seite), f.f0).ok);
    s.normieren();
    s.eintragen();
    s.berechnen();
    ASSERT_TRUE(s.zustand().netze.gilt(f.netz));
    s.netz_zeigen(f.netz, true);
    const Zustand z = mit_geometrie(s.zustand());
    const RecordingCanvas rec = gezeichnet(s.zustand(), s.bildinhalt());
    const Punkt ze = diagramm_punkt(z, z.r_ein, z.x_ein);
    // The marker with 6 free pixels around it, the ring where it stands on
    // z ein with 4.
    std::vector<std::pair<std::vector<int>, int>> meiden;
    for (const Operation& o : rec.ops()) {
      const bool marker = o.op == Op::Rectangle && o.brush.color == clLime;
      const bool ring = o.op == Op::Ellipse && o.pen.color == kFarbeMesskurve && o.args[2] - o.args[0] > 15;
      if ((marker || ring) && o.args[0] + o.args[2] == 2 * ze.x + 1 && o.args[1] + o.args[3] == 2 * ze.y + 1)
        meiden.emplace_back(o.args, marker ? 6 : 4);
    }
    ASSERT_EQ(meiden.size(), f.seite == Messseite::Ein ? 2u : 1u);
    std::vector<Operation> beschriftungen = mit_farbe(rec, Op::TextOut, netzfarbe(f.netz));
    for (const Operation& o : mit_farbe(rec, Op::TextOut, kFarbeMesskurve))
      if (o.text != texte::kMessF0) beschriftungen.push_back(o);
    for (const Operation& t : beschriftungen) {
      int zeichen = 0;
      for (const char ch : t.text) zeichen += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
      for (const auto& [m, frei] : meiden)
        EXPECT_GE(luecke(t.args[0], t.args[1], t.args[0] + 8 * zeichen, t.args[1] + 16, m[0], m[1], m[2], m[3]), frei)
            << t.text << " at " << t.args[0] << "," << t.args[1];
    }
  }
}

// With standard parts the matched locus is the one of the network built
// from them: through the square where it lands at f0, not the ideal one.
TEST(Messkurve, TheMatchedLocusUsesTheStandardParts) {
  Sitzung s;
  geladen(s, antenne(), 1);
  const auto passend = [&] { return mit_farbe(gezeichnet(s.zustand(), s.bildinhalt()), Op::LineTo, netzfarbe(1)); };
  const std::vector<Operation> ideal = passend();
  s.normreihe_waehlen(12);
  ASSERT_EQ(s.zustand().ansicht.normreihe, 12);
  const RecordingCanvas rec = gezeichnet(s.zustand(), s.bildinhalt());
  std::vector<Operation> e12;
  std::optional<Punkt> landung;
  for (const Operation& o : rec.ops()) {
    if (o.op == Op::LineTo && o.pen.color == netzfarbe(1)) e12.push_back(o);
    if (o.op == Op::Rectangle && o.pen.color == netzfarbe(1)) landung = Punkt{o.args[0] + 7, o.args[1] + 7};
  }
  ASSERT_TRUE(landung.has_value());
  EXPECT_LE(abstand(*landung, e12), 4);
  EXPECT_NE(ecken(e12), ecken(ideal));
}

// Off, without a measurement, on the bare chart or in the tolerance
// picture, the layer draws nothing: every operation as without it. On, it
// changes nothing else.
TEST(Messkurve, NothingWhereItDoesNotBelong) {
  Sitzung s;
  geladen(s, antenne(), 1);
  const std::shared_ptr<const Messung> m = s.messung();
  struct Fall {
    const char* name;
    Bildinhalt::Art art;
    bool an;
    bool mit_messung;
  };
  for (const Fall& f :
       {Fall{"off", Bildinhalt::Art::Netz, false, true}, Fall{"off, marked", Bildinhalt::Art::Markiert, false, true},
        Fall{"no measurement", Bildinhalt::Art::Netz, true, false},
        Fall{"bare chart", Bildinhalt::Art::Diagramm, true, true},
        Fall{"tolerances", Bildinhalt::Art::Toleranz, true, true}}) {
    Zustand z = s.zustand();
    Bildinhalt b = s.bildinhalt();
    b.art = f.art;
    z.ansicht.messkurve = false;
    b.messung = nullptr;
    const RecordingCanvas ohne = gezeichnet(z, b);
    z.ansicht.messkurve = f.an;
    b.messung = f.mit_messung ? m : nullptr;
    const RecordingCanvas mit = gezeichnet(z, b);
    ASSERT_EQ(mit.ops().size(), ohne.ops().size()) << f.name;
    for (std::size_t i = 0; i < mit.ops().size(); ++i)
      ASSERT_TRUE(gleich(mit.ops()[i], ohne.ops()[i])) << f.name << " at " << i << ": " << beschreiben(mit.ops()[i]);
  }
  // On, it only adds: everything else in order, with its pen, brush and font.
  for (const Bildinhalt::Art art : {Bildinhalt::Art::Markiert, Bildinhalt::Art::Netz}) {
    Bildinhalt b = s.bildinhalt();
    b.art = art;
    const RecordingCanvas mit = gezeichnet(s.zustand(), b);
    b.messung = nullptr;
    const RecordingCanvas ohne = gezeichnet(s.zustand(), b);
    std::size_t i = 0;
    for (const Operation& o : mit.ops())
      if (i < ohne.ops().size() && gleich(o, ohne.ops()[i])) ++i;
    EXPECT_EQ(i, ohne.ops().size()) << (i < ohne.ops().size() ? beschreiben(ohne.ops()[i]) : "");
    EXPECT_GT(mit.ops().size(), ohne.ops().size());
  }
}

// A design file that holds a measurement shows its locus when opened, as
// loading the measurement does; one without leaves the layer as it was.
TEST(Messkurve, OpeningADesignWithAMeasurementShowsIt) {
  Sitzung s;
  geladen(s, antenne(), 1);
  const Entwurf mit = s.entwurf();
  ASSERT_NE(mit.messung, nullptr);
  Sitzung neu;
  neu.oeffnen(Sitzung().entwurf(), "ohne.zirkulon");
  EXPECT_FALSE(neu.zustand().ansicht.messkurve);
  neu.oeffnen(mit, "mit.zirkulon");
  EXPECT_TRUE(neu.zustand().ansicht.messkurve);
  EXPECT_NE(neu.bildinhalt().messung, nullptr);
  EXPECT_FALSE(neu.geaendert());
}

// A point beyond the pixel range breaks the line, and the rest of the
// chart is drawn whole: markers, the path, the locus on both sides of it,
// also between two points near the ends of the pixel range.
TEST(Messkurve, APointBeyondThePixelRangeBreaksTheLine) {
  Messdaten m;
  m.rb = 50;
  for (const auto& [f, r, x] :
       {std::tuple{400e6L, 20.0L, -10.0L}, std::tuple{425e6L, 30.0L, -2.0L}, std::tuple{450e6L, 32.0L, 8.0L},
        std::tuple{475e6L, 1e30L, 0.0L}, std::tuple{500e6L, 40.0L, 3.9e8L}, std::tuple{525e6L, 40.0L, -3.9e8L},
        std::tuple{550e6L, 40.0L, 3.9e8L}})
    m.punkte.push_back({f, {r, x}});
  Sitzung s;
  geladen(s, m, 1);
  RecordingCanvas rec;
  EXPECT_TRUE(diagramm_inhalt_zeichnen(s.zustand(), rec, s.bildinhalt()));
  const Zustand z = mit_geometrie(s.zustand());
  const auto pixel = [&](int i) { return diagramm_punkt(z, m.punkte[i].z.real() / 50, m.punkte[i].z.imag() / 50); };
  EXPECT_EQ(ecken(mit_farbe(rec, Op::LineTo, kFarbeMesskurve)),
            (std::vector<Punkt>{pixel(0), pixel(1), pixel(2), pixel(4), pixel(5), pixel(6)}));
  const std::vector<Operation> rauten = rec.ops_of(Op::Polygon);
  EXPECT_TRUE(
      std::any_of(rauten.begin(), rauten.end(), [](const Operation& o) { return o.brush.color == kFarbeZaus; }));
  EXPECT_FALSE(mit_farbe(rec, Op::LineTo, clLime).empty());
}

}  // namespace
}  // namespace zirkulon
