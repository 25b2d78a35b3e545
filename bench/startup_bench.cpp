#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/platform/messages.h"
#include "ui/app/form1.h"

namespace {

// From nothing to the moment the information message would appear: the
// window built, its state set and its fields written, then shown.
void BM_StartBisMeldung(benchmark::State& state) {
  for (auto _ : state) {
    zirkulon::MessageRecorder meldungen;
    zirkulon::TForm1 form(meldungen);
    form.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(&form);
  }
}
BENCHMARK(BM_StartBisMeldung)->Unit(benchmark::kMillisecond);

}  // namespace
