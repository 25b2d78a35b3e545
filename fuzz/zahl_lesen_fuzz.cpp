// libFuzzer target for the number reader and the field check built on it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/entry/eingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const zirkulon::Gelesen g = zirkulon::zahl_lesen(text);
  if (g.status == zirkulon::LeseStatus::Ok && std::isnan(g.wert)) std::abort();
  for (int f = 0; f < zirkulon::kAnzahlFelder; ++f) {
    const zirkulon::Pruefung p = zirkulon::eingabe_pruefen(static_cast<zirkulon::Feld>(f), text);
    if (p.ok != p.meldung.empty()) std::abort();
  }
  return 0;
}
