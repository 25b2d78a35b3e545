#include "core/networks/solver.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace zirkulon {

namespace {

// A value as the decimal m * 10^e the user typed: the 18 significant
// digits of the value without trailing zeros, if they read back as it.
struct Dezimalwert {
  std::uint64_t m = 0;
  int e = 0;
};

std::optional<Dezimalwert> dezimal(Extended v) {
  const Extended a = std::fabs(v);
  if (a == 0) return Dezimalwert{};
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.17Le", static_cast<long double>(a));
  std::string ziffern{puffer[0]};
  const char* p = puffer + 2;
  while (*p >= '0' && *p <= '9') ziffern.push_back(*p++);
  const int exp = std::atoi(p + 1);
  while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
  Dezimalwert d{std::strtoull(ziffern.c_str(), nullptr, 10), exp - static_cast<int>(ziffern.size()) + 1};
  // Without a decimal point the reading does not depend on the locale.
  const std::string zurueck = ziffern + "e" + std::to_string(d.e);
  if (std::strtold(zurueck.c_str(), nullptr) != a) return std::nullopt;
  return d;
}

// A non-negative integer in base 2^32, just enough for exact sums of
// products of decimals.
class Gross {
 public:
  explicit Gross(unsigned __int128 v) {
    for (; v != 0; v >>= 32) teile_.push_back(static_cast<std::uint32_t>(v));
  }
  void mal(std::uint32_t f) {
    std::uint64_t uebertrag = 0;
    for (std::uint32_t& t : teile_) {
      const std::uint64_t p = std::uint64_t{t} * f + uebertrag;
      t = static_cast<std::uint32_t>(p);
      uebertrag = p >> 32;
    }
    if (uebertrag != 0) teile_.push_back(static_cast<std::uint32_t>(uebertrag));
  }
  void mal_zehn_hoch(int k) {
    for (; k >= 9; k -= 9) mal(1000000000u);
    for (; k > 0; --k) mal(10);
  }
  void plus(const Gross& o) {
    if (o.teile_.size() > teile_.size()) teile_.resize(o.teile_.size(), 0);
    std::uint64_t uebertrag = 0;
    for (std::size_t i = 0; i < teile_.size(); ++i) {
      const std::uint64_t s = std::uint64_t{teile_[i]} + (i < o.teile_.size() ? o.teile_[i] : 0) + uebertrag;
      teile_[i] = static_cast<std::uint32_t>(s);
      uebertrag = s >> 32;
    }
    if (uebertrag != 0) teile_.push_back(static_cast<std::uint32_t>(uebertrag));
  }
  bool operator==(const Gross& o) const { return teile_ == o.teile_; }

 private:
  std::vector<std::uint32_t> teile_;  // least significant first, no leading zeros
};

// A product of two decimals, m * 10^e.
struct Produkt {
  unsigned __int128 m;
  int e;
};
Produkt mal(Dezimalwert a, Dezimalwert b) { return {static_cast<unsigned __int128>(a.m) * b.m, a.e + b.e}; }

// u^2 + v^2 = a b exactly, each a decimal.
bool quadrate_gleich_produkt(Dezimalwert u, Dezimalwert v, Dezimalwert a, Dezimalwert b) {
  const Produkt t[3] = {mal(u, u), mal(v, v), mal(a, b)};
  int e = 0;
  bool erster = true;
  for (const Produkt& p : t)
    if (p.m != 0 && (erster || p.e < e)) {
      e = p.e;
      erster = false;
    }
  const auto gross = [e](Produkt p) {
    Gross g(p.m);
    if (p.m != 0) g.mal_zehn_hoch(p.e - e);
    return g;
  };
  Gross links = gross(t[0]);
  links.plus(gross(t[1]));
  return links == gross(t[2]);
}

// The rounded discriminant of a structure can only be this close to 0 when
// the exact one might be 0: the inputs' decimals differ from their binary
// values by a unit in the 64th bit at most.
bool nahe_null(Extended u, Extended v, Extended a, Extended b) {
  const Extended s = u * u + v * v, p = a * b;
  return std::fabs(s - p) <= 1e-15L * (s + p);
}

bool exakt_null(Extended u, Extended v, Extended a, Extended b) {
  if (!nahe_null(u, v, a, b)) return false;
  const auto du = dezimal(u), dv = dezimal(v), da = dezimal(a), db = dezimal(b);
  return du && dv && da && db && quadrate_gleich_produkt(*du, *dv, *da, *db);
}

}  // namespace

bool exakt_null_struktur1(Extended ra, Extended re, Extended xe) { return exakt_null(re, xe, ra, re); }
bool exakt_null_struktur2(Extended ra, Extended xa, Extended re) { return exakt_null(ra, xa, ra, re); }

Extended winkel(Extended r, Extended x) { return std::atan2(x, r) * 180 / std::numbers::pi_v<Extended>; }

Fall fall_bestimmen(Extended ra, Extended xa, Extended re, Extended xe) {
  Fall f;
  const Extended ge = re / (re * re + xe * xe);
  const Extended ga = ra / (ra * ra + xa * xa);
  // Real parts of 0 or below (only element values give them) and values
  // whose squares leave the extended range have no network.
  const Extended abs2_aus = ra * ra + xa * xa, abs2_ein = re * re + xe * xe;
  const bool endlich = std::isfinite(abs2_aus) && std::isfinite(abs2_ein) && ga > 0 && ge > 0;
  if (!endlich || !(ra > 0) || !(re > 0)) {
    f.ungueltig = true;
    return f;
  }
  // Case test; the first condition that holds decides.
  if (std::fabs(xa - xe) < 1e-10L && std::fabs(ra - re) < 1e-10L) {
    f.z_equal = true;
  } else if (std::fabs(ra - re) < 1e-10L) {
    // Equal real parts: structure 2's quadratic becomes linear (its other
    // root has gone to infinity, i.e. no shunt at all). Without a reactance
    // at z aus there is no root either.
    f.grenze1 = exakt_null_struktur1(ra, re, xe);
    if (xa == 0)
      f.s2_none = true;
    else
      f.s2_linear = true;
  } else {
    // At an exact boundary the rounding of ra > 1/ge or re > 1/ga must not
    // decide: the structure there has its one network.
    f.grenze1 = exakt_null_struktur1(ra, re, xe);
    f.grenze2 = exakt_null_struktur2(ra, xa, re);
    if (ra > 1 / ge && !f.grenze1)
      f.s1_none = true;
    else if (re > 1 / ga && !f.grenze2)
      f.s2_none = true;
  }
  return f;
}

