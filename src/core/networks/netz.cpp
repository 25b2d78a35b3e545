#include "core/networks/netz.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/networks/leitungen.h"
#include "core/networks/solver.h"
#include "core/networks/texte.h"

namespace zirkulon {

namespace {

// The lumped value at nu by its law: an inductance's reactance grows with
// frequency and its susceptance falls, a capacitance's the other way round.
Extended konzentriert_bei(const Element& e, Extended nu) {
  const bool waechst = (e.gesetz == Gesetz::Induktiv) == (e.lage == Lage::Laengs);
  switch (e.gesetz) {
    case Gesetz::Induktiv:
    case Gesetz::Kapazitiv: return waechst ? e.wert * nu : e.wert / nu;
    default: return 0;
  }
}

// 1/n! as one correctly rounded division of an exact factorial (up to 21!
// its odd part fits the mantissa).
constexpr Extended kehr_fakultaet(int n) {
  Extended f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return 1 / f;
}
template <std::size_t N>
constexpr std::array<Extended, N> reihe(int erste) {
  std::array<Extended, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = (i % 2 ? -1 : 1) * kehr_fakultaet(erste + 2 * static_cast<int>(i));
  return a;
}
// sin r / r and cos r in powers of r^2 up to r^18 and r^20; on |r| <= pi/4
// the first terms left out are below 2e-22.
constexpr auto kSinus = reihe<10>(1);
constexpr auto kKosinus = reihe<11>(0);
// The two series by Estrin's scheme in y = r^2: pairs, then pairs of pairs,
// so the x87 unit works on several terms at once instead of one long chain.
struct SinCos {
  Extended s, c;
};
SinCos reihen(Extended r) {
  const auto& a = kSinus;
  const auto& b = kKosinus;
  const Extended y = r * r, y2 = y * y, y4 = y2 * y2, y8 = y4 * y4;
  const Extended s = ((a[0] + a[1] * y) + (a[2] + a[3] * y) * y2) + ((a[4] + a[5] * y) + (a[6] + a[7] * y) * y2) * y4 +
                     (a[8] + a[9] * y) * y8;
  const Extended c = ((b[0] + b[1] * y) + (b[2] + b[3] * y) * y2) + ((b[4] + b[5] * y) + (b[6] + b[7] * y) * y2) * y4 +
                     ((b[8] + b[9] * y) + b[10] * y2) * y8;
  return {r * s, c};
}

// sin and cos of 2 pi u for a length of u wavelengths. u is reduced by
// quarter waves exactly (u - k/4 loses nothing where it is at most 1/8),
// so a quarter or half wave gives exact zeros, not tan's huge finite
// values; then the series above. Only + - * / are used, so every processor
// gives the same bits, and it takes a fraction of the library's tanl.
SinCos welle(Extended u) {
  if (!(std::fabs(u) < 1e15L)) return {std::sin(kZweiPi * u), std::cos(kZweiPi * u)};
  // The nearest quarter wave, rounded by a truncating conversion (nearbyintl
  // would cost as much as the rest together).
  const Extended v = 4 * u;
  const long long k = static_cast<long long>(v < 0 ? v - 0.5L : v + 0.5L);
  const auto [s, c] = reihen(kZweiPi * (u - static_cast<Extended>(k) / 4));
  switch (k & 3) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
  }
}

// n / d for complex n and d, written out in reals: std::complex's division
// guards against infinities and overflow at several times the cost, which
// the chains' well-scaled values never need.
Komplex geteilt(Komplex n, Komplex d) {
  const Extended q = 1 / (d.real() * d.real() + d.imag() * d.imag());
  return {(n.real() * d.real() + n.imag() * d.imag()) * q, (n.imag() * d.real() - n.real() * d.imag()) * q};
}

}  // namespace

Komplex nach_element(const Element& e, Komplex z, Extended nu) {
  const Komplex j(0, 1);
  switch (e.gesetz) {
    case Gesetz::Keins:
    case Gesetz::Induktiv:
    case Gesetz::Kapazitiv: {
      const Extended w = konzentriert_bei(e, nu);
      if (e.lage == Lage::Laengs) return z + j * w;
      return Komplex(1) / (Komplex(1) / z + j * w);
    }
    case Gesetz::Leitung: {
      // z0 (z cos + j z0 sin) / (z0 cos + j z sin); a series line is the only kind.
      const SinCos w = welle(e.wert * nu);
      const Extended r = z.real(), x = z.imag();
      return e.z0 * geteilt({r * w.c, x * w.c + e.z0 * w.s}, {e.z0 * w.c - x * w.s, r * w.s});
    }
    case Gesetz::StichOffen:
    case Gesetz::StichKurz: {
      // The stub's reactance xn / xd in series: -z0 cot (open), z0 tan
      // (short); its susceptance bn / bd across the path: tan / z0, -cot / z0.
      // Across, z / (1 + j (bn / bd) z) = z bd / (bd + j bn z) stays finite
      // where the stub is a short (bd = 0).
      const SinCos w = welle(e.wert * nu);
      const bool kurz = e.gesetz == Gesetz::StichKurz;
      if (e.lage == Lage::Laengs) return z + Komplex(0, kurz ? e.z0 * w.s / w.c : -e.z0 * w.c / w.s);
      const Extended bn = kurz ? -w.c : w.s, bd = kurz ? e.z0 * w.s : e.z0 * w.c;
      return geteilt({z.real() * bd, z.imag() * bd}, {bd - bn * z.imag(), bn * z.real()});
    }
  }
  return z;
}

