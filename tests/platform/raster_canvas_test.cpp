#include "ui/platform/raster_canvas.h"

#include <gtest/gtest.h>

#include <QImage>

namespace zirkulon {
namespace {

class Raster : public ::testing::Test {
 protected:
  Raster() : bild(120, 120, QImage::Format_RGB32), c(&bild) { bild.fill(Qt::white); }

  Farbe px(int x, int y) const {
    const QColor q = bild.pixelColor(x, y);
    return farbe_aus_rgb(q.red(), q.green(), q.blue());
  }
  bool weiss(int x, int y) const { return px(x, y) == clWhite; }
  // Any black pixel within two pixels of (x, y).
  bool schwarz_bei(int x, int y) const {
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if (px(x + dx, y + dy) == clBlack) return true;
    return false;
  }

  QImage bild;
  RasterCanvas c;
};

TEST_F(Raster, RectangleExcludesRightAndBottomEdge) {
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush = {clRed, BrushStyle::Solid};
  c.Rectangle(20, 10, 10, 20);  // corners in any order
  EXPECT_EQ(px(10, 10), clBlack);
  EXPECT_EQ(px(19, 19), clBlack);
  EXPECT_EQ(px(19, 14), clBlack);
  EXPECT_EQ(px(15, 15), clRed);
  EXPECT_TRUE(weiss(20, 15));
  EXPECT_TRUE(weiss(15, 20));
  EXPECT_TRUE(weiss(9, 15));
}

TEST_F(Raster, EllipseStaysInsideItsBox) {
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush = {clLime, BrushStyle::Solid};
  c.Ellipse(10, 10, 21, 21);
  EXPECT_EQ(px(15, 15), clLime);
  EXPECT_EQ(px(20, 15), clBlack);  // rightmost pixel of the outline
  EXPECT_EQ(px(10, 15), clBlack);
  EXPECT_TRUE(weiss(21, 15));
  EXPECT_TRUE(weiss(15, 21));
  EXPECT_TRUE(weiss(10, 10));  // corner of the box
}

TEST_F(Raster, LineLeavesOutItsEndPixel) {
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.MoveTo(5, 5);
  c.LineTo(15, 5);
  EXPECT_EQ(px(5, 5), clBlack);
  EXPECT_EQ(px(14, 5), clBlack);
  EXPECT_TRUE(weiss(15, 5));
  EXPECT_EQ(c.PenPos(), (Punkt{15, 5}));
}

TEST_F(Raster, ClipRectangleExcludesItsEdgesAndCanBeRemoved) {
  c.SetClipRect(5, 5, 15, 15);
  c.pen = {clRed, 1, PenStyle::Solid};
  c.brush = {clRed, BrushStyle::Solid};
  c.Rectangle(0, 0, 100, 100);
  EXPECT_EQ(px(5, 5), clRed);
  EXPECT_EQ(px(14, 14), clRed);
  EXPECT_TRUE(weiss(15, 14));
  EXPECT_TRUE(weiss(4, 5));
  c.RemoveClip();
  c.Rectangle(50, 50, 60, 60);
  EXPECT_EQ(px(55, 55), clRed);
}

TEST_F(Raster, HugeEllipsesAreClipped) {
  // The chart's g = 0.1 circle and a circle through the same point with a
  // radius of a billion pixels: both pass vertically through (80, 60).
  QImage gross(700, 700, QImage::Format_RGB32);
  gross.fill(Qt::white);
  RasterCanvas g(&gross);
  const auto schwarz = [&](int x, int y) { return gross.pixelColor(x, y) == Qt::black; };
  g.pen = {clBlack, 1, PenStyle::Solid};
  g.brush.style = BrushStyle::Clear;
  g.SetClipRect(80, 11, 640, 675);
  g.Ellipse(80, 60 + 1350, 2780, 60 - 1350);
  EXPECT_TRUE(schwarz(80, 60));
  EXPECT_TRUE(gross.pixelColor(79, 60) == Qt::white);   // left of the clip
  EXPECT_TRUE(gross.pixelColor(300, 60) == Qt::white);  // inside, not filled
  g.RemoveClip();

  g.Ellipse(80, 300 + 1'000'000'000, 80 + 2'000'000'000, 300 - 1'000'000'000);
  EXPECT_TRUE(schwarz(80, 300));
  EXPECT_TRUE(schwarz(80, 250));
  EXPECT_TRUE(gross.pixelColor(90, 300) == Qt::white);
  // Entirely outside: nothing to draw, nothing breaks.
  g.brush = {clRed, BrushStyle::Solid};
  g.Ellipse(2'000'000'000, 2'000'000'000, 2'100'000'000, 2'100'000'000);
  g.Ellipse(-2'100'000'000, -2'100'000'000, 2'100'000'000, 2'100'000'000);  // covers all
  EXPECT_TRUE(gross.pixelColor(350, 350) == Qt::red);
}

// Markers are stamped as 32-bit pixels only into an RGB32 image; on any
// other format they come out as on RGB32, not as 32-bit words written
// into narrower pixels.
TEST(RasterMarken, OnlyRgb32IsStamped) {
  const Punkt mitten[] = {{10, 10}, {30, 20}, {57, 37}, {2, 37}};
  for (const Farbe farbe : {kFarbeZaus, clLime}) {
    QImage rgb32(60, 40, QImage::Format_RGB32);
    rgb32.fill(Qt::white);
    RasterCanvas r(&rgb32);
    r.KleineMarken(farbe, mitten);
    ASSERT_NE(rgb32.pixel(10, 10), 0xFFFFFFFFu);
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGB16, QImage::Format_ARGB32}) {
      QImage bild(60, 40, format);
      bild.fill(Qt::white);
      RasterCanvas c(&bild);
      c.KleineMarken(farbe, mitten);
      EXPECT_TRUE(bild == rgb32.convertToFormat(format)) << format << " " << farbe;
    }
  }
}

TEST_F(Raster, ArcRunsCounterclockwiseFromStartToEndRay) {
  c.pen = {clBlack, 1, PenStyle::Solid};
  // From the 3 o'clock ray to the 12 o'clock ray: the upper right quarter.
  c.Arc(10, 10, 110, 110, 110, 60, 60, 10);
  EXPECT_TRUE(schwarz_bei(95, 25));
  EXPECT_FALSE(schwarz_bei(95, 95));
  EXPECT_FALSE(schwarz_bei(25, 25));
  // Swapped: the other three quarters.
  bild.fill(Qt::white);
  c.Arc(10, 10, 110, 110, 60, 10, 110, 60);
  EXPECT_FALSE(schwarz_bei(95, 25));
  EXPECT_TRUE(schwarz_bei(95, 95));
  EXPECT_TRUE(schwarz_bei(25, 25));
}

TEST_F(Raster, TextBackgroundFollowsTheBrush) {
  c.font.height = 16;
  c.font.color = clBlack;
  c.brush = {clSilver, BrushStyle::Clear};
  c.TextOut(10, 10, "1.0");
  EXPECT_TRUE(weiss(10, 10));
  c.brush.style = BrushStyle::Solid;
  c.TextOut(10, 50, "1.0");
  EXPECT_EQ(px(10, 50), clSilver);
  // Some glyph pixels are dark.
  bool tinte = false;
  for (int x = 10; x < 40; ++x)
    for (int y = 50; y < 66; ++y) tinte = tinte || bild.pixelColor(x, y).lightness() < 100;
  EXPECT_TRUE(tinte);
}

}  // namespace
}  // namespace zirkulon
