#include "core/response/frequenzgang.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>

#include "core/networks/solver.h"
#include "core/platform/number_text.h"
#include "core/response/texte.h"

namespace zirkulon {

namespace {

constexpr std::array<Extended, 12> kE12{1.0L, 1.2L, 1.5L, 1.8L, 2.2L, 2.7L, 3.3L, 3.9L, 4.7L, 5.6L, 6.8L, 8.2L};
constexpr std::array<Extended, 24> kE24{1.0L, 1.1L, 1.2L, 1.3L, 1.5L, 1.6L, 1.8L, 2.0L, 2.2L, 2.4L, 2.7L, 3.0L,
                                        3.3L, 3.6L, 3.9L, 4.3L, 4.7L, 5.1L, 5.6L, 6.2L, 6.8L, 7.5L, 8.2L, 9.1L};

Bauart laengs_art(Extended x) { return x > 0 ? Bauart::Induktivitaet : Bauart::Kapazitaet; }
Bauart quer_art(Extended b) { return b > 0 ? Bauart::Kapazitaet : Bauart::Induktivitaet; }

// An R-L or R-C pair at nu (its reactance known at f0 from the entry).
Komplex modell(const Zustand& z, bool mit_L, Extended R, Extended L, Extended C, Extended nu) {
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
  if (r.struktur == 1) return Komplex(1) / (Komplex(1) / (za + j * x) + j * b);
  return Komplex(1) / (Komplex(1) / za + j * b) + j * x;
}

Extended reflexion(Komplex z_in, Komplex z_ein) { return std::abs((z_in - z_ein) / (z_in + std::conj(z_ein))); }

Extended rueckflussdaempfung(const Zustand& z, const Realisierung& r, bool elementmodell, Extended nu) {
  const Extended g = reflexion(eingang_bei(z, r, elementmodell, nu), z_ein_bei(z, elementmodell, nu));
  // Below 1e-15 the match is exact to the arithmetic: 300 dB stands for it.
  return -20 * std::log10(std::max(g, 1e-15L));
}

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

Bandgrenzen bandgrenzen(const Zustand& z, const Realisierung& r, bool elementmodell, const Kurve& k, Extended pegel) {
  Bandgrenzen g;
  const std::size_t mitte = k.nu.size() / 2;
  // Bisection on the exact curve between two samples on either side.
  const auto verfeinern = [&](Extended a, Extended b) {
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
  const bool tief = r.laengs != Bauart::Kapazitaet && r.quer != Bauart::Induktivitaet;
  const bool hoch = r.laengs != Bauart::Induktivitaet && r.quer != Bauart::Kapazitaet;
  if (tief && !hoch) return Charakter::Tiefpass;
  if (hoch && !tief) return Charakter::Hochpass;
  return Charakter::Bandpass;
}

bool gleichstrom(const Realisierung& r) { return r.laengs != Bauart::Kapazitaet && r.quer != Bauart::Induktivitaet; }

Extended normwert(Extended v, int reihe) {
  if (!(v > 0) || !std::isfinite(v)) return v;
  const std::span<const Extended> tabelle =
      reihe == 12 ? std::span<const Extended>(kE12) : std::span<const Extended>(kE24);
  // The decade from the decimal digits, the mantissa by one exact power of
  // ten: the same on every processor.
  int e = dekade(v);
  Extended m = e >= 0 ? v / zehn_hoch(e) : v * zehn_hoch(-e);
  if (m >= 10) {
    m /= 10;
    ++e;
  } else if (m < 1) {
    m *= 10;
    --e;
  }
  // Nearest on a log scale: between neighbours a and b the boundary is their
  // geometric mean, m^2 = a b; a tie keeps the smaller. After the table's
  // last value comes the next decade's first.
  Extended beste = 10;
  for (std::size_t i = 0; i < tabelle.size(); ++i) {
    const Extended a = tabelle[i];
    const Extended b = i + 1 < tabelle.size() ? tabelle[i + 1] : 10;
    if (m < b) {
      beste = m * m <= a * b ? a : b;
      break;
    }
  }
  return e >= 0 ? beste * zehn_hoch(e) : beste / zehn_hoch(-e);
}

Bauteil bauteil(const Zustand& z, Extended x) {
  if (x > 0) return {Bauart::Induktivitaet, x * z.Rb / z.omega};
  if (x < 0) return {Bauart::Kapazitaet, -1 / (x * z.Rb * z.omega)};
  return {};
}

Extended reaktanz(const Zustand& z, const Bauteil& b) {
  switch (b.art) {
    case Bauart::Induktivitaet: return z.omega * b.wert / z.Rb;
    case Bauart::Kapazitaet: return -1 / (z.omega * b.wert * z.Rb);
    case Bauart::Keine: return 0;
  }
  return 0;
}

namespace {

// The value scaled to its prefix: mantissa in [1, 1000). The digits and the
// decade come from the rounded decimal digits, so 999.96 mH becomes 1.000 H
// and a value a unit in the last place below 1 uF is 1.0 uF, not 1000 nF.
std::string mit_vorsatz(Extended v, const char* einheit, int stellen) {
  static constexpr std::pair<int, const char*> vorsaetze[] = {{-15, "f"}, {-12, "p"}, {-9, "n"}, {-6, "µ"},
                                                              {-3, "m"},  {0, ""},    {3, "k"},  {6, "M"}};
  const Signifikant s = signifikant(v, stellen);
  if (s.ziffern.empty()) return "0 " + std::string(einheit);
  const int e3 = s.exp;
  int exp3 = (e3 >= 0 ? e3 / 3 : -((-e3 + 2) / 3)) * 3;
  exp3 = std::clamp(exp3, -15, 6);
  const char* vorsatz = "";
  for (const auto& [p, n] : vorsaetze)
    if (p == exp3) vorsatz = n;
  const int ganz = e3 - exp3 + 1;  // digits before the point
  // The digits on a fixed grid: ganz before the point, the rest after it.
  std::string text = s.negativ ? "-" : "";
  if (ganz <= 0) {
    text += "0." + std::string(static_cast<std::size_t>(-ganz), '0') + s.ziffern;
  } else if (ganz >= static_cast<int>(s.ziffern.size())) {
    text += s.ziffern + std::string(static_cast<std::size_t>(ganz) - s.ziffern.size(), '0');
  } else {
    text +=
        s.ziffern.substr(0, static_cast<std::size_t>(ganz)) + "." + s.ziffern.substr(static_cast<std::size_t>(ganz));
  }
  return text + " " + vorsatz + einheit;
}

}  // namespace

std::string bauteil_text(const Bauteil& b) {
  if (b.art == Bauart::Keine) return {};
  return mit_vorsatz(b.wert, b.art == Bauart::Induktivitaet ? "H" : "F", 2);
}

std::string wert_text(Extended v, const char* einheit, int stellen) { return mit_vorsatz(v, einheit, stellen); }

Bauteil laengs_bauteil(const Zustand& z, const Realisierung& r) {
  return r.laengs == Bauart::Keine ? Bauteil{} : bauteil(z, r.x);
}

Bauteil quer_bauteil(const Zustand& z, const Realisierung& r) {
  // The shunt element as a reactance: -1/b.
  return r.quer == Bauart::Keine ? Bauteil{} : bauteil(z, -1 / r.b);
}

Realisierung mit_normwerten(const Zustand& z, const Realisierung& r, int reihe) {
  Realisierung n = r;
  if (r.laengs != Bauart::Keine) {
    Bauteil b = laengs_bauteil(z, r);
    b.wert = normwert(b.wert, reihe);
    n.x = reaktanz(z, b);
  }
  if (r.quer != Bauart::Keine) {
    Bauteil b = quer_bauteil(z, r);
    b.wert = normwert(b.wert, reihe);
    n.b = -1 / reaktanz(z, b);
  }
  return n;
}

// At f0 both models give the entered impedances, so the constant ones serve.
Komplex normwert_landung(const Zustand& z, const Realisierung& r, int reihe) {
  return eingang_bei(z, mit_normwerten(z, r, reihe), false, 1);
}

Extended normwert_rueckfluss(const Zustand& z, const Realisierung& r, int reihe) {
  return rueckflussdaempfung(z, mit_normwerten(z, r, reihe), false, 1);
}

std::string db_text(Extended db) {
  if (!(db < 99.95L)) return "> 99.9";
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%.1Lf", db);
  return puffer;
}

namespace {

// Element n as the card numbers it: in structure 1 the series element is 1.
std::string element_text(const Zustand& z, const Realisierung& r, int n, bool normiert) {
  const bool laengs = (n == 1) == (r.struktur == 1);
  const Bauart art = laengs ? r.laengs : r.quer;
  const std::string i = std::to_string(n);
  if (art == Bauart::Keine) return texte::element_entfaellt_kurz(i, normiert);
  const bool induktiv = art == Bauart::Induktivitaet;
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

std::string netz_fakten(const Zustand& z, int k, bool elementmodell, bool normiert, const Kurve& kurve) {
  const Realisierung r = realisieren(z, k);
  std::string t = texte::netz_name(k) + ":  " + texte::charakter_name(static_cast<int>(charakter(r))) + ",  " +
                  texte::gleichstrom_text(gleichstrom(r)) + ";  " + element_text(z, r, 1, normiert) + ",  " +
                  element_text(z, r, 2, normiert);
  for (const int pegel : {10, 20}) {
    const Bandgrenzen g = bandgrenzen(z, r, elementmodell, kurve, pegel);
    t += pegel == 10 ? ";  " : ",  ";
    if (!g.unten || !g.oben) {
      t += texte::bandbreite_ueber(pegel);
      continue;
    }
    const Extended breite = *g.oben - *g.unten;
    char relativ[32];
    std::snprintf(relativ, sizeof relativ, "%.1Lf", breite * 100);
    t +=
        texte::bandbreite(pegel, normiert ? format_f(breite, 3) + " f0" : wert_text(breite * z.freq, "Hz", 3), relativ);
  }
  return t;
}

}  // namespace zirkulon
