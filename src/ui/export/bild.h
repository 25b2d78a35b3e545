#pragma once

// Pictures of the chart with its card and a caption, drawn anew by the same
// routines as the window: at any scale, as PNG, SVG or PDF, or on a printer.
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

#include "core/export/bildinhalt.h"
#include "ui/export/schreiben.h"

class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace zirkulon {

// Paints the picture with p, in the picture's coordinates (kBildBreite x
// kBildHoehe): white ground, chart, card, caption. clip_wechsel, if given,
// hears each change of the chart's clip rectangle.
void bild_malen(QPainter& p, const Zustand& z, const Bildinhalt& b, bool normiert,
                const std::function<void(const std::optional<QRect>&)>& clip_wechsel = {});

// The chart alone, without card and caption, for a page that says in its
// own words what the caption would.
void diagramm_bild_malen(QPainter& p, const Zustand& z, const Bildinhalt& b);

// The picture as SVG, with the chart's clipping written into the file.
std::optional<QByteArray> svg_bild(const Zustand& z, const Bildinhalt& b, bool normiert);

// The picture as an image, rendered at the scale (not enlarged).
QImage bild_rendern(const Zustand& z, const Bildinhalt& b, bool normiert, int skala);

// Writes the picture; the type follows the suffix (.png at the scale, .svg
// and .pdf as vectors). The picture is made in memory and then written
// whole, so a failure leaves an existing file as it was.
Geschrieben bild_schreiben(const QString& pfad, const Zustand& z, const Bildinhalt& b, bool normiert, int skala);

// A path from the save dialog: without a suffix it takes the one of the
// chosen filter (PNG, SVG or PDF).
QString mit_bildendung(const QString& pfad, const QString& filter);

// The page starts in the picture's orientation, so the picture fills it.
void drucker_einrichten(QPrinter& drucker, QSizeF groesse);

// Asks for a printer and paints a picture of the size on one page, scaled
// to fit; nothing if the dialog is cancelled. Empty, or why a print into a
// file could not be written.
Geschrieben auf_einer_seite_drucken(QWidget* eltern, QSizeF groesse, const std::function<void(QPainter&)>& malen);
// The same on a printer set up already. A print into a file (PDF) is made
// in memory and written whole.
Geschrieben auf_einer_seite_drucken(QPrinter& drucker, QSizeF groesse, const std::function<void(QPainter&)>& malen);

// A PDF of pages made by malen (it may call newPage on the writer), written
// whole; einrichten sets up the writer first. Empty, or the reason it was
// not written (the caller names the file).
std::string pdf_schreiben(const QString& pfad, const std::function<void(QPdfWriter&)>& einrichten,
                          const std::function<bool(QPdfWriter&, QPainter&)>& malen);

// A raster image as PNG, written whole; empty or the reason.
std::string png_schreiben(const QString& pfad, const QImage& bild);

}  // namespace zirkulon
