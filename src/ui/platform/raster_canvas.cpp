#include "ui/platform/raster_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

namespace zirkulon {

QColor qfarbe(Farbe f) { return QColor(rot_anteil(f), gruen_anteil(f), blau_anteil(f)); }

namespace {

// Coordinates within this bound go to QPainter as they are.
constexpr int kSicher = 20000;
// Margin around the image for pre-clipped shapes; wider than any pen.
constexpr double kRand = 32;

bool sicher(int v) { return v > -kSicher && v < kSicher; }

// Liang-Barsky: clips the segment to r; false if nothing remains.
bool strecke_kappen(double& x1, double& y1, double& x2, double& y2, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - r.left(), r.right() - x1, y1 - r.top(), r.bottom() - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
      } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
      }
    }
  }
  const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = nx1;
  y1 = ny1;
  return true;
}

// Sutherland-Hodgman against one rectangle; exact for convex shapes.
QPolygonF polygon_kappen(const QPolygonF& in, const QRectF& r) {
  QPolygonF poly = in;
  for (int kante = 0; kante < 4; ++kante) {
    const auto innen = [&](const QPointF& p) {
      switch (kante) {
        case 0: return p.x() >= r.left();
        case 1: return p.x() <= r.right();
        case 2: return p.y() >= r.top();
        default: return p.y() <= r.bottom();
      }
    };
    const auto schnitt = [&](const QPointF& a, const QPointF& b) {
      double t = 0;
      switch (kante) {
        case 0: t = (r.left() - a.x()) / (b.x() - a.x()); break;
        case 1: t = (r.right() - a.x()) / (b.x() - a.x()); break;
        case 2: t = (r.top() - a.y()) / (b.y() - a.y()); break;
        default: t = (r.bottom() - a.y()) / (b.y() - a.y()); break;
      }
      return a + t * (b - a);
    };
    QPolygonF aus;
    for (int i = 0; i < poly.size(); ++i) {
      const QPointF& a = poly[i];
      const QPointF& b = poly[(i + 1) % poly.size()];
      if (innen(a)) {
        aus << a;
        if (!innen(b)) aus << schnitt(a, b);
      } else if (innen(b)) {
        aus << schnitt(a, b);
      }
    }
    poly = aus;
    if (poly.isEmpty()) break;
  }
  return poly;
}

// Points of an ellipse arc, parametric angles t0 .. t0 + spanne (radians,
// counterclockwise on screen), fine enough that the chords stay within a
// quarter pixel of the curve.
std::vector<QPointF> bogenpunkte(double cx, double cy, double a, double b, double t0, double spanne) {
  const double r = std::max({a, b, 1.0});
  const double schritt = std::sqrt(2.0 / r);
  const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(spanne) / schritt)), 8, 4'000'000);
  std::vector<QPointF> pts;
  pts.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const double t = t0 + spanne * i / n;
    pts.emplace_back(cx + a * std::cos(t), cy - b * std::sin(t));
  }
  return pts;
}

// GDI box (right and bottom excluded) as the rectangle QPainter outlines.
QRectF kasten(double x1, double y1, double x2, double y2) {
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double t = std::min(y1, y2), b = std::max(y1, y2);
  return QRectF(l, t, std::max(0.0, r - l - 1), std::max(0.0, b - t - 1));
}

}  // namespace

RasterCanvas::RasterCanvas(QImage* image, std::function<void(const QRect&)> on_change)
    : image_(image), groesse_(image->deviceIndependentSize().toSize()), on_change_(std::move(on_change)) {}

RasterCanvas::RasterCanvas(QPainter* maler, QSize flaeche) : maler_(maler), groesse_(flaeche) {}

