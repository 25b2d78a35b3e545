#include "ui/export/bild.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include "core/schematics/schaltbild.h"
#include "ui/platform/raster_canvas.h"

namespace zirkulon {

void bild_malen(QPainter& p, const Zustand& z, const Bildinhalt& b, bool normiert) {
  p.fillRect(QRect(0, 0, kBildBreite, kBildHoehe), Qt::white);
  RasterCanvas diagramm(&p, QSize(kFlaecheBreite, kFlaecheHoehe));
  diagramm_inhalt_zeichnen(z, diagramm, b);
  if (b.karte >= 1 && b.karte <= 4) {
    p.save();
    p.translate(kKarteLinks, kKarteOben);
    RasterCanvas karte(&p, QSize(367, 190));
    karte.font = Font{"Tahoma", -11, clBlack, false};
    karte_zeichnen(z, karte, b.karte, b.karte_normiert, 0, 0);
    p.restore();
  }
  RasterCanvas text(&p, QSize(kFlaecheBreite, kFlaecheHoehe));
  text.font = Font{"Tahoma", -11, clBlack, false};
  text.brush.style = BrushStyle::Clear;
  const std::string u = bild_unterschrift(z, normiert);
  const std::size_t umbruch = u.find('\r');
  text.TextOut(kUnterschriftLinks, kUnterschriftOben, u.substr(0, umbruch));
  if (umbruch != std::string::npos) text.TextOut(kUnterschriftLinks, kUnterschriftOben + 15, u.substr(umbruch + 1));
}

QImage bild_rendern(const Zustand& z, const Bildinhalt& b, bool normiert, int skala) {
  QImage bild(kBildBreite * skala, kBildHoehe * skala, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.scale(skala, skala);
  bild_malen(p, z, b, normiert);
  return bild;
}

bool bild_schreiben(const QString& pfad, const Zustand& z, const Bildinhalt& b, bool normiert, int skala) {
  const QString art = QFileInfo(pfad).suffix().toLower();
  if (art == QStringLiteral("png")) return bild_rendern(z, b, normiert, skala).save(pfad, "PNG");
  if (art == QStringLiteral("svg")) {
    QSvgGenerator svg;
    svg.setFileName(pfad);
    svg.setSize(QSize(kBildBreite, kBildHoehe));
    svg.setViewBox(QRect(0, 0, kBildBreite, kBildHoehe));
    svg.setTitle(QStringLiteral("Zirkulon"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    bild_malen(p, z, b, normiert);
    return p.end() && QFileInfo(pfad).size() > 0;
  }
  if (art == QStringLiteral("pdf")) {
    QPdfWriter pdf(pfad);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(kBildBreite, kBildHoehe), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Zirkulon"));
    QPainter p;
    if (!p.begin(&pdf)) return false;
    bild_malen(p, z, b, normiert);
    return p.end() && QFileInfo(pfad).size() > 0;
  }
  return false;
}

QString mit_bildendung(const QString& pfad, const QString& filter) {
  if (!QFileInfo(pfad).suffix().isEmpty()) return pfad;
  return pfad + (filter.contains(QStringLiteral("svg"))   ? QStringLiteral(".svg")
                 : filter.contains(QStringLiteral("pdf")) ? QStringLiteral(".pdf")
                                                          : QStringLiteral(".png"));
}

void drucker_einrichten(QPrinter& drucker, QSizeF groesse) {
  drucker.setPageOrientation(groesse.width() > groesse.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void auf_einer_seite_drucken(QWidget* eltern, QSizeF groesse, const std::function<void(QPainter&)>& malen) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker_einrichten(drucker, groesse);
  QPrintDialog dialog(&drucker, eltern);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter p(&drucker);
  const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
  const qreal s = std::min(seite.width() / groesse.width(), seite.height() / groesse.height());
  p.scale(s, s);
  malen(p);
}

}  // namespace zirkulon
