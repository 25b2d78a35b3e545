#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/platform/canvas.h"

class QPainter;

namespace zirkulon {

QColor qfarbe(Farbe f);

// The Canvas on a QImage, with the GDI semantics the drawing code expects.
// Shapes far outside the image are clipped here before they reach QPainter,
// whose rasteriser works in fixed point and must not see huge coordinates.
class RasterCanvas : public Canvas {
 public:
  // on_change is told which part of the image changed (for repainting).
  explicit RasterCanvas(QImage* image, std::function<void(const QRect&)> on_change = {});
  // Draws with one painter on any device (a scaled image, SVG, PDF, a
  // printer); flaeche is the surface in the painter's coordinates.
  RasterCanvas(QPainter* maler, QSize flaeche);

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const Punkt> punkte) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text_utf8) override;
  void SetClipRect(int x1, int y1, int x2, int y2) override;
  void SetClipEllipse(int x1, int y1, int x2, int y2) override;
  void RemoveClip() override;
  void KleineMarken(Farbe farbe, std::span<const Punkt> mitten) override;
  // Kept on an image of its own only (not on a painter of another device).
  bool Abrufen(const std::string& schluessel) override;
  void Merken(const std::string& schluessel, int x1, int y1, int x2, int y2) override;

  QImage* image() const { return image_; }
  // Told of every change of the clip rectangle (in the surface's
  // coordinates, nullopt for none): for devices that ignore QPainter's clip.
  void clip_melden(std::function<void(const std::optional<QRect>&)> f) { clip_gemeldet_ = std::move(f); }

 private:
  void beginnen(QPainter& p, bool mit_pinsel) const;
  void geaendert(const QRect& r) const;
  QFont qfont() const;
  QRect flaeche() const;
  void ellipse_als_polygon(double x1, double y1, double x2, double y2);

  class Maler;
  void marken_als_pfad(Farbe farbe, std::span<const Punkt> mitten);

  QImage* image_ = nullptr;
  QPainter* maler_ = nullptr;
  QSize groesse_;
  std::function<void(const QRect&)> on_change_;
  std::optional<QRect> clip_;
  // The clip is the ellipse of clip_, not the box.
  bool clip_rund_ = false;
  void clip_setzen(QPainter& p) const;
  std::function<void(const std::optional<QRect>&)> clip_gemeldet_;
  // Pixels of one small marker relative to its centre, per colour, as
  // QPainter draws it; stamped instead of drawing each marker.
  struct Spanne {
    int dy, dx0, dx1;  // one row of the marker, dx0..dx1 inclusive
  };
  std::map<Farbe, std::vector<Spanne>> marken_masken_;
  // Kept parts, newest first; each is valid for the image's size, scale and
  // format it was taken from.
  struct Grundbild {
    std::string schluessel;
    QImage pixel;  // the box in the image's own pixels
    QRect box;     // in the canvas's coordinates
    QPoint ort;    // of pixel in the image
    QSize bildgroesse;
    qreal skala = 1;
    QImage::Format format = QImage::Format_Invalid;
    Pen pen;
    Brush brush;
    Font font;
    Punkt pos;
    std::optional<QRect> clip;
    bool clip_rund = false;
  };
  std::vector<Grundbild> grundbilder_;
  // The image pixels a box covers, found by drawing it once per image size
  // and scale.
  struct Geraetebox {
    QRect box;
    QSize bildgroesse;
    qreal skala = 0;
    QRect pixel;
  };
  std::optional<Geraetebox> geraetebox_;
  QRect geraetebox(const QRect& box);
  // The key of the part being drawn since a missed Abrufen, if it may be kept.
  std::optional<std::string> aufnahme_;
};

}  // namespace zirkulon
