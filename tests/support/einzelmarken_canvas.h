#pragma once

#include <QPainter>
#include <QPolygonF>

#include "ui/platform/raster_canvas.h"

namespace zirkulon {

// The plain way to draw the small markers: one QPainter call per marker,
// with the pen and brush the raster canvas uses for single shapes. The
// reference for the stamped markers, in a test and a benchmark.
class EinzelmarkenCanvas : public RasterCanvas {
 public:
  using RasterCanvas::RasterCanvas;

  void KleineMarken(Farbe farbe, std::span<const Punkt> mitten) override {
    pen = {farbe, 1, PenStyle::Solid};
    brush = {farbe, BrushStyle::Solid};
    QPainter p(image());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(qfarbe(farbe), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(qfarbe(farbe));
    for (const Punkt& m : mitten) {
      if (farbe == kFarbeZaus) {
        const QPolygonF raute{QPointF(m.x - 2, m.y), QPointF(m.x, m.y - 2), QPointF(m.x + 2, m.y),
                              QPointF(m.x, m.y + 2)};
        p.drawPolygon(raute);
      } else if (farbe == clLime) {
        p.drawRect(QRectF(m.x - 2, m.y - 2, 4, 4));
      } else {
        p.drawEllipse(QRectF(m.x, m.y, 0, 0));
      }
    }
    brush.style = BrushStyle::Clear;
  }
};

}  // namespace zirkulon
