#include "core/model/sitzung.h"

#include <gtest/gtest.h>

#include <complex>
#include <random>
#include <utility>

#include "core/chart/diagramm.h"
#include "core/model/befehle.h"
#include "core/model/schnappschuss.h"
#include "core/platform/number_text.h"
#include "core/practice/urteil.h"
#include "core/response/frequenzgang_bild.h"
#include "support/recording_canvas.h"

namespace zirkulon {
namespace {

// The entry values a design keeps in its mode.
std::vector<Extended> eingaben(const Sitzung& s) {
  const Entwurf e = s.entwurf();
  std::vector<Extended> v;
  for (const Entwurfswert& w : entwurfswerte())
    if (!abgeleitet(e.art, w)) v.push_back(s.zustand().*w.wert);
  return v;
}

// Where two designs differ, for failure messages.
std::string unterschied(const Entwurf& a, const Entwurf& b) {
  std::string u;
  const auto feld = [&](const char* n, auto x, auto y) {
    if (!(x == y)) u += std::string(n) + " ";
  };
  feld("art", a.art, b.art);
  u += "(art " + std::to_string(static_cast<int>(a.art)) + ", " + std::to_string(a.markiert) +
       std::to_string(a.berechnet) + std::to_string(a.netzwerk) + " / " + std::to_string(b.markiert) +
       std::to_string(b.berechnet) + std::to_string(b.netzwerk) + ") ";
  feld("toleranzen", a.toleranzen, b.toleranzen);
  feld("umgerechnet", a.umgerechnet, b.umgerechnet);
  feld("normiert", a.normiert, b.normiert);
  feld("markiert", a.markiert, b.markiert);
  feld("berechnet", a.berechnet, b.berechnet);
  feld("netzwerk", a.netzwerk, b.netzwerk);
  feld("karte_normiert", a.karte_normiert, b.karte_normiert);
  for (const Entwurfswert& w : entwurfswerte())
    if (!abgeleitet(a.art, w)) feld(w.schluessel, a.werte.*w.wert, b.werte.*w.wert);
  return u;
}

// What the user can reach: a part shows and can be used, as far as the
// model knows its container.
bool erreichbar(const Sitzung& s, Teil t, Teil behaelter) {
  return s.sichtbar(t) && s.bedienbar(t) && s.sichtbar(behaelter) && s.bedienbar(behaelter);
}

// Random use of the model as the window offers it: fields with good and bad
// text, modes, buttons, drags, tolerances, overview, ratios, practice,
// opening designs and a new start for a new size. After every action the
// model is sound: what the user entered stays unless an action replaces it,
// the tolerance mode is shown exactly while it runs, and the design as
// saved sets up a model that saves the same design.
TEST(Sitzung, RandomUseKeepsTheModelSound) {
  std::mt19937 zufall(20261217);
  const auto wahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
  const char* kTexte[] = {"0.5",   "1", "1.5", "2", "-0.3", "0.01", "abc", "",
                          "1e400", "0", "-1",  "3", "1,2",  "50",   "100", "1e-3"};
  Sitzung s;
  unsigned meldungen = 0, gehoert = 0;
  s.beobachten([&](unsigned) { ++gehoert; });
  Entwurf anderer;
  anderer.art = Eingabeart::Technisch;
  anderer.werte = s.zustand();
  anderer.werte.R_aus = 30;
  anderer.normiert = true;
  anderer.markiert = true;
  anderer.berechnet = true;
  anderer.netzwerk = 1;

  // The history as the user saw it: the design at each of its points when
  // last there, and the point saved (-1 where none is left).
  std::vector<Stand> punkte{{s.entwurf(), s.bandpegel()}};
  std::ptrdiff_t gespeichert = 0;
  int zurueckgeholt = 0;
  const auto punkt_pruefen = [&](const char* wie) {
    ++zurueckgeholt;
    const std::size_t pos = s.verlauf().position();
    ASSERT_LT(pos, punkte.size()) << wie;
    EXPECT_TRUE(gleicher_stand({s.entwurf(), s.bandpegel()}, punkte[pos]))
        << wie << " to " << pos << ": " << unterschied(s.entwurf(), punkte[pos].entwurf);
    EXPECT_EQ(s.geaendert(), gespeichert != static_cast<std::ptrdiff_t>(pos)) << wie << " to " << pos;
  };

  // Every change of the user's design is a step; the task of a practice is
  // none. Undo and redo bring back the design as it was at that point.
  // Each command is followed as it is announced.
  int aktion = -1;
  std::size_t pos_zuletzt = 0;
  s.beobachten([&](unsigned) {
    const std::size_t pos = s.verlauf().position();
    const std::size_t vorher = std::exchange(pos_zuletzt, pos);
    if (aktion == 19) {
      punkte = {{s.entwurf(), s.bandpegel()}};
      gespeichert = 0;
      return;
    }
    if (s.uebung_aktiv()) return;
    const Stand jetzt{s.entwurf(), s.bandpegel()};
    if (aktion == 25 || aktion == 26) {
      punkt_pruefen(aktion == 25 ? "undo" : "redo");
    } else if (pos > vorher || (pos == vorher && !gleicher_stand(jetzt, punkte[pos]))) {
      // A new step drops what could be redone; a step continued (a drag)
      // replaces its point. A saved point among them is gone.
      EXPECT_TRUE(pos == vorher || pos == vorher + 1) << "a command made more than one step";
      if (gespeichert >= static_cast<std::ptrdiff_t>(pos)) gespeichert = -1;
    } else {
      // A drag that came back to where it began is no step.
      EXPECT_TRUE(pos == vorher || pos + 1 == vorher) << "a command moved the history";
    }
    punkte.resize(s.verlauf().laenge());
    punkte[pos] = jetzt;
  });

  int ausgefuehrt = 0;  // actions the window offered at that moment
  for (int schritt = 0; schritt < 20000; ++schritt) {
    SCOPED_TRACE(schritt);
    const std::vector<Extended> vorher = eingaben(s);
    const Entwurf entwurf_vorher = s.entwurf();
    bool ersetzt = false;  // the action may replace what was entered
    const unsigned gehoert_vorher = gehoert;
    // Every command the window sends is announced exactly once.
    unsigned befehle = 0;
    const auto befehl = [&](auto&& f) {
      ++befehle;
      return f();
    };
    Meldungen m;
    const std::size_t pos_vorher = s.verlauf().position();
    aktion = wahl(27);
    switch (aktion) {
      case 0:
      case 1: {
        // A field the user can reach: its panel shows and it can be used.
        struct Ort {
          Teil feld, tafel;
        };
        static constexpr Ort kOrte[kAnzahlFelder] = {
            {Teil::FeldRAus, Teil::NormierteWerte},     {Teil::FeldXAus, Teil::NormierteWerte},
            {Teil::FeldREin, Teil::NormierteWerte},     {Teil::FeldXEin, Teil::NormierteWerte},
            {Teil::FeldRAusOhm, Teil::TechnischeWerte}, {Teil::FeldXAusOhm, Teil::TechnischeWerte},
            {Teil::FeldREinOhm, Teil::TechnischeWerte}, {Teil::FeldXEinOhm, Teil::TechnischeWerte},
            {Teil::FeldRb, Teil::TechnischeWerte},      {Teil::Frequenz, Teil::Frequenz},
            {Teil::Frequenz, Teil::Frequenz},           {Teil::WiderstandAus, Teil::Elemente},
            {Teil::BlindelementAus, Teil::Elemente},    {Teil::WiderstandEin, Teil::Elemente},
            {Teil::BlindelementEin, Teil::Elemente},
        };
        const Feld f = static_cast<Feld>(wahl(kAnzahlFelder));
        const Ort& o = kOrte[static_cast<int>(f)];
        if (!erreichbar(s, o.feld, o.tafel)) break;
        const Sitzung::Eingabe e = befehl([&] { return s.feld_eingeben(f, kTexte[wahl(std::size(kTexte))]); });
        ersetzt = e.ok;
        m = e.meldungen;
        EXPECT_EQ(e.ok, e.meldungen.empty());
        break;
      }
      case 2: befehl([&] { s.feld_betreten(); }); break;
      case 3:
        if (erreichbar(s, Teil::Eingabeart, Teil::Eingabeart))
          befehl([&] { s.eingabeart_waehlen(wahl(3)); }), ersetzt = true;
        break;
      case 4:
        if (erreichbar(s, Teil::Impedanzart, Teil::Impedanzart))
          befehl([&] { s.impedanzart_waehlen(wahl(2)); }), ersetzt = true;
        break;
      case 5:
        if (s.sichtbar(Teil::Elemente)) befehl([&] { s.elementart_waehlen(wahl(2) == 0, wahl(2)); }), ersetzt = true;
        break;
      case 6:
        if (erreichbar(s, Teil::Umrechnen, Teil::Elemente)) m = befehl([&] { return s.umrechnen(); }), ersetzt = true;
        break;
      case 7:
        if (erreichbar(s, Teil::Normieren, Teil::TechnischeWerte)) befehl([&] { s.normieren(); }), ersetzt = true;
        break;
      case 8:
        if (erreichbar(s, Teil::Eintragen, Teil::NormierteWerte)) m = befehl([&] { return s.eintragen(); });
        break;
      case 9:
        if (erreichbar(s, Teil::Berechnen, Teil::NormierteWerte)) m = befehl([&] { return s.berechnen(); });
        break;
      case 10: {
        const int k = 1 + wahl(4);
        if (erreichbar(s, netz_normiert_teil(k), Teil::NetzeNormiert))
          m = befehl([&] { return s.netz_zeigen(k, wahl(2) == 0); });
        break;
      }
      case 11:
        if (s.bedienbar(Teil::MenueVerhaeltnisse)) m = befehl([&] { return s.verhaeltnisse_zeigen(); });
        break;
      case 12: {
        const int k = 1 + wahl(4);
        if (erreichbar(s, verhaeltnis_teil(k), Teil::VerhaeltnisWahl))
          m = befehl([&] { return s.verhaeltnis_zeigen(k); });
        break;
      }
      case 13:
        // The overview hides the tolerance panel; the menu shows it again.
        if (s.toleranzmodus() && s.sichtbar(Teil::Toleranzen))
          befehl([&] { s.toleranz_beenden(); });
        else
          m = befehl([&] { return s.toleranz_beginnen(); });
        break;
      case 14:
        if (s.toleranzmodus()) {
          befehl([&] { s.toleranz_waehlen(wahl(5), wahl(5)); });
          const int k = 1 + wahl(4);
          if (s.teil(toleranzbild_teil(k)).aktiv) befehl([&] { s.toleranzbild_zeigen(k); });
        }
        break;
      case 15:
        if (s.uebersicht_offen())
          befehl([&] { s.uebersicht_geschlossen(); });
        else
          m = befehl([&] { return s.uebersicht_oeffnen(); });
        break;
      case 16:
        if (s.ziehen_moeglich()) {
          // Beyond the chart too: the model keeps the fields' range.
          m = befehl([&] {
            return s.ziehen(1 + wahl(2), wahl(2400) / 1000.0L - 0.2L, wahl(2401) / 1000.0L - 1.2L, wahl(2) == 0);
          });
          for (const auto& [r, x] :
               {std::pair{s.zustand().r_aus, s.zustand().x_aus}, std::pair{s.zustand().r_ein, s.zustand().x_ein}})
            EXPECT_TRUE(r >= 0.001L && r <= 2 && x >= -1 && x <= 1) << r << " " << x;
          ersetzt = true;
        }
        break;
      case 17: {
        static constexpr bool Ansicht::*kEbenen[] = {&Ansicht::guete,     &Ansicht::stehwelle,    &Ansicht::anpassung,
                                                     &Ansicht::bereiche,  &Ansicht::frequenzbahn, &Ansicht::alle_netze,
                                                     &Ansicht::projektion};
        befehl([&] { s.ebene_schalten(kEbenen[wahl(std::size(kEbenen))], wahl(2) == 0); });
        // The path step by step, where a path is shown.
        switch (wahl(5)) {
          case 0: befehl([&] { s.schritte_beginnen(); }); break;
          case 1: befehl([&] { s.schritt_vor(); }); break;
          case 2: befehl([&] { s.schritt_zurueck(); }); break;
          case 3: befehl([&] { s.schritt_wachsen(wahl(11) / 10.0); }); break;
          default: break;
        }
        befehl([&] { s.normreihe_waehlen(12 * wahl(3)); });
        // Now and then the other chart or its zoom.
        if (wahl(8) == 0)
          befehl([&] { s.diagramm_waehlen(wahl(2) ? Diagrammart::Smith : Diagrammart::Impedanzebene); });
        if (wahl(8) == 0) befehl([&] { s.ausschnitt_waehlen(wahl(2) ? 50 : 100); });
        // f0 in the response window, where the entry has none.
        if (s.frequenz_fragen() && wahl(4) == 0)
          ersetzt = befehl([&] { return s.frequenz_eingeben(kTexte[wahl(std::size(kTexte))]); }).ok;
        break;
      }
      case 18: {
        // Practice: a task (now and then one beyond the range), its kind, an
        // attempt or the solution; its end brings back the design it
        // replaced.
        const bool neu = !s.uebung_aktiv();
        const Entwurf davor = neu ? s.entwurf() : *s.vor_der_uebung();
        const std::uint32_t nummer = wahl(10) == 0 ? 1000000u + wahl(10) : static_cast<std::uint32_t>(wahl(100000));
        if (neu || wahl(3) == 0) {
          m = befehl([&] { return s.aufgabe_stellen(nummer); });
          EXPECT_EQ(m.empty(), nummer <= kHoechsteAufgabe);
          if (neu && !m.empty()) {
            EXPECT_FALSE(s.uebung_aktiv());
            break;
          }
        }
        switch (wahl(4)) {
          case 0: befehl([&] { s.uebung_art_waehlen(wahl(2) == 0); }); break;
          case 1: {
            Antwortfelder f{1 + wahl(2), kTexte[wahl(std::size(kTexte))], kTexte[wahl(std::size(kTexte))],
                            wahl(2) == 0 ? Bauart::Induktivitaet : Bauart::Kapazitaet, Bauart::Kapazitaet};
            const std::string urteil_vorher = s.uebung().urteil;
            const Sitzung::Antwortpruefung p = befehl([&] { return s.antwort_pruefen(f); });
            EXPECT_EQ(p.ok, p.feld < 0);
            // A value that cannot be read leaves the last verdict.
            EXPECT_EQ(s.uebung().urteil, p.ok ? urteil_text(*s.uebung().aufgabe, s.uebung().technisch,
                                                            s.versuch()->antwort, *s.uebung().ergebnis)
                                              : urteil_vorher);
            m = p.meldungen;
            break;
          }
          case 2: befehl([&] { s.loesung_zeigen(); }); break;
          default: break;
        }
        if (wahl(3) == 0) {
          befehl([&] { s.uebung_beenden(); });
          EXPECT_FALSE(s.uebung_aktiv());
          EXPECT_TRUE(gleicher_entwurf(s.entwurf(), davor)) << unterschied(s.entwurf(), davor);
        }
        ersetzt = true;
        break;
      }
      case 19: {
        // Opening a design ends a practice; the opened design stays.
        const Entwurf e = wahl(2) == 0 ? anderer : entwurf_vorher;
        befehl([&] { s.oeffnen(e, "entwurf.zirkulon"); });
        EXPECT_FALSE(s.uebung_aktiv());
        EXPECT_FALSE(s.geaendert());
        EXPECT_EQ(s.datei(), "entwurf.zirkulon");
        ersetzt = true;
        break;
      }
      case 20: {
        // A new size: everything travels to a new model.
        // Through the text the new start reads.
        Sitzung neu;
        const std::optional<Schnappschuss> snap = schnappschuss_aus_json(schnappschuss_als_json(s.schnappschuss()));
        ASSERT_TRUE(snap.has_value());
        neu.uebernehmen(*snap);
        EXPECT_TRUE(gleicher_entwurf(neu.entwurf(), s.entwurf())) << unterschied(neu.entwurf(), s.entwurf());
        EXPECT_EQ(neu.datei(), s.datei());
        EXPECT_EQ(neu.geaendert(), s.geaendert());
        EXPECT_EQ(neu.uebung_aktiv(), s.uebung_aktiv());
        if (s.uebung_aktiv()) {
          EXPECT_EQ(neu.uebung().technisch, s.uebung().technisch);
        }
        EXPECT_EQ(neu.antwort_gesperrt(), s.antwort_gesperrt());
        EXPECT_EQ(neu.aufgabe_text(), s.aufgabe_text());
        EXPECT_EQ(neu.uebung().urteil, s.uebung().urteil);
        break;
      }
      case 23: {
        // A measurement at an f0 inside or outside its band; a refused one
        // changes nothing.
        Messdaten d;
        d.name = "messung.s1p";
        d.rb = wahl(2) == 0 ? 50 : 75;
        d.punkte = {{4e8L, {20, -40}}, {4.5e8L, {35, 5}}, {5e8L, {80, 60}}};
        const char* kF0[] = {"4.5e8", "425000000", "4e8", "6e8", "abc", "3.99e8"};
        const Sitzung::Eingabe e = befehl([&] {
          return s.messung_laden(messung_fuer(d, wahl(2) == 0 ? Messseite::Aus : Messseite::Ein), kF0[wahl(6)]);
        });
        EXPECT_EQ(e.ok, e.meldungen.empty());
        if (e.ok) {
          EXPECT_NE(s.messung(), nullptr);
          EXPECT_FALSE(s.uebung_aktiv());
          EXPECT_TRUE(s.zustand().ansicht.messkurve);
        }
        ersetzt = e.ok;
        m = e.meldungen;
        break;
      }
      case 25:
      case 26:
        // Undo and redo, offered outside a practice.
        if (aktion == 25 ? s.rueckgaengig_moeglich() : s.wiederholen_moeglich()) {
          befehl([&] { aktion == 25 ? s.rueckgaengig() : s.wiederholen(); });
          EXPECT_EQ(s.verlauf().position(), aktion == 25 ? pos_vorher - 1 : pos_vorher + 1);
          ersetzt = true;
        } else {
          EXPECT_TRUE(s.uebung_aktiv() || (aktion == 25 ? pos_vorher == 0 : pos_vorher + 1 == s.verlauf().laenge()));
        }
        break;
      case 22:
        // The response window: only over computed networks.
        if (s.frequenzgang_offen()) {
          befehl([&] { s.frequenzgang_schliessen(); });
        } else {
          m = befehl([&] { return s.frequenzgang_oeffnen(); });
          EXPECT_EQ(s.frequenzgang_offen(), m.empty() && !s.antwort_gesperrt());
          EXPECT_EQ(m.empty(), s.zustand().netze_berechnet || s.antwort_gesperrt());
        }
        break;
      default: {
        // Saving and opening the design gives the same design.
        Sitzung neu;
        neu.entwurf_laden(s.entwurf());
        EXPECT_TRUE(gleicher_entwurf(neu.entwurf(), s.entwurf())) << unterschied(neu.entwurf(), s.entwurf());
        EXPECT_EQ(eingaben(neu), eingaben(s));
        // Saved, the user's design has no unsaved changes (a practice's task
        // is not the user's design and is not what is saved).
        befehl([&] { s.gespeichert("gespeichert.zirkulon"); });
        EXPECT_FALSE(s.geaendert());
        break;
      }
    }
    if (befehle > 0) ++ausgefuehrt;
    EXPECT_EQ(gehoert - gehoert_vorher, befehle);
    // Every change of the user's design is a step; the task of a practice
    // is none. Undo and redo bring back the design as it was at that point.
    if (aktion == 21 || aktion == 24) gespeichert = static_cast<std::ptrdiff_t>(s.verlauf().position());
    EXPECT_EQ(s.geaendert(), gespeichert != static_cast<std::ptrdiff_t>(s.verlauf().position()));
    meldungen += static_cast<unsigned>(m.size());
    for (const Meldung& x : m) EXPECT_FALSE(x.text.empty());
    // Nothing the user entered is lost without an action that replaces it.
    if (!ersetzt) {
      EXPECT_EQ(eingaben(s), vorher);
    }
    // The tolerance mode shows its panel (the overview may hide it) and
    // locks the input while it runs.
    if (s.sichtbar(Teil::Toleranzen)) {
      EXPECT_TRUE(s.toleranzmodus());
    }
    EXPECT_EQ(s.toleranzmodus(), !s.teil(Teil::Eingabeart).aktiv);
    if (s.ziehen_moeglich()) {
      EXPECT_EQ(s.eingabeart(), 0);
    }
    // A practice's answer stays hidden until its solution is shown.
    if (s.antwort_gesperrt()) {
      for (const Teil t : {Teil::Berechnen, Teil::NetzNormiert1, Teil::NetzTechnisch4, Teil::Verhaeltnis2,
                           Teil::Toleranzbild3, Teil::MenueVerhaeltnisse, Teil::MenueToleranz, Teil::MenueUebersicht,
                           Teil::MenueFrequenzgang, Teil::MenueUebungsblatt})
        EXPECT_FALSE(s.bedienbar(t)) << static_cast<int>(t);
    }
    // The task stays as it was asked: nothing can change or drag it.
    if (s.uebung_aktiv()) {
      const Aufgabe& a = s.uebung().aufgabe->aufgabe.aufgabe;
      EXPECT_EQ(s.zustand().r_aus, a.r_aus);
      EXPECT_EQ(s.zustand().x_aus, a.x_aus);
      EXPECT_EQ(s.zustand().r_ein, a.r_ein);
      EXPECT_EQ(s.zustand().x_ein, a.x_ein);
      EXPECT_FALSE(s.ziehen_moeglich());
      for (const Teil t : {Teil::Eingabeart, Teil::Impedanzart, Teil::FeldRAus, Teil::FeldXEin, Teil::FeldRb})
        EXPECT_FALSE(s.bedienbar(t)) << static_cast<int>(t);
    } else {
      EXPECT_FALSE(s.versuch().has_value());
      EXPECT_TRUE(s.uebung().urteil.empty());
    }
    // Steps only over a path that is shown.
    if (s.schritte()) {
      EXPECT_TRUE(s.schritte_moeglich());
    }
    // The chart can be drawn from the model (now and then: a tolerance
    // cloud has 194,922 markers).
    if (schritt % 97 == 0) {
      RecordingCanvas c;
      const bool ganz = diagramm_malen(s, c);
      EXPECT_FALSE(c.ops().empty());
      // Only a point off the pixel range is left out: values on the chart's
      // scale always draw whole.
      const Zustand& z = s.zustand();
      if (s.uebung_aktiv() || (z.r_aus <= 2 && z.r_ein <= 2 && std::fabs(z.x_aus) <= 1 && std::fabs(z.x_ein) <= 1 &&
                               s.bildinhalt().art != Bildinhalt::Art::Toleranz)) {
        EXPECT_TRUE(ganz);
      }
    }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(meldungen, 100u);
  EXPECT_GE(ausgefuehrt, 10000);
  EXPECT_GT(zurueckgeholt, 300);

  // Back to the start and forward to the end, every point as it was.
  aktion = -1;
  s.uebung_beenden();
  ASSERT_FALSE(s.uebung_aktiv());
  aktion = 25;
  while (s.rueckgaengig_moeglich()) {
    s.rueckgaengig();
    punkt_pruefen("undo");
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(s.verlauf().position(), 0u);
  aktion = 26;
  while (s.wiederholen_moeglich()) {
    s.wiederholen();
    punkt_pruefen("redo");
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(s.verlauf().position(), punkte.size() - 1);
}

// A drag step solves once: the network shown is drawn from the record of
// the run the step made.
TEST(Sitzung, ADragStepIsOneCommand) {
  Sitzung s;
  unsigned gehoert = 0, was = 0;
  s.beobachten([&](unsigned w) {
    ++gehoert;
    was |= w;
  });
  s.eingabeart_waehlen(0);
  s.eintragen();
  s.berechnen();
  s.netz_zeigen(1, true);
  gehoert = was = 0;
  EXPECT_TRUE(s.ziehen(1, 0.6L, 0.4L, false).empty());
  EXPECT_EQ(gehoert, 1u);
  EXPECT_TRUE(was & aenderung::kDiagramm);
  EXPECT_TRUE(was & aenderung::kKarte);
  EXPECT_EQ(s.zustand().netze.aus.real(), 0.6L);
  EXPECT_EQ(s.bildinhalt().art, Bildinhalt::Art::Netz);
  EXPECT_EQ(s.feldtext(Feld::r_aus), " 6.000E-001");
}

// Each item names the step it takes back; a field entered and typed into is
// one step, a drag from press to release another, and a drag released where
// it began is none.
TEST(Verlauf, EachStepIsNamedAndADragIsOne) {
  Sitzung s;
  EXPECT_FALSE(s.rueckgaengig_moeglich());
  EXPECT_EQ(s.rueckgaengig_text(), "Rückgängig");
  s.eingabeart_waehlen(0);
  s.eintragen();
  EXPECT_EQ(s.rueckgaengig_text(), "Rückgängig: Eintragen");
  s.berechnen();
  s.feld_betreten();
  ASSERT_TRUE(s.feld_eingeben(Feld::x_aus, "0.4").ok);
  EXPECT_EQ(s.rueckgaengig_text(), "Rückgängig: x aus");
  s.eintragen();
  const std::size_t vor_dem_zug = s.verlauf().position();
  for (int i = 1; i <= 20; ++i) s.ziehen(1, 0.5L + i / 100.0L, 0.3L, i == 20);
  EXPECT_EQ(s.verlauf().position(), vor_dem_zug + 1);
  EXPECT_EQ(s.feldtext(Feld::r_aus), " 7.000E-001");
  EXPECT_EQ(s.rueckgaengig_text(), "Rückgängig: z aus ziehen");
  for (const auto& [r, los] : {std::pair{0.9L, false}, std::pair{0.7L, true}}) s.ziehen(1, r, 0.3L, los);
  EXPECT_EQ(s.verlauf().position(), vor_dem_zug + 1);

  s.rueckgaengig();
  EXPECT_EQ(s.feldtext(Feld::r_aus), " 7.000E-001");
  EXPECT_EQ(s.feldtext(Feld::x_aus), " 4.000E-001");
  EXPECT_EQ(s.wiederholen_text(), "Wiederholen: z aus ziehen");
  s.rueckgaengig();
  s.rueckgaengig();
  EXPECT_EQ(s.feldtext(Feld::x_aus), " 5.000E-001");
  sprache_setzen(Sprache::Englisch);
  EXPECT_EQ(s.wiederholen_text(), "Redo: x out");
  EXPECT_EQ(s.rueckgaengig_text(), "Undo: computation");
  sprache_setzen(Sprache::Deutsch);
  for (int i = 0; i < 3; ++i) s.wiederholen();
  EXPECT_EQ(s.feldtext(Feld::r_aus), " 7.000E-001");
  EXPECT_EQ(s.feldtext(Feld::x_aus), " 3.000E-001");
  EXPECT_FALSE(s.wiederholen_moeglich());
}

// Unsaved means away from the saved point: undo back to it is saved again,
// and a new step after undoing past it leaves no saved point behind.
TEST(Verlauf, UnsavedIsAwayFromTheSavedPoint) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  ASSERT_TRUE(s.feld_eingeben(Feld::r_aus, "0.3").ok);
  s.gespeichert("a.zirkulon");
  EXPECT_FALSE(s.geaendert());
  ASSERT_TRUE(s.feld_eingeben(Feld::r_aus, "0.4").ok);
  EXPECT_TRUE(s.geaendert());
  s.rueckgaengig();
  EXPECT_FALSE(s.geaendert());
  s.wiederholen();
  EXPECT_TRUE(s.geaendert());
  // The same value typed back is another step, not the saved point.
  ASSERT_TRUE(s.feld_eingeben(Feld::r_aus, "0.3").ok);
  EXPECT_TRUE(s.geaendert());
  s.rueckgaengig();
  s.rueckgaengig();
  EXPECT_FALSE(s.geaendert());
  s.rueckgaengig();
  EXPECT_TRUE(s.geaendert());
  ASSERT_TRUE(s.feld_eingeben(Feld::r_aus, "0.3").ok);
  EXPECT_TRUE(gleicher_entwurf(s.entwurf(), s.eigener_entwurf()));
  EXPECT_TRUE(s.geaendert());
  EXPECT_FALSE(s.wiederholen_moeglich());
}

// A practice's task is not the user's design: no step during it, and none
// to undo into; the tolerance mode keeps running when a choice is undone.
TEST(Verlauf, PracticeAndToleranceModeKeepTheirRules) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  ASSERT_TRUE(s.feld_eingeben(Feld::x_ein, "0.2").ok);
  const std::size_t vorher = s.verlauf().position();
  ASSERT_TRUE(s.aufgabe_stellen(4711).empty());
  EXPECT_FALSE(s.rueckgaengig_moeglich());
  s.rueckgaengig();
  EXPECT_TRUE(s.uebung_aktiv());
  s.uebung_beenden();
  EXPECT_EQ(s.verlauf().position(), vorher);
  EXPECT_TRUE(s.rueckgaengig_moeglich());

  s.eintragen();
  s.berechnen();
  ASSERT_TRUE(s.toleranz_beginnen().empty());
  s.toleranz_waehlen(1, 3);
  EXPECT_EQ(s.rueckgaengig_text(), "Rückgängig: Toleranz");
  s.rueckgaengig();
  EXPECT_TRUE(s.toleranzmodus());
  EXPECT_EQ(s.toleranzwahl(1), 0);
  s.wiederholen();
  EXPECT_TRUE(s.toleranzmodus());
  EXPECT_EQ(s.toleranzwahl(1), 3);
}

// Opening a design during practice ends the practice and keeps the opened
// design; leaving a practice brings back the design it replaced.
TEST(Sitzung, PracticeAndOpeningDoNotMix) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  ASSERT_TRUE(s.feld_eingeben(Feld::r_aus, "0.3").ok);
  const Entwurf eigener = s.entwurf();
  s.aufgabe_stellen(4711);
  s.uebung_beenden();
  EXPECT_TRUE(gleicher_entwurf(s.entwurf(), eigener));

  s.aufgabe_stellen(4711);
  Entwurf geoeffnet = eigener;
  geoeffnet.werte.r_aus = 1.25L;
  geoeffnet.berechnet = true;
  s.oeffnen(geoeffnet, "a.zirkulon");
  EXPECT_FALSE(s.uebung_aktiv());
  EXPECT_FALSE(s.vor_der_uebung().has_value());
  EXPECT_EQ(s.zustand().r_aus, 1.25L);
  EXPECT_TRUE(s.zustand().netze_berechnet);
  EXPECT_FALSE(s.geaendert());
  s.uebung_beenden();  // a late end changes nothing
  EXPECT_EQ(s.zustand().r_aus, 1.25L);
}

// Layers and standard values come back as chosen, all at once.
TEST(Sitzung, TheViewOptionsComeBackTogether) {
  Sitzung s;
  Ansicht a;
  a.stehwelle = a.anpassung = a.bereiche = true;
  a.normreihe = 24;
  s.ansicht_setzen(a);
  EXPECT_TRUE(s.zustand().ansicht.stehwelle && s.zustand().ansicht.anpassung && s.zustand().ansicht.bereiche);
  EXPECT_EQ(s.normreihe_gewaehlt(), 24);
  EXPECT_EQ(s.zustand().ansicht.normreihe, 0);  // normalised entry at start: no parts
  s.eingabeart_waehlen(1);
  EXPECT_EQ(s.zustand().ansicht.normreihe, 24);
}

// The chart chosen maps at once: z aus is grabbed where Gamma puts it in
// the Smith chart, and the plane's mapping comes back with the plane.
TEST(Sitzung, TheChartChosenMapsAtOnce) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.eintragen();
  const Zustand& z = s.zustand();
  const Punkt ebene = diagramm_punkt(z, z.r_aus, z.x_aus);
  unsigned was = 0;
  s.beobachten([&](unsigned w) { was |= w; });
  s.diagramm_waehlen(Diagrammart::Smith);
  EXPECT_TRUE(was & aenderung::kDiagramm);
  const std::complex<long double> za(z.r_aus, z.x_aus), g = (za - 1.0L) / (za + 1.0L);
  const Punkt smith{z.chart_x0 + static_cast<int>(g.real() * z.chart_scale),
                    z.chart_y0 - static_cast<int>(g.imag() * z.chart_scale)};
  EXPECT_EQ(marker_bei(s, smith), 1);
  s.ausschnitt_waehlen(30);  // no such zoom
  EXPECT_EQ(z.ansicht.ausschnitt, 100);
  s.diagramm_waehlen(Diagrammart::Impedanzebene);
  EXPECT_EQ(diagramm_punkt(z, z.r_aus, z.x_aus), ebene);
  EXPECT_EQ(marker_bei(s, ebene), 1);
}

// In technical entry the start's 100 Hz was never seen: nothing counts on
// it until the user gives f0; a design keeps the f0 given.
TEST(Sitzung, TechnicalEntryHasNoHiddenFrequency) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.impedanzart_waehlen(1);
  s.normreihe_waehlen(12);
  EXPECT_TRUE(s.frequenz_fragen());
  EXPECT_FALSE(s.normwerte_moeglich());
  EXPECT_TRUE(s.frequenzgang_normiert());
  EXPECT_EQ(s.zustand().ansicht.normreihe, 0);
  // The response plot, in the window and the page: f / f0, no standard parts.
  EXPECT_TRUE(s.frequenzgang_art().normiert);
  EXPECT_EQ(s.frequenzgang_art().normreihe, 0);
  EXPECT_FALSE(s.frequenz_eingeben("0").ok);
  EXPECT_FALSE(s.frequenz_bekannt());
  ASSERT_TRUE(s.frequenz_eingeben("50").ok);
  EXPECT_TRUE(s.normwerte_moeglich());
  EXPECT_FALSE(s.frequenzgang_normiert());
  EXPECT_EQ(s.zustand().ansicht.normreihe, 12);
  EXPECT_FALSE(s.frequenzgang_art().normiert);
  EXPECT_EQ(s.frequenzgang_art().normreihe, 12);
  EXPECT_FALSE(s.frequenzgang_art().elementmodell);
  EXPECT_EQ(s.feldtext(Feld::freq), "5.000E+001");
  Sitzung t;
  t.entwurf_laden(s.entwurf());
  EXPECT_TRUE(t.frequenz_bekannt());
  EXPECT_EQ(t.zustand().freq, 50);
  // Element entry has its frequency field.
  Sitzung e;
  e.eingabeart_waehlen(1);
  EXPECT_TRUE(e.frequenz_bekannt());
  EXPECT_FALSE(e.frequenz_fragen());
}

}  // namespace
}  // namespace zirkulon

