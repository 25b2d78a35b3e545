/*
 * Computes how well a matching network holds its match away from the design frequency f0, and
 * rounds values to standard series. realisieren reads a network's two elements and their kinds
 * from the state; the *_bei functions scale them to the relative frequency nu = f/f0 and combine
 * them with the terminations into an input impedance. From that come the return loss, the sampled
 * curve and the band limits. Impedances are normalised to Rb throughout, and nu = 1 is the design
 * point.
 */
#include "response/frequenzgang.h"

#include <array>
#include <cmath>
#include <span>

#include "networks/schaltbild.h"

namespace zirkulon {

namespace {

constexpr std::array<Extended, 12> kE12{1.0L, 1.2L, 1.5L, 1.8L, 2.2L, 2.7L, 3.3L, 3.9L, 4.7L, 5.6L, 6.8L, 8.2L};
constexpr std::array<Extended, 24> kE24{1.0L, 1.1L, 1.2L, 1.3L, 1.5L, 1.6L, 1.8L, 2.0L, 2.2L, 2.4L, 2.7L, 3.0L,
                                        3.3L, 3.6L, 3.9L, 4.3L, 4.7L, 5.1L, 5.6L, 6.2L, 6.8L, 7.5L, 8.2L, 9.1L};

Bauart laengs_art(Extended x) { return x > 0 ? Bauart::Induktivitaet : Bauart::Kapazitaet; }
// The sign rule is the reverse of the series one, because a capacitance has a positive
// susceptance.
Bauart quer_art(Extended b) { return b > 0 ? Bauart::Kapazitaet : Bauart::Induktivitaet; }

// An R-L or R-C pair at nu (its reactance known at f0 from the entry).
Komplex modell(const Zustand& z, bool mit_L, Extended R, Extended L, Extended C, Extended nu) {
  // omega belongs to f0, so nu scales it. L and C stay fixed while their reactance moves with
  // frequency.
  const Extended w = z.omega * nu;
  const Komplex r(R, 0), j(0, 1);
  Komplex Z;
  const Komplex reaktanz = mit_L ? j * (w * L) : Komplex(0, -1 / (w * C));
  if (z.series_elements)
    Z = r + reaktanz;
  else
    Z = r * reaktanz / (r + reaktanz);
  return Z / z.Rb;
}

}  // namespace

Realisierung realisieren(const Zustand& z, int k) {
  const Leiterwerte& e = z.nw_elements[k];
  Realisierung r;
  r.struktur = struktur(k);
  r.x = e.x2;
  r.b = r.struktur == 1 ? e.b3 : e.b1;
  if (element_vorhanden(r.x)) r.laengs = laengs_art(r.x);
  if (element_vorhanden(r.b)) r.quer = quer_art(r.b);
  return r;
}

// r.x is the reactance at f0. An inductance grows with nu and a capacitance shrinks: x = -2 at nu
// = 2 gives -1.
Extended laengs_bei(const Realisierung& r, Extended nu) {
  switch (r.laengs) {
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
  // Without the element model the termination keeps its f0 value at every frequency.
  if (!elementmodell) return {z.r_aus, z.x_aus};
  return modell(z, z.za_with_L, z.Ra_el, z.La_el, z.Ca_el, nu);
}

Komplex z_ein_bei(const Zustand& z, bool elementmodell, Extended nu) {
  if (!elementmodell) return {z.r_ein, z.x_ein};
  return modell(z, z.ze_with_L, z.Re_el, z.Le_el, z.Ce_el, nu);
}

Komplex eingang_bei(const Zustand& z, const Realisierung& r, bool elementmodell, Extended nu) {
  const Komplex j(0, 1);
  const Komplex za = z_aus_bei(z, elementmodell, nu);
  const Extended x = laengs_bei(r, nu), b = quer_bei(r, nu);
  // Structure 1 adds the series element to the load first and puts the shunt at the input; the
  // other structure does the reverse. With za = 1, x = 1 and b = 0.5, structure 1 gives 1 / (0.5 -
  // 0.5j + 0.5j) = 2.
  if (r.struktur == 1) return Komplex(1) / (Komplex(1) / (za + j * x) + j * b);
  return Komplex(1) / (Komplex(1) / za + j * b) + j * x;
}

// Zero when z_in equals z_ein itself, not its conjugate. z_in = 3 against z_ein = 1 gives 2 / 4 =
// 0.5, about 6 dB of return loss.
Extended reflexion(Komplex z_in, Komplex z_ein) { return std::abs((z_in - z_ein) / (z_in + std::conj(z_ein))); }

Extended rueckflussdaempfung(const Zustand& z, const Realisierung& r, bool elementmodell, Extended nu) {
  const Extended g = reflexion(eingang_bei(z, r, elementmodell, nu), z_ein_bei(z, elementmodell, nu));
  // Below 1e-15 the match is exact to the arithmetic: 300 dB stands for it.
  return -20 * std::log10(std::max(g, 1e-15L));
}

// Five points give nu = 0.25, 0.5, 1, 2, 4. punkte must be at least 2 because of the division, and
// odd for a sample to fall on f0.
Kurve frequenzgang(const Zustand& z, const Realisierung& r, bool elementmodell, int punkte) {
  Kurve k;
  k.nu.reserve(static_cast<std::size_t>(punkte));
  k.db.reserve(static_cast<std::size_t>(punkte));
  for (int i = 0; i < punkte; ++i) {
    // 1/4 .. 4 on a logarithmic axis, with f0 on the middle point.
    const Extended nu = std::pow(4.0L, 2.0L * i / (punkte - 1) - 1);
    k.nu.push_back(nu);
    k.db.push_back(rueckflussdaempfung(z, r, elementmodell, nu));
  }
  return k;
}

// Walks outward from the middle sample to the first pair where the curve drops below pegel, once
// upward and once downward. A side without such a pair leaves its limit as constructed. The curve
// must come from the same z, r and elementmodell, as the refinement evaluates them again.
Bandgrenzen bandgrenzen(const Zustand& z, const Realisierung& r, bool elementmodell, const Kurve& k, Extended pegel) {
  Bandgrenzen g;
  const std::size_t mitte = k.nu.size() / 2;
  // Bisection on the exact curve between two samples on either side.
  const auto verfeinern = [&](Extended a, Extended b) {
    for (int i = 0; i < 80; ++i) {
      // The geometric mean halves the interval on the logarithmic axis. a stays on the side that
      // reaches the level and b on the side below it, so callers pass the inner sample first, even
      // for the lower limit, where a > b.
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
  const bool tief = r.laengs != Bauart::Kapazitaet && r.quer != Bauart::Induktivitaet;
  const bool hoch = r.laengs != Bauart::Induktivitaet && r.quer != Bauart::Kapazitaet;
  if (tief && !hoch) return Charakter::Tiefpass;
  if (hoch && !tief) return Charakter::Hochpass;
  // Reached by mixed pairs such as a series and a shunt capacitance, and also when both elements
  // are absent, since both flags are then true.
  return Charakter::Bandpass;
}

bool gleichstrom(const Realisierung& r) { return r.laengs != Bauart::Kapazitaet; }

// Picks the nearest value by ratio, not by difference. Zero, negative and non-finite input comes
// back unchanged, and any reihe other than 12 means E24.
Extended normwert(Extended v, int reihe) {
  if (!(v > 0) || !std::isfinite(v)) return v;
  const std::span<const Extended> tabelle = reihe == 12 ? std::span<const Extended>(kE12) : std::span<const Extended>(kE24);
  int e = static_cast<int>(std::floor(std::log10(v)));
  Extended m = v / std::pow(10.0L, e);
  // log10 can round across a power of ten; these loops bring m back into 1 to 10 and keep e in
  // step.
  while (m >= 10) {
    m /= 10;
    ++e;
  }
  while (m < 1) {
    m *= 10;
    --e;
  }
  Extended beste = tabelle[0], abstand = std::fabs(std::log(m / tabelle[0]));
  for (const Extended c : tabelle) {
    const Extended a = std::fabs(std::log(m / c));
    if (a < abstand) {
      abstand = a;
      beste = c;
    }
  }
  // The next decade's first value.
  if (std::fabs(std::log(m / 10)) < abstand) beste = 10;
  return beste * std::pow(10.0L, e);
}

}  // namespace zirkulon
