/*
 * Shows a drawing that a callback supplies, keeping it as an image so that a repaint on screen
 * only copies pixels. A change or a new size marks the image stale, and bild() redraws it when it
 * is next asked for. On a device that is not a raster the callback draws directly instead. The
 * readout's line goes on last and stays out of the image, so moving it costs no redraw.
 */
#include "ui/response/frequenzplot.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "ui/platform/raster_canvas.h"

namespace zirkulon {

Frequenzplot::Frequenzplot(Zeichnen zeichnen, QWidget* eltern) : QWidget(eltern), zeichnen_(std::move(zeichnen)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void Frequenzplot::veraltet() {
  veraltet_ = true;
  update();
}

const QImage& Frequenzplot::bild() {
  // At the screen's pixel ratio, so the plot is sharp at every size the
  // program is set to.
  const qreal dpr = devicePixelRatioF();
  // Rounded to whole pixels: 401 by 300 at a ratio of 1.5 gives 602 by 450.
  const QSize pixel = (QSizeF(size()) * dpr).toSize();
  // Not laid out yet: nothing to draw on.
  if (pixel.isEmpty()) {
    bild_ = QImage();
    return bild_;
  }
  if (veraltet_ || bild_.size() != pixel || bild_.devicePixelRatio() != dpr) {
    bild_ = QImage(pixel, QImage::Format_RGB32);
    bild_.setDevicePixelRatio(dpr);
    bild_.fill(Qt::white);
    RasterCanvas c(&bild_);
    zeichnen(c);
    veraltet_ = false;
  }
  return bild_;
}

void Frequenzplot::zeichnen(Canvas& c) const { zeichnen_(c, width(), height()); }

void Frequenzplot::zeiger_setzen(std::optional<Zeiger> z) {
  if (z == zeiger_) return;
  zeiger_ = z;
  update();
}

void Frequenzplot::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QPaintEngine* geraet = p.paintEngine();
  if (geraet && geraet->type() != QPaintEngine::Raster) {
    RasterCanvas c(&p, size());
    zeichnen(c);
  } else {
    p.setClipRect(e->rect());
    p.drawImage(QPoint(0, 0), bild());
  }
  if (zeiger_) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(zeiger_->x, zeiger_->oben, zeiger_->x, zeiger_->unten);
  }
}

void Frequenzplot::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  veraltet();
}

}  // namespace zirkulon