namespace zirkulon {
namespace {

// A text that is no snapshot brings nothing along.
TEST(Schnappschuss, OnlyAWholeSnapshotIsTakenOver) {
  const std::string gut = schnappschuss_als_json(Sitzung().schnappschuss());
  ASSERT_TRUE(schnappschuss_aus_json(gut).has_value());
  for (const std::string& text :
       {std::string(), std::string("{}"), gut.substr(0, gut.size() / 2),
        std::string(
            R"({"format":"zirkulon-neustart","entwurf":{"datei":"{}","werte":{}},"datei":"","geaendert":false})")})
    EXPECT_FALSE(schnappschuss_aus_json(text).has_value()) << text;
}

// The rules the model owns for what the window offers, once each: which
// network buttons can be used, what a practice locks and when, and which
// views want the networks computed first.
TEST(SitzungRegeln, NetworkButtonsFollowTheSolutions) {
  struct Fall {
    Extended r_aus, x_aus, r_ein, x_ein;
    std::array<bool, 4> netze;
  };
  // Both structures, structure 1 only, structure 2 only.
  const Fall kFaelle[] = {
      {0.7L, 0.5L, 1, 0.5L, {true, true, true, true}},
      {1.45L, 0.65L, 1.3L, -0.55L, {true, true, true, true}},
      {0.3L, 0.2L, 1.5L, 0.5L, {true, true, false, false}},
      {1.5L, 0.5L, 0.3L, 0.2L, {false, false, true, true}},
  };
  for (const Fall& f : kFaelle) {
    Sitzung s;
    s.eingabeart_waehlen(0);
    s.feld_eingeben(Feld::r_aus, format_e(f.r_aus, 6));
    s.feld_eingeben(Feld::x_aus, format_e(f.x_aus, 6));
    s.feld_eingeben(Feld::r_ein, format_e(f.r_ein, 6));
    s.feld_eingeben(Feld::x_ein, format_e(f.x_ein, 6));
    s.berechnen();
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(s.bedienbar(netz_normiert_teil(k)), s.zustand().netze.gilt(k)) << f.r_aus << " NW " << k;
      EXPECT_EQ(s.bedienbar(netz_normiert_teil(k)), f.netze[static_cast<std::size_t>(k - 1)]) << f.r_aus << " NW " << k;
    }
    // The tolerance mode locks them; its end gives back those that exist.
    s.toleranz_beginnen();
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(s.bedienbar(netz_normiert_teil(k)));
    s.toleranz_beenden();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.bedienbar(netz_normiert_teil(k)), s.zustand().netze.gilt(k));
  }
}

