#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/form1.h"
#include "platform/messages.h"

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

// The first chart drawing after the message.
void BM_DiagrammZeichnen(benchmark::State& state) {
  zirkulon::MessageRecorder meldungen;
  zirkulon::TForm1 form(meldungen);
  for (auto _ : state) form.diagramm_neu();
}
BENCHMARK(BM_DiagrammZeichnen)->Unit(benchmark::kMillisecond);

}  // namespace
