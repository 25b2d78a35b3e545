#include "core/state/messdaten.h"

#include <algorithm>
#include <utility>

namespace zirkulon {

// Linear in frequency, in the reflection coefficient against m.rb rather
// than in Z: between two passive points (|G| <= 1) every point of the chord
// is passive again, whereas Z near a parallel resonance swings through
// large values that a straight line in R and X misses badly; G changes
// smoothly and boundedly there. For S-parameter files it also interpolates
// exactly the quantity that was measured.
std::optional<std::complex<Extended>> z_bei(const Messdaten& m, Extended f) {
  using Komplex = std::complex<Extended>;
  const std::vector<Messpunkt>& p = m.punkte;
  if (p.empty() || !(f >= p.front().f) || !(f <= p.back().f)) return std::nullopt;
  // The first point above f; f equals a measured frequency or lies below b.
  const auto b = std::upper_bound(p.begin(), p.end(), f, [](Extended x, const Messpunkt& q) { return x < q.f; });
  const auto a = std::prev(b);
  if (a->f == f) return a->z;
  const auto gamma = [&](const Komplex& z) { return (z - m.rb) / (z + m.rb); };
  const Komplex ga = gamma(a->z);
  const Komplex gb = gamma(b->z);
  const Extended t = (f - a->f) / (b->f - a->f);
  const Komplex g = ga + t * (gb - ga);
  return m.rb * (Komplex(1) + g) / (Komplex(1) - g);
}

Messung messung_fuer(Messdaten gelesen, Messseite seite) {
  if (seite == Messseite::Ein)
    for (Messpunkt& p : gelesen.punkte) p.z = std::conj(p.z);
  return {std::move(gelesen), seite};
}

}  // namespace zirkulon
