// The network form as the program uses it: the session's networks of the
// form, their paths, undo, files and the L-section's own panels.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include <algorithm>

#include "core/analysis/toleranz.h"
#include "core/chart/diagramm.h"
#include "core/chart/wege.h"
#include "core/files/entwurf_json.h"
#include "core/model/sitzung.h"
#include "core/model/texte.h"
#include "core/networks/netz.h"
#include "core/networks/texte.h"
#include "core/response/frequenzgang_bild.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

using C = std::complex<long double>;
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The start example (z aus = 0.7 + j0.5, z ein = 1 + j0.5), computed.
Sitzung berechnet() {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.eintragen();
  s.berechnen();
  return s;
}

// A line of length d (wavelengths, Z0 = Rb), then a stub across the path:
// the input impedance by the textbook formulas, apart from the program's.
C mit_stich(C z, long double d, long double l, bool offen) {
  const long double t = std::tan(2 * kPi * d);
  const C j(0, 1);
  const C zd = (z + j * t) / (C(1) + j * z * t);
  const long double ts = std::tan(2 * kPi * l);
  const C ys = offen ? j * ts : -j / ts;
  return C(1) / (C(1) / zd + ys);
}

TEST(Netzform, TheSessionShowsTheFormsNetworksAndUndoBringsTheLSectionBack) {
  Sitzung s = berechnet();
  ASSERT_EQ(s.zustand().netze.anzahl(), 4);
  for (const auto& [form, offen] : {std::pair{1, true}, std::pair{2, false}}) {
    SCOPED_TRACE(form);
    EXPECT_TRUE(s.netzform_waehlen(form).empty());
    const Zustand& z = s.zustand();
    ASSERT_EQ(z.netze.plaetze(), 2);
    ASSERT_EQ(z.netze.anzahl(), 2);
    for (int k = 1; k <= 2; ++k) {
      const Netzwerk& n = z.netze[k].netz;
      ASSERT_EQ(n.laenge(), 2u);
      const C ein = mit_stich({0.7L, 0.5L}, n[0].wert, n[1].wert, offen);
      EXPECT_NEAR(ein.real(), 1, 1e-12L);
      EXPECT_NEAR(ein.imag(), 0.5L, 1e-12L);
      // The path's point between line and stub lies on z aus's |Γ| circle
      // and on z ein's conductance circle.
      const C p = z.netze[k].punkt(1), g_aus = (C(0.7L, 0.5L) - C(1)) / (C(0.7L, 0.5L) + C(1));
      EXPECT_NEAR(std::abs((p - C(1)) / (p + C(1))), std::abs(g_aus), 1e-12L);
      EXPECT_NEAR((C(1) / p).real(), 0.8L, 1e-12L);
    }
  }
  EXPECT_EQ(s.rueckgaengig_text(), "Rückgängig: Netzform");
  s.rueckgaengig();
  s.rueckgaengig();
  EXPECT_EQ(s.netzform(), 0);
  EXPECT_EQ(s.zustand().netze.anzahl(), 4);
  EXPECT_EQ(s.zustand().netze[1].netz[0].gesetz, Gesetz::Induktiv);
}

TEST(Netzform, AFormWithoutNetworkSaysWhyAndKeepsTheInput) {
  Sitzung s = berechnet();
  // z ein = 1 + j0.5 is not real: no quarter-wave transformer.
  const Meldungen m = s.netzform_waehlen(3);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, std::string(texte::kLambda4BrauchtReellesZEin.c_str()));
  EXPECT_EQ(s.zustand().netze.anzahl(), 0);
  EXPECT_EQ(s.zustand().r_ein, 1);
  EXPECT_EQ(s.zustand().x_ein, 0.5L);
  // The ratios are the L-section ladder's.
  const Meldungen n = s.verhaeltnisse_zeigen();
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].text, std::string(texte::kNurFuerLGlieder.c_str()));
}

// Dragging z aus where the stub cannot match: no message while it moves
// (one would stop the drag), the reason once on release.
TEST(Netzform, ADragThroughNoMatchSaysSoOnlyOnRelease) {
  Sitzung s = berechnet();
  s.netzform_waehlen(1);
  // The conductance circle g = 0.8 of z ein = 1 + j0.5 is met only by |Γ|
  // circles of |Γ| >= (1 - 0.8) / 1.8 = 0.111; z aus = 1.05 has |Γ| = 0.024.
  EXPECT_TRUE(s.ziehen(1, 1.05L, 0, false).empty());
  EXPECT_EQ(s.zustand().netze.anzahl(), 0);
  const Meldungen m = s.ziehen(1, 1.05L, 0, true);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, std::string(texte::kStichKeineLoesung.c_str()));
}