TEST(SitzungRegeln, ViewsOfTheNetworksWantThemComputedFirst) {
  struct Fall {
    const char* name;
    Meldungen (Sitzung::*oeffnen)();
    bool (Sitzung::*offen)() const;
  };
  const Fall kFaelle[] = {
      {"Verhältnisse", &Sitzung::verhaeltnisse_zeigen, nullptr},
      {"Toleranz", &Sitzung::toleranz_beginnen, &Sitzung::toleranzmodus},
      {"Übersicht", &Sitzung::uebersicht_oeffnen, &Sitzung::uebersicht_offen},
      {"Frequenzgang", &Sitzung::frequenzgang_oeffnen, &Sitzung::frequenzgang_offen},
  };
  for (const Fall& f : kFaelle) {
    Sitzung s;
    s.eingabeart_waehlen(0);
    const Meldungen m = (s.*f.oeffnen)();
    ASSERT_EQ(m.size(), 1u) << f.name;
    EXPECT_EQ(m[0].art, MessageKind::Confirmation) << f.name;
    if (f.offen) {
      EXPECT_FALSE((s.*f.offen)()) << f.name;
    }
    s.berechnen();
    EXPECT_TRUE((s.*f.oeffnen)().empty()) << f.name;
    if (f.offen) {
      EXPECT_TRUE((s.*f.offen)()) << f.name;
    }
  }
}

