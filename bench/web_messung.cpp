// Times the core's heavy computations where no Google Benchmark runs:
// under node, built with emscripten (scripts/web-zahlen.sh --messen), to
// choose the web edition's Extended. Plain std::chrono; prints the mean of
// repeated runs in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/analysis/toleranz.h"
#include "core/chart/diagramm.h"
#include "core/model/sitzung.h"
#include "core/networks/solver.h"
#include "core/parts/bauteil.h"
#include "core/response/frequenzgang.h"

namespace {

using namespace zirkulon;

// Draws nothing; counts the calls, so only the core's own work is timed.
class ZaehlCanvas : public Canvas {
 public:
  long aufrufe = 0, marken = 0;
  void Rectangle(int, int, int, int) override { ++aufrufe; }
  void Ellipse(int, int, int, int) override { ++aufrufe; }
  void Polygon(std::span<const Punkt>) override { ++aufrufe; }
  void Arc(int, int, int, int, int, int, int, int) override { ++aufrufe; }
  void LineTo(int x, int y) override {
    ++aufrufe;
    pos_ = {x, y};
  }
  void TextOut(int, int, const std::string&) override { ++aufrufe; }
  void SetClipRect(int, int, int, int) override { ++aufrufe; }
  void RemoveClip() override { ++aufrufe; }
  void KleineMarken(Farbe, std::span<const Punkt> m) override {
    ++aufrufe;
    marken += static_cast<long>(m.size());
  }
};

// Runs f until a second has passed (at least five times) and prints the
// fastest run and the median: on a shared machine the fastest is the one
// least disturbed.
void messen(const char* name, const std::function<void()>& f) {
  using Uhr = std::chrono::steady_clock;
  f();  // warm
  std::vector<double> ms;
  const Uhr::time_point beginn = Uhr::now();
  while (ms.size() < 5 || Uhr::now() - beginn < std::chrono::seconds(1)) {
    const Uhr::time_point t = Uhr::now();
    f();
    ms.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - t).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-62s fastest %9.4f ms, median %9.4f ms (%zu runs)\n", name, ms.front(), ms[ms.size() / 2], ms.size());
}

// The start example computed, network 1 shown.
Sitzung start() {
  Sitzung s;
  s.eingabeart_waehlen(0);
  s.eintragen();
  s.berechnen();
  s.netz_zeigen(1, true);
  return s;
}

}  // namespace

int main() {
  std::printf("Extended: %s\n", sizeof(Extended) == sizeof(double) ? "double" : "long double");
  {
    Sitzung s = start();
    s.toleranz_beginnen();
    for (int g = 0; g < 5; ++g) s.toleranz_waehlen(g, 4);  // 10 %
    const Zustand z = s.zustand();
    long punkte = 0;
    messen("toleranz_punkte, start example, 10 % in all five groups", [&] {
      const Punktwolken w = toleranz_punkte(z, 1);
      punkte = static_cast<long>(w.z_aus.size() + w.z_ein.size());
    });
    std::printf("  (%ld points)\n", punkte);
    Zustand zz = z;
    ZaehlCanvas c;
    messen("tolerance press: chart, clouds to pixels, markers", [&] { toleranz_zeichnen(zz, c, 1); });
  }
  {
    Sitzung s = start();
    ZaehlCanvas c;
    int i = 0;
    messen("drag step: Sitzung::ziehen and the chart on a counting canvas", [&] {
      // Back and forth over a few hundred pixels, as a hand drags.
      const Extended r = 0.4L + static_cast<Extended>(i % 200) / 500, x = 0.1L + static_cast<Extended>(i % 150) / 500;
      ++i;
      s.ziehen(1, r, x, false);
      diagramm_malen(s, c);
    });
    messen("the chart alone on a counting canvas", [&] { diagramm_malen(s, c); });
  }
  {
    Zustand z = start().zustand();
    messen("solver: netzwerke_loesen", [&] { netzwerke_loesen(z); });
  }
  {
    const Zustand z = start().zustand();
    messen("frequency response: four curves and their facts", [&] {
      for (int k = 1; k <= 4; ++k) {
        const Realisierung r = realisieren(z, k);
        const Kurve kurve = frequenzgang(z, r, false);
        netz_fakten(z, k, false, true, kurve);
      }
    });
  }
  return 0;
}
