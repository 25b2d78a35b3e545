#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "analysis/toleranz.h"
#include "networks/solver.h"
#include "support/einzelmarken_canvas.h"

namespace {

using namespace zirkulon;

// The start example with every tolerance at 10 %: 441 + 194,481 markers.
Zustand beispiel() {
  Zustand z;
  z.r_aus = 0.7L;
  z.x_aus = 0.5L;
  z.r_ein = 1;
  z.x_ein = 0.5L;
  netzwerke_loesen(z);
  z.tol_f = z.tol_ra = z.tol_xa = z.tol_x1 = z.tol_x2 = 0.10L;
  return z;
}

// One press of a tolerance network button as the program does it: chart,
// both clouds (stamped markers), nominal markers.
void BM_ToleranzknopfProgramm(benchmark::State& state) {
  Zustand z = beispiel();
  QImage bild(1024, 768, QImage::Format_RGB32);
  RasterCanvas c(&bild);
  for (auto _ : state) toleranz_zeichnen(z, c, 1);
}
BENCHMARK(BM_ToleranzknopfProgramm)->Unit(benchmark::kMillisecond);

// The same press with one ordinary QPainter call per marker.
void BM_ToleranzknopfReferenz(benchmark::State& state) {
  Zustand z = beispiel();
  QImage bild(1024, 768, QImage::Format_RGB32);
  EinzelmarkenCanvas c(&bild);
  for (auto _ : state) toleranz_zeichnen(z, c, 1);
}
BENCHMARK(BM_ToleranzknopfReferenz)->Unit(benchmark::kMillisecond);

// The pure computation of the two point clouds.
void BM_ToleranzPunkte(benchmark::State& state) {
  const Zustand z = beispiel();
  for (auto _ : state) benchmark::DoNotOptimize(toleranz_punkte(z, 1));
}
BENCHMARK(BM_ToleranzPunkte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