// A painter for one operation: a new one on the image, or the picture's own
// painter with its state saved and restored around the operation.
class RasterCanvas::Maler {
 public:
  explicit Maler(const RasterCanvas& c) : fremd_(c.maler_) {
    if (fremd_)
      fremd_->save();
    else
      eigen_.begin(c.image_);
  }
  ~Maler() {
    if (fremd_) fremd_->restore();
  }
  Maler(const Maler&) = delete;
  Maler& operator=(const Maler&) = delete;
  QPainter& operator*() { return fremd_ ? *fremd_ : eigen_; }

 private:
  QPainter* fremd_;
  QPainter eigen_;
};

QRect RasterCanvas::flaeche() const { return QRect(QPoint(0, 0), groesse_); }

void RasterCanvas::geaendert(const QRect& r) const {
  if (on_change_) on_change_(r.intersected(flaeche()));
}

QFont RasterCanvas::qfont() const {
  // Pixel size for a cell height: measured once per face and height.
  static std::map<std::tuple<std::string, int, bool>, int> cache;
  QFont f(QString::fromStdString(font.name));
  f.setBold(font.bold);
  f.setStyleHint(QFont::TypeWriter);
  if (font.height < 0) {
    f.setPixelSize(-font.height);
  } else if (font.height > 0) {
    const auto key = std::make_tuple(font.name, font.height, font.bold);
    auto it = cache.find(key);
    if (it == cache.end()) {
      QFont probe = f;
      probe.setPixelSize(100);
      const QFontMetricsF m(probe);
      const double zelle = m.ascent() + m.descent();
      const int px = std::max(1, static_cast<int>(std::lround(font.height * 100.0 / zelle)));
      it = cache.emplace(key, px).first;
    }
    f.setPixelSize(it->second);
  }
  return f;
}

void RasterCanvas::clip_setzen(QPainter& p) const {
  if (!clip_) return;
  if (clip_rund_)
    p.setClipRegion(QRegion(clip_->adjusted(0, 0, 1, 1), QRegion::Ellipse));
  else
    p.setClipRect(*clip_);
}

void RasterCanvas::beginnen(QPainter& p, bool mit_pinsel) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  clip_setzen(p);
  if (pen.style == PenStyle::Clear) {
    p.setPen(Qt::NoPen);
  } else {
    // GDI pens: one pixel wide lines leave out their end pixel (flat cap),
    // wider ones have round ends.
    const int w = std::max(1, pen.width);
    QPen q(qfarbe(pen.color), w, Qt::SolidLine, w == 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
    // Dashes of about 3 widths, gaps of about 2, whatever the width.
    if (pen.style == PenStyle::Dash) {
      q.setCapStyle(Qt::FlatCap);
      q.setDashPattern({std::max(3.0, 6.0 / w), std::max(2.0, 4.0 / w)});
    }
    p.setPen(q);
  }
  if (mit_pinsel && brush.style == BrushStyle::Solid)
    p.setBrush(qfarbe(brush.color));
  else
    p.setBrush(Qt::NoBrush);
}

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // Edges beyond the image (with a margin for the pen) change no pixel.
  const QRect f = flaeche().adjusted(-static_cast<int>(kRand), -static_cast<int>(kRand), static_cast<int>(kRand),
                                     static_cast<int>(kRand));
  const auto kx = [&](int v) { return std::clamp(v, f.left(), f.right()); };
  const auto ky = [&](int v) { return std::clamp(v, f.top(), f.bottom()); };
  const QRectF k = kasten(kx(x1), ky(y1), kx(x2), ky(y2));
  Maler m(*this);
  QPainter& p = *m;
  beginnen(p, true);
  p.drawRect(k);
  geaendert(k.toAlignedRect().adjusted(-pen.width, -pen.width, pen.width + 1, pen.width + 1));
}

void RasterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const QRectF k = kasten(x1, y1, x2, y2);
  if (!k.adjusted(-kRand, -kRand, kRand, kRand).intersects(QRectF(flaeche()))) return;
  if (!(sicher(x1) && sicher(x2) && sicher(y1) && sicher(y2))) {
    ellipse_als_polygon(x1, y1, x2, y2);
    return;
  }
  Maler m(*this);
  QPainter& p = *m;
  beginnen(p, true);
  p.drawEllipse(k);
  geaendert(k.toAlignedRect().adjusted(-pen.width, -pen.width, pen.width + 1, pen.width + 1));
}

