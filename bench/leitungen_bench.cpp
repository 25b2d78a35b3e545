// The input impedance of a stub network over the response's 1,001 points
// beside an L-section's: the stub's should take at most 1.5 times as long
// (compare BM_EingangStichleitung with BM_EingangLGlied).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/networks/leitungen.h"
#include "core/response/frequenzgang.h"

namespace {

using namespace zirkulon;

// The response's axis: nu from 1/4 to 4 on a logarithmic scale, laid out
// once so that only the networks are timed.
std::vector<Extended> achse() {
  std::vector<Extended> nu;
  for (int i = 0; i < kKurvenpunkte; ++i) nu.push_back(std::pow(16.0L, Extended(i) / (kKurvenpunkte - 1)) / 4);
  return nu;
}

// z aus = 2 + j1 matched to 1, the first network each form offers.
Netzwerk erstes(const char* form) {
  for (const Netzangebot& a : topologie(form)->loesen(2, 1, 1, 0))
    if (a.netz) return *a.netz;
  return {};
}

void kurve(benchmark::State& state, const char* form) {
  const Netzwerk n = erstes(form);
  state.SetLabel(std::to_string(n.laenge()) + " elements");
  const std::vector<Extended> nu = achse();
  const Komplex za(2, 1);
  for (auto _ : state)
    for (const Extended f : nu) benchmark::DoNotOptimize(eingang(n, za, f));
  state.SetItemsProcessed(state.iterations() * kKurvenpunkte);
}

void BM_EingangLGlied(benchmark::State& state) { kurve(state, "L"); }
void BM_EingangStichleitung(benchmark::State& state) { kurve(state, "stich-offen"); }
void BM_EingangStichleitungKurz(benchmark::State& state) { kurve(state, "stich-kurz"); }
void BM_EingangViertelwelle(benchmark::State& state) { kurve(state, "lambda4"); }
BENCHMARK(BM_EingangLGlied)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EingangStichleitung)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EingangStichleitungKurz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EingangViertelwelle)->Unit(benchmark::kMicrosecond);

// Solving the forms themselves, for scale.
void BM_StichleitungLoesen(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(stichleitung_anpassen(Gesetz::StichOffen, {2, 1}, {0.7L, -0.3L}, {}));
}
BENCHMARK(BM_StichleitungLoesen);

}  // namespace

BENCHMARK_MAIN();
