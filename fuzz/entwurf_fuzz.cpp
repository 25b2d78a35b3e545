// libFuzzer target for the design file reader: any bytes give either a
// design whose values pass their checks, or a message; never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/files/entwurf_json.h"

namespace {

// Bit for bit: the 80 bits of the value, not the padding after them, and
// -0 is not 0.
bool gleich(zirkulon::Extended a, zirkulon::Extended b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view daten(reinterpret_cast<const char*>(data), size);
  const zirkulon::EntwurfGelesen g = zirkulon::entwurf_aus_json(daten);
  if (g.ok == !g.fehler.empty()) std::abort();
  if (!g.ok) return 0;
  for (const zirkulon::Entwurfswert& w : zirkulon::entwurfswerte())
    if (!std::isfinite(g.entwurf.werte.*w.wert)) std::abort();
  if (g.entwurf.netzwerk < 0 || g.entwurf.netzwerk > 4) std::abort();
  // What was read writes and reads back to the same values.
  const zirkulon::EntwurfGelesen zurueck = zirkulon::entwurf_aus_json(zirkulon::entwurf_als_json(g.entwurf));
  if (!zurueck.ok) std::abort();
  const zirkulon::Entwurf &a = g.entwurf, &b = zurueck.entwurf;
  for (const zirkulon::Entwurfswert& w : zirkulon::entwurfswerte())
    if (!gleich(a.werte.*w.wert, b.werte.*w.wert)) std::abort();
  if (a.art != b.art || a.werte.za_with_L != b.werte.za_with_L || a.werte.ze_with_L != b.werte.ze_with_L ||
      a.toleranzen != b.toleranzen || a.umgerechnet != b.umgerechnet || a.normiert != b.normiert ||
      a.markiert != b.markiert || a.berechnet != b.berechnet || a.netzwerk != b.netzwerk ||
      a.karte_normiert != b.karte_normiert)
    std::abort();
  // Only the technical entry keeps whether f0 was given.
  if (a.art == zirkulon::Eingabeart::Technisch && a.frequenz_gegeben != b.frequenz_gegeben) std::abort();
  // A measurement comes back point for point, bit for bit.
  if (!a.messung != !b.messung) std::abort();
  if (a.messung) {
    const zirkulon::Messung &m = *a.messung, &n = *b.messung;
    if (m.seite != n.seite || m.daten.name != n.daten.name || !gleich(m.daten.rb, n.daten.rb) ||
        m.daten.punkte.size() != n.daten.punkte.size())
      std::abort();
    for (std::size_t i = 0; i < m.daten.punkte.size(); ++i) {
      const zirkulon::Messpunkt &p = m.daten.punkte[i], &q = n.daten.punkte[i];
      if (!gleich(p.f, q.f) || !gleich(p.z.real(), q.z.real()) || !gleich(p.z.imag(), q.z.imag())) std::abort();
    }
  }
  return 0;
}