// Task 96316 (z aus = 1.70 + j0.30): the task is fixed, the answer locked
// until its solution, and loading a task again locks it again.
TEST(SitzungRegeln, APracticeFixesItsTaskAndLocksItsAnswer) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.berechnen();
  s.netz_zeigen(1, true);
  ASSERT_TRUE(s.ziehen_moeglich());
  ASSERT_TRUE(s.aufgabe_stellen(96316).empty());
  const Zustand aufgabe = s.zustand();
  EXPECT_EQ(aufgabe.r_aus, 1.7L);
  EXPECT_EQ(aufgabe.x_aus, 0.3L);

  // Nothing moves the task: not a drag, a field or another kind of entry.
  EXPECT_FALSE(s.ziehen_moeglich());
  EXPECT_TRUE(s.ziehen(1, 0.5L, 0.1L, true).empty());
  EXPECT_FALSE(s.feld_eingeben(Feld::r_aus, "0.5").ok);
  s.eingabeart_waehlen(1);
  s.impedanzart_waehlen(1);
  EXPECT_EQ(s.zustand().r_aus, aufgabe.r_aus);
  EXPECT_EQ(s.zustand().x_aus, aufgabe.x_aus);
  EXPECT_EQ(s.eingabeart(), 0);
  EXPECT_EQ(s.impedanzart(), 0);

  // What shows the answer, locked until the solution; loading a task
  // (the same number too) locks it again; the fields stay locked.
  const Teil kAntwort[] = {Teil::Berechnen,       Teil::NetzNormiert1,      Teil::Verhaeltnis1,
                           Teil::Toleranzbild1,   Teil::MenueVerhaeltnisse, Teil::MenueToleranz,
                           Teil::MenueUebersicht, Teil::MenueFrequenzgang,  Teil::MenueUebungsblatt};
  const auto gesperrt = [&] {
    bool alle = true;
    for (const Teil t : kAntwort) alle = alle && !s.bedienbar(t);
    return alle;
  };
  EXPECT_TRUE(gesperrt());
  for (const auto befehl : {&Sitzung::berechnen, &Sitzung::verhaeltnisse_zeigen, &Sitzung::toleranz_beginnen,
                            &Sitzung::uebersicht_oeffnen, &Sitzung::frequenzgang_oeffnen})
    EXPECT_TRUE((s.*befehl)().empty());
  EXPECT_FALSE(s.zustand().netze_berechnet || s.toleranzmodus() || s.uebersicht_offen() || s.frequenzgang_offen());
  s.loesung_zeigen();
  EXPECT_FALSE(s.antwort_gesperrt());
  EXPECT_TRUE(s.bedienbar(Teil::MenueUebersicht) && s.bedienbar(Teil::MenueUebungsblatt));
  EXPECT_FALSE(s.bedienbar(Teil::FeldRAus));
  s.aufgabe_stellen(96316);
  EXPECT_TRUE(gesperrt());
  s.loesung_zeigen();
  s.uebung_art_waehlen(true);
  EXPECT_TRUE(gesperrt());
  s.uebung_beenden();
  EXPECT_FALSE(gesperrt());
  EXPECT_TRUE(s.ziehen_moeglich());
}

