// libFuzzer target for the Touchstone reader: any bytes give either points
// that a load can be taken from, or a message that says why not; never a
// crash. Each input is read as one-port, as either port of a two-port and
// with no port count from the name.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/files/touchstone.h"

namespace {

void lesen(std::string_view text, const char* name, zirkulon::Tor tor) {
  const zirkulon::TouchstoneGelesen g = zirkulon::touchstone_lesen(text, name, tor);
  if (g.ok == !g.fehler.empty()) std::abort();
  if (!g.ok) {
    if (!g.daten.punkte.empty()) std::abort();
    return;
  }
  if (g.daten.punkte.empty() || !(g.daten.rb > 0) || !std::isfinite(g.daten.rb)) std::abort();
  zirkulon::Extended vorige = 0;
  for (const zirkulon::Messpunkt& p : g.daten.punkte) {
    if (!(p.f > vorige) || !std::isfinite(p.f)) std::abort();
    if (!std::isfinite(p.z.real()) || !std::isfinite(p.z.imag()) || p.z.real() < 0) std::abort();
    // A measured frequency gives the measured value.
    if (zirkulon::z_bei(g.daten, p.f) != p.z) std::abort();
    vorige = p.f;
  }
  const zirkulon::Extended mitte = (g.daten.punkte.front().f + g.daten.punkte.back().f) / 2;
  if (!zirkulon::z_bei(g.daten, mitte)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  lesen(text, "messung.s1p", zirkulon::Tor::S11);
  lesen(text, "messung.S2P", zirkulon::Tor::S11);
  lesen(text, "messung.s2p", zirkulon::Tor::S22);
  lesen(text, "messung.ts", zirkulon::Tor::S11);
  return 0;
}
