#include "core/practice/uebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

#include "core/chart/markieren.h"
#include "core/networks/solver.h"

namespace zirkulon {
namespace {

const Aufgabe kStart{0, 0.7L, 0.5L, 1, 0.5L};  // all four networks

const char* name(Fehler f) {
  switch (f) {
    case Fehler::QuerAlsReaktanz: return "QuerAlsReaktanz";
    case Fehler::VorzeichenLaengs: return "VorzeichenLaengs";
    case Fehler::VorzeichenQuer: return "VorzeichenQuer";
    case Fehler::BeideVorzeichen: return "BeideVorzeichen";
    case Fehler::QuerKehrwert: return "QuerKehrwert";
    case Fehler::NormierungLaengs: return "NormierungLaengs";
    case Fehler::NormierungQuer: return "NormierungQuer";
    case Fehler::NormierungBeide: return "NormierungBeide";
    case Fehler::ZweiPi: return "ZweiPi";
    case Fehler::ZweiPiLaengs: return "ZweiPiLaengs";
    case Fehler::ZweiPiQuer: return "ZweiPiQuer";
    case Fehler::Vertauscht: return "Vertauscht";
    case Fehler::AndereStruktur: return "AndereStruktur";
    case Fehler::ImpedanzStattAdmittanz: return "ImpedanzStattAdmittanz";
  }
  return "";
}

// One row per slip: a correct network with the slip applied is named as
// exactly that slip, for a network of each structure (where the slipped
// values do not happen to be another network of the task).
TEST(Uebung, EachSlipIsNamed) {
  for (const int k : {1, 3}) {
    for (const Fehler f : kAlleFehler) {
      const Antwort w = fehler_anwenden(kStart, k, f);
      const Pruefergebnis p = antwort_pruefen(kStart, w);
      if (f == Fehler::AndereStruktur && p.note != Note::Falsch) continue;
      EXPECT_FALSE(p.richtig) << "NW " << k << ", " << name(f);
      ASSERT_TRUE(p.fehler.has_value()) << "NW " << k << ", " << name(f);
      EXPECT_EQ(*p.fehler, f) << "NW " << k << ", " << name(f) << " named as " << name(*p.fehler);
    }
  }
}

// Every network of 1,000 random tasks is accepted as itself.
TEST(Uebung, CorrectAnswersAreAcceptedAndNamed) {
  for (std::uint32_t n = 1; n <= 1000; ++n) {
    const Aufgabe a = aufgabe_erzeugen(n);
    const Zustand z = aufgabe_zustand(a);
    for (int k = 1; k <= 4; ++k) {
      if (!z.netze.gilt(k)) continue;
      const Pruefergebnis p = antwort_pruefen(a, loesung(z, k));
      ASSERT_TRUE(p.richtig) << "task " << n << ", NW " << k;
      EXPECT_EQ(p.netzwerk, k) << "task " << n;
      EXPECT_LT(p.gamma, 1e-9L);
    }
  }
}

// Tasks lie inside the chart, are easy to read, differ, have a network, and
// a number always gives the same task.
TEST(Uebung, TasksAreSolvableAndReproducible) {
  for (std::uint32_t n = 0; n < 2000; ++n) {
    const Aufgabe a = aufgabe_erzeugen(n * 7919u);
    for (const Extended r : {a.r_aus, a.r_ein}) EXPECT_TRUE(r > 0 && r <= 2) << n;
    for (const Extended x : {a.x_aus, a.x_ein}) EXPECT_TRUE(x >= -1 && x <= 1) << n;
    const Zustand z = aufgabe_zustand(a);
    EXPECT_TRUE(markier_hinweise(z).empty()) << n;
    EXPECT_TRUE(z.netze.gilt(1) || z.netze.gilt(2) || z.netze.gilt(3) || z.netze.gilt(4)) << n;
    const Aufgabe b = aufgabe_erzeugen(n * 7919u);
    EXPECT_TRUE(a.r_aus == b.r_aus && a.x_aus == b.x_aus && a.r_ein == b.r_ein && a.x_ein == b.x_ein) << n;
  }
  // Pinned, so a teacher's "Aufgabe 4711" stays the same task in every version.
  const Aufgabe a = aufgabe_erzeugen(4711);
  EXPECT_EQ(a.nummer, 4711u);
  EXPECT_EQ(a.r_aus, 1.45L);
  EXPECT_EQ(a.x_aus, 0.65L);
  EXPECT_EQ(a.r_ein, 1.3L);
  EXPECT_EQ(a.x_ein, -0.55L);
}

// A task never sits on an exact boundary, where a structure has a double
// root: these numbers gave such tasks (0.9 + j0.6 to 1.3 + j0.25 has one
// network of structure 2, 0.7 - j0.7 to 0.7 one of structure 1).
TEST(Uebung, TasksAvoidExactBoundaries) {
  for (const std::uint32_t n : {76u, 930u, 1147u, 3839u}) {
    const Aufgabe a = aufgabe_erzeugen(n);
    const Fall f = fall_bestimmen(a.r_aus, a.x_aus, a.r_ein, a.x_ein);
    EXPECT_FALSE(f.grenze1 || f.grenze2) << n;
  }
}

// A wrong answer is only ever named by a slip that a correct network really
// turns into that answer.
TEST(Uebung, NoWrongDiagnosis) {
  std::mt19937_64 zufall(99);
  std::uniform_real_distribution<double> wert(-3, 3);
  int ohne = 0;
  for (std::uint32_t n = 1; n <= 1000; ++n) {
    const Aufgabe a = aufgabe_erzeugen(n);
    const Antwort w{static_cast<int>(zufall() % 2) + 1, wert(zufall), wert(zufall)};
    const Pruefergebnis p = antwort_pruefen(a, w);
    if (p.richtig) continue;
    if (!p.fehler) {
      ++ohne;
      continue;
    }
    // Undone, the slip leaves a network of the task to within what the
    // chart lets one read (a grid step, 0.05, relative beyond 1).
    const Zustand z = aufgabe_zustand(a);
    Antwort u = w;
    switch (*p.fehler) {
      case Fehler::VorzeichenLaengs: u.x = -w.x; break;
      case Fehler::VorzeichenQuer: u.b = -w.b; break;
      case Fehler::BeideVorzeichen: u = {w.struktur, -w.x, -w.b}; break;
      case Fehler::QuerAlsReaktanz: u.b = -1 / w.b; break;
      case Fehler::QuerKehrwert: u.b = 1 / w.b; break;
      case Fehler::Vertauscht: u = {w.struktur, w.b, w.x}; break;
      case Fehler::AndereStruktur: u.struktur = 3 - w.struktur; break;
      case Fehler::ImpedanzStattAdmittanz: break;
      case Fehler::NormierungLaengs:
      case Fehler::NormierungQuer:
      case Fehler::NormierungBeide:
      case Fehler::ZweiPi:
      case Fehler::ZweiPiLaengs:
      case Fehler::ZweiPiQuer: ADD_FAILURE() << "a slip of parts named for normalised values"; break;
    }
    const auto nahe = [](Extended v, Extended soll) { return std::fabs(v - soll) < 0.05L * (1 + std::fabs(soll)); };
    bool erklaert = false;
    for (int k = 1; k <= 4; ++k) {
      if (!z.netze.gilt(k)) continue;
      const Antwort s = *p.fehler == Fehler::ImpedanzStattAdmittanz ? fehler_anwenden(a, k, *p.fehler) : loesung(z, k);
      const Antwort& v = *p.fehler == Fehler::ImpedanzStattAdmittanz ? w : u;
      erklaert = erklaert || (s.struktur == v.struktur && nahe(v.x, s.x) && nahe(v.b, s.b));
    }
    EXPECT_TRUE(erklaert) << "task " << n << ": " << name(*p.fehler);
  }
  EXPECT_GT(ohne, 900);  // random values are mostly no known slip
}

const char* name(Note n) {
  switch (n) {
    case Note::Richtig: return "Richtig";
    case Note::GutAbgelesen: return "GutAbgelesen";
    case Note::Falsch: return "Falsch";
  }
  return "";
}

// Each grade at its bound: the series value of NW 1 moved until |Gamma|
// reaches 0.01, and until it leaves what the chart lets one read.
TEST(Uebung, EachGradeAtItsBound) {
  const Zustand z = aufgabe_zustand(kStart);
  const Antwort l = loesung(z, 1);
  const auto gamma = [&](Extended d) { return fehlanpassung(kStart, antwort_weg(kStart, {1, l.x + d, l.b})); };
  Extended unten = 0, oben = 0.5L;
  for (int i = 0; i < 100; ++i) (gamma((unten + oben) / 2) < kRichtig ? unten : oben) = (unten + oben) / 2;
  const Extended d_richtig = unten;
  // Read well ends at |Gamma| = 0.1 or a grid step off, whichever comes first.
  const Extended d_schritt = 0.05L * std::max(Extended{1}, std::fabs(l.x));
  const struct {
    Extended d;
    Note note;
  } faelle[] = {{0, Note::Richtig},
                {d_richtig * 0.999L, Note::Richtig},
                {d_richtig * 1.001L, Note::GutAbgelesen},
                {d_schritt * 0.999L, gamma(d_schritt) <= kGutAbgelesen ? Note::GutAbgelesen : Note::Falsch},
                {d_schritt * 1.001L, Note::Falsch},
                {-d_schritt * 1.001L, Note::Falsch}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(static_cast<double>(f.d));
    const Pruefergebnis p = antwort_pruefen(kStart, {1, l.x + f.d, l.b});
    EXPECT_STREQ(name(p.note), name(f.note)) << "|Gamma| " << static_cast<double>(p.gamma);
    EXPECT_EQ(p.richtig, f.note != Note::Falsch);
  }
  // A fair graphical answer, rounded to one decimal: read well, NW 1.
  const Aufgabe null{0, 0.3L, -0.05L, 1.25L, 0.55L};
  const Pruefergebnis p = antwort_pruefen(null, {1, 0.6L, 1.0L});
  EXPECT_STREQ(name(p.note), "GutAbgelesen") << static_cast<double>(p.gamma);
}

// Where several slips explain an answer, the simplest is named: with
// |b| close to 1 a flipped sign of b is also -1/b, and the sign is named.
// Both signs flipped are named as such.
TEST(Uebung, TiesNameTheSimplestSlip) {
  int gleichstand = 0;
  for (std::uint32_t n = 1; n <= 3000; ++n) {
    const Aufgabe a = aufgabe_erzeugen(n);
    const Zustand z = aufgabe_zustand(a);
    for (int k = 1; k <= 4; ++k) {
      if (!z.netze.gilt(k)) continue;
      const Antwort l = loesung(z, k);
      const Pruefergebnis beide = antwort_pruefen(a, fehler_anwenden(a, k, Fehler::BeideVorzeichen));
      if (beide.note == Note::Falsch && std::fabs(l.x) > 0.1L && std::fabs(l.b) > 0.1L) {
        ASSERT_TRUE(beide.fehler.has_value()) << n;
        EXPECT_LE(static_cast<int>(*beide.fehler), static_cast<int>(Fehler::BeideVorzeichen)) << n;
      }
      if (std::fabs(std::fabs(l.b) - 1) > 0.02L) continue;
      const Antwort w = fehler_anwenden(a, k, Fehler::VorzeichenQuer);
      const Pruefergebnis p = antwort_pruefen(a, w);
      if (p.note != Note::Falsch) continue;
      ++gleichstand;
      ASSERT_TRUE(p.fehler.has_value()) << n;
      EXPECT_STREQ(name(*p.fehler), "VorzeichenQuer") << "task " << n << ", NW " << k;
    }
  }
  EXPECT_GT(gleichstand, 10);
}

// Answers read off the chart to half a grid step (a uniform error of
// +-0.025 in x and b) are mostly not wrong.
TEST(Uebung, ChartReadingIsMostlyAccepted) {
  std::mt19937_64 zufall(2026);
  std::uniform_real_distribution<double> fehler(-0.025, 0.025);
  int noten[3] = {};
  for (std::uint32_t n = 1; n <= 1000; ++n) {
    const Aufgabe a = aufgabe_erzeugen(n);
    const Zustand z = aufgabe_zustand(a);
    for (int k = 1; k <= 4; ++k)
      if (z.netze.gilt(k)) {
        Antwort w = loesung(z, k);
        w.x += fehler(zufall);
        w.b += fehler(zufall);
        ++noten[static_cast<int>(antwort_pruefen(a, w).note)];
        break;
      }
  }
  std::printf("reading +-0.025: Richtig %d, Gut abgelesen %d, Falsch %d\n", noten[0], noten[1], noten[2]);
  EXPECT_LT(noten[2], 50);
}

// Technical tasks: the parts of every network convert back to the network
// exactly as the program converts parts (omega L / Rb, -1/(omega C Rb), and
// for the shunt part b = -1/x); each slip, of the values or of the parts,
// applied to a true network is named, and the right parts are right.
TEST(Uebung, TechnicalTasksCheckPartsAndNameTheirSlips) {
  int benannt = 0;
  for (std::uint32_t n = 1; n <= 200; ++n) {
    const TechnischeAufgabe t = technische_aufgabe(n);
    const Zustand z = aufgabe_zustand(t.aufgabe);
    const Extended omega = 2 * std::numbers::pi_v<Extended> * t.f;
    for (int k = 1; k <= 4; ++k) {
      if (!z.netze.gilt(k)) continue;
      const TeileAntwort teile = teile_loesung(t, k);
      const Antwort l = loesung(z, k), v = normiert(t, teile);
      if (teile.laengs.art == Bauart::Induktivitaet) {
        EXPECT_NEAR(omega * teile.laengs.wert / t.Rb, l.x, 1e-12L * (1 + std::fabs(l.x)));
      }
      if (teile.quer.art == Bauart::Kapazitaet) {
        EXPECT_NEAR(omega * teile.quer.wert * t.Rb, l.b, 1e-12L * (1 + std::fabs(l.b)));
      }
      EXPECT_NEAR(v.x, l.x, 1e-12L * (1 + std::fabs(l.x))) << n;
      EXPECT_NEAR(v.b, l.b, 1e-12L * (1 + std::fabs(l.b))) << n;
      EXPECT_EQ(teile_pruefen(t, teile).note, Note::Richtig) << n;
      for (const Fehler f : {Fehler::VorzeichenLaengs, Fehler::Vertauscht, Fehler::NormierungLaengs,
                             Fehler::NormierungQuer, Fehler::ZweiPi}) {
        if (teile.laengs.art == Bauart::Keine || teile.quer.art == Bauart::Keine) continue;
        const Pruefergebnis p = teile_pruefen(t, teile_fehler_anwenden(t, k, f));
        if (p.note != Note::Falsch) continue;  // the slipped parts happen to be a network
        ASSERT_TRUE(p.fehler.has_value()) << "task " << n << ", NW " << k << ", " << name(f);
        // Where a simpler slip explains the same parts, it is named.
        EXPECT_LE(static_cast<int>(*p.fehler), static_cast<int>(f)) << n << " " << name(f) << " " << name(*p.fehler);
        benannt += *p.fehler == f;
      }
    }
  }
  EXPECT_GT(benannt, 500);
}

// Read well means within 0.05 * max(1, |v|) of a network's value v, as the
// chart's grid lets one read it; just beyond is wrong, however small the
// mismatch.
TEST(Uebung, ReadWellEndsHalfAGridStepOff) {
  const Aufgabe a = aufgabe_erzeugen(12345);
  const Zustand z = aufgabe_zustand(a);
  // The review's answer: 0.090 from NW 2's series value, |Gamma| small.
  const Pruefergebnis p = antwort_pruefen(a, {1, -0.8255L, -1.2631L});
  EXPECT_STREQ(name(p.note), "Falsch") << static_cast<double>(p.gamma);
  for (int k = 1; k <= 4; ++k) {
    if (!z.netze.gilt(k)) continue;
    const Antwort l = loesung(z, k);
    for (const bool laengs : {true, false}) {
      const Extended v = laengs ? l.x : l.b, schritt = 0.05L * std::max(Extended{1}, std::fabs(v));
      for (const Extended teil : {0.999L, 1.001L}) {
        Antwort w = l;
        (laengs ? w.x : w.b) += teil * schritt;
        if (fehlanpassung(a, antwort_weg(a, w)) <= kRichtig) continue;  // right whatever the step
        const Pruefergebnis q = antwort_pruefen(a, w);
        const bool innen = teil < 1 && q.gamma <= kGutAbgelesen;
        EXPECT_EQ(q.note == Note::GutAbgelesen, innen)
            << "NW " << k << (laengs ? " x " : " b ") << static_cast<double>(v) << " + " << static_cast<double>(teil);
      }
    }
  }
}

// Technical slips: both parts not de-normalised, and f taken for omega in one
// part only, are named whichever way the factor went (task 35065:
// structure 2, L 9.46E-9 H, C 1.02E-11 F at Rb = 100 Ohm and 433 MHz).
TEST(Uebung, TechnicalSlipsInOneOrBothParts) {
  const TechnischeAufgabe t = technische_aufgabe(35065);
  ASSERT_EQ(t.Rb, 100);
  ASSERT_EQ(t.f, 433e6L);
  struct Fall {
    Extended l, c;
    Fehler fehler;
  };
  const Fall kFaelle[] = {
      {9.459e-11L, 1.019e-9L, Fehler::NormierungBeide},  {9.459e-7L, 1.019e-13L, Fehler::NormierungBeide},
      {9.459e-11L, 1.019e-13L, Fehler::NormierungBeide}, {5.943e-8L, 1.019e-11L, Fehler::ZweiPiLaengs},
      {1.5055e-9L, 1.019e-11L, Fehler::ZweiPiLaengs},    {9.459e-9L, 6.403e-11L, Fehler::ZweiPiQuer},
      {5.943e-8L, 6.403e-11L, Fehler::ZweiPi},
  };
  for (const Fall& f : kFaelle) {
    const Pruefergebnis p = teile_pruefen(t, {2, {Bauart::Induktivitaet, f.l}, {Bauart::Kapazitaet, f.c}});
    ASSERT_TRUE(p.fehler.has_value()) << static_cast<double>(f.l) << " " << static_cast<double>(f.c);
    EXPECT_STREQ(name(*p.fehler), name(f.fehler)) << static_cast<double>(f.l) << " " << static_cast<double>(f.c);
  }
  // Applied to a true network, each is named as itself or a simpler one.
  for (const Fehler f : {Fehler::NormierungBeide, Fehler::ZweiPiLaengs, Fehler::ZweiPiQuer}) {
    const Pruefergebnis p = teile_pruefen(t, teile_fehler_anwenden(t, 3, f));
    ASSERT_TRUE(p.fehler.has_value()) << name(f);
    EXPECT_STREQ(name(*p.fehler), name(f));
  }
}

TEST(Uebung, MismatchIsThePowerWaveReflection) {
  // z ein = 1 + j0.5 reached exactly, and a short circuit at the end.
  const Aufgabe a{0, 1, 0.5L, 1, 0.5L};
  EXPECT_NEAR(fehlanpassung(a, {1, 0.5L, 1, 0.5L, true}), 0, 1e-15L);
  EXPECT_NEAR(fehlanpassung(a, {0, 0, 0, 0, true}), 1, 1e-15L);  // |(-z)/conj(z)| = 1
  // 2 against 1: (2 - 1) / (2 + 1).
  const Aufgabe b{0, 1, 0, 1, 0};
  EXPECT_NEAR(fehlanpassung(b, {0, 0, 2, 0, true}), 1.0L / 3, 1e-15L);
  EXPECT_EQ(fehlanpassung(b, {0, 0, 0, 0, false}), 1);
}

}  // namespace
}  // namespace zirkulon