// The path seen once: a technical practice, its solution, its end, the
// response window, the overview and a drag. A card that shows is drawn in
// the same notification, from the user's own design, never left from the
// practice.
TEST(SitzungRegeln, AFinishedPracticeLeavesNoCardOfItsOwn) {
  Sitzung s;
  int gezeigt = 0;
  bool frisch = true;
  s.beobachten([&](unsigned was) {
    const int k = s.karte();
    if (k != 0 && k != gezeigt) frisch = frisch && (was & aenderung::kKarte);
    gezeigt = k;
  });
  s.eingabeart_waehlen(0);
  ASSERT_TRUE(s.feld_eingeben(Feld::r_aus, "0.3").ok);
  s.berechnen();
  s.netz_zeigen(3, true);
  const Zustand eigener = s.zustand();
  s.uebung_art_waehlen(true);
  s.aufgabe_stellen(4711);
  s.loesung_zeigen();
  EXPECT_EQ(s.karte(), 1);
  s.uebung_beenden();
  EXPECT_EQ(s.karte(), 3);
  EXPECT_EQ(s.zustand().r_aus, eigener.r_aus);
  EXPECT_TRUE(s.frequenzgang_oeffnen().empty());
  EXPECT_TRUE(s.uebersicht_oeffnen().empty());
  EXPECT_EQ(s.karte(), 4);
  s.uebersicht_geschlossen();
  s.netz_zeigen(3, true);
  s.ziehen(1, 0.35L, 0.5L, true);
  EXPECT_TRUE(frisch);
  EXPECT_FALSE(s.versuch().has_value());
  EXPECT_TRUE(s.uebung().urteil.empty());
}

}  // namespace
}  // namespace zirkulon

