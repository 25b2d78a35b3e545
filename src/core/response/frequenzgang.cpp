/*
 * Computes how well a network matches over normalised frequency and words the result. The central
 * path takes z aus through the network to an input impedance, compares it with z ein as a
 * reflection and converts that to dB. Sampled over the axis this gives a curve, in which the band
 * edges are bracketed and then refined on the same function. A curve must therefore come from the
 * same state, network and model as the call that reads it.
 */
#include "core/response/frequenzgang.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/networks/leitungen.h"
#include "core/networks/solver.h"
#include "core/platform/number_text.h"
#include "core/response/texte.h"

namespace zirkulon {

namespace {

// An R-L or R-C pair at nu (its reactance known at f0 from the entry).
Komplex modell(const Zustand& z, bool mit_L, Extended R, Extended L, Extended C, Extended nu) {
  const Extended w = z.omega * nu;
  const Komplex r(R, 0), j(0, 1);
  Komplex Z;
  // The parts are in physical units, so the reactance follows the true angular frequency, and the
  // division by z.Rb at the end normalises the result. With a capacitor nu must not be zero.
  const Komplex reaktanz = mit_L ? j * (w * L) : Komplex(0, -1 / (w * C));
  if (z.series_elements)
    Z = r + reaktanz;
  else
    Z = r * reaktanz / (r + reaktanz);
  return Z / z.Rb;
}

}  // namespace

Extended laengs_bei(const Realisierung& r, Extended nu) {
  switch (r.laengs) {
    // A series x of 0.5 becomes 1 at nu = 2 if it is an inductor; a capacitor's -0.5 becomes
    // -0.25. At nu = 1 both keep their entered value.
    case Bauart::Induktivitaet: return r.x * nu;
    case Bauart::Kapazitaet: return r.x / nu;
    case Bauart::Keine: return 0;
  }
  return 0;
}

Extended quer_bei(const Realisierung& r, Extended nu) {
  switch (r.quer) {
    case Bauart::Kapazitaet: return r.b * nu;
    case Bauart::Induktivitaet: return r.b / nu;
    case Bauart::Keine: return 0;
  }
  return 0;
}

Komplex z_aus_bei(const Zustand& z, bool elementmodell, Extended nu) {
  if (!elementmodell) return {z.r_aus, z.x_aus};
  return modell(z, z.za_with_L, z.Ra_el, z.La_el, z.Ca_el, nu);
}

Komplex z_ein_bei(const Zustand& z, bool elementmodell, Extended nu) {
  if (!elementmodell) return {z.r_ein, z.x_ein};
  return modell(z, z.ze_with_L, z.Re_el, z.Le_el, z.Ce_el, nu);
}

Komplex eingang_bei(const Zustand& z, const Realisierung& r, bool elementmodell, Extended nu) {
  return eingang_mit(r, z_aus_bei(z, elementmodell, nu), nu);
}

Komplex eingang_mit(const Realisierung& r, Komplex za, Extended nu) { return eingang(netz_aus(r), za, nu); }

// Zero where z_in equals z_ein, not its conjugate. For 2 against 1 it is 1/3, about 9.5 dB.
Extended reflexion(Komplex z_in, Komplex z_ein) { return std::abs((z_in - z_ein) / (z_in + std::conj(z_ein))); }

// Input and target are both taken at nu, so with the element model z ein moves with frequency as
// well.
Extended rueckflussdaempfung(const Zustand& z, const Realisierung& r, bool elementmodell, Extended nu) {
  return db_aus_reflexion(reflexion(eingang_bei(z, r, elementmodell, nu), z_ein_bei(z, elementmodell, nu)));
}

Extended db_aus_reflexion(Extended g) {
  // Below 1e-15 the match is exact to the arithmetic: 300 dB stands for it.
  return -20 * std::log10(std::max(g, static_cast<Extended>(1e-15L)));
}

Kurve frequenzgang(const Zustand& z, const Realisierung& r, bool elementmodell, int punkte) {
  Kurve k;
  k.nu.reserve(static_cast<std::size_t>(punkte));
  k.db.reserve(static_cast<std::size_t>(punkte));
  // Needs at least two points, for the division by punkte - 1, and an odd number to hit f0: of
  // 1001 points, i = 500 gives nu = 1 and i = 250 gives 1/2.
  for (int i = 0; i < punkte; ++i) {
    // 1/4 .. 4 on a logarithmic axis, with f0 on the middle point.
    const Extended nu = std::pow(4.0L, 2.0L * i / (punkte - 1) - 1);
    k.nu.push_back(nu);
    k.db.push_back(rueckflussdaempfung(z, r, elementmodell, nu));
  }
  return k;
}

Bandgrenzen bandgrenzen(const Zustand& z, const Realisierung& r, bool elementmodell, const Kurve& k, Extended pegel) {
  Bandgrenzen g;
  // Both searches start here and walk outwards, so each edge is the first fall below the level on
  // its side, and a later recovery is not counted. An empty curve gives no edges.
  const std::size_t mitte = k.nu.size() / 2;
  // Bisection on the exact curve between two samples on either side.
  const auto verfeinern = [&](Extended a, Extended b) {
    // The first argument stays at or above the level and the second below it, whichever is the
    // higher frequency; the search towards low nu relies on this. The geometric mean halves the
    // step on the logarithmic axis.
    for (int i = 0; i < 80; ++i) {
      const Extended m = std::sqrt(a * b);
      (rueckflussdaempfung(z, r, elementmodell, m) >= pegel ? a : b) = m;
    }
    return std::sqrt(a * b);
  };
  for (std::size_t i = mitte; i + 1 < k.nu.size(); ++i)
    if (k.db[i] >= pegel && k.db[i + 1] < pegel) {
      g.oben = verfeinern(k.nu[i], k.nu[i + 1]);
      break;
    }
  for (std::size_t i = mitte; i > 0; --i)
    if (k.db[i] >= pegel && k.db[i - 1] < pegel) {
      g.unten = verfeinern(k.nu[i], k.nu[i - 1]);
      break;
    }
  return g;
}

Charakter charakter(const Realisierung& r) {
  // A missing element fits both tests, so the other one decides: a series inductor alone is a
  // Tiefpass. Where both tests hold (no elements) or both fail (two inductors), the result is
  // Bandpass.
  const bool tief = r.laengs != Bauart::Kapazitaet && r.quer != Bauart::Induktivitaet;
  const bool hoch = r.laengs != Bauart::Induktivitaet && r.quer != Bauart::Kapazitaet;
  if (tief && !hoch) return Charakter::Tiefpass;
  if (hoch && !tief) return Charakter::Hochpass;
  return Charakter::Bandpass;
}

// The same condition as tief in charakter, but a separate answer: with both elements missing
// direct current passes, though the character is Bandpass.
bool gleichstrom(const Realisierung& r) { return r.laengs != Bauart::Kapazitaet && r.quer != Bauart::Induktivitaet; }

// At f0 both models give the entered impedances, so the constant ones serve.
Komplex normwert_landung(const Zustand& z, const Realisierung& r, int reihe) {
  return eingang_bei(z, mit_normwerten(z, r, reihe), false, 1);
}

Extended normwert_rueckfluss(const Zustand& z, const Realisierung& r, int reihe) {
  return rueckflussdaempfung(z, mit_normwerten(z, r, reihe), false, 1);
}

Frequenzachse frequenzachse(Extended f0) {
  static constexpr std::pair<Extended, const char*> kEinheiten[] = {{1e9L, "G"}, {1e6L, "M"}, {1e3L, "k"}, {1, ""}};
  std::pair<Extended, const char*> einheit{1, ""};
  // The table must stay in descending order, since the first unit that fits wins. An f0 below 1 Hz
  // keeps the plain unit, and all five marks share the unit of f0.
  for (const auto& e : kEinheiten)
    if (f0 >= e.first) {
      einheit = e;
      break;
    }
  Frequenzachse a{texte::achse_hz(einheit.second), {}};
  for (int i = -2; i <= 2; ++i) {
    const Extended wert = std::ldexp(f0, i) / einheit.first;
    std::string t = format_f(wert, std::clamp(2 - dekade(wert), 0, 6));
    // Zeros are stripped only behind a decimal point; otherwise 400 would shrink to 4.
    if (t.find('.') != std::string::npos) {
      while (t.back() == '0') t.pop_back();
      if (t.back() == '.') t.pop_back();
    }
    a.marken.push_back({i, t});
  }
  return a;
}

std::string db_text(Extended db) {
  // From 99.95 on, one decimal would read 100.0. The negated comparison also sends a NaN here.
  if (!(db < 99.95L)) return "> 99.9";
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%.1Lf", static_cast<long double>(db));
  // A lossless point gives -0 dB, a tiny gain -0.04 dB: no sign on a zero.
  if (std::strcmp(puffer, "-0.0") == 0) return "0.0";
  return puffer;
}

namespace {

// Element n as the card numbers it: in structure 1 the series element is 1.
std::string element_text(const Zustand& z, const Realisierung& r, int n, bool normiert) {
  // In structure 1 element 1 is the series one and 2 the shunt one; in any other structure the two
  // equalities swap them.
  const bool laengs = (n == 1) == (r.struktur == 1);
  const Bauart art = laengs ? r.laengs : r.quer;
  const std::string i = std::to_string(n);
  // Absent elements must leave here, before the reciprocal of r.b is taken below.
  if (art == Bauart::Keine) return texte::element_entfaellt_kurz(i, normiert);
  const bool induktiv = art == Bauart::Induktivitaet;
  // A shunt capacitor with b = 0.5 has x = -2 and prints as 0.5 again; a shunt inductor with b =
  // -0.5 prints as 2.
  if (normiert) {
    // A normalised inductance is its reactance, a capacitance the negative
    // reciprocal of it.
    const Extended x = laengs ? r.x : -1 / r.b;
    return texte::element_wert(induktiv, true, i, format_f(induktiv ? x : -1 / x, 6));
  }
  const Bauteil b = laengs ? laengs_bauteil(z, r) : quer_bauteil(z, r);
  return texte::element_wert(induktiv, false, i, wert_text(b.wert, induktiv ? "H" : "F"));
}

}  // namespace

std::string netz_merkmale(const Zustand& z, int k, bool normiert) {
  const Realisierung r = realisieren(z, k);
  // Networks of lines list their sections instead, and normiert has no effect on them.
  if (r.leitungen) {
    std::string t = texte::netz_name(k) + ":  " + netzform(z).name.c_str();
    for (std::size_t i = 0; i < r.leitungen->laenge(); ++i) t += ";  " + leitungstext(*r.leitungen, i).wert;
    return t;
  }
  return texte::netz_name(k) + ":  " + texte::charakter_name(static_cast<int>(charakter(r))) + ",  " +
         texte::gleichstrom_text(gleichstrom(r)) + ";  " + element_text(z, r, 1, normiert) + ",  " +
         element_text(z, r, 2, normiert);
}

std::string netz_fakten(const Zustand& z, int k, bool elementmodell, bool normiert, const Kurve& kurve) {
  const Realisierung r = realisieren(z, k);
  std::string t = netz_merkmale(z, k, normiert);
  for (const int pegel : {10, 20}) {
    const Bandgrenzen g = bandgrenzen(z, r, elementmodell, kurve, pegel);
    t += pegel == 10 ? ";  " : ",  ";
    // One missing edge is enough to leave the width open, so only the "above" wording is used.
    if (!g.unten || !g.oben) {
      t += texte::bandbreite_ueber(pegel);
      continue;
    }
    // Edges at 0.9 and 1.15 give 0.25, shown as 25.0 percent and, for an f0 of 100 MHz, as 25 MHz.
    const Extended breite = *g.oben - *g.unten;
    char relativ[32];
    std::snprintf(relativ, sizeof relativ, "%.1Lf", static_cast<long double>(breite * 100));
    t +=
        texte::bandbreite(pegel, normiert ? format_f(breite, 3) + " f0" : wert_text(breite * z.freq, "Hz", 3), relativ);
  }
  return t;
}

}  // namespace zirkulon