namespace {

// The L-section's chain: series at z aus then shunt (structure 1), or the
// other way round. An element too small to count stays in the chain as
// Gesetz::Keins with its value as solved.
Element l_element(Lage lage, Extended w) {
  if (!element_vorhanden(w)) return {lage, Gesetz::Keins, w, 1};
  const bool induktiv = lage == Lage::Laengs ? w > 0 : w < 0;
  return {lage, induktiv ? Gesetz::Induktiv : Gesetz::Kapazitiv, w, 1};
}

}  // namespace

Netzwerk l_glied_netz(int struktur, Extended x, Extended b) {
  if (struktur == 1) return {l_element(Lage::Laengs, x), l_element(Lage::Quer, b)};
  return {l_element(Lage::Quer, b), l_element(Lage::Laengs, x)};
}

int l_struktur(const Netzwerk& n) { return n.laenge() > 0 && n[0].lage == Lage::Quer ? 2 : 1; }

Loesung netzwerke_loesen(Zustand& z) {
  // No network is valid until it has been computed.
  Netzliste& liste = z.netze;
  liste.leeren(kLPlaetze);
  Loesung details;

  // Snapshot, z ein first.
  const Extended re = z.r_ein;
  const Extended xe = z.x_ein;
  const Extended be = -xe / (re * re + xe * xe);
  const Extended ra = z.r_aus;
  const Extended xa = z.x_aus;
  liste.ein = {re, xe};
  liste.aus = {ra, xa};

  const Fall f = fall_bestimmen(ra, xa, re, xe);
  if (f.ungueltig) {
    details.status = LoeseStatus::UngueltigeEingabe;
    return details;
  }

  // A network counts only with finite values: extreme inputs can overflow
  // or underflow on the way although the inputs themselves are finite.
  const auto eintragen = [&](int k, Extended x, Extended b, Extended r_mid, Extended x_mid) {
    if (!(std::isfinite(x) && std::isfinite(b) && std::isfinite(r_mid) && std::isfinite(x_mid))) return;
    Netzloesung n;
    n.netz = l_glied_netz(k <= 2 ? 1 : 2, x, b);
    n.punkte[0] = liste.aus;
    n.punkte[1] = {r_mid, x_mid};
    n.punkte[2] = liste.ein;
    liste.setzen(k, n);
  };

  details.z_equal = f.z_equal;
  details.s1_none = f.s1_none;
  details.s2_none = f.s2_none;
  details.s2_linear = f.s2_linear;
  if (f.z_equal) return details;

  // Structure 1 (NW 1, NW 2): series xs at z aus onto the circle g = ge,
  // then shunt.
  if (!details.s1_none) {
    const Extended p = 2 * xa;
    const Extended q = ((ra * ra + xa * xa) - ra * re) - (ra * xe * xe) / re;
    Extended disc1 = p * p * 0.25L - q;
    // The case test proved the discriminant is not negative; a negative
    // value here is rounding at the boundary, i.e. one solution.
    if (disc1 < 0 || f.grenze1) disc1 = 0;
    details.disc1 = disc1;
    const Extended xs1 = std::sqrt(disc1) + p * (-0.5L);
    const Extended xs2 = p * (-0.5L) - std::sqrt(disc1);
    for (const int k : {1, 2}) {
      const Extended xs = k == 1 ? xs1 : xs2;
      const Extended r_mid = ra;
      const Extended x_mid = xa + xs;
      const Extended b_mid = -x_mid / (r_mid * r_mid + x_mid * x_mid);
      eintragen(k, xs, be - b_mid, r_mid, x_mid);
      if (k == 1 && disc1 == 0) break;
    }
  }

  // Structure 2 (NW 3, NW 4): shunt X at z aus to the real part re, then
  // series.
  if (!details.s2_none) {
    Extended X3 = 0, X4 = 0, disc2 = 0;
    if (details.s2_linear) {
      X3 = -(ra * ra + xa * xa) / (2 * xa);
    } else {
      const Extended p = (re * 2 * xa) / (re - ra);
      const Extended q = ((ra * ra + xa * xa) * re) / (re - ra);
      disc2 = p * p * 0.25L - q;
      if (disc2 < 0 || f.grenze2) disc2 = 0;
      details.disc2 = disc2;
      X3 = std::sqrt(disc2) + p * (-0.5L);
      X4 = p * (-0.5L) - std::sqrt(disc2);
    }
    for (const int k : {3, 4}) {
      const Extended X = k == 3 ? X3 : X4;
      const Extended d = (xa + X) * (xa + X) + ra * ra;
      const Extended r_mid = (ra * X * X) / d;
      const Extended x_mid = ((ra * ra * X + xa * xa * X) + xa * X * X) / d;
      eintragen(k, xe - x_mid, -1 / X, r_mid, x_mid);
      if (k == 3 && (disc2 == 0 || details.s2_linear)) break;
    }
  }
  return details;
}

}  // namespace zirkulon