namespace zirkulon {
namespace {

// Every button and radio group of the window reaches the model through the
// one command table, found by the name the page sends; the window's own
// "Programm beenden" is no command of the model's.
TEST(Befehle, EveryControlOfTheWindowHasItsCommand) {
  for (const Steuerelement& st : form1_steuerelemente()) {
    ASSERT_EQ(control_namens(st.name), st.id) << st.name;
    Sitzung s;
    if (st.art == Art::Button) {
      EXPECT_EQ(knopf_druecken(s, st.id).has_value(), st.id != Id::B_beenden) << st.name;
    } else if (st.art == Art::RadioGroup) {
      EXPECT_TRUE(gruppe_waehlen(s, st.id, 0)) << st.name;
    } else {
      EXPECT_FALSE(knopf_druecken(s, st.id).has_value() || gruppe_waehlen(s, st.id, 0)) << st.name;
    }
  }
  EXPECT_EQ(control_namens("B_gibt_es_nicht"), std::nullopt);
  for (const Menue m : {Menue::Signalverhaeltnisse, Menue::Toleranzauswirkungen, Menue::est1})
    EXPECT_EQ(menue_namens(menue_name(m)), m);
  // The same command by either way: the button and the model's own call.
  Sitzung a, b;
  a.eingabeart_waehlen(0);
  ASSERT_TRUE(gruppe_waehlen(b, Id::RG_z_be, 0));
  EXPECT_EQ(*knopf_druecken(a, Id::B_nw_rechnen), b.berechnen());
  EXPECT_TRUE(gleicher_entwurf(a.entwurf(), b.entwurf()));
}

}  // namespace
}  // namespace zirkulon