void RasterCanvas::ellipse_als_polygon(double x1, double y1, double x2, double y2) {
  const QRectF k = kasten(x1, y1, x2, y2);
  const std::vector<QPointF> pts =
      bogenpunkte(k.center().x(), k.center().y(), k.width() / 2, k.height() / 2, 0, 2 * std::numbers::pi);
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(pts.size()));
  for (const QPointF& q : pts) poly << q;
  const QRectF f = QRectF(flaeche()).adjusted(-kRand, -kRand, kRand, kRand);
  const QPolygonF gekappt = polygon_kappen(poly, f);
  if (gekappt.size() < 2) return;
  Maler m(*this);
  QPainter& p = *m;
  beginnen(p, true);
  p.drawPolygon(gekappt);
  geaendert(flaeche());
}

void RasterCanvas::Polygon(std::span<const Punkt> punkte) {
  if (punkte.empty()) return;
  QPolygonF poly;
  bool alle_sicher = true;
  for (const Punkt& q : punkte) {
    poly << QPointF(q.x, q.y);
    alle_sicher = alle_sicher && sicher(q.x) && sicher(q.y);
  }
  const QRectF f = QRectF(flaeche()).adjusted(-kRand, -kRand, kRand, kRand);
  // A polygon whose box misses the surface paints nothing.
  if (!poly.boundingRect().intersects(f)) return;
  if (!alle_sicher) poly = polygon_kappen(poly, f);
  if (poly.isEmpty()) return;
  Maler m(*this);
  QPainter& p = *m;
  beginnen(p, true);
  p.drawPolygon(poly);
  geaendert(poly.boundingRect().toAlignedRect().adjusted(-pen.width, -pen.width, pen.width + 1, pen.width + 1));
}

void RasterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QRectF k = kasten(x1, y1, x2, y2);
  const double cx = k.center().x(), cy = k.center().y();
  const double a = k.width() / 2, b = k.height() / 2;
  // Parametric angles of the rays, y upwards; scaling by the other axis
  // instead of dividing keeps a flat ellipse defined.
  const double t3 = std::atan2(-(y3 - cy) * a, (x3 - cx) * b);
  const double t4 = std::atan2(-(y4 - cy) * a, (x4 - cx) * b);
  double spanne = t4 - t3;
  while (spanne <= 0) spanne += 2 * std::numbers::pi;
  const QRectF f = QRectF(flaeche()).adjusted(-kRand, -kRand, kRand, kRand);
  if (!k.adjusted(-kRand, -kRand, kRand, kRand).intersects(f)) return;

  Maler m(*this);
  QPainter& p = *m;
  beginnen(p, false);
  if (sicher(x1) && sicher(x2) && sicher(y1) && sicher(y2)) {
    QPainterPath pfad;
    const double grad = 180 / std::numbers::pi;
    pfad.arcMoveTo(k, t3 * grad);
    pfad.arcTo(k, t3 * grad, spanne * grad);
    p.drawPath(pfad);
  } else {
    const std::vector<QPointF> pts = bogenpunkte(cx, cy, a, b, t3, spanne);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      double ax = pts[i].x(), ay = pts[i].y(), bx = pts[i + 1].x(), by = pts[i + 1].y();
      if (strecke_kappen(ax, ay, bx, by, f)) p.drawLine(QPointF(ax, ay), QPointF(bx, by));
    }
  }
  geaendert(flaeche());
}

