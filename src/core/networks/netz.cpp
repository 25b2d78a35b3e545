#include "core/networks/netz.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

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
      // z0 (z + j z0 tan) / (z0 + j z tan); a series line is the only kind.
      const Extended t = std::tan(kZweiPi * e.wert * nu);
      return e.z0 * (z + j * (e.z0 * t)) / (Komplex(e.z0) + j * (z * t));
    }
    case Gesetz::StichOffen:
    case Gesetz::StichKurz: {
      // The stub's own input impedance: -j z0 cot (open), j z0 tan (short).
      const Extended t = std::tan(kZweiPi * e.wert * nu);
      const Komplex zs = e.gesetz == Gesetz::StichKurz ? j * (e.z0 * t) : -j * (e.z0 / t);
      if (e.lage == Lage::Laengs) return z + zs;
      return Komplex(1) / (Komplex(1) / z + Komplex(1) / zs);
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

std::vector<Netzangebot> l_glied_loesen(Extended ra, Extended xa, Extended re, Extended xe) {
  Zustand z;
  z.r_aus = ra;
  z.x_aus = xa;
  z.r_ein = re;
  z.x_ein = xe;
  netzwerke_loesen(z);
  return netzangebote(z);
}

constexpr Topologie kTopologien[] = {
    {"L", texte::kTopologieLGlied, 4, &l_glied_loesen},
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
    return l;
  }
  Netzliste& liste = z.netze;
  liste.leeren(t.plaetze);
  liste.form = static_cast<std::uint8_t>(&t - kTopologien);
  liste.aus = {z.r_aus, z.x_aus};
  liste.ein = {z.r_ein, z.x_ein};
  Loesung l;
  const Fall f = fall_bestimmen(z.r_aus, z.x_aus, z.r_ein, z.x_ein);
  if (f.ungueltig) {
    l.status = LoeseStatus::UngueltigeEingabe;
    return l;
  }
  l.z_equal = f.z_equal;
  if (f.z_equal) return l;
  for (const Netzangebot& a : t.loesen(z.r_aus, z.x_aus, z.r_ein, z.x_ein)) {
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
