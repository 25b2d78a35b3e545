#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/files/touchstone.h"

namespace {

using namespace zirkulon;

// A sweep of 10,001 points from 400 to 500 MHz as an analyser writes it:
// frequencies in Hz with all their digits, values with nine decimals; one
// port in RI, or two ports in MA (four values a line).
std::string messdatei(bool zweitor) {
  std::string text = zweitor ? "! two-port sweep\n# Hz S MA R 50\n" : "! one-port sweep\n# Hz S RI R 50\n";
  char zeile[256];
  for (int i = 0; i <= 10000; ++i) {
    const double f = 400e6 + i * 1e4;
    const double w = 0.3 + 0.6 * i / 10000.0;
    if (zweitor)
      std::snprintf(zeile, sizeof zeile, "%.1f %.9f %.9f %.9f %.9f %.9f %.9f %.9f %.9f\n", f, w, -180 + 0.036 * i, 0.9,
                    -10.0, 0.9, -10.0, 1 - w, 45.0);
    else
      std::snprintf(zeile, sizeof zeile, "%.1f %.9f %.9f\n", f, w * std::cos(i * 3e-4), w * std::sin(i * 3e-4));
    text += zeile;
  }
  return text;
}

void BM_TouchstoneLesen(benchmark::State& state) {
  const bool zweitor = state.range(0) == 2;
  const std::string text = messdatei(zweitor);
  for (auto _ : state) {
    const TouchstoneGelesen g = touchstone_lesen(text, zweitor ? "sweep.s2p" : "sweep.s1p");
    if (!g.ok || g.daten.punkte.size() != 10001) state.SkipWithError(g.fehler.c_str());
    benchmark::DoNotOptimize(g.daten.punkte.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TouchstoneLesen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
