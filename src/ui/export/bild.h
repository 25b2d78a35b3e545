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

class QPainter;
class QPrinter;
class QWidget;

namespace zirkulon {

// Paints the picture with p, in the picture's coordinates (kBildBreite x
// kBildHoehe): white ground, chart, card, caption. clip_wechsel, if given,
// hears each change of the chart's clip rectangle.
void bild_malen(QPainter& p, const Zustand& z, const Bildinhalt& b, bool normiert,
                const std::function<void(const std::optional<QRect>&)>& clip_wechsel = {});

// The picture as SVG, with the chart's clipping written into the file.
std::optional<QByteArray> svg_bild(const Zustand& z, const Bildinhalt& b, bool normiert);

// The picture as an image, rendered at the scale (not enlarged).
QImage bild_rendern(const Zustand& z, const Bildinhalt& b, bool normiert, int skala);

// Writes the picture; the type follows the suffix (.png at the scale, .svg
// and .pdf as vectors). False if it could not be written.
bool bild_schreiben(const QString& pfad, const Zustand& z, const Bildinhalt& b, bool normiert, int skala);

// A path from the save dialog: without a suffix it takes the one of the
// chosen filter (PNG, SVG or PDF).
QString mit_bildendung(const QString& pfad, const QString& filter);

// The page starts in the picture's orientation, so the picture fills it.
void drucker_einrichten(QPrinter& drucker, QSizeF groesse);

// Asks for a printer and paints a picture of the size on one page, scaled
// to fit; nothing if the dialog is cancelled.
void auf_einer_seite_drucken(QWidget* eltern, QSizeF groesse, const std::function<void(QPainter&)>& malen);

}  // namespace zirkulon
