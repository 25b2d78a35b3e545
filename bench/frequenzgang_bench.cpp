#include <benchmark/benchmark.h>

#include <QLayout>
#include <cmath>

#include "core/response/frequenzgang.h"
#include "core/response/messband.h"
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

// All four networks' band figures against a measured load of 10,001 points
// (a small antenna's series resonance over 400 .. 500 MHz, matched at
// 450 MHz to 50 Ohm), with ideal parts and with E12 parts.
void BM_BandzahlenMessung(benchmark::State& state) {
  const Extended L = 80e-9L, C = 1 / (std::pow(kZweiPi * 420e6L, 2) * L), f0 = 450e6L;
  const auto last = [&](Extended f) {
    const Extended w = kZweiPi * f;
    return Komplex(18, w * L - 1 / (w * C));
  };
  Messdaten m;
  for (int i = 0; i <= 10000; ++i) {
    const Extended f = 400e6L + 1e4L * i;
    m.punkte.push_back({f, last(f)});
  }
  Zustand z = geloest(18 / 50.0L, last(f0).imag() / 50, 1, 0);
  z.Rb = 50;
  z.freq = f0;
  z.omega = kZweiPi * f0;
  const int reihe = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(bandzahlen(z, m, Messseite::Aus, reihe, 10));
}
BENCHMARK(BM_BandzahlenMessung)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

// The window taking a new design: its facts, and its plot drawn at the
// window's size (the curves, axes and legend).
void BM_FensterAuffrischen(benchmark::State& state) {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.berechnen();
  QtMessages meldungen;
  TFrequenzgang fenster(s, meldungen, [](const std::function<void()>& f) { f(); });
  fenster.layout()->activate();
  fenster.resize(fenster.sizeHint());
  for (auto _ : state) {
    fenster.inhalt_zeigen();
    benchmark::DoNotOptimize(fenster.plot()->bild().constBits());
  }
}
BENCHMARK(BM_FensterAuffrischen)->Unit(benchmark::kMillisecond);

}  // namespace
