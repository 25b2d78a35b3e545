// The line data a lecturer sets: Z0 of the line and of the stub and the
// velocity factor, in the session (checks, solving, undo), on the card and
// in design files.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "core/files/entwurf_json.h"
#include "core/files/texte.h"
#include "core/model/sitzung.h"
#include "core/networks/leitungen.h"
#include "core/networks/netz.h"
#include "core/networks/texte.h"
#include "core/schematics/schaltbild.h"
#include "core/state/startup.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

using C = std::complex<long double>;
constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kTol = 1e-12L;

// The start example (z aus = 0.7 + j0.5, z ein = 1 + j0.5), computed, in
// the given network form.
Sitzung berechnet(int form) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.eintragen();
  s.berechnen();
  s.netzform_waehlen(form);
  return s;
}

// The chain's input at f0 by ABCD matrices written here from the
// textbook: a line [cos, j Z0 sin; j sin / Z0, cos], a shunt stub [1, 0;
// Y, 1] with Y = j tan / Z0 (open) or -j / (Z0 tan) (short); the element
// nearest the input multiplies from the left.
struct Abcd {
  C a, b, c, d;
};
Abcd mal(const Abcd& x, const Abcd& y) {
  return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}
C eingang_abcd(const Netzwerk& n, C z_aus) {
  const C j(0, 1);
  Abcd m{1, 0, 0, 1};
  for (const Element& e : n.kette()) {
    const long double th = 2 * kPi * e.wert;
    Abcd x{1, 0, 0, 1};
    if (e.gesetz == Gesetz::Leitung)
      x = {std::cos(th), j * e.z0 * std::sin(th), j * std::sin(th) / e.z0, std::cos(th)};
    else if (e.gesetz == Gesetz::StichOffen)
      x.c = j * std::tan(th) / e.z0;
    else if (e.gesetz == Gesetz::StichKurz)
      x.c = -j / (e.z0 * std::tan(th));
    m = mal(x, m);
  }
  return (m.a * z_aus + m.b) / (m.c * z_aus + m.d);
}

// Values the checks refuse: each comes back with its catalogue message and
// leaves the lines, the networks and the history as they were.
TEST(Leitungsdaten, ARefusedValueChangesNothing) {
  Sitzung s = berechnet(1);
  const Extended l_vorher = s.zustand().netze[1].netz[1].wert;
  const std::string schritt = s.rueckgaengig_text();
  const std::string z0 = texte::kZ0Ungueltig.c_str(), v = texte::kVerkuerzungUngueltig.c_str();
  const struct {
    const char* wozu;
    Extended z0_leitung, z0_stich, v;
    const std::string& meldung;
  } faelle[] = {
      // Z0 must be positive: zero and below are no lines.
      {"line Z0 zero", 0, 1, 1, z0},
      {"stub Z0 negative", 1, -2, 1, z0},
      // Beyond 0.01 .. 100 times Rb: a slip of units, not a line.
      {"line Z0 just below 0.01", 0.0099L, 1, 1, z0},
      {"stub Z0 just above 100", 1, 100.5L, 1, z0},
      // No wave is faster than light, and none stands still.
      {"v zero", 1, 1, 0, v},
      {"v above 1", 1, 1, 1.01L, v},
      {"v negative", 1, 1, -0.5L, v},
      {"v not a number", 1, 1, std::nanl(""), v},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wozu);
    const Meldungen m = s.leitungsdaten_setzen(f.z0_leitung, f.z0_stich, f.v);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].art, MessageKind::Error);
    EXPECT_EQ(m[0].text, f.meldung);
    const Zustand& z = s.zustand();
    EXPECT_EQ(z.z0_leitung, 1);
    EXPECT_EQ(z.z0_stich, 1);
    EXPECT_EQ(z.verkuerzung, 1);
    EXPECT_EQ(z.netze[1].netz[1].wert, l_vorher);
    EXPECT_EQ(s.rueckgaengig_text(), schritt);
  }
}

