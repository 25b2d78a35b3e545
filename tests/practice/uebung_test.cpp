#include "core/practice/uebung.h"

#include <gtest/gtest.h>

#include <random>

#include "core/chart/markieren.h"

namespace zirkulon {
namespace {

const Aufgabe kStart{0, 0.7L, 0.5L, 1, 0.5L};  // all four networks

const char* name(Fehler f) {
  switch (f) {
    case Fehler::QuerAlsReaktanz: return "QuerAlsReaktanz";
    case Fehler::VorzeichenLaengs: return "VorzeichenLaengs";
    case Fehler::VorzeichenQuer: return "VorzeichenQuer";
    case Fehler::Vertauscht: return "Vertauscht";
    case Fehler::AndereStruktur: return "AndereStruktur";
    case Fehler::ImpedanzStattAdmittanz: return "ImpedanzStattAdmittanz";
  }
  return "";
}

// One row per slip: a correct network with the slip applied is named as
// exactly that slip, for a network of each structure.
TEST(Uebung, EachSlipIsNamed) {
  const Fehler kFehler[] = {Fehler::QuerAlsReaktanz, Fehler::VorzeichenLaengs, Fehler::VorzeichenQuer,
                            Fehler::Vertauscht,      Fehler::AndereStruktur,   Fehler::ImpedanzStattAdmittanz};
  for (const int k : {1, 3}) {
    for (const Fehler f : kFehler) {
      const Antwort w = fehler_anwenden(kStart, k, f);
      const Pruefergebnis p = antwort_pruefen(kStart, w);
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
      if (!z.nw_valid[k]) continue;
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
    EXPECT_TRUE(z.nw_valid[1] || z.nw_valid[2] || z.nw_valid[3] || z.nw_valid[4]) << n;
    const Aufgabe b = aufgabe_erzeugen(n * 7919u);
    EXPECT_TRUE(a.r_aus == b.r_aus && a.x_aus == b.x_aus && a.r_ein == b.r_ein && a.x_ein == b.x_ein) << n;
  }
  // Pinned, so a teacher's "Aufgabe 4711" stays the same task in every version.
  const Aufgabe a = aufgabe_erzeugen(4711);
  EXPECT_EQ(a.nummer, 4711u);
  EXPECT_EQ(a.r_aus, 0.85L);
  EXPECT_EQ(a.x_aus, 0.5L);
  EXPECT_EQ(a.r_ein, 2);
  EXPECT_EQ(a.x_ein, 0);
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
    const Zustand z = aufgabe_zustand(a);
    bool erklaert = false;
    for (int k = 1; k <= 4; ++k) {
      if (!z.nw_valid[k]) continue;
      const Antwort s = fehler_anwenden(a, k, *p.fehler);
      erklaert = erklaert || (s.struktur == w.struktur && std::fabs(s.x - w.x) < 0.05L * (1 + std::fabs(s.x)) &&
                              std::fabs(s.b - w.b) < 0.05L * (1 + std::fabs(s.b)));
    }
    EXPECT_TRUE(erklaert) << "task " << n << ": " << name(*p.fehler);
  }
  EXPECT_GT(ohne, 900);  // random values are mostly no known slip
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
