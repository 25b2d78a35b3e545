#include <benchmark/benchmark.h>

#include "core/response/frequenzgang.h"
#include "support/beispiel.h"
#include "ui/platform/qt_messages.h"
#include "ui/response/frequenzfenster.h"

namespace {

using namespace zirkulon;

// The four curves of the start example, 1,001 points each, with their 10 dB
// and 20 dB band edges: what opening the response window computes.
void BM_VierKurven(benchmark::State& state) {
  const Zustand z = geloest();
  for (auto _ : state) {
    for (int k = 1; k <= 4; ++k) {
      const Realisierung r = realisieren(z, k);
      const Kurve kurve = frequenzgang(z, r, false);
      benchmark::DoNotOptimize(bandgrenzen(z, r, false, kurve, 10));
      benchmark::DoNotOptimize(bandgrenzen(z, r, false, kurve, 20));
    }
  }
}
BENCHMARK(BM_VierKurven)->Unit(benchmark::kMillisecond);

// The window taking a new design: curves, axis, facts and legend.
void BM_FensterAuffrischen(benchmark::State& state) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.berechnen();
  QtMessages meldungen;
  TFrequenzgang fenster(s, meldungen, [](const std::function<void()>& f) { f(); });
  for (auto _ : state) fenster.inhalt_zeigen();
}
BENCHMARK(BM_FensterAuffrischen)->Unit(benchmark::kMillisecond);

}  // namespace