// The dialog's texts: read as fields read them, in Ohm in technical entry
// (Rb = 100 at start), the field refused named.
TEST(Leitungsdaten, TheDialogsTextsAreReadInTheEntrysUnits) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.impedanzart_waehlen(1);
  ASSERT_TRUE(s.leitungsdaten_in_ohm());
  const Sitzung::Leitungsfelder start = s.leitungsfelder();
  EXPECT_EQ(start.z0_leitung, "100");
  EXPECT_EQ(start.v, "1");
  const struct {
    Sitzung::Leitungsfelder felder;
    int feld;  // -1: taken
  } faelle[] = {
      {{"50", "0.5", "0,66"}, 1},   // 0.5 Ohm is 0.005 Rb
      {{"50", "abc", "0.66"}, 1},   // no number
      {{"50", "200", "1.5"}, 2},    // v beyond 1
      {{"50", "200", "0,66"}, -1},  // a comma is a point
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.felder.z0_stich + " " + f.felder.v);
    const Sitzung::Leitungspruefung p = s.leitungsdaten_eingeben(f.felder);
    EXPECT_EQ(p.ok, f.feld < 0);
    EXPECT_EQ(p.feld, f.feld);
    EXPECT_EQ(p.meldungen.size(), f.feld < 0 ? 0u : 1u);
  }
  EXPECT_EQ(s.zustand().z0_leitung, 0.5L);
  EXPECT_EQ(s.zustand().z0_stich, 2);
  EXPECT_EQ(s.zustand().verkuerzung, 0.66L);
  EXPECT_EQ(s.leitungsfelder().z0_stich, "200");
  EXPECT_EQ(s.leitungsfelder().v, "0.66");
}

// Stub matches with a stub (and a line) of another Z0: each network's chain
// brings z aus to z ein at f0 by the ABCD product, with the Z0 set; undo
// brings back the networks of Z0 = Rb, redo those of the data set.
TEST(Leitungsdaten, TheStubMatchUsesTheLinesAndUndoBringsThemBack) {
  const struct {
    int form;
    Extended z0_leitung, z0_stich;
  } faelle[] = {{1, 1, 2}, {2, 1.5L, 2}, {1, 2, 0.25L}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.form << " " << static_cast<double>(f.z0_leitung));
    Sitzung s = berechnet(f.form);
    const Extended l_rb = s.zustand().netze[1].netz[1].wert;
    EXPECT_TRUE(s.leitungsdaten_setzen(f.z0_leitung, f.z0_stich, 1).empty());
    const Zustand& z = s.zustand();
    ASSERT_GE(z.netze.anzahl(), 1);
    for (int k = 1; k <= z.netze.plaetze(); ++k) {
      if (!z.netze.gilt(k)) continue;
      const Netzwerk& n = z.netze[k].netz;
      EXPECT_EQ(n[0].z0, f.z0_leitung);
      EXPECT_EQ(n[1].z0, f.z0_stich);
      const C ein = eingang_abcd(n, {0.7L, 0.5L});
      EXPECT_NEAR(ein.real(), 1, kTol) << k;
      EXPECT_NEAR(ein.imag(), 0.5L, kTol) << k;
    }
    EXPECT_NE(z.netze[1].netz[1].wert, l_rb);
    EXPECT_EQ(s.rueckgaengig_text(), "Rückgängig: Leitungsdaten");
    s.rueckgaengig();
    EXPECT_EQ(s.zustand().z0_stich, 1);
    EXPECT_EQ(s.zustand().netze[1].netz[1].z0, 1);
    EXPECT_EQ(s.zustand().netze[1].netz[1].wert, l_rb);
    s.wiederholen();
    EXPECT_EQ(s.zustand().netze[1].netz[1].z0, f.z0_stich);
  }
}

// v alone is a step of its own (only the card's millimetres change).
TEST(Leitungsdaten, TheVelocityFactorAloneIsAStep) {
  Sitzung s = berechnet(1);
  ASSERT_TRUE(s.leitungsdaten_setzen(1, 1, 0.66L).empty());
  EXPECT_EQ(s.rueckgaengig_text(), "Rückgängig: Leitungsdaten");
  s.rueckgaengig();
  EXPECT_EQ(s.zustand().verkuerzung, 1);
  EXPECT_EQ(s.zustand().netzform, 1);
}

