#include "core/parts/bauteil.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "core/networks/solver.h"
#include "core/platform/number_text.h"

namespace zirkulon {

namespace {

constexpr std::array<Extended, 12> kE12{1.0L, 1.2L, 1.5L, 1.8L, 2.2L, 2.7L, 3.3L, 3.9L, 4.7L, 5.6L, 6.8L, 8.2L};
constexpr std::array<Extended, 24> kE24{1.0L, 1.1L, 1.2L, 1.3L, 1.5L, 1.6L, 1.8L, 2.0L, 2.2L, 2.4L, 2.7L, 3.0L,
                                        3.3L, 3.6L, 3.9L, 4.3L, 4.7L, 5.1L, 5.6L, 6.2L, 6.8L, 7.5L, 8.2L, 9.1L};

Bauart laengs_art(Extended x) { return x > 0 ? Bauart::Induktivitaet : Bauart::Kapazitaet; }
Bauart quer_art(Extended b) { return b > 0 ? Bauart::Kapazitaet : Bauart::Induktivitaet; }

}  // namespace

Realisierung realisieren(const Zustand& z, int k) {
  const Leiterwerte& e = leiterwerte(z.netze[k].netz);
  Realisierung r;
  r.struktur = l_struktur(z.netze[k].netz);
  r.x = e.x2;
  r.b = r.struktur == 1 ? e.b3 : e.b1;
  if (element_vorhanden(r.x)) r.laengs = laengs_art(r.x);
  if (element_vorhanden(r.b)) r.quer = quer_art(r.b);
  return r;
}

Netzwerk netz_aus(const Realisierung& r) {
  const auto gesetz = [](Bauart a) {
    return a == Bauart::Induktivitaet ? Gesetz::Induktiv : a == Bauart::Kapazitaet ? Gesetz::Kapazitiv : Gesetz::Keins;
  };
  const Element laengs{Lage::Laengs, gesetz(r.laengs), r.laengs == Bauart::Keine ? 0 : r.x, 1};
  const Element quer{Lage::Quer, gesetz(r.quer), r.quer == Bauart::Keine ? 0 : r.b, 1};
  if (r.struktur == 1) return {laengs, quer};
  return {quer, laengs};
}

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

// The value scaled to its prefix, atto to giga: mantissa in [1, 1000). The
// digits and the decade come from the rounded decimal digits, so 999.96 mH
// becomes 1.000 H and a value a unit in the last place below 1 uF is 1.0 uF,
// not 1000 nF. Beyond the prefixes the value is written with its exponent,
// so no zero is padded that reads as a digit.
std::string mit_vorsatz(Extended v, const char* einheit, int stellen) {
  static constexpr std::pair<int, const char*> vorsaetze[] = {{-18, "a"}, {-15, "f"}, {-12, "p"}, {-9, "n"}, {-6, "µ"},
                                                              {-3, "m"},  {0, ""},    {3, "k"},   {6, "M"},  {9, "G"}};
  const Signifikant s = signifikant(v, stellen);
  if (s.ziffern.empty()) return "0 " + std::string(einheit);
  const int e3 = s.exp;
  const int exp3 = (e3 >= 0 ? e3 / 3 : -((-e3 + 2) / 3)) * 3;
  const char* vorsatz = nullptr;
  for (const auto& [p, n] : vorsaetze)
    if (p == exp3) vorsatz = n;
  if (!vorsatz) return format_e(v, stellen) + " " + einheit;
  const auto ganz = static_cast<std::size_t>(e3 - exp3 + 1);  // 1 to 3 digits before the point
  std::string text = s.negativ ? "-" : "";
  if (ganz >= s.ziffern.size())
    text += s.ziffern + std::string(ganz - s.ziffern.size(), '0');
  else
    text += s.ziffern.substr(0, ganz) + "." + s.ziffern.substr(ganz);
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

}  // namespace zirkulon