void RasterCanvas::LineTo(int x, int y) {
  double ax = pos_.x, ay = pos_.y, bx = x, by = y;
  pos_ = {x, y};
  const QRectF f = QRectF(flaeche()).adjusted(-kRand, -kRand, kRand, kRand);
  if (!strecke_kappen(ax, ay, bx, by, f)) return;
  Maler m(*this);
  QPainter& p = *m;
  beginnen(p, false);
  p.drawLine(QPointF(ax, ay), QPointF(bx, by));
  geaendert(QRectF(QPointF(ax, ay), QPointF(bx, by))
                .normalized()
                .toAlignedRect()
                .adjusted(-pen.width - 1, -pen.width - 1, pen.width + 1, pen.width + 1));
}

void RasterCanvas::TextOut(int x, int y, const std::string& text_utf8) {
  if (!sicher(x) || !sicher(y)) return;
  const QString text = QString::fromUtf8(text_utf8.data(), static_cast<qsizetype>(text_utf8.size()));
  Maler maler(*this);
  QPainter& p = *maler;
  p.setRenderHint(QPainter::TextAntialiasing, true);
  clip_setzen(p);
  const QFont f = qfont();
  p.setFont(f);
  const QFontMetrics m(f);
  const QRect box(x, y, m.horizontalAdvance(text), m.height());
  if (brush.style == BrushStyle::Solid) p.fillRect(box, qfarbe(brush.color));
  p.setPen(qfarbe(font.color));
  p.drawText(QPoint(x, y + m.ascent()), text);
  geaendert(box.adjusted(-2, -2, 2, 2));
}

void RasterCanvas::KleineMarken(Farbe farbe, std::span<const Punkt> mitten) {
  pen.color = farbe;
  pen.width = 1;
  pen.style = PenStyle::Solid;
  brush = {farbe, BrushStyle::Solid};
  // Stamping writes 32-bit pixels; on a scaled image, or one of another
  // format, the markers are drawn.
  if (maler_ || image_->devicePixelRatio() != 1 || image_->format() != QImage::Format_RGB32) {
    marken_als_pfad(farbe, mitten);
    return;
  }
  auto it = marken_masken_.find(farbe);
  if (it == marken_masken_.end()) {
    // Draw one marker with the single-shape path onto a scratch image and
    // keep the pixels it set.
    constexpr int kMitte = 16;
    QImage probe(2 * kMitte, 2 * kMitte, QImage::Format_RGB32);
    const QColor leer = farbe == clBlack ? Qt::white : Qt::black;
    probe.fill(leer);
    RasterCanvas c(&probe);
    c.pen = pen;
    c.brush = brush;
    const Punkt eine[1] = {{kMitte, kMitte}};
    c.Canvas::KleineMarken(farbe, eine);
    std::vector<Spanne> maske;
    for (int y = 0; y < probe.height(); ++y) {
      for (int x = 0; x < probe.width(); ++x) {
        if (probe.pixelColor(x, y) == leer) continue;
        if (!maske.empty() && maske.back().dy == y - kMitte && maske.back().dx1 == x - kMitte - 1)
          maske.back().dx1 = x - kMitte;
        else
          maske.push_back({y - kMitte, x - kMitte, x - kMitte});
      }
    }
    it = marken_masken_.emplace(farbe, std::move(maske)).first;
  }
  const QRect grenze = clip_ ? clip_->intersected(flaeche()) : flaeche();
  const QRgb wert = qfarbe(farbe).rgb();
  const std::vector<Spanne>& maske = it->second;
  const int gl = grenze.left(), gr = grenze.right(), go = grenze.top(), gu = grenze.bottom();
  uchar* const bits = image_->bits();
  const qsizetype zeile = image_->bytesPerLine();
  int links = INT_MAX, oben = INT_MAX, rechts = INT_MIN, unten = INT_MIN;
  // A cloud lands on the same centres many times over; stamping one colour
  // twice at a centre changes nothing, so each centre is stamped once.
  const int bl = gl - 8, bo = go - 8, bb = gr - gl + 17;
  std::vector<std::uint64_t> gestempelt((static_cast<std::size_t>(bb) * (gu - go + 17) + 63) / 64);
  // Within an elliptic clip, a marker whose centre lies outside is left out.
  const double ex = clip_ ? (clip_->left() + clip_->right() + 1) / 2.0 : 0,
               ey = clip_ ? (clip_->top() + clip_->bottom() + 1) / 2.0 : 0;
  const double ea = clip_ ? (clip_->width()) / 2.0 : 1, eb = clip_ ? (clip_->height()) / 2.0 : 1;
  for (const Punkt& m : mitten) {
    if (m.x < gl - 8 || m.x > gr + 8 || m.y < go - 8 || m.y > gu + 8) continue;
    if (clip_rund_) {
      const double u = (m.x + 0.5 - ex) / ea, v = (m.y + 0.5 - ey) / eb;
      if (u * u + v * v > 1) continue;
    }
    const std::size_t stelle = static_cast<std::size_t>(m.y - bo) * bb + (m.x - bl);
    std::uint64_t& wort = gestempelt[stelle / 64];
    const std::uint64_t bit = std::uint64_t{1} << (stelle % 64);
    if (wort & bit) continue;
    wort |= bit;
    for (const Spanne& sp : maske) {
      const int y = m.y + sp.dy;
      if (y < go || y > gu) continue;
      const int x0 = std::max(m.x + sp.dx0, gl), x1 = std::min(m.x + sp.dx1, gr);
      if (x0 > x1) continue;
      std::fill(reinterpret_cast<QRgb*>(bits + y * zeile) + x0, reinterpret_cast<QRgb*>(bits + y * zeile) + x1 + 1,
                wert);
    }
    links = std::min(links, m.x);
    oben = std::min(oben, m.y);
    rechts = std::max(rechts, m.x);
    unten = std::max(unten, m.y);
  }
  const QRect geaendert_bereich =
      links <= rechts ? QRect(QPoint(links - 4, oben - 4), QPoint(rechts + 4, unten + 4)) : QRect();
  brush.style = BrushStyle::Clear;
  if (!geaendert_bereich.isEmpty()) geaendert(geaendert_bereich);
}

