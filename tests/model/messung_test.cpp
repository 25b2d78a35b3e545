#include <gtest/gtest.h>

#include <memory>

#include "core/files/entwurf_json.h"
#include "core/model/sitzung.h"

namespace zirkulon {
namespace {

// Three points of a load over 400 .. 500 MHz against 50 Ohm.
Messdaten drei_punkte() {
  Messdaten d;
  d.name = "last.s1p";
  d.rb = 50;
  d.punkte = {{4e8L, {20, -40}}, {4.5e8L, {35, 5}}, {5e8L, {80, 60}}};
  return d;
}

// A measurement fills the technical entry as typed: the measured side at
// f0 (exact at a measured frequency, interpolated between), z ein as the
// conjugate of a measured source, Rb from the file, f0 given; the other
// side keeps what it showed in Ohm.
TEST(Messung, FillsTheTechnicalEntryAtF0) {
  const struct {
    Messseite seite;
    const char* f0;
    Extended f;
    std::complex<Extended> erwartet;
  } kFaelle[] = {
      {Messseite::Aus, "4.5e8", 4.5e8L, {35, 5}},
      {Messseite::Ein, "450000000", 4.5e8L, {35, -5}},
      {Messseite::Aus, "4,25e8", 4.25e8L, *z_bei(drei_punkte(), 4.25e8L)},
      {Messseite::Aus, "5e8", 5e8L, {80, 60}},
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(f.f0);
    Sitzung s;
    s.eingabeart_waehlen(0);
    s.feld_eingeben(Feld::r_ein, "1.5");
    s.feld_eingeben(Feld::x_ein, "-0.5");
    const bool aus = f.seite == Messseite::Aus;
    const Extended r_anderer = aus ? s.zustand().r_ein : s.zustand().r_aus;
    const Sitzung::Eingabe e = s.messung_laden(messung_fuer(drei_punkte(), f.seite), f.f0);
    ASSERT_TRUE(e.ok) << (e.meldungen.empty() ? "" : e.meldungen[0].text);
    const Zustand& z = s.zustand();
    EXPECT_EQ(s.impedanzart(), 1);
    EXPECT_EQ(aus ? z.R_aus : z.R_ein, f.erwartet.real());
    EXPECT_EQ(aus ? z.X_aus : z.X_ein, f.erwartet.imag());
    // The other side: its normalised value against the file's Rb.
    EXPECT_EQ(aus ? z.R_ein : z.R_aus, r_anderer * 50);
    EXPECT_EQ(z.Rb, 50);
    EXPECT_EQ(z.freq, f.f);
    EXPECT_TRUE(s.frequenz_bekannt());
    ASSERT_NE(s.messung(), nullptr);
    EXPECT_TRUE(s.zustand().ansicht.messkurve);
    EXPECT_EQ(s.bildinhalt().messung, s.messung());
    EXPECT_TRUE(s.geaendert());
  }
}

// What cannot be taken is refused with the reason, and nothing changes.
TEST(Messung, RefusesWhatTheEntryCannotTake) {
  Messdaten negativ = drei_punkte();
  negativ.punkte[1].z = {-3, 5};
  Messdaten fast_verlustlos = drei_punkte();
  fast_verlustlos.punkte[1].z = {50e-30L, 5};
  const struct {
    Messdaten d;
    const char* f0;
    const char* meldung_beginnt;
  } kFaelle[] = {
      {drei_punkte(), "6e8", "f0 = 600.0 MHz liegt nicht im Messbereich von last.s1p (400.0 MHz … 500.0 MHz)."},
      {drei_punkte(), "3.999e8", "f0 = 399.9 MHz liegt nicht im Messbereich von last.s1p (400.0 MHz … 500.0 MHz)."},
      // As many digits as tell f0 from the band's ends.
      {drei_punkte(), "399999999",
       "f0 = 399.999999 MHz liegt nicht im Messbereich von last.s1p (400.000000 MHz … 500.000000 MHz)."},
      {drei_punkte(), "500000000.4",
       "f0 = 500.0000004 MHz liegt nicht im Messbereich von last.s1p (400.0000000 MHz … 500.0000000 MHz)."},
      {drei_punkte(), "abc", "Ihre Eingabe   abc\renthält unzulässige Zeichen!"},
      // An empty answer is asked for, not called a wrong character.
      {drei_punkte(), "", "Bitte geben Sie die Betriebsfrequenz f0 ein."},
      {drei_punkte(), "   ", "Bitte geben Sie die Betriebsfrequenz f0 ein."},
      {drei_punkte(), "-1", "Für die Frequenz  f  sind nur"},
      {negativ, "4.5e8", "Der Messwert aus last.s1p bei f0 = 450.0 MHz passt nicht in die Eingabe:\rFür den Realteil"},
      {fast_verlustlos, "4.5e8",
       "Der Messwert aus last.s1p bei f0 = 450.0 MHz passt nicht in die Eingabe:\rDer Realteil R/Rb = 1.000E-030 ist "
       "kleiner als 1.000E-012;\rso nahe an einer verlustlosen Impedanz berechnet Zirkulon die Netzwerke nicht genau."},
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(f.f0);
    Sitzung s;
    const Entwurf vorher = s.entwurf();
    const Sitzung::Eingabe e = s.messung_laden(messung_fuer(f.d, Messseite::Aus), f.f0);
    EXPECT_FALSE(e.ok);
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(e.meldungen[0].text.rfind(f.meldung_beginnt, 0), 0u) << e.meldungen[0].text;
    EXPECT_TRUE(gleicher_entwurf(s.entwurf(), vorher));
    EXPECT_EQ(s.messung(), nullptr);
  }
}

// The measurement holds while the entry shows it: another value or another
// kind of entry leaves it, the value typed back returns to it.
TEST(Messung, HoldsWhileTheEntryShowsIt) {
  Sitzung s;
  ASSERT_TRUE(s.messung_laden(messung_fuer(drei_punkte(), Messseite::Aus), "4.5e8").ok);
  s.feld_eingeben(Feld::Rb, "75");
  EXPECT_NE(s.messung(), nullptr) << "Rb changes the normalised values, not the measured load";
  s.feld_eingeben(Feld::R_aus, "36");
  EXPECT_EQ(s.messung(), nullptr);
  EXPECT_EQ(s.entwurf().messung, nullptr);
  s.feld_eingeben(Feld::R_aus, "35");
  EXPECT_NE(s.messung(), nullptr);
  s.impedanzart_waehlen(0);
  EXPECT_EQ(s.messung(), nullptr);
}

// A new f0 in the response window moves the measured side along the
// measurement and computes again what was computed; outside the band it is
// refused.
TEST(Messung, FollowsANewF0) {
  Sitzung s;
  ASSERT_TRUE(s.messung_laden(messung_fuer(drei_punkte(), Messseite::Aus), "4.5e8").ok);
  s.normieren();
  s.eintragen();
  s.berechnen();
  ASSERT_TRUE(s.zustand().netze_berechnet);
  s.netz_zeigen(1, false);
  ASSERT_TRUE(s.frequenzgang_oeffnen().empty());

  EXPECT_TRUE(s.frequenz_eingeben("5e8").ok);
  EXPECT_EQ(s.zustand().R_aus, 80);
  EXPECT_EQ(s.zustand().r_aus, 80.0L / 50);
  EXPECT_EQ(s.zustand().netze.aus.real(), 80.0L / 50) << "the networks are those of the new load";
  EXPECT_TRUE(s.zustand().netze_berechnet);
  EXPECT_EQ(s.zustand().netz_gewaehlt, 1);
  EXPECT_TRUE(s.frequenzgang_offen());
  EXPECT_NE(s.messung(), nullptr);
  // The chart shows the network it showed, for the new load.
  EXPECT_EQ(s.bildinhalt().art, Bildinhalt::Art::Netz);
  EXPECT_EQ(s.bildinhalt().netz, 1);
  EXPECT_EQ(s.karte(), 1);

  const Sitzung::Eingabe e = s.frequenz_eingeben("5.5e8");
  EXPECT_FALSE(e.ok);
  ASSERT_EQ(e.meldungen.size(), 1u);
  EXPECT_NE(e.meldungen[0].text.find("nicht im Messbereich"), std::string::npos);
  EXPECT_EQ(s.zustand().freq, 5e8L);
  EXPECT_EQ(s.zustand().R_aus, 80);
}

// What the chart showed stays shown after a new f0: the marks alone, or
// in tolerance mode the cloud of the same network with the mode's locks.
TEST(Messung, ANewF0KeepsWhatTheChartShows) {
  Sitzung s;
  ASSERT_TRUE(s.messung_laden(messung_fuer(drei_punkte(), Messseite::Aus), "4.5e8").ok);
  s.normieren();
  s.eintragen();
  ASSERT_TRUE(s.frequenz_eingeben("5e8").ok);
  EXPECT_EQ(s.bildinhalt().art, Bildinhalt::Art::Markiert);
  EXPECT_EQ(s.zustand().r_aus, 80.0L / 50);

  ASSERT_TRUE(s.frequenz_eingeben("4.5e8").ok);
  s.berechnen();
  ASSERT_TRUE(s.toleranz_beginnen().empty());
  s.toleranz_waehlen(3, 2);
  ASSERT_TRUE(s.zustand().netze.gilt(1));
  s.toleranzbild_zeigen(1);
  ASSERT_TRUE(s.frequenz_eingeben("4.6e8").ok);
  ASSERT_TRUE(s.zustand().netze.gilt(1));
  EXPECT_EQ(s.bildinhalt().art, Bildinhalt::Art::Toleranz);
  EXPECT_EQ(s.bildinhalt().netz, 1);
  EXPECT_EQ(s.karte(), 0);
  EXPECT_TRUE(s.toleranzmodus());
  EXPECT_FALSE(s.teil(Teil::NetzNormiert1).aktiv) << "the network buttons stay locked in tolerance mode";
  EXPECT_TRUE(s.teil(Teil::Toleranzbild1).aktiv);
}

// A practice ended leaves every kind of entry as it was: after a technical
// task over a measured source, normalised entry shows the design's values,
// as in a session that had no practice.
TEST(Messung, APracticeEndedLeavesEveryEntryAsItWas) {
  const auto entwurf = [](Sitzung& s) {
    s.feld_eingeben(Feld::r_aus, "0.4");
    ASSERT_TRUE(s.messung_laden(messung_fuer(drei_punkte(), Messseite::Ein), "4.5e8").ok);
  };
  Sitzung ohne, mit;
  entwurf(ohne);
  entwurf(mit);
  ASSERT_TRUE(mit.aufgabe_stellen(4711).empty());
  mit.uebung_art_waehlen(true);
  mit.uebung_beenden();
  for (Sitzung* s : {&ohne, &mit}) s->impedanzart_waehlen(0);
  for (const Feld f : {Feld::r_aus, Feld::x_aus, Feld::r_ein, Feld::x_ein})
    EXPECT_EQ(mit.feldtext(f), ohne.feldtext(f)) << static_cast<int>(f);
  EXPECT_EQ(mit.zustand().r_aus, 0.4L);
}

// A new f0 where the measured side is all but lossless is refused as
// loading the measurement there is; nothing changes.
TEST(Messung, RefusesANewF0WhereTheLoadIsAllButLossless) {
  Messdaten d = drei_punkte();
  d.punkte[2].z = {50e-30L, 60};
  Sitzung s;
  ASSERT_TRUE(s.messung_laden(messung_fuer(d, Messseite::Aus), "4.5e8").ok);
  const Sitzung::Eingabe e = s.frequenz_eingeben("5e8");
  EXPECT_FALSE(e.ok);
  ASSERT_EQ(e.meldungen.size(), 1u);
  EXPECT_EQ(e.meldungen[0].text,
            "Der Messwert aus last.s1p bei f0 = 500.0 MHz passt nicht in die Eingabe:\rDer Realteil R/Rb = 1.000E-030 "
            "ist kleiner als 1.000E-012;\rso nahe an einer verlustlosen Impedanz berechnet Zirkulon die Netzwerke "
            "nicht genau.");
  EXPECT_EQ(s.zustand().freq, 4.5e8L);
  EXPECT_EQ(s.zustand().R_aus, 35);
  EXPECT_TRUE(s.frequenz_eingeben("4.9e8").ok) << "only where it is";
}

// The design keeps its measurement through its file, a practice and the
// snapshot of a new start; opened, it has no unsaved changes.
TEST(Messung, TravelsWithTheDesign) {
  Sitzung s;
  ASSERT_TRUE(s.messung_laden(messung_fuer(drei_punkte(), Messseite::Ein), "4.25e8").ok);
  s.normieren();
  s.eintragen();
  const EntwurfGelesen g = entwurf_aus_json(entwurf_als_json(s.entwurf()));
  ASSERT_TRUE(g.ok) << g.fehler;
  Sitzung t;
  t.oeffnen(g.entwurf, "mit_messung.zirkulon");
  ASSERT_NE(t.messung(), nullptr);
  EXPECT_EQ(*t.messung(), *s.messung());
  EXPECT_EQ(t.zustand().R_ein, s.zustand().R_ein);
  EXPECT_FALSE(t.geaendert());

  ASSERT_TRUE(t.aufgabe_stellen(4711).empty());
  EXPECT_EQ(t.messung(), nullptr);
  t.uebung_beenden();
  EXPECT_NE(t.messung(), nullptr);
  EXPECT_FALSE(t.geaendert());
}

TEST(Messung, LevelOfTheBandTable) {
  const struct {
    const char* text;
    bool ok;
    Extended pegel;
  } kFaelle[] = {{"12,5", true, 12.5L}, {"100", true, 100}, {"0", false, 10}, {"101", false, 10}, {"x", false, 10}};
  for (const auto& f : kFaelle) {
    Sitzung s;
    const Sitzung::Eingabe e = s.bandpegel_eingeben(f.text);
    EXPECT_EQ(e.ok, f.ok) << f.text;
    EXPECT_EQ(e.meldungen.empty(), f.ok) << f.text;
    EXPECT_EQ(s.bandpegel(), f.pegel) << f.text;
  }
}

}  // namespace
}  // namespace zirkulon
