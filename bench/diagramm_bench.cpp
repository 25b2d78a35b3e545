#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "ui/app/form1.h"
#include "ui/platform/raster_canvas.h"

namespace {

using namespace zirkulon;

void bewegen(QWidget* w, QPoint p, Qt::MouseButtons knoepfe = Qt::NoButton) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, knoepfe, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The chart of the start on the window's surface, as the program draws it
// again and again: its grid kept by the canvas.
void BM_DiagrammZeichnen(benchmark::State& state) {
  MessageRecorder m;
  TForm1 f(m);
  for (auto _ : state) diagramm_malen(f.sitzung(), f.leinwand());
}
BENCHMARK(BM_DiagrammZeichnen)->Unit(benchmark::kMillisecond);

// A raster canvas that keeps nothing.
class OhneGrundbild : public RasterCanvas {
 public:
  using RasterCanvas::RasterCanvas;
  bool Abrufen(const std::string&) override { return false; }
  void Merken(const std::string&, int, int, int, int) override {}
};

// The same chart drawn from nothing each time: the measure a drag step is
// held against (run side by side).
void BM_DiagrammVonGrundAuf(benchmark::State& state) {
  MessageRecorder m;
  TForm1 f(m);
  QImage bild(1024, 768, QImage::Format_RGB32);
  OhneGrundbild c(&bild);
  for (auto _ : state) diagramm_malen(f.sitzung(), c);
}
BENCHMARK(BM_DiagrammVonGrundAuf)->Unit(benchmark::kMillisecond);

// One mouse move over the chart with a tolerance cloud of 194,922 markers
// shown: the readout box follows, nothing else is drawn.
void BM_AblesungMausbewegung(benchmark::State& state) {
  MessageRecorder m;
  TForm1 f(m);
  f.starten();
  f.sitzung().eingabeart_waehlen(0);
  f.control(form1::B_nw_rechnen)->click();
  for (int gruppe = 0; gruppe < 5; ++gruppe) f.sitzung().toleranz_waehlen(gruppe, 4);  // 10 %
  f.sitzung().toleranzbild_zeigen(1);
  int i = 0;
  for (auto _ : state) {
    bewegen(f.flaeche(), QPoint(200 + i % 300, 150 + i % 200));
    ++i;
  }
}
BENCHMARK(BM_AblesungMausbewegung)->Unit(benchmark::kMicrosecond);

// One step of dragging z aus with NW 1 shown: values, fields, chart,
// markers, solver, path and card.
void BM_ZiehSchritt(benchmark::State& state) {
  MessageRecorder m;
  TForm1 f(m);
  f.starten();
  f.sitzung().eingabeart_waehlen(0);
  f.control(form1::B_ein)->click();
  f.control(form1::B_nw_rechnen)->click();
  f.control(form1::B_norm_nw1)->click();
  QWidget* w = f.flaeche();
  QMouseEvent druck(QEvent::MouseButtonPress, QPointF(269, 207), w->mapToGlobal(QPointF(269, 207)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &druck);
  int i = 0;
  for (auto _ : state) {
    bewegen(w, QPoint(230 + i % 40, 190 + i % 30), Qt::LeftButton);
    ++i;
  }
}
BENCHMARK(BM_ZiehSchritt)->Unit(benchmark::kMillisecond);

// The Smith chart drawn from nothing, and a drag step in it (z aus of the
// start at Gamma = -0.083 + j0.318): the step against the chart.
void BM_SmithVonGrundAuf(benchmark::State& state) {
  MessageRecorder m;
  TForm1 f(m);
  f.sitzung().diagramm_waehlen(Diagrammart::Smith);
  QImage bild(1024, 768, QImage::Format_RGB32);
  OhneGrundbild c(&bild);
  for (auto _ : state) diagramm_malen(f.sitzung(), c);
}
BENCHMARK(BM_SmithVonGrundAuf)->Unit(benchmark::kMillisecond);

void BM_SmithZiehSchritt(benchmark::State& state) {
  MessageRecorder m;
  TForm1 f(m);
  f.starten();
  f.sitzung().diagramm_waehlen(Diagrammart::Smith);
  f.sitzung().eingabeart_waehlen(0);
  f.control(form1::B_ein)->click();
  f.control(form1::B_nw_rechnen)->click();
  f.control(form1::B_norm_nw1)->click();
  QWidget* w = f.flaeche();
  QMouseEvent druck(QEvent::MouseButtonPress, QPointF(302, 232), w->mapToGlobal(QPointF(302, 232)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &druck);
  int i = 0;
  for (auto _ : state) {
    bewegen(w, QPoint(290 + i % 40, 220 + i % 30), Qt::LeftButton);
    ++i;
  }
}
BENCHMARK(BM_SmithZiehSchritt)->Unit(benchmark::kMillisecond);

}  // namespace