// On a picture's painter the markers become one path per call, each place
// once: a vector file of a cloud of 194,922 markers stays small.
void RasterCanvas::marken_als_pfad(Farbe farbe, std::span<const Punkt> mitten) {
  const QRect grenze = flaeche().adjusted(-8, -8, 8, 8);
  std::vector<std::pair<int, int>> orte;
  orte.reserve(mitten.size());
  for (const Punkt& m : mitten)
    if (grenze.contains(m.x, m.y)) orte.emplace_back(m.y, m.x);
  std::sort(orte.begin(), orte.end());
  orte.erase(std::unique(orte.begin(), orte.end()), orte.end());
  QPainterPath pfad;
  pfad.setFillRule(Qt::WindingFill);
  for (const auto& [y, x] : orte) {
    if (farbe == kFarbeZaus)
      pfad.addPolygon(
          QPolygonF({QPointF(x - 2, y), QPointF(x, y - 2), QPointF(x + 2, y), QPointF(x, y + 2), QPointF(x - 2, y)}));
    else if (farbe == clLime)
      pfad.addRect(kasten(x - 2, y - 2, x + 3, y + 3));
    else
      pfad.addRect(QRectF(x, y, 1, 1));
  }
  if (!orte.empty()) {
    Maler m(*this);
    QPainter& p = *m;
    beginnen(p, true);
    p.drawPath(pfad);
  }
  brush.style = BrushStyle::Clear;
}

void RasterCanvas::SetClipRect(int x1, int y1, int x2, int y2) {
  clip_ = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
  clip_rund_ = false;
  if (clip_gemeldet_) clip_gemeldet_(clip_);
}

// Devices told of the clip (SVG) get its box.
void RasterCanvas::SetClipEllipse(int x1, int y1, int x2, int y2) {
  SetClipRect(x1, y1, x2, y2);
  clip_rund_ = true;
}