Komplex eingang(const Netzwerk& n, Komplex z_aus, Extended nu) {
  Komplex z = z_aus;
  for (const Element& e : n.kette()) z = nach_element(e, z, nu);
  return z;
}

std::vector<Netzangebot> netzangebote(const Zustand& z) {
  std::vector<Netzangebot> v;
  for (int k = 1; k <= z.netze.plaetze(); ++k) {
    Netzangebot a{k, std::nullopt};
    if (z.netze.gilt(k)) a.netz = z.netze[k].netz;
    v.push_back(a);
  }
  return v;
}

namespace {

Angebot l_glied_loesen(Extended ra, Extended xa, Extended re, Extended xe, const Leitungswahl&) {
  Zustand z;
  z.r_aus = ra;
  z.x_aus = xa;
  z.r_ein = re;
  z.x_ein = xe;
  const Loesung l = netzwerke_loesen(z);
  // Valid distinct impedances always have an L-section; where none is left
  // its values overflowed, which the invalid input's message names.
  Angebot a{Angebotsstatus::UngueltigeEingabe, netzangebote(z)};
  if (l.status != LoeseStatus::UngueltigeEingabe && l.z_equal) a.status = Angebotsstatus::GleicheImpedanzen;
  for (const Netzangebot& n : a.netze)
    if (n.netz) a.status = Angebotsstatus::Ok;
  return a;
}

Angebot stich_offen_loesen(Extended ra, Extended xa, Extended re, Extended xe, const Leitungswahl& w) {
  return stichleitung_anpassen(Gesetz::StichOffen, {ra, xa}, {re, xe}, w);
}
Angebot stich_kurz_loesen(Extended ra, Extended xa, Extended re, Extended xe, const Leitungswahl& w) {
  return stichleitung_anpassen(Gesetz::StichKurz, {ra, xa}, {re, xe}, w);
}
Angebot lambda4_loesen(Extended ra, Extended xa, Extended re, Extended xe, const Leitungswahl& w) {
  return viertelwelle_anpassen({ra, xa}, {re, xe}, w);
}

constexpr Topologie kTopologien[] = {
    {"L", texte::kTopologieLGlied, 4, &l_glied_loesen},
    {"stich-offen", texte::kTopologieStichOffen, 2, &stich_offen_loesen},
    {"stich-kurz", texte::kTopologieStichKurz, 2, &stich_kurz_loesen},
    {"lambda4", texte::kTopologieLambda4, 2, &lambda4_loesen},
};

}  // namespace

std::span<const Topologie> topologien() { return kTopologien; }

const Topologie& netzform(const Zustand& z) {
  return z.netzform < std::size(kTopologien) ? kTopologien[z.netzform] : kTopologien[0];
}

Loesung netze_loesen(Zustand& z) {
  const Topologie& t = netzform(z);
  if (&t == &kTopologien[0]) {
    const Loesung l = netzwerke_loesen(z);
    z.netze.form = 0;
    z.netze.z0_leitung = z.z0_leitung;
    z.netze.z0_stich = z.z0_stich;
    return l;
  }
  Netzliste& liste = z.netze;
  liste.leeren(t.plaetze);
  liste.form = static_cast<std::uint8_t>(&t - kTopologien);
  liste.aus = {z.r_aus, z.x_aus};
  liste.ein = {z.r_ein, z.x_ein};
  liste.z0_leitung = z.z0_leitung;
  liste.z0_stich = z.z0_stich;
  Loesung l;
  const Fall f = fall_bestimmen(z.r_aus, z.x_aus, z.r_ein, z.x_ein);
  if (f.ungueltig) {
    l.status = LoeseStatus::UngueltigeEingabe;
    return l;
  }
  l.z_equal = f.z_equal;
  if (f.z_equal) return l;
  const Angebot angebot = t.berechnen(z.r_aus, z.x_aus, z.r_ein, z.x_ein, Leitungswahl{z.z0_leitung, z.z0_stich});
  l.z_ein_komplex = angebot.status == Angebotsstatus::ZEinNichtReell;
  for (const Netzangebot& a : angebot.netze) {
    if (!a.netz || a.nummer < 1 || a.nummer > liste.plaetze()) continue;
    Netzloesung n{*a.netz, {}};
    n.punkte[0] = liste.aus;
    bool endlich = true;
    for (std::size_t i = 0; i < n.netz.laenge(); ++i) {
      n.punkte[i + 1] = nach_element(n.netz[i], n.punkte[i], 1);
      endlich = endlich && std::isfinite(n.punkte[i + 1].real()) && std::isfinite(n.punkte[i + 1].imag());
    }
    if (endlich) liste.setzen(a.nummer, n);
  }
  l.keines = liste.anzahl() == 0;
  return l;
}

const Topologie* topologie(const char* schluessel) {
  for (const Topologie& t : kTopologien)
    if (std::strcmp(t.schluessel, schluessel) == 0) return &t;
  return nullptr;
}

}  // namespace zirkulon