namespace zirkulon {
namespace {

// The questions before a command that replaces what the user has, the same
// for both front ends: a practice's task only when a design or measurement
// would replace it, unsaved changes before another design and the end.
TEST(Befehle, TheQuestionsBeforeACommandFollowTheSession) {
  struct Fall {
    bool uebung, geaendert;
    Vorhaben v;
    std::vector<Frageart> erwartet;
  };
  using enum Frageart;
  const Fall kFaelle[] = {
      {false, false, Vorhaben::EntwurfOeffnen, {}},
      {false, true, Vorhaben::EntwurfOeffnen, {AenderungenSpeichern}},
      {true, true, Vorhaben::EntwurfOeffnen, {UebungBeenden, AenderungenSpeichern}},
      {true, false, Vorhaben::MessungLaden, {UebungBeenden}},
      {false, true, Vorhaben::MessungLaden, {}},
      {true, true, Vorhaben::Beenden, {AenderungenSpeichern}},
      {true, false, Vorhaben::Beenden, {}},
  };
  for (const Fall& f : kFaelle) {
    Sitzung s;
    s.eingabeart_waehlen(0);
    if (f.geaendert) {
      ASSERT_TRUE(s.feld_eingeben(Feld::r_aus, "0.3").ok);
    }
    if (f.uebung) {
      ASSERT_TRUE(s.aufgabe_stellen(7).empty());
    }
    ASSERT_EQ(s.geaendert(), f.geaendert);
    std::vector<Frageart> arten;
    for (const Frage& q : fragen_vor(s, f.v)) {
      arten.push_back(q.art);
      EXPECT_FALSE(q.text.empty());
    }
    EXPECT_EQ(arten, f.erwartet) << f.uebung << f.geaendert << static_cast<int>(f.v);
  }
}

}  // namespace
}  // namespace zirkulon
