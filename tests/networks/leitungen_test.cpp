#include "core/networks/leitungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <utility>

#include "core/networks/texte.h"
#include "support/sprache_pruefen.h"

namespace zirkulon {
namespace {

using K = std::complex<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kTol = 1e-15L;
// The closeness every network's input impedance must reach.
constexpr long double kPassen = 1e-9L;

// The chain's input impedance from the textbook ABCD matrices, written out
// here on their own: a line [cos, j Z0 sin; j sin / Z0, cos], a shunt stub
// [1, 0; Y, 1] with Y = j tan / Z0 (open) or -j cos / (Z0 sin) (short).
struct Abcd {
  K a, b, c, d;
};
Abcd matrix(const Element& e, long double nu) {
  const K j(0, 1);
  const long double th = 2 * kPi * e.wert * nu, s = std::sin(th), c = std::cos(th);
  switch (e.gesetz) {
    case Gesetz::Leitung: return {c, j * (e.z0 * s), j * (s / e.z0), c};
    case Gesetz::StichOffen: return {1, 0, j * (s / (c * e.z0)), 1};
    case Gesetz::StichKurz: return {1, 0, -j * (c / (s * e.z0)), 1};
    default: ADD_FAILURE() << "a line network holds lines and stubs only"; return {1, 0, 0, 1};
  }
}
K eingang_abcd(const Netzwerk& n, K z_aus, long double nu) {
  Abcd m{1, 0, 0, 1};
  for (const Element& e : n.kette()) {
    const Abcd x = matrix(e, nu);
    m = {x.a * m.a + x.b * m.c, x.a * m.b + x.b * m.d, x.c * m.a + x.d * m.c, x.c * m.b + x.d * m.d};
  }
  return (m.a * z_aus + m.b) / (m.c * z_aus + m.d);
}
// Relative to z ein's size: every z ein here has |z ein| >= 0.01.
bool passt(K z, K soll) { return std::abs(z - soll) <= kPassen * std::abs(soll); }

int anzahl(const Angebot& a) {
  int n = 0;
  for (const Netzangebot& x : a.netze) n += x.netz.has_value();
  return n;
}

// The registry: the L-section first and unchanged, then the line forms by
// the keys files use and the names a lecture gives them.
TEST(Leitungen, TheLineFormsFollowTheLSection) {
  struct Fall {
    const char* schluessel;
    const char* de;
    const char* en;
    int plaetze;
  };
  const Fall kFaelle[] = {
      {"L", "L-Glied", "L-section", 4},
      {"stich-offen", "Stichleitung, leerlaufend", "Open stub", 2},
      {"stich-kurz", "Stichleitung, kurzgeschlossen", "Short-circuited stub", 2},
      {"lambda4", "λ/4-Transformator", "Quarter-wave transformer", 2},
  };
  ASSERT_EQ(topologien().size(), std::size(kFaelle));
  for (std::size_t i = 0; i < std::size(kFaelle); ++i) {
    const Topologie& t = topologien()[i];
    EXPECT_EQ(topologie(kFaelle[i].schluessel), &t);
    EXPECT_EQ(t.plaetze, kFaelle[i].plaetze);
    EXPECT_STREQ(t.name, kFaelle[i].de);
    InSprache en(Sprache::Englisch);
    EXPECT_STREQ(t.name, kFaelle[i].en);
  }
}

// Lines and stubs at the lengths whose effect is known exactly: a quarter
// wave inverts about Z0 (4 -> 1/4 with Z0 1, 1 + j1 -> 2 - j2 with Z0 2), a
// half wave repeats, an eighth-wave stub is +-j1 (short: +j1 in series, so
// -j1 across; open the other way round), a quarter-wave stub across is
// nothing (short) or a short (open), and an open stub of length 0 is
// nothing. At the quarter and half waves sin and cos are exact zeros.
TEST(Leitungen, LinesAndStubsAtTheirMarks) {
  struct Fall {
    const char* was;
    Element e;
    K z;
    long double nu;
    K soll;
    bool genau;  // bit for bit
  };
  const Fall kFaelle[] = {
      {"quarter wave inverts", {Lage::Laengs, Gesetz::Leitung, 0.25L, 1}, {4, 0}, 1, {0.25L, 0}, true},
      {"quarter wave of Z0 2", {Lage::Laengs, Gesetz::Leitung, 0.25L, 2}, {1, 1}, 1, {2, -2}, true},
      {"eighth wave at 2 f0", {Lage::Laengs, Gesetz::Leitung, 0.125L, 1}, {4, 0}, 2, {0.25L, 0}, true},
      {"half wave repeats", {Lage::Laengs, Gesetz::Leitung, 0.5L, 1}, {2, 1}, 1, {2, 1}, true},
      {"three half waves", {Lage::Laengs, Gesetz::Leitung, 0.375L, 1}, {2, 1}, 4, {2, 1}, true},
      {"short stub in series", {Lage::Laengs, Gesetz::StichKurz, 0.125L, 1}, {0, 0}, 1, {0, 1}, false},
      {"short stub across", {Lage::Quer, Gesetz::StichKurz, 0.125L, 1}, {1, 0}, 1, {0.5L, 0.5L}, false},
      {"open stub across", {Lage::Quer, Gesetz::StichOffen, 0.125L, 1}, {1, 0}, 1, {0.5L, -0.5L}, false},
      {"quarter-wave short stub across", {Lage::Quer, Gesetz::StichKurz, 0.25L, 1}, {2, 1}, 1, {2, 1}, true},
      {"quarter-wave open stub across", {Lage::Quer, Gesetz::StichOffen, 0.25L, 1}, {2, 1}, 1, {0, 0}, true},
      {"open stub of length 0", {Lage::Quer, Gesetz::StichOffen, 0, 3}, {2, 1}, 1, {2, 1}, true},
  };
  for (const Fall& f : kFaelle) {
    const K z = nach_element(f.e, f.z, f.nu);
    if (f.genau) {
      EXPECT_EQ(z, f.soll) << f.was;
    } else {
      EXPECT_LE(std::abs(z - f.soll), 4e-19L) << f.was;
    }
  }
}

// Lines and stubs at every length take sin and cos to the precision of the
// arithmetic: an open stub of Z0 1 across z = 1 gives 1 / (1 + j tan) =
// cos (cos - j sin), here against the library's sinl and cosl. A wrong
// term of the series or a wrong reduction shows far above 1e-17.
TEST(Leitungen, StubsAtAnyLengthAreExactToTheArithmetic) {
  std::mt19937_64 zufall(7);
  std::uniform_real_distribution<long double> laenge(0, 0.5L), nu(0, 8);
  long double schlimmst = 0;
  for (int i = 0; i < 100000; ++i) {
    const long double l = laenge(zufall), f = nu(zufall), th = 2 * kPi * (l * f);
    const K soll = std::cos(th) * K(std::cos(th), -std::sin(th));
    const K z = nach_element({Lage::Quer, Gesetz::StichOffen, l, 1}, {1, 0}, f);
    schlimmst = std::max(schlimmst, std::abs(z - soll));
  }
  EXPECT_LT(schlimmst, 1e-17L);
}

// Stub matches worked out by hand. With y = 1/z aus = g + jb and t =
// tan(beta d), Re y(d) = G is (G|y|^2 - g) t^2 - 2Gb t + (G - g) = 0:
//  2 + j1 -> 1: y = 0.4 - j0.2, t^2 - 2t - 3 = 0, t = 3 or -1; y(d) = 1 + j1
//    or 1 - j1, so the stub brings -j1 (open 3/8, short 1/8) or +j1.
//  0.5 - j0.5 -> 1: y = 1 + j1 lies on g = 1: t = 0 or t = 2 (y(d) = 1 - j1).
//  1 + j1 -> 1: G|y|^2 = g, one root at t = infinity (d = 1/4, y = z = 1 + j1)
//    and t = -1/2 (y(d) = 1 - j1).
//  2 + j1 -> itself: t = 0 with no stub (open 0, short 1/4), or t = 1/2 with
//    y(d) = 0.4 + j0.2 and a stub of -j0.4.
//  2 -> 0.5 and 3 -> 1/3: the circles touch where a quarter wave inverts z
//    aus: one network; 2 -> 2 touches at z aus itself.
//  1 -> 0.5 - j0.5: |Gamma| = 0 and G = 1: the line changes nothing, d = 0.
TEST(Leitungen, StubMatchesKnownByHand) {
  const long double atan3 = std::atan(3.0L) / (2 * kPi), atan2_ = std::atan(2.0L) / (2 * kPi),
                    atanh = std::atan(0.5L) / (2 * kPi), atan04 = std::atan(0.4L) / (2 * kPi);
  struct Loesung {
    long double d, l_offen, l_kurz;
  };
  struct Fall {
    const char* was;
    K z_aus, z_ein;
    int anzahl;
    Loesung nw[2];
  };
  const Fall kFaelle[] = {
      {"2+j1 to 1", {2, 1}, {1, 0}, 2, {{atan3, 0.375L, 0.125L}, {0.375L, 0.125L, 0.375L}}},
      {"on the circle", {0.5L, -0.5L}, {1, 0}, 2, {{0, 0.375L, 0.125L}, {atan2_, 0.125L, 0.375L}}},
      {"t to infinity", {1, 1}, {1, 0}, 2, {{0.25L, 0.375L, 0.125L}, {0.5L - atanh, 0.125L, 0.375L}}},
      {"z ein = z aus", {2, 1}, {2, 1}, 2, {{0, 0, 0.25L}, {atanh, 0.5L - atan04, 0.25L - atan04}}},
      {"touching", {2, 0}, {0.5L, 0}, 1, {{0.25L, 0, 0.25L}, {}}},
      // 1/3 is not a binary number, yet the circles still touch.
      {"touching after rounding", {3, 0}, {1.0L / 3, 0}, 1, {{0.25L, 0, 0.25L}, {}}},
      {"touching at z aus", {2, 0}, {2, 0}, 1, {{0, 0, 0.25L}, {}}},
      {"matched line", {1, 0}, {0.5L, -0.5L}, 1, {{0, 0.125L, 0.375L}, {}}},
  };
  for (const Fall& f : kFaelle) {
    for (const Gesetz art : {Gesetz::StichOffen, Gesetz::StichKurz}) {
      const Angebot a = stichleitung_anpassen(art, f.z_aus, f.z_ein, {});
      ASSERT_EQ(a.status, Angebotsstatus::Ok) << f.was;
      ASSERT_EQ(a.netze.size(), 2u);
      EXPECT_EQ(anzahl(a), f.anzahl) << f.was;
      for (int k = 0; k < f.anzahl; ++k) {
        const Netzangebot& n = a.netze[static_cast<std::size_t>(k)];
        ASSERT_TRUE(n.netz) << f.was << " NW " << k + 1;
        const Netzwerk& net = *n.netz;
        ASSERT_EQ(net.laenge(), 2u);
        EXPECT_EQ(net[0].gesetz, Gesetz::Leitung);
        EXPECT_EQ(net[1].gesetz, art);
        EXPECT_EQ(net[1].lage, Lage::Quer);
        EXPECT_NEAR(net[0].wert, f.nw[k].d, kTol) << f.was << " NW " << k + 1;
        const long double l = art == Gesetz::StichOffen ? f.nw[k].l_offen : f.nw[k].l_kurz;
        EXPECT_NEAR(net[1].wert, l, kTol) << f.was << " NW " << k + 1;
        EXPECT_TRUE(passt(eingang_abcd(net, f.z_aus, 1), f.z_ein)) << f.was << " NW " << k + 1;
      }
    }
  }
}

// The same cases decided exactly where a length is a boundary: d = 0 on the
// circle, no stub as open l = 0 (not 1/2) or short l = 1/4, the touching
// quarter wave.
TEST(Leitungen, BoundaryLengthsAreExact) {
  const Angebot selbst = stichleitung_anpassen(Gesetz::StichOffen, {2, 1}, {2, 1}, {});
  EXPECT_EQ((*selbst.netze[0].netz)[0].wert, 0);
  EXPECT_EQ((*selbst.netze[0].netz)[1].wert, 0);
  const Angebot kurz = stichleitung_anpassen(Gesetz::StichKurz, {2, 0}, {0.5L, 0}, {});
  EXPECT_EQ((*kurz.netze[0].netz)[0].wert, 0.25L);
  EXPECT_EQ((*kurz.netze[0].netz)[1].wert, 0.25L);
}

// The lines' impedances: a line of Z0 2 sees z aus = 1 as 0.5, whose
// |Gamma| circle (1/3) meets g = 2 Re(1/2) = 1, which the matched line of
// Z0 1 never leaves. The stub's Z0 only scales its length: open, b = tan / Z0s.
TEST(Leitungen, TheLinesOwnImpedancesCount) {
  EXPECT_EQ(stichleitung_anpassen(Gesetz::StichOffen, {1, 0}, {2, 0}, {}).status, Angebotsstatus::KeineLoesung);
  const Angebot a = stichleitung_anpassen(Gesetz::StichOffen, {1, 0}, {2, 0}, {2, 0.5L});
  ASSERT_EQ(a.status, Angebotsstatus::Ok);
  ASSERT_EQ(anzahl(a), 2);
  // y = 2 about the line: 2t^2 - 1 = 0, t = +-1/sqrt(2).
  const long double d = std::atan(1 / std::sqrt(2.0L)) / (2 * kPi);
  EXPECT_NEAR((*a.netze[0].netz)[0].wert, d, kTol);
  EXPECT_NEAR((*a.netze[1].netz)[0].wert, 0.5L - d, kTol);
  // A quarter wave of Z0 1.5 turns 0.5 into 4.5 and 4.5 into 0.5: the
  // circles touch, but in binary numbers they miss or cut by a unit of
  // rounding. Still one network each.
  for (const auto& [von, nach] : {std::pair{0.5L, 4.5L}, std::pair{4.5L, 0.5L}}) {
    const Angebot b = stichleitung_anpassen(Gesetz::StichKurz, {von, 0}, {nach, 0}, {1.5L, 1});
    ASSERT_EQ(anzahl(b), 1) << von;
    EXPECT_NEAR((*b.netze[0].netz)[0].wert, 0.25L, kTol) << von;
    EXPECT_NEAR((*b.netze[0].netz)[1].wert, 0.25L, kTol) << von;
  }
  for (const Netzangebot& n : a.netze) {
    EXPECT_EQ((*n.netz)[0].z0, 2);
    EXPECT_EQ((*n.netz)[1].z0, 0.5L);
    EXPECT_TRUE(passt(eingang_abcd(*n.netz, {1, 0}, 1), {2, 0}));
  }
}

// What no stub can do, and what no form can take: each with its own status
// and no network.
TEST(Leitungen, RefusalsCarryTheirReason) {
  const long double nan = std::nan(""), inf = INFINITY;
  struct Fall {
    const char* was;
    K z_aus, z_ein;
    Leitungswahl w;
    Angebotsstatus stich, lambda4;
  };
  const Fall kFaelle[] = {
      // |Gamma| = 0.2/2.2 against |1 - G|/(1 + G) = 2/3 for G = 0.2.
      {"circles apart", {1.2L, 0}, {5, 0}, {}, Angebotsstatus::KeineLoesung, Angebotsstatus::Ok},
      {"complex z ein", {1.2L, 0}, {5, 1e-30L}, {}, Angebotsstatus::KeineLoesung, Angebotsstatus::ZEinNichtReell},
      {"r aus 0", {0, 1}, {1, 0}, {}, Angebotsstatus::UngueltigeEingabe, Angebotsstatus::UngueltigeEingabe},
      {"r ein negative", {1, 1}, {-1, 0}, {}, Angebotsstatus::UngueltigeEingabe, Angebotsstatus::UngueltigeEingabe},
      {"not a number", {nan, 0}, {1, 0}, {}, Angebotsstatus::UngueltigeEingabe, Angebotsstatus::UngueltigeEingabe},
      {"infinite x", {1, inf}, {1, 0}, {}, Angebotsstatus::UngueltigeEingabe, Angebotsstatus::UngueltigeEingabe},
      {"r^2 overflows", {1e3000L, 0}, {1, 0}, {}, Angebotsstatus::UngueltigeEingabe, Angebotsstatus::UngueltigeEingabe},
      {"line Z0 0", {2, 1}, {1, 0}, {0, 1}, Angebotsstatus::UngueltigeLeitung, Angebotsstatus::UngueltigeLeitung},
      {"stub Z0 too high", {2, 1}, {1, 0}, {1, 101}, Angebotsstatus::UngueltigeLeitung, Angebotsstatus::Ok},
      // The input is checked before the line.
      {"both wrong", {-2, 1}, {1, 0}, {nan, 1}, Angebotsstatus::UngueltigeEingabe, Angebotsstatus::UngueltigeEingabe},
  };
  for (const Fall& f : kFaelle) {
    for (const char* schluessel : {"stich-offen", "stich-kurz", "lambda4"}) {
      const bool l4 = std::string(schluessel) == "lambda4";
      const Angebot a =
          topologie(schluessel)->berechnen(f.z_aus.real(), f.z_aus.imag(), f.z_ein.real(), f.z_ein.imag(), f.w);
      EXPECT_EQ(a.status, l4 ? f.lambda4 : f.stich) << f.was << " " << schluessel;
      ASSERT_EQ(a.netze.size(), 2u);
      EXPECT_EQ(a.netze[0].nummer, 1);
      EXPECT_EQ(a.netze[1].nummer, 2);
      if (a.status != Angebotsstatus::Ok) {
        EXPECT_EQ(anzahl(a), 0) << f.was << " " << schluessel;
      }
    }
  }
}

// Quarter-wave transformers by hand: z = 4 is already R max (d = 0, Z0' =
// sqrt(4 * 1) = 2) and a quarter wave on the line inverts it to R min =
// 1/4 (Z0' = 1/2); z = 1/4 the other way round. z = 1 + j1: Gamma =
// j/(2 + j) = (1 + 2j)/5, |Gamma| = 1/sqrt5, S = (3 + sqrt5)/2, R max at
// beta d = arg(Gamma)/2. z aus = Z0: one network, d = 0, Z0' = sqrt(R r ein).
TEST(Leitungen, QuarterWaveTransformersKnownByHand) {
  const long double s5 = (3 + std::sqrt(5.0L)) / 2, d5 = std::atan2(2.0L, 1.0L) / (4 * kPi);
  struct Netz {
    long double d, z0;
  };
  struct Fall {
    const char* was;
    K z_aus;
    long double r_ein;
    Leitungswahl w;
    int anzahl;
    Netz nw[2];
  };
  const Fall kFaelle[] = {
      {"4 to 1", {4, 0}, 1, {}, 2, {{0, 2}, {0.25L, 0.5L}}},
      {"1/4 to 1", {0.25L, 0}, 1, {}, 2, {{0.25L, 2}, {0, 0.5L}}},
      {"1 + j1 to 2", {1, 1}, 2, {}, 2, {{d5, std::sqrt(2 * s5)}, {d5 + 0.25L, std::sqrt(2 / s5)}}},
      {"matched line", {1, 0}, 2, {}, 1, {{0, std::sqrt(2.0L)}, {}}},
      // About a line of Z0 2, z = 2 + j2 is 1 + j1: R = 2 S and 2 / S.
      {"line of Z0 2", {2, 2}, 0.5L, {2, 1}, 2, {{d5, std::sqrt(s5)}, {d5 + 0.25L, std::sqrt(1 / s5)}}},
      {"line of Z0 2 at its Z0", {2, 0}, 8, {2, 1}, 1, {{0, 4}, {}}},
  };
  for (const Fall& f : kFaelle) {
    const Angebot a = viertelwelle_anpassen(f.z_aus, {f.r_ein, 0}, f.w);
    ASSERT_EQ(a.status, Angebotsstatus::Ok) << f.was;
    EXPECT_EQ(anzahl(a), f.anzahl) << f.was;
    for (int k = 0; k < f.anzahl; ++k) {
      ASSERT_TRUE(a.netze[static_cast<std::size_t>(k)].netz) << f.was;
      const Netzwerk& n = *a.netze[static_cast<std::size_t>(k)].netz;
      ASSERT_EQ(n.laenge(), 2u);
      EXPECT_EQ(n[0].z0, f.w.z0_leitung);
      EXPECT_NEAR(n[0].wert, f.nw[k].d, kTol) << f.was << " NW " << k + 1;
      EXPECT_EQ(n[1].wert, 0.25L);
      EXPECT_NEAR(n[1].z0, f.nw[k].z0, kTol) << f.was << " NW " << k + 1;
      EXPECT_TRUE(passt(eingang_abcd(n, f.z_aus, 1), {f.r_ein, 0})) << f.was << " NW " << k + 1;
    }
  }
}

// A value spread over decades: 10^u with u uniform.
long double dekaden(std::mt19937_64& zufall, long double von, long double bis) {
  return std::pow(10.0L, std::uniform_real_distribution<long double>(von, bis)(zufall));
}

// 10,000 random stub designs over four decades of r and x, lines and stubs
// of Z0 from 0.2 to 5: every network matches (checked by ABCD), its lengths
// lie in [0, 1/2), network 1 has the shorter line, and the count follows
// the geometry: the conductance circle g = G (about the line) reaches from
// |1 - G| / (1 + G) to 1 in the Gamma plane, so it meets the |Gamma| circle
// of z aus when |Gamma| is at least that. Over frequency the chain is
// still its ABCD product, the lengths scaling with nu.
TEST(Leitungen, RandomStubDesignsMatch) {
  std::mt19937_64 zufall(2026);
  std::uniform_int_distribution<int> vorzeichen(0, 2);
  const auto impedanz = [&] {
    const long double r = dekaden(zufall, -2, 2), x = dekaden(zufall, -2, 2);
    const int v = vorzeichen(zufall);
    return K(r, v == 0 ? 0 : v == 1 ? x : -x);
  };
  int netze = 0, ohne = 0;
  for (int i = 0; i < 10000; ++i) {
    const K za = impedanz(), ze = impedanz();
    const Leitungswahl w{i % 3 == 0 ? 1 : dekaden(zufall, -0.7L, 0.7L), dekaden(zufall, -0.7L, 0.7L)};
    const Gesetz art = i % 2 == 0 ? Gesetz::StichOffen : Gesetz::StichKurz;
    const Angebot a = topologie(art == Gesetz::StichOffen ? "stich-offen" : "stich-kurz")
                          ->berechnen(za.real(), za.imag(), ze.real(), ze.imag(), w);

    const long double gamma = std::abs((za / w.z0_leitung - 1.0L) / (za / w.z0_leitung + 1.0L));
    const long double G = w.z0_leitung * (1.0L / ze).real(), naechst = std::abs(1 - G) / (1 + G);
    const int n = anzahl(a);
    if (gamma > naechst * (1 + 1e-12L)) {
      EXPECT_EQ(n, 2) << i;
    } else if (gamma < naechst * (1 - 1e-12L)) {
      EXPECT_EQ(n, 0) << i;
    }
    EXPECT_EQ(a.status, n > 0 ? Angebotsstatus::Ok : Angebotsstatus::KeineLoesung) << i;
    ohne += n == 0;
    for (const Netzangebot& x : a.netze) {
      if (!x.netz) continue;
      ++netze;
      const Netzwerk& net = *x.netz;
      for (const Element& e : net.kette()) {
        EXPECT_GE(e.wert, 0) << i;
        EXPECT_LT(e.wert, 0.5L) << i;
      }
      EXPECT_TRUE(passt(eingang_abcd(net, za, 1), ze))
          << i << " NW " << x.nummer << " " << eingang_abcd(net, za, 1) << " " << ze;
      for (const long double nu : {0.5L, 0.93L, 1.7L}) {
        const K soll = eingang_abcd(net, za, nu);
        EXPECT_LE(std::abs(eingang(net, za, nu) - soll), 1e-9L * std::abs(soll)) << i << " nu " << nu;
      }
    }
    if (n == 2) {
      EXPECT_LE((*a.netze[0].netz)[0].wert, (*a.netze[1].netz)[0].wert) << i;
    }
    if (::testing::Test::HasFailure()) return;
  }
  // Both kinds of case must have been met for the count check to mean anything.
  EXPECT_GT(netze, 5000);
  EXPECT_GT(ohne, 500);
}

// 10,000 random quarter-wave designs: two networks (z aus is never
// exactly the line's Z0 here), the first line ends on a real impedance, R
// max then R min, and the transformer matches.
TEST(Leitungen, RandomQuarterWaveDesignsMatch) {
  std::mt19937_64 zufall(2027);
  for (int i = 0; i < 10000; ++i) {
    const K za(dekaden(zufall, -2, 2), (i % 2 ? 1 : -1) * dekaden(zufall, -2, 2));
    const long double re = dekaden(zufall, -2, 2);
    const Leitungswahl w{i % 3 == 0 ? 1 : dekaden(zufall, -0.7L, 0.7L), 1};
    const Angebot a = topologie("lambda4")->berechnen(za.real(), za.imag(), re, 0, w);
    ASSERT_EQ(a.status, Angebotsstatus::Ok) << i;
    ASSERT_EQ(anzahl(a), 2) << i;
    long double r_punkt[2];
    for (int k = 0; k < 2; ++k) {
      const Netzwerk& n = *a.netze[static_cast<std::size_t>(k)].netz;
      EXPECT_GE(n[0].wert, 0) << i;
      EXPECT_LT(n[0].wert, 0.5L) << i;
      Netzwerk linie{n[0]};
      const K z = eingang_abcd(linie, za, 1);
      EXPECT_LE(std::abs(z.imag()), 1e-9L * std::abs(z)) << i << " NW " << k + 1;
      r_punkt[k] = z.real();
      EXPECT_NEAR(n[1].z0 * n[1].z0, z.real() * re, 1e-9L * z.real() * re) << i;
      EXPECT_TRUE(passt(eingang_abcd(n, za, 1), {re, 0})) << i << " NW " << k + 1;
    }
    EXPECT_GT(r_punkt[0], w.z0_leitung) << i;
    EXPECT_LT(r_punkt[1], w.z0_leitung) << i;
    if (::testing::Test::HasFailure()) return;
  }
}

// The checks of what a user enters, at and beyond their edges, and a
// message of its own for each reason.
TEST(Leitungen, EntriesAreChecked) {
  const long double nan = std::nan("");
  using F = Leitungsfehler;
  struct Fall {
    const char* was;
    F ist, soll;
  };
  const Fall kFaelle[] = {
      {"Z0 1", z0_pruefen(1), F::Keiner},
      {"Z0 lowest", z0_pruefen(0.01L), F::Keiner},
      {"Z0 highest", z0_pruefen(100), F::Keiner},
      {"Z0 0", z0_pruefen(0), F::Z0Ungueltig},
      {"Z0 negative", z0_pruefen(-50), F::Z0Ungueltig},
      {"Z0 below", z0_pruefen(0.0099L), F::Z0Ungueltig},
      {"Z0 above", z0_pruefen(100.01L), F::Z0Ungueltig},
      {"Z0 nan", z0_pruefen(nan), F::Z0Ungueltig},
      {"v 1", verkuerzung_pruefen(1), F::Keiner},
      {"v coax", verkuerzung_pruefen(0.66L), F::Keiner},
      {"v 0", verkuerzung_pruefen(0), F::VerkuerzungUngueltig},
      {"v above 1", verkuerzung_pruefen(1.0001L), F::VerkuerzungUngueltig},
      {"v nan", verkuerzung_pruefen(nan), F::VerkuerzungUngueltig},
      {"f0 1 GHz", f0_pruefen(1e9L), F::Keiner},
      {"f0 0", f0_pruefen(0), F::F0Ungueltig},
      {"f0 infinite", f0_pruefen(INFINITY), F::F0Ungueltig},
      {"real z ein", lambda4_pruefen(0), F::Keiner},
      {"complex z ein", lambda4_pruefen(-1e-300L), F::ZEinNichtReell},
  };
  for (const Fall& f : kFaelle) EXPECT_EQ(f.ist, f.soll) << f.was;

  EXPECT_STREQ(leitungsfehler_text(F::Keiner), "");
  EXPECT_STREQ(leitungsfehler_text(F::Z0Ungueltig),
               "Der Wellenwiderstand  Z0  muss zwischen dem 0.01-fachen und dem 100-fachen von  Rb  liegen.");
  EXPECT_STREQ(leitungsfehler_text(F::ZEinNichtReell),
               "Ein λ/4-Transformator braucht ein reelles  z ein :  x ein  muss 0 sein.");
  EXPECT_STREQ(angebot_text(Angebotsstatus::ZEinNichtReell), leitungsfehler_text(F::ZEinNichtReell));
  InSprache en(Sprache::Englisch);
  EXPECT_STREQ(leitungsfehler_text(F::VerkuerzungUngueltig),
               "The velocity factor  v  must be greater than 0 and at most 1.");
  EXPECT_STREQ(angebot_text(Angebotsstatus::KeineLoesung),
               "With this line no stub can match:\rthe conductance circle  g = Re(1/z in)  does not meet the  |Γ|  "
               "circle of z out.");
}

// Lengths as people read them, rounded as a pocket calculator does (half
// away from zero on the decimal value, so 0.12345 gives 0.1235 although its
// binary value lies below). Millimetres: a quarter wave at 1 GHz in air is
// 299.792458 / 4 = 74.948 mm; 0.1104 lambda of a v = 0.66 cable at 100 MHz
// 0.1104 * 0.66 * 2997.92458 = 218.44 mm; at 1 MHz 33,097 mm; at 100 GHz
// 0.01 lambda is 0.0300 mm.
TEST(Leitungen, LengthsAsPeopleReadThem) {
  struct Fall {
    std::string ist;
    const char* soll;
  };
  const Fall kFaelle[] = {
      {laenge_lambda(0.11043L), "0.1104 λ"},
      {laenge_lambda(0.12345L), "0.1235 λ"},
      {laenge_lambda(0), "0.0000 λ"},
      {laenge_lambda(0.49999L), "0.5000 λ"},
      {laenge_grad(0.1104L), "39.74°"},
      {laenge_grad(0.125L), "45.00°"},
      {laenge_grad(0.375L), "135.00°"},
      {*laenge_mm(0.25L, 1e9L, 1), "74.95 mm"},
      {*laenge_mm(0.1104L, 100e6L, 0.66L), "218.4 mm"},
      {*laenge_mm(0.1104L, 1e6L, 1), "33097 mm"},
      {*laenge_mm(0.01L, 100e9L, 1), "0.030 mm"},
      {*laenge_mm(0, 1e9L, 1), "0.000 mm"},
      // 9.9996 mm rounds to four digits as 10.00, not 9.9996 or 10.000.
      {*laenge_mm(9.9996L / 299.792458L, 1e9L, 1), "10.00 mm"},
  };
  for (const Fall& f : kFaelle) EXPECT_EQ(f.ist, f.soll);
  EXPECT_FALSE(laenge_mm(0.25L, 0, 1));
  EXPECT_FALSE(laenge_mm(0.25L, 1e9L, 0));
  EXPECT_FALSE(laenge_mm(0.25L, 1e9L, 1.5L));
}

// The L-section answers with its reason too, its networks unchanged.
TEST(Leitungen, TheLSectionGivesItsReason) {
  const Topologie& l = *topologie("L");
  EXPECT_EQ(l.berechnen(2, 1, 2, 1, {}).status, Angebotsstatus::GleicheImpedanzen);
  EXPECT_EQ(l.berechnen(0, 1, 2, 1, {}).status, Angebotsstatus::UngueltigeEingabe);
  const Angebot a = l.berechnen(2, 1, 1, 0, {});
  EXPECT_EQ(a.status, Angebotsstatus::Ok);
  EXPECT_EQ(a.netze.size(), 4u);
}

}  // namespace
}  // namespace zirkulon
