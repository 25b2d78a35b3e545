// The chart's fixed part kept by the raster canvas: every picture drawn over
// a kept part is the picture drawn from nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/chart/diagramm.h"
#include "core/export/bildinhalt.h"
#include "support/beispiel.h"
#include "ui/platform/raster_canvas.h"

namespace zirkulon {
namespace {

// Counts the grid circles it draws: a kept chart draws none.
class ZaehlCanvas : public RasterCanvas {
 public:
  using RasterCanvas::RasterCanvas;
  void Ellipse(int x1, int y1, int x2, int y2) override {
    ++ellipsen;
    RasterCanvas::Ellipse(x1, y1, x2, y2);
  }
  int ellipsen = 0;
};

QImage bild(qreal skala) {
  QImage b(QSize(1024, 768) * skala, QImage::Format_RGB32);
  b.setDevicePixelRatio(skala);
  return b;
}

// What the window had drawn before: something in and beside the chart's box.
void vorher_kritzeln(QImage& b, int i) {
  QPainter p(&b);
  p.fillRect(QRect(0, 0, 1024, 768), QColor::fromHsv(i * 47 % 360, 200, 200));
  p.fillRect(QRect(300 + i * 7, 200, 40, 30), Qt::black);
}

struct Fall {
  const char* name;
  Ansicht ansicht;
  qreal skala;
};

TEST(Grundbild, EveryPictureOverAKeptChartIsThePictureDrawnFromNothing) {
  const Fall faelle[] = {
      {"plain", {}, 1},
      {"plain at 150 %", {}, 1.5},
      {"guide lines", {.guete = true, .stehwelle = true, .anpassung = true}, 1},
      {"regions", {.bereiche = true}, 1},
      {"regions, Q lines, projection at 125 %", {.guete = true, .bereiche = true, .projektion = true}, 1.25},
      {"Smith chart", {.diagramm = Diagrammart::Smith}, 1},
      {"Smith chart zoomed, with its scales, guide lines and regions at 150 %",
       {.guete = true,
        .stehwelle = true,
        .anpassung = true,
        .bereiche = true,
        .diagramm = Diagrammart::Smith,
        .ausschnitt = 50,
        .wellenskala = true},
       1.5},
  };
  // Two inputs, drawn in turns, and a change of the font the caller leaves.
  const Zustand zustaende[] = {geloest(), geloest(0.3L, -0.6L, 1.2L, 0.8L)};
  for (const Fall& f : faelle) {
    QImage behalten = bild(f.skala);
    RasterCanvas c(&behalten);
    for (int i = 0; i < 6; ++i) {
      Zustand z = zustaende[i % 2];
      z.ansicht = f.ansicht;
      if (i >= 4) c.font.name = "Arial";
      vorher_kritzeln(behalten, i);
      QImage neu = behalten.copy();
      RasterCanvas frisch(&neu);
      frisch.font = c.font;
      const Bildinhalt netz{.art = Bildinhalt::Art::Netz, .netz = 1};
      diagramm_inhalt_zeichnen(z, c, netz);
      diagramm_inhalt_zeichnen(z, frisch, netz);
      EXPECT_TRUE(behalten == neu) << f.name << ", drawing " << i;
      EXPECT_EQ(c.pen, frisch.pen) << f.name;
      EXPECT_EQ(c.brush, frisch.brush) << f.name;
      EXPECT_EQ(c.font, frisch.font) << f.name;
      EXPECT_EQ(c.PenPos(), frisch.PenPos()) << f.name;
    }
  }
}

TEST(Grundbild, TheGridIsDrawnOncePerSizeAndKeyOnly) {
  QImage b = bild(1);
  ZaehlCanvas c(&b);
  Zustand z = geloest();
  const auto kreise = [&] {
    c.ellipsen = 0;
    diagramm_zeichnen(z, c);
    return c.ellipsen;
  };
  const int alle = kreise();
  EXPECT_GT(alle, 80);
  EXPECT_EQ(kreise(), 0);
  // Guide lines go between grid and labels: the grid is kept apart.
  z.ansicht.guete = true;
  EXPECT_EQ(kreise(), alle);
  EXPECT_EQ(kreise(), 0);
  z.ansicht.guete = false;
  EXPECT_EQ(kreise(), 0);
  // The Smith chart's grid is kept as the plane's.
  z.ansicht.diagramm = Diagrammart::Smith;
  EXPECT_GT(kreise(), 20);
  EXPECT_EQ(kreise(), 0);
  z.ansicht.diagramm = Diagrammart::Impedanzebene;
  // Another scale, and a clip left by the caller: drawn, never kept wrong.
  b = bild(1.5);
  EXPECT_EQ(kreise(), alle);
  EXPECT_EQ(kreise(), 0);
  c.SetClipRect(0, 0, 500, 500);
  EXPECT_EQ(kreise(), alle);
}

}  // namespace
}  // namespace zirkulon
