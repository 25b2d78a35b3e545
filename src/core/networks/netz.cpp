#include "core/networks/netz.h"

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

}  // namespace

Netzwerk::Netzwerk(std::initializer_list<Element> e) {
  for (const Element& x : e) anhaengen(x);
}

void Netzwerk::anhaengen(const Element& e) {
  if (anzahl_ == kHoechstens) throw std::length_error("a network holds at most four elements");
  elemente_[anzahl_++] = e;
}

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
      // In series the stub's reactance, -z0 cot (open) or z0 tan (short);
      // across the path its susceptance, tan / z0 or -cot / z0. Built as
      // real parts, so an open stub of length 0 adds nothing instead of
      // 0 * inf = NaN.
      const Extended t = std::tan(kZweiPi * e.wert * nu);
      const bool kurz = e.gesetz == Gesetz::StichKurz;
      if (e.lage == Lage::Laengs) return z + Komplex(0, kurz ? e.z0 * t : -e.z0 / t);
      return Komplex(1) / (Komplex(1) / z + Komplex(0, kurz ? -1 / (e.z0 * t) : t / e.z0));
    }
  }
  return z;
}

Komplex eingang(const Netzwerk& n, Komplex z_aus, Extended nu) {
  Komplex z = z_aus;
  for (const Element& e : n.kette()) z = nach_element(e, z, nu);
  return z;
}

Netzwerk l_glied_netz(int struktur, Extended x, Extended b) {
  const auto art = [](Lage lage, Extended w) {
    if (!element_vorhanden(w)) return Element{lage, Gesetz::Keins, 0, 1};
    const bool induktiv = lage == Lage::Laengs ? w > 0 : w < 0;
    return Element{lage, induktiv ? Gesetz::Induktiv : Gesetz::Kapazitiv, w, 1};
  };
  if (struktur == 1) return {art(Lage::Laengs, x), art(Lage::Quer, b)};
  return {art(Lage::Quer, b), art(Lage::Laengs, x)};
}

std::vector<Netzangebot> l_glied_netze(const Zustand& z) {
  std::vector<Netzangebot> v;
  for (int k = 1; k <= 4; ++k) {
    Netzangebot a{k, std::nullopt};
    if (z.nw_valid[k]) {
      const Leiterwerte& e = z.nw_elements[k];
      a.netz = l_glied_netz(struktur(k), e.x2, struktur(k) == 1 ? e.b3 : e.b1);
    }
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
  Angebot a{Angebotsstatus::KeineLoesung, l_glied_netze(z)};
  if (l.status == LoeseStatus::UngueltigeEingabe)
    a.status = Angebotsstatus::UngueltigeEingabe;
  else if (l.z_equal)
    a.status = Angebotsstatus::GleicheImpedanzen;
  else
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

const Topologie* topologie(const char* schluessel) {
  for (const Topologie& t : kTopologien)
    if (std::strcmp(t.schluessel, schluessel) == 0) return &t;
  return nullptr;
}

}  // namespace zirkulon
