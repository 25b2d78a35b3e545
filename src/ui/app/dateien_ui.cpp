// The menu "Extras": design files and the about box.
#include <QFileDialog>
#include <QFileInfo>

#include "core/files/texte.h"
#include "ui/app/form1.h"
#include "ui/files/entwurfsdatei.h"

namespace zirkulon {

bool TForm1::datei_oeffnen(const QString& pfad) {
  const EntwurfGelesen g = entwurf_lesen(pfad);
  if (!g.ok) {
    meldungen_.show(MessageKind::Error, g.fehler);
    return false;
  }
  s_.oeffnen(g.entwurf, pfad.toStdString());
  return true;
}

bool TForm1::datei_speichern(const QString& pfad) {
  const std::string fehler = entwurf_schreiben(s_.eigener_entwurf(), pfad);
  if (!fehler.empty()) {
    meldungen_.show(MessageKind::Error, fehler);
    return false;
  }
  s_.gespeichert(pfad.toStdString());
  return true;
}

bool TForm1::aenderungen_sichern() {
  if (!s_.geaendert()) return true;
  switch (meldungen_.fragen(texte::kAenderungenSpeichern)) {
    case Entscheidung::Speichern: SpeichernClick(); return !s_.geaendert();
    case Entscheidung::Verwerfen: return true;
    case Entscheidung::Abbrechen: return false;
  }
  return false;
}

void TForm1::OeffnenClick() {
  // A design replaces the practice's task for good: the student says so.
  if (s_.uebung_aktiv() && !meldungen_.bestaetigen(texte::kUebungBeendenFuerEntwurf)) return;
  if (!aenderungen_sichern()) return;
  const QString pfad = QFileDialog::getOpenFileName(this, QString::fromUtf8(texte::kOeffnenTitel), letzter_ordner(),
                                                    QString::fromUtf8(texte::kDateifilter));
  if (pfad.isEmpty()) return;
  ordner_merken(pfad);
  datei_oeffnen(pfad);
}

void TForm1::SpeichernClick() {
  if (s_.datei().empty())
    SpeichernUnterClick();
  else
    datei_speichern(QString::fromStdString(s_.datei()));
}

void TForm1::SpeichernUnterClick() {
  QString pfad =
      QFileDialog::getSaveFileName(this, QString::fromUtf8(texte::kSpeichernTitel),
                                   s_.datei().empty() ? letzter_ordner() : QString::fromStdString(s_.datei()),
                                   QString::fromUtf8(texte::kDateifilter));
  if (pfad.isEmpty()) return;
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".zirkulon");
  ordner_merken(pfad);
  datei_speichern(pfad);
}

void TForm1::UeberClick() { meldungen_.show(MessageKind::Information, texte::ueber(ZIRKULON_VERSION)); }

}  // namespace zirkulon
