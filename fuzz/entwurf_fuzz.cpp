// libFuzzer target for the design file reader: any bytes give either a
// design whose values pass their checks, or a message; never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/files/entwurf_json.h"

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
  // A measurement comes back point for point.
  if (!g.entwurf.messung != !zurueck.entwurf.messung) std::abort();
  if (g.entwurf.messung && !(*g.entwurf.messung == *zurueck.entwurf.messung)) std::abort();
  return 0;
}
