// Pictures from the menu "Extras" and the chart's context menu.
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPainter>

#include "core/export/texte.h"
#include "ui/app/form1.h"
#include "ui/export/bild.h"
#include "ui/files/entwurfsdatei.h"

namespace zirkulon {

// Reports a failure to the user itself, so a caller may ignore the result, as the menu handler
// does.
bool TForm1::bild_speichern(const QString& pfad, int skala) {
  const Geschrieben g = bild_schreiben(pfad, zustand(), bildinhalt(), ausgabe_normiert(), skala);
  if (!g) meldungen_.show(MessageKind::Error, g.fehler);
  return static_cast<bool>(g);
}

void TForm1::BildSpeichernClick() {
  QString filter;
  QString pfad = QFileDialog::getSaveFileName(this, QString::fromUtf8(texte::kBildSpeichernTitel.c_str()),
                                              letzter_ordner(), QString::fromUtf8(texte::kBildFilter.c_str()), &filter);
  if (pfad.isEmpty()) return;
  // The ending must be settled first, because it decides below whether a scale is asked for.
  pfad = mit_bildendung(pfad, filter);
  ordner_merken(pfad);
  int skala = 1;
  // Only a PNG offers the scales 1 to 3; other formats are written at 1. Cancelling here writes no
  // picture, although the folder has already been remembered.
  if (QFileInfo(pfad).suffix().toLower() == QStringLiteral("png")) {
    bool ok = false;
    const QString wahl = QInputDialog::getItem(
        this, QString::fromUtf8(texte::kSkalaTitel.c_str()), QString::fromUtf8(texte::kSkalaFrage.c_str()),
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 0, false, &ok);
    if (!ok) return;
    skala = wahl.toInt();
  }
  bild_speichern(pfad, skala);
}

void TForm1::BildKopierenClick() {
  // The clipboard picture has the fixed scale 1 and shows the same content as a saved one.
  QGuiApplication::clipboard()->setImage(bild_rendern(zustand(), bildinhalt(), ausgabe_normiert(), 1));
}

// Hands over the picture's size and a callback that paints it, with the same state and content as
// the saved picture. A failure ends in an error message.
void TForm1::DruckenClick() {
  const Geschrieben g = auf_einer_seite_drucken(this, QSizeF(kBildBreite, kBildHoehe), [this](QPainter& p) {
    bild_malen(p, zustand(), bildinhalt(), ausgabe_normiert());
  });
  if (!g) meldungen_.show(MessageKind::Error, g.fehler);
}

}  // namespace zirkulon
