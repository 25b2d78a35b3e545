/*
 * Paints the chart picture through a QPainter and turns that painting into a PNG, SVG or PDF file
 * or a printed page. The image, SVG and PDF paths share bild_malen and differ in the device behind
 * the painter, while the print paths take their painting as a callback and add the scaling to the
 * page. File contents are finished in memory before datei_schreiben gets them. The inner writers
 * return a reason that is empty on success; bild_schreiben and the print functions turn it into a
 * message with the file's name.
 */
#include "ui/export/bild.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <memory>
#include <vector>

#include "core/export/texte.h"
#include "core/files/texte.h"
#include "core/schematics/schaltbild.h"
#include "ui/platform/raster_canvas.h"

namespace zirkulon {

void bild_malen(QPainter& p, const Zustand& z, const Bildinhalt& b, bool normiert,
                const std::function<void(const std::optional<QRect>&)>& clip_wechsel) {
  // Chart first, then card, then caption, so later parts lie over earlier ones. The chart is drawn
  // before any translation because clip_wechsel may end p and begin it on another device, which
  // resets the painter's state.
  p.fillRect(QRect(0, 0, kBildBreite, kBildHoehe), Qt::white);
  RasterCanvas diagramm(&p, QSize(kFlaecheBreite, kFlaecheHoehe));
  // Must be set before the chart is drawn. Card and caption report no clip changes, so in svg_bild
  // they land in the stretch that was opened last.
  if (clip_wechsel) diagramm.clip_melden(clip_wechsel);
  diagramm_inhalt_zeichnen(z, diagramm, b);
  // Any other number means a picture without a card.
  if (b.karte >= 1 && b.karte <= 4) {
    p.save();
    p.translate(kKarteLinks, kKarteOben);
    RasterCanvas karte(&p, QSize(367, 190));
    karte.font = Font{"Tahoma", -11, clBlack, false};
    karte_zeichnen(z, karte, b.karte, b.karte_normiert, 0, 0, b.kartenwerte());
    p.restore();
  }
  RasterCanvas text(&p, QSize(kFlaecheBreite, kFlaecheHoehe));
  text.font = Font{"Tahoma", -11, clBlack, false};
  text.brush.style = BrushStyle::Clear;
  const std::string u = bild_unterschrift(z, normiert);
  // The caption splits at the first carriage return: "ab\rcd" gives umbruch 2, so "ab" goes on the
  // first line and "cd", from index 3, 15 units below. Without one, substr up to npos takes the
  // whole text.
  const std::size_t umbruch = u.find('\r');
  text.TextOut(kUnterschriftLinks, kUnterschriftOben, u.substr(0, umbruch));
  if (umbruch != std::string::npos) text.TextOut(kUnterschriftLinks, kUnterschriftOben + 15, u.substr(umbruch + 1));
}

void diagramm_bild_malen(QPainter& p, const Zustand& z, const Bildinhalt& b) {
  p.fillRect(QRect(0, 0, kFlaecheBreite, kFlaecheHoehe), Qt::white);
  RasterCanvas diagramm(&p, QSize(kFlaecheBreite, kFlaecheHoehe));
  diagramm_inhalt_zeichnen(z, diagramm, b);
}

namespace {

// One stretch of the picture drawn under one clip rectangle, as SVG.
struct SvgStueck {
  // A complete SVG document, filled in only when the stretch has ended.
  QByteArray svg;
  // Empty for a stretch drawn without a clip, which is joined without a group of its own.
  std::optional<QRect> clip;
};

}  // namespace

// Qt's SVG writer ignores QPainter's clip, so every circle of the chart
// would run over the margin, the labels and the card. The picture is drawn
// in stretches, a new one at each change of the chart's clip rectangle;
// the stretches under a clip are joined inside a group with that clip path.
std::optional<QByteArray> svg_bild(const Zustand& z, const Bildinhalt& b, bool normiert) {
  // The declaration order matters: p is destroyed before the generator it paints on, and the
  // generator before its buffer.
  std::vector<SvgStueck> stuecke;
  std::unique_ptr<QBuffer> puffer;
  std::unique_ptr<QSvgGenerator> svg;
  QPainter p;
  bool ok = true;
  const auto stueck_beginnen = [&](const std::optional<QRect>& clip) {
    // Inactive only on the first call, when there is no earlier stretch to close.
    if (p.isActive()) {
      // end() stands first so that it runs even after an earlier failure; the buffer holds the
      // whole document only after it.
      ok = p.end() && ok;
      stuecke.back().svg = puffer->data();
    }
    puffer = std::make_unique<QBuffer>();
    svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(puffer.get());
    // Every stretch gets the same size and view box, so their coordinates agree once joined.
    svg->setSize(QSize(kBildBreite, kBildHoehe));
    svg->setViewBox(QRect(0, 0, kBildBreite, kBildHoehe));
    svg->setTitle(QStringLiteral("Zirkulon"));
    ok = p.begin(svg.get()) && ok;
    stuecke.push_back({{}, clip});
  };
  stueck_beginnen(std::nullopt);
  bild_malen(p, z, b, normiert, stueck_beginnen);
  // No further clip change closes the last stretch, so it is closed here.
  ok = p.end() && ok;
  stuecke.back().svg = puffer->data();
  if (!ok) return std::nullopt;

  // Each stretch: its drawing lies inside the writer's outer group, after
  // the definitions; the head and the outer group come from the first.
  const auto inhalt = [](const QByteArray& s) -> std::optional<std::pair<qsizetype, qsizetype>> {
    // Returns the start and end of the drawing. In "</defs>\n<g>\nX\n</g>" the group is at 8, its
    // line break at 11 and the closing tag at 14, giving 12 to 14, which is "X\n". A missing part
    // passes -1 along and ends in nullopt.
    const qsizetype defs = s.indexOf("</defs>");
    const qsizetype gruppe = defs < 0 ? -1 : s.indexOf("<g", defs);
    const qsizetype anfang = gruppe < 0 ? -1 : s.indexOf('\n', gruppe);
    const qsizetype ende = s.lastIndexOf("</g>");
    if (anfang < 0 || ende < anfang) return std::nullopt;
    return std::pair{anfang + 1, ende};
  };
  const std::optional<std::pair<qsizetype, qsizetype>> erstes = inhalt(stuecke.front().svg);
  if (!erstes) return std::nullopt;
  const QByteArray& kopf = stuecke.front().svg;
  QByteArray clips;
  QByteArray rumpf;
  // Joining in the order of drawing keeps what was painted later on top.
  for (std::size_t i = 0; i < stuecke.size(); ++i) {
    const std::optional<std::pair<qsizetype, qsizetype>> teil = inhalt(stuecke[i].svg);
    if (!teil) return std::nullopt;
    const QByteArray zeichnung = stuecke[i].svg.mid(teil->first, teil->second - teil->first);
    if (const std::optional<QRect>& c = stuecke[i].clip) {
      // The stretch's index makes the id unique; if stretches 1 and 3 are clipped, the ids are
      // clip1 and clip3.
      const QByteArray id = "clip" + QByteArray::number(static_cast<qulonglong>(i));
      clips += "<clipPath id=\"" + id + "\"><rect x=\"" + QByteArray::number(c->x()) + "\" y=\"" +
               QByteArray::number(c->y()) + "\" width=\"" + QByteArray::number(c->width()) + "\" height=\"" +
               QByteArray::number(c->height()) + "\"/></clipPath>\n";
      rumpf += "<g clip-path=\"url(#" + id + ")\">\n" + zeichnung + "</g>\n";
    } else {
      rumpf += zeichnung;
    }
  }
  // Still contains the opening line of the outer group, which the return below closes together
  // with the document.
  QByteArray kopfteil = kopf.left(erstes->first);
  kopfteil.replace("</defs>", clips + "</defs>");
  return kopfteil + rumpf + "</g>\n</svg>\n";
}

QImage bild_rendern(const Zustand& z, const Bildinhalt& b, bool normiert, int skala) {
  QImage bild(kBildBreite * skala, kBildHoehe * skala, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter p(&bild);
  // Image and painter grow by the same factor, so bild_malen keeps its own coordinates and lines
  // and text are drawn at the full resolution.
  p.scale(skala, skala);
  bild_malen(p, z, b, normiert);
  return bild;
}

std::string png_schreiben(const QString& pfad, const QImage& bild) {
  // Into memory first: libpng never sees the disk, so a full one neither
  // truncates the file nor prints an English error.
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  if (!bild.save(&puffer, "PNG")) return texte::kNichtSchreibbar;
  return datei_schreiben(pfad, daten);
}

std::string pdf_schreiben(const QString& pfad, const std::function<void(QPdfWriter&)>& einrichten,
                          const std::function<bool(QPdfWriter&, QPainter&)>& malen) {
  QByteArray daten;
  {
    // The block ends writer, painter and buffer before daten is written out.
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    // Has to come before begin(), which starts the first page with the layout set by then.
    einrichten(pdf);
    QPainter p;
    if (!p.begin(&pdf)) return texte::kNichtSchreibbar;
    const bool gemalt = malen(pdf, p);
    // end() completes the PDF and is called even if malen reported failure; in either case of
    // failure the file is not touched.
    if (!p.end() || !gemalt || daten.isEmpty()) return texte::kNichtSchreibbar;
  }
  return datei_schreiben(pfad, daten);
}

Geschrieben bild_schreiben(const QString& pfad, const Zustand& z, const Bildinhalt& b, bool normiert, int skala) {
  // Lower case, so ".PNG" counts as png. A missing or unknown suffix is refused before anything is
  // drawn.
  const QString art = QFileInfo(pfad).suffix().toLower();
  const std::string name = QFileInfo(pfad).fileName().toStdString();
  std::string grund;
  if (art == QStringLiteral("png")) {
    grund = png_schreiben(pfad, bild_rendern(z, b, normiert, skala));
  } else if (art == QStringLiteral("svg")) {
    const std::optional<QByteArray> svg = svg_bild(z, b, normiert);
    grund = svg ? datei_schreiben(pfad, *svg) : texte::kNichtSchreibbar;
  } else if (art == QStringLiteral("pdf")) {
    grund = pdf_schreiben(
        pfad,
        [](QPdfWriter& pdf) {
          // At 72 dots per inch one device unit is one point, so with the page sized in points and
          // no margins the picture needs no scaling.
          pdf.setResolution(72);
          pdf.setPageSize(QPageSize(QSizeF(kBildBreite, kBildHoehe), QPageSize::Point));
          pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
          pdf.setTitle(QStringLiteral("Zirkulon"));
        },
        [&](QPdfWriter&, QPainter& p) {
          bild_malen(p, z, b, normiert);
          return true;
        });
  } else {
    return {texte::bild_nicht_gespeichert(name)};
  }
  if (grund.empty()) return {};
  return {texte::bild_nicht_geschrieben(name, grund)};
}

QString mit_bildendung(const QString& pfad, const QString& filter) {
  // An existing suffix wins over the filter, even one that bild_schreiben will refuse. A filter
  // naming neither svg nor pdf gives .png.
  if (!QFileInfo(pfad).suffix().isEmpty()) return pfad;
  return pfad + (filter.contains(QStringLiteral("svg"))   ? QStringLiteral(".svg")
                 : filter.contains(QStringLiteral("pdf")) ? QStringLiteral(".pdf")
                                                          : QStringLiteral(".png"));
}

void drucker_einrichten(QPrinter& drucker, QSizeF groesse) {
  // A square picture counts as portrait.
  drucker.setPageOrientation(groesse.width() > groesse.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

namespace {

void auf_seite_malen(QPagedPaintDevice& geraet, QPainter& p, QSizeF groesse,
                     const std::function<void(QPainter&)>& malen) {
  const QRectF seite = geraet.pageLayout().paintRectPixels(geraet.logicalDpiX());
  // The smaller ratio keeps the proportions and fits both sides: a 300 x 200 picture on 600 x 800
  // pixels gets min(2, 4) = 2 and covers 600 x 400. It starts at the painter's origin and is not
  // centred.
  const qreal s = std::min(seite.width() / groesse.width(), seite.height() / groesse.height());
  p.scale(s, s);
  malen(p);
}

}  // namespace

Geschrieben auf_einer_seite_drucken(QPrinter& drucker, QSizeF groesse, const std::function<void(QPainter&)>& malen) {
  const QString datei = drucker.outputFormat() == QPrinter::PdfFormat ? drucker.outputFileName() : QString();
  if (datei.isEmpty()) {
    QPainter p(&drucker);
    auf_seite_malen(drucker, p, groesse, malen);
    return {};
  }
  // A print into a file is a PDF like any other the program writes.
  const std::string grund = pdf_schreiben(
      datei,
      [&drucker](QPdfWriter& pdf) {
        // Taking over resolution and layout gives auf_seite_malen the same printable area to scale
        // to as the printer would.
        pdf.setResolution(drucker.resolution());
        pdf.setPageLayout(drucker.pageLayout());
        pdf.setCreator(drucker.creator());
        pdf.setTitle(drucker.docName());
      },
      [&](QPdfWriter& pdf, QPainter& p) {
        auf_seite_malen(pdf, p, groesse, malen);
        return true;
      });
  if (grund.empty()) return {};
  return {texte::bild_nicht_geschrieben(QFileInfo(datei).fileName().toStdString(), grund)};
}

Geschrieben auf_einer_seite_drucken(QWidget* eltern, QSizeF groesse, const std::function<void(QPainter&)>& malen) {
  QPrinter drucker(QPrinter::HighResolution);
  // Set before the dialog opens; the scale is worked out only after it, from the page layout the
  // printer has by then.
  drucker_einrichten(drucker, groesse);
  QPrintDialog dialog(&drucker, eltern);
  // Cancelling returns the same empty result as a finished print, so the caller cannot tell them
  // apart.
  if (dialog.exec() != QDialog::Accepted) return {};
  return auf_einer_seite_drucken(drucker, groesse, malen);
}

}  // namespace zirkulon
