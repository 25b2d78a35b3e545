#include <benchmark/benchmark.h>

#include <QImage>

#include "core/analysis/toleranz.h"
#include "support/beispiel.h"
#include "support/einzelmarken_canvas.h"

namespace {

using namespace zirkulon;

// The start example with every tolerance at 10 %: 441 + 194,481 markers.
Zustand beispiel() {
  Zustand z = geloest();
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

// The same press in the Smith chart: every point through Gamma.
void BM_ToleranzknopfSmith(benchmark::State& state) {
  Zustand z = beispiel();
  z.ansicht.diagramm = Diagrammart::Smith;
  QImage bild(1024, 768, QImage::Format_RGB32);
  RasterCanvas c(&bild);
  for (auto _ : state) toleranz_zeichnen(z, c, 1);
}
BENCHMARK(BM_ToleranzknopfSmith)->Unit(benchmark::kMillisecond);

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
