// The menu "Extras": design files and the about box.
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

#include "core/files/entwurf_json.h"
#include "core/files/link.h"
#include "core/files/texte.h"
#include "core/model/befehle.h"
#include "core/model/sitzungslink.h"
#include "core/model/texte.h"
#include "core/response/messband.h"
#include "ui/app/form1.h"
#include "ui/files/entwurfsdatei.h"
#include "ui/files/messdatei.h"

namespace zirkulon {

// The session is touched only after the file has been read successfully, so a failed read leaves
// the current design as it was.
bool TForm1::datei_oeffnen(const QString& pfad) {
  const EntwurfGelesen g = entwurf_lesen(pfad);
  if (!g.ok) {
    meldungen_.show(MessageKind::Error, g.fehler);
    return false;
  }
  s_.oeffnen(g.entwurf, pfad.toStdString());
  return true;
}

void TForm1::link_oeffnen(const QString& text) {
  // The practice window follows the model from its first task on.
  if (link_lesen(text.toStdString()).aufgabe) uebung_einrichten();
  zeigen(zirkulon::link_oeffnen(s_, text.toStdString()));
  uebung_zeigen();
}

bool TForm1::datei_speichern(const QString& pfad) {
  const std::string fehler = entwurf_schreiben(s_.eigener_entwurf(), pfad);
  if (!fehler.empty()) {
    meldungen_.show(MessageKind::Error, fehler);
    return false;
  }
  // The session learns of the save only after a successful write; otherwise it would take an
  // unwritten design for saved.
  s_.gespeichert(pfad.toStdString());
  return true;
}

// The model's questions before a command, asked in turn.
bool TForm1::fragen_beantworten(Vorhaben v) {
  // Returns true only when no answer stops the command. Ending the practice is a yes or no
  // question; the others offer save, discard or cancel.
  for (const Frage& f : fragen_vor(s_, v)) {
    if (f.art == Frageart::UebungBeenden) {
      if (!meldungen_.bestaetigen(f.text)) return false;
      continue;
    }
    switch (meldungen_.fragen(f.text)) {
      case Entscheidung::Speichern:
        SpeichernClick();
        // SpeichernClick returns nothing, and the user may have cancelled its dialog or the write
        // may have failed. A design still marked as changed shows this, and the command stops
        // rather than lose it.
        if (s_.geaendert()) return false;
        break;
      case Entscheidung::Verwerfen: break;
      case Entscheidung::Abbrechen: return false;
    }
  }
  return true;
}

void TForm1::OeffnenClick() {
  // The questions come before the file dialog, so a refusal ends the command before a file is
  // chosen.
  if (!fragen_beantworten(Vorhaben::EntwurfOeffnen)) return;
  const QString pfad = QFileDialog::getOpenFileName(this, QString::fromUtf8(texte::kOeffnenTitel.c_str()),
                                                    letzter_ordner(), QString::fromUtf8(texte::kDateifilter.c_str()));
  if (pfad.isEmpty()) return;
  ordner_merken(pfad);
  datei_oeffnen(pfad);
}

void TForm1::MessungAusClick() { messung_waehlen(Messseite::Aus); }
void TForm1::MessungEinClick() { messung_waehlen(Messseite::Ein); }

void TForm1::messung_waehlen(Messseite seite) {
  if (!fragen_beantworten(Vorhaben::MessungLaden)) return;
  const QString pfad = QFileDialog::getOpenFileName(
      this, QString::fromUtf8((seite == Messseite::Aus ? texte::kMessungAusTitel : texte::kMessungEinTitel).c_str()),
      letzter_ordner(), QString::fromUtf8(texte::kMessdateifilter.c_str()));
  if (pfad.isEmpty()) return;
  ordner_merken(pfad);
  messung_oeffnen(pfad, seite);
}

// Loads a measurement for one side. A given tor or f0 replaces the matching dialog; without them
// the user is asked. Returns true only when the model has accepted the measurement together with
// its f0.
bool TForm1::messung_oeffnen(const QString& pfad, Messseite seite, std::optional<Tor> tor, std::optional<QString> f0) {
  const QString titel =
      QString::fromUtf8((seite == Messseite::Aus ? texte::kMessungAusTitel : texte::kMessungEinTitel).c_str());
  // The number of ports is known only after reading, so the file is first read as S11. A two-port
  // file then brings up the question, and choosing S22 reads it a second time. A failed read skips
  // the question and goes straight to the error below.
  TouchstoneGelesen g = messdatei_lesen(pfad, tor.value_or(Tor::S11));
  if (g.ok && g.tore == 2 && !tor) {
    const QStringList tore{QString::fromUtf8(texte::kTorS11.c_str()), QString::fromUtf8(texte::kTorS22.c_str())};
    bool ok = false;
    const QString wahl =
        QInputDialog::getItem(this, titel, QString::fromUtf8(texte::kTorFrage.c_str()), tore, 0, false, &ok);
    if (!ok) return false;
    if (wahl == tore[1]) g = messdatei_lesen(pfad, Tor::S22);
  }
  if (!g.ok) {
    meldungen_.show(MessageKind::Error, g.fehler);
    return false;
  }
  // The data is moved out of g here, so from now on only m may be used.
  const Messung m = messung_fuer(std::move(g.daten), seite);
  // A given f0 gets a single attempt: its messages are shown and the result is returned without
  // asking again.
  if (f0) {
    const Sitzung::Eingabe e = s_.messung_laden(m, f0->toStdString());
    zeigen(e.meldungen);
    return e.ok;
  }
  // Asked again until the model takes it: a refused f0 keeps its text.
  const std::vector<Messpunkt>& p = m.daten.punkte;
  // Suggests the frequency of the middle point, index 100 of 201 or index 2 of 4. The list must
  // hold at least one point.
  QString text = QString::fromStdString(exakter_text(p[p.size() / 2].f));
  for (;;) {
    bool ok = false;
    text = QInputDialog::getText(this, QString::fromStdString(texte::f0_titel(m.daten.name)),
                                 QString::fromUtf8(texte::f0_frage(messbereich_text(m.daten), seite == Messseite::Ein)),
                                 QLineEdit::Normal, text, &ok);
    if (!ok) return false;
    const Sitzung::Eingabe e = s_.messung_laden(m, text.toStdString());
    zeigen(e.meldungen);
    if (e.ok) return true;
  }
}

// Without a file name yet, this becomes "save as"; otherwise it writes to the known file without a
// dialog.
void TForm1::SpeichernClick() {
  if (s_.datei().empty())
    SpeichernUnterClick();
  else
    datei_speichern(QString::fromStdString(s_.datei()));
}

void TForm1::SpeichernUnterClick() {
  // The dialog opens at the current file if there is one, else in the last folder used.
  QString pfad =
      QFileDialog::getSaveFileName(this, QString::fromUtf8(texte::kSpeichernTitel.c_str()),
                                   s_.datei().empty() ? letzter_ordner() : QString::fromStdString(s_.datei()),
                                   QString::fromUtf8(texte::kDateifilter.c_str()));
  if (pfad.isEmpty()) return;
  // Only a name without a suffix gets the ending: "filter" becomes "filter.zirkulon", while
  // "filter.v2" is kept.
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".zirkulon");
  ordner_merken(pfad);
  datei_speichern(pfad);
}

void TForm1::UeberClick() { meldungen_.show(MessageKind::Information, texte::ueber(ZIRKULON_VERSION)); }

}  // namespace zirkulon