// The card gives the lengths in mm at f0 with v: half the speed, half the
// millimetres (to the four digits shown).
TEST(Leitungsdaten, TheCardsMillimetresFollowTheVelocityFactor) {
  const auto mm = [](Extended v) {
    Zustand z;
    startwerte_setzen(z);
    z.netzform = 1;
    z.freq = 1e9L;
    z.verkuerzung = v;
    netze_loesen(z);
    RecordingCanvas rec;
    karte_zeichnen(z, rec, 1, false, 0, 0, 2);
    std::vector<long double> werte;
    // The number before " mm", on a line of its own or after the degrees.
    for (const auto& op : rec.ops_of(Op::TextOut)) {
      if (!op.text.ends_with(" mm")) continue;
      const std::string t = op.text.substr(0, op.text.size() - 3);
      werte.push_back(std::stold(t.substr(t.rfind(' ') + 1)));
    }
    return werte;
  };
  const std::vector<long double> voll = mm(1), halb = mm(0.5L);
  ASSERT_EQ(voll.size(), 2u);  // the line and the stub
  ASSERT_EQ(halb.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(halb[i] / voll[i], 0.5L, 1e-3L) << i;
  // d = 0.0210 λ at 1 GHz in vacuum: 0.021012 * 299.79 mm.
  EXPECT_NEAR(voll[0], 0.0210121476L * 299.792458L, 0.01L);
}

TEST(Leitungsdaten, AFileKeepsTheLinesAndAnLSectionWithTheDefaultsStaysAsItWas) {
  Sitzung s = berechnet(0);
  const std::string l_glied = entwurf_als_json(s.entwurf());
  EXPECT_EQ(l_glied.find("leitung"), std::string::npos);
  EXPECT_NE(l_glied.find("\"version\": 1,"), std::string::npos);

  s.netzform_waehlen(2);
  ASSERT_TRUE(s.leitungsdaten_setzen(1.5L, 2, 0.66L).empty());
  const std::string text = entwurf_als_json(s.entwurf());
  EXPECT_NE(
      text.find("\"leitung\": {\n        \"v\": \"0.66\",\n        \"z0\": \"1.5\",\n        \"z0_stich\": \"2\"\n"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("\"version\": 3,"), std::string::npos);
  const EntwurfGelesen g = entwurf_aus_json(text);
  ASSERT_TRUE(g.ok) << g.fehler;
  Sitzung t;
  t.oeffnen(g.entwurf, "leitung.zirkulon");
  EXPECT_EQ(t.zustand().z0_leitung, 1.5L);
  EXPECT_EQ(t.zustand().z0_stich, 2);
  EXPECT_EQ(t.zustand().verkuerzung, 0.66L);
  EXPECT_EQ(t.zustand().netze[1].netz[1].z0, 2);
  EXPECT_EQ(entwurf_als_json(t.entwurf()), text);

  // Values the dialog would refuse are refused in a file too.
  const struct {
    const char* alt;
    const char* neu;
    std::string fehler;
  } falsch[] = {
      {"\"z0\": \"1.5\"", "\"z0\": \"0\"", "leitung.z0: " + texte::kZ0Ungueltig.str()},
      {"\"z0_stich\": \"2\"", "\"z0_stich\": \"1000\"", "leitung.z0_stich: " + texte::kZ0Ungueltig.str()},
      {"\"v\": \"0.66\"", "\"v\": \"1.5\"", "leitung.v: " + texte::kVerkuerzungUngueltig.str()},
      {"\"v\": \"0.66\"", "\"v\": \"schnell\"", texte::falscher_eintrag("leitung.v")},
      {"\"v\": \"0.66\"", "\"v\": true", texte::falscher_eintrag("leitung.v")},
  };
  for (const auto& f : falsch) {
    SCOPED_TRACE(f.neu);
    std::string t2 = text;
    t2.replace(t2.find(f.alt), std::string(f.alt).size(), f.neu);
    const EntwurfGelesen h = entwurf_aus_json(t2);
    EXPECT_FALSE(h.ok);
    EXPECT_EQ(h.fehler, f.fehler);
  }
}

}  // namespace
}  // namespace zirkulon