void RasterCanvas::RemoveClip() {
  clip_.reset();
  clip_rund_ = false;
  if (clip_gemeldet_) clip_gemeldet_(clip_);
}

// Three parts at most: the chart with and without guide lines, and one for
// a change of font or projection; a drag of z ein with region tints shown
// makes a new part each step, and older ones are dropped.
constexpr std::size_t kGrundbilder = 3;

// The image pixels the box covers as this canvas fills it (pen and brush)
// at this scale: at a fractional scale its edges round in ways only drawing
// shows.
QRect RasterCanvas::geraetebox(const QRect& box) {
  const qreal skala = image_->devicePixelRatio();
  if (geraetebox_ && geraetebox_->box == box && geraetebox_->bildgroesse == image_->size() &&
      geraetebox_->skala == skala)
    return geraetebox_->pixel;
  QImage probe(image_->size(), QImage::Format_RGB32);
  probe.setDevicePixelRatio(skala);
  probe.fill(Qt::black);
  RasterCanvas p(&probe);
  p.pen = {clWhite, 1, PenStyle::Solid};
  p.brush = {clWhite, BrushStyle::Solid};
  p.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
  QRect pixel;
  for (int y = 0; y < probe.height(); ++y) {
    const QRgb* zeile = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < probe.width(); ++x)
      if (zeile[x] != 0xFF000000u) pixel |= QRect(x, y, 1, 1);
  }
  geraetebox_ = Geraetebox{box, image_->size(), skala, pixel};
  return pixel;
}

bool RasterCanvas::Abrufen(const std::string& schluessel) {
  aufnahme_.reset();
  // A clip the caller left would cut the part: it is drawn, not kept.
  if (maler_ || !image_ || clip_) return false;
  const auto passt = [&](const Grundbild& g) {
    return g.schluessel == schluessel && g.bildgroesse == image_->size() && g.skala == image_->devicePixelRatio() &&
           g.format == image_->format();
  };
  const auto it = std::find_if(grundbilder_.begin(), grundbilder_.end(), passt);
  if (it == grundbilder_.end()) {
    aufnahme_ = schluessel;
    return false;
  }
  std::rotate(grundbilder_.begin(), it, it + 1);
  const Grundbild& g = grundbilder_.front();
  const qsizetype bytes = static_cast<qsizetype>(g.pixel.width()) * g.pixel.depth() / 8;
  for (int y = 0; y < g.pixel.height(); ++y)
    std::memcpy(image_->scanLine(g.ort.y() + y) + static_cast<qsizetype>(g.ort.x()) * g.pixel.depth() / 8,
                g.pixel.constScanLine(y), static_cast<std::size_t>(bytes));
  pen = g.pen;
  brush = g.brush;
  font = g.font;
  pos_ = g.pos;
  clip_ = g.clip;
  clip_rund_ = g.clip_rund;
  geaendert(g.box);
  return true;
}

void RasterCanvas::Merken(const std::string& schluessel, int x1, int y1, int x2, int y2) {
  if (aufnahme_ != schluessel) return;
  aufnahme_.reset();
  Grundbild g;
  g.schluessel = schluessel;
  const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  g.box = box.intersected(flaeche());
  const QRect geraet = geraetebox(box);
  if (geraet.isEmpty()) return;
  g.pixel = image_->copy(geraet);
  g.ort = geraet.topLeft();
  g.bildgroesse = image_->size();
  g.skala = image_->devicePixelRatio();
  g.format = image_->format();
  g.pen = pen;
  g.brush = brush;
  g.font = font;
  g.pos = pos_;
  g.clip = clip_;
  g.clip_rund = clip_rund_;
  grundbilder_.insert(grundbilder_.begin(), std::move(g));
  if (grundbilder_.size() > kGrundbilder) grundbilder_.pop_back();
}

}  // namespace zirkulon