// The stub's step runs on the conductance circle of z ein: g = 0.8, an arc
// through the origin 1/g = 1.25 wide; the line's step is a polyline that
// starts at z aus.
TEST(Netzform, TheStubsArcRunsOnTheConductanceCircleOfZein) {
  Sitzung s = berechnet();
  s.netzform_waehlen(1);
  const Zustand& z = s.zustand();
  RecordingCanvas rec;
  weg_zeichnen(z, rec, 1);
  const auto boegen = rec.ops_of(Op::Arc);
  ASSERT_EQ(boegen.size(), 1u);
  const int breite = boegen[0].args[2] - boegen[0].args[0];
  EXPECT_NEAR(breite, 1.25 * z.chart_scale, 1.0);
  EXPECT_EQ(boegen[0].pen.color, clFuchsia);
  const Punkt aus = diagramm_punkt(z, 0.7L, 0.5L);
  const auto linien = rec.ops_of(Op::MoveTo);
  ASSERT_FALSE(linien.empty());
  EXPECT_EQ(linien.front().args, (std::vector<int>{aus.x, aus.y}));
}

// A tolerance on the stub's length moves z ein along the conductance circle
// only (a stub adds susceptance); one on the line's length keeps the point
// after the line on z aus's |Γ| circle, so z ein's conductance changes.
TEST(Netzform, ToleranceCloudsOfAStubMatch) {
  Sitzung s = berechnet();
  s.netzform_waehlen(1);
  Zustand z = s.zustand();
  z.tol_x2 = 0.1L;
  const Punktwolken stich = toleranz_punkte(z, 1);
  ASSERT_EQ(stich.z_ein.size(), 194481u);
  long double weiteste = 0;
  for (const ZPunkt& p : stich.z_ein) {
    EXPECT_NEAR((C(1) / C(p.r, p.x)).real(), 0.8L, 1e-12L);
    weiteste = std::max(weiteste, std::abs(C(p.r, p.x) - C(1, 0.5L)));
  }
  EXPECT_GT(weiteste, 1e-3L);
  z.tol_x2 = 0;
  z.tol_x1 = 0.1L;
  long double g_min = 1, g_max = 0;
  for (const ZPunkt& p : toleranz_punkte(z, 1).z_ein) {
    const long double g = (C(1) / C(p.r, p.x)).real();
    g_min = std::min(g_min, g);
    g_max = std::max(g_max, g);
  }
  EXPECT_LT(g_min, 0.8L - 1e-4L);
  EXPECT_GT(g_max, 0.8L + 1e-4L);
}

// The response of a line form shows the L-sections of the same design
// beside it, in grey; the L-section's own plot has no such curves.
TEST(Netzform, TheResponseComparesWithTheLSections) {
  Sitzung s = berechnet();
  const auto graue_striche = [&] {
    RecordingCanvas rec;
    frequenzgang_zeichnen(s.zustand(), {}, rec, kFrequenzgangBreite, kFrequenzgangHoehe);
    int n = 0;
    for (const auto& o : rec.ops_of(Op::LineTo)) n += o.pen.color == farbe_aus_rgb(150, 150, 150) && o.pen.width == 1;
    return n;
  };
  const int l_glied = graue_striche();  // the levels' dashes share the grey
  s.netzform_waehlen(1);
  // Four L-sections of many points each, and the legend's stroke.
  EXPECT_GT(graue_striche(), l_glied + 4 * 100);
}

TEST(Netzform, AFileKeepsTheFormAndAnLSectionFileStaysAsItWas) {
  Sitzung s = berechnet();
  const std::string l_glied = entwurf_als_json(s.entwurf());
  EXPECT_EQ(l_glied.find("netzform"), std::string::npos);
  EXPECT_NE(l_glied.find("\"version\": 1,"), std::string::npos);
  s.netzform_waehlen(2);
  const std::string stich = entwurf_als_json(s.entwurf());
  EXPECT_NE(stich.find("\"netzform\": \"stich-kurz\""), std::string::npos);
  EXPECT_NE(stich.find("\"version\": 3,"), std::string::npos);
  const EntwurfGelesen g = entwurf_aus_json(stich);
  ASSERT_TRUE(g.ok) << g.fehler;
  Sitzung t;
  t.oeffnen(g.entwurf, "stich.zirkulon");
  EXPECT_EQ(t.netzform(), 2);
  EXPECT_EQ(t.zustand().netze.anzahl(), 2);
  std::string falsch = stich;
  falsch.replace(falsch.find("stich-kurz"), 10, "pi-glied");
  EXPECT_FALSE(entwurf_aus_json(falsch).ok);
}

// A practice's tasks are L-sections: the form waits while one runs, and the
// design's form comes back after it.
TEST(Netzform, APracticeIsAnLSectionsAndLeavesTheFormAsItWas) {
  Sitzung s = berechnet();
  s.netzform_waehlen(1);
  ASSERT_TRUE(s.aufgabe_stellen(4711).empty());
  EXPECT_EQ(s.netzform(), 0);
  s.netzform_waehlen(2);
  EXPECT_EQ(s.netzform(), 0);
  s.uebung_beenden();
  EXPECT_EQ(s.netzform(), 1);
}

}  // namespace
}  // namespace zirkulon
