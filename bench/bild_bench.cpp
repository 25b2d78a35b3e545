#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "support/beispiel.h"
#include "ui/export/bild.h"

namespace {

using namespace zirkulon;

// The picture of a tolerance button of the start example with every
// tolerance at 10 % (194,922 markers), written as each file type; the
// file size is reported as a counter.
void BM_BildMitToleranzwolke(benchmark::State& state, const char* art) {
  Zustand z = geloest();
  z.tol_f = z.tol_ra = z.tol_xa = z.tol_x1 = z.tol_x2 = 0.10L;
  const Bildinhalt b{Bildinhalt::Art::Toleranz, 1, 1, true};
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("bild.") + QString::fromUtf8(art));
  for (auto _ : state) benchmark::DoNotOptimize(bild_schreiben(pfad, z, b, true, 1));
  state.counters["Bytes"] = static_cast<double>(QFileInfo(pfad).size());
}
BENCHMARK_CAPTURE(BM_BildMitToleranzwolke, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BildMitToleranzwolke, svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BildMitToleranzwolke, pdf, "pdf")->Unit(benchmark::kMillisecond);

}  // namespace
