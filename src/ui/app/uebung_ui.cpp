// The practice mode on the main window: the task on the chart, the
// student's attempt, the solution, and the way back.
#include <QFileDialog>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScreen>

#include "core/practice/texte.h"
#include "ui/app/form1.h"
#include "ui/files/entwurfsdatei.h"
#include "ui/practice/blatt.h"
#include "ui/practice/uebungsfenster.h"

namespace zirkulon {

// The practice window tells what the student did; the model shows it.
void TForm1::uebung_einrichten() {
  if (uebung_) return;
  uebung_ = std::make_unique<TUebung>(meldungen_, this);
  connect(uebung_.get(), &TUebung::aufgabe_geaendert, this,
          [this](const Aufgabe& a) { ausfuehren([this, a] { s_.aufgabe_zeigen(a); }); });
  connect(uebung_.get(), &TUebung::versucht, this, [this](const Aufgabe& a, const Antwort& w, const Pruefergebnis&) {
    ausfuehren([this, a, w] { s_.versuch_zeigen(a, w); });
  });
  connect(uebung_.get(), &TUebung::loesung_verlangt, this,
          [this](const Aufgabe& a) { ausfuehren([this, a] { s_.loesung_zeigen(a); }); });
  connect(uebung_.get(), &TUebung::beendet, this, [this] { ausfuehren([this] { s_.uebung_beenden(); }); });
}

// Nothing to ask: the practice keeps the design on screen and brings it
// back when it ends; ending the program during it asks for that design.
void TForm1::NeueAufgabeClick() { uebung_fortsetzen(QRandomGenerator::global()->bounded(1u, 100000u)); }

void TForm1::uebung_fortsetzen(std::uint32_t nummer) {
  uebung_einrichten();
  // The design on screen comes back when the practice ends.
  s_.uebung_beginnen();
  // Over the panel column, so the chart stays in view, and on the screen.
  if (uebung_->isHidden()) {
    int links = geometry().left() + 648;
    if (const QScreen* s = screen())
      links = std::min(links, s->availableGeometry().right() - uebung_->frameGeometry().width());
    uebung_->move(std::max(0, links), geometry().top() + 30);
  }
  uebung_->show();
  uebung_->raise();
  uebung_->activateWindow();
  uebung_->aufgabe_setzen(nummer);
}

void TForm1::UebungsblattClick() {
  TBlattDialog wahl(meldungen_, QRandomGenerator::global()->bounded(1u, 100000u), this);
  if (wahl.exec() != QDialog::Accepted) return;
  QString pfad = QFileDialog::getSaveFileName(this, QString::fromUtf8(texte::kBlattTitel), letzter_ordner(),
                                              QString::fromUtf8(texte::kBlattFilter));
  if (pfad.isEmpty()) return;
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
  ordner_merken(pfad);
  uebungsblatt_speichern(pfad, wahl.start(), wahl.anzahl(), wahl.technisch());
}

bool TForm1::uebungsblatt_speichern(const QString& pfad, std::uint32_t start, int anzahl, bool technisch) {
  const Geschrieben g = uebungsblatt_schreiben(pfad, start, anzahl, technisch);
  if (g)
    meldungen_.show(MessageKind::Information,
                    texte::blatt_gespeichert(QFileInfo(pfad).fileName().toStdString(), start, anzahl));
  else
    meldungen_.show(MessageKind::Error, g.fehler);
  return static_cast<bool>(g);
}

}  // namespace zirkulon
