// The practice mode on the main window: the task on the chart, the
// student's attempt, the solution, and the way back.
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QRandomGenerator>
#include <QScreen>

#include "core/practice/texte.h"
#include "ui/app/form1.h"
#include "ui/files/entwurfsdatei.h"
#include "ui/practice/blatt.h"
#include "ui/practice/uebungsfenster.h"

namespace zirkulon {

// The practice window is a view of the model's practice; it sends its
// commands through the main window's runner, which reports drawing faults.
void TForm1::uebung_einrichten() {
  if (uebung_) return;
  uebung_ = std::make_unique<TUebung>(
      s_, meldungen_, [this](const std::function<void()>& f) { ausfuehren(f); }, this);
}

// Nothing to ask: the practice keeps the design on screen and brings it
// back when it ends; ending the program during it asks for that design.
void TForm1::NeueAufgabeClick() { uebung_fortsetzen(QRandomGenerator::global()->bounded(1u, 100000u)); }

void TForm1::uebung_fortsetzen(std::uint32_t nummer) {
  uebung_einrichten();
  // The design on screen comes back when the practice ends.
  zeigen(s_.aufgabe_stellen(nummer));
  uebung_zeigen();
}

// The window over the panel column, so the chart stays in view, and on the
// screen.
void TForm1::uebung_zeigen() {
  if (!s_.uebung_aktiv()) return;
  if (uebung_->isHidden()) {
    int links = geometry().left() + 648;
    if (const QScreen* s = screen())
      links = std::min(links, s->availableGeometry().right() - uebung_->frameGeometry().width());
    uebung_->move(std::max(0, links), geometry().top() + 30);
  }
  uebung_->show();
  uebung_->raise();
  uebung_->activateWindow();
}

void TForm1::UebungsblattClick() {
  // Its solutions would give a practice's answer away.
  if (!s_.bedienbar(Teil::MenueUebungsblatt)) return;
  bool ok = false;
  const int anzahl = QInputDialog::getInt(this, QString::fromUtf8(texte::kBlattTitel),
                                          QString::fromUtf8(texte::kBlattAnzahl), 6, 1, 50, 1, &ok);
  if (!ok) return;
  const int start =
      QInputDialog::getInt(this, QString::fromUtf8(texte::kBlattTitel), QString::fromUtf8(texte::kBlattStart),
                           static_cast<int>(QRandomGenerator::global()->bounded(1u, 100000u)), 0, 999999, 1, &ok);
  if (!ok) return;
  if (!aufgaben_im_bereich(static_cast<std::uint32_t>(start), anzahl)) {
    meldungen_.show(MessageKind::Error, texte::aufgabe_ausserhalb());
    return;
  }
  QString pfad = QFileDialog::getSaveFileName(this, QString::fromUtf8(texte::kBlattTitel), letzter_ordner(),
                                              QString::fromUtf8(texte::kBlattFilter));
  if (pfad.isEmpty()) return;
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
  ordner_merken(pfad);
  if (!uebungsblatt_schreiben(pfad, static_cast<std::uint32_t>(start), anzahl))
    meldungen_.show(MessageKind::Error, texte::blatt_nicht_gespeichert(QFileInfo(pfad).fileName().toStdString()));
}

}  // namespace zirkulon
