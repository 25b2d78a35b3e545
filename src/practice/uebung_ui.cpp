// The practice mode on the main window: the task on the chart, the
// student's attempt, the solution, and the way back.
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QRandomGenerator>
#include <QScreen>

#include "app/form1.h"
#include "files/entwurfsdatei.h"
#include "practice/blatt.h"
#include "practice/texte.h"
#include "practice/uebungsfenster.h"

namespace zirkulon {

// Starts a practice round. The window is created on the first click and then kept, and its signals
// are connected only in that branch; connecting them on every click would run each handler several
// times. The lambdas copy the task and the answer, so the inner closures do not depend on the
// signal's arguments.
void TForm1::NeueAufgabeClick() {
  if (!uebung_) {
    uebung_ = std::make_unique<TUebung>(meldungen_);
    connect(uebung_.get(), &TUebung::aufgabe_geaendert, this,
            [this](const Aufgabe& a) { ausfuehren([this, a] { uebung_aufgabe_zeigen(a); }); });
    connect(uebung_.get(), &TUebung::versucht, this, [this](const Aufgabe& a, const Antwort& w, const Pruefergebnis&) {
      ausfuehren([this, a, w] { uebung_versuch_zeigen(a, w); });
    });
    connect(uebung_.get(), &TUebung::loesung_verlangt, this,
            [this](const Aufgabe& a) { ausfuehren([this, a] { uebung_loesung_zeigen(a); }); });
    connect(uebung_.get(), &TUebung::beendet, this, [this] { ausfuehren([this] { uebung_beenden(); }); });
  }
  // The design on screen comes back when the practice ends.
  if (!vor_der_uebung_) vor_der_uebung_ = entwurf();
  // Over the panel column, so the chart stays in view, and on the screen.
  if (uebung_->isHidden()) {
    // 648 pixels right of the main window's left edge, but no further than the screen allows: with
    // the right edge at 1279 and a frame 400 wide, at most 879.
    int links = geometry().left() + 648;
    if (const QScreen* s = screen())
      links = std::min(links, s->availableGeometry().right() - uebung_->frameGeometry().width());
    uebung_->move(std::max(0, links), geometry().top() + 30);
  }
  uebung_->show();
  uebung_->raise();
  uebung_->activateWindow();
  // The upper bound is exclusive, so the task number lies between 1 and 99999.
  uebung_->aufgabe_setzen(QRandomGenerator::global()->bounded(1u, 100000u));
}

// The task as a normalised design, marked: fields, markers, nothing solved.
void TForm1::uebung_aufgabe_zeigen(const Aufgabe& a) {
  Entwurf e;
  e.art = Eingabeart::Normiert;
  // Starts from the current state, so values other than the four impedance parts set below carry
  // over.
  e.werte = z_;
  e.werte.r_aus = a.r_aus;
  e.werte.x_aus = a.x_aus;
  e.werte.r_ein = a.r_ein;
  e.werte.x_ein = a.x_ein;
  e.markiert = true;
  entwurf_laden(e);
}

void TForm1::uebung_versuch_zeigen(const Aufgabe& a, const Antwort& w) {
  // Loads the task afresh first, because the attempt has to be drawn on top of it.
  uebung_aufgabe_zeigen(a);
  versuch_zeichnen(z_, leinwand(), a, w);
}

// Solves the task through the same handler as the button on the main window, then selects the
// first valid network: if 2 and 4 are valid, 2 is shown. If none is valid, none is selected.
void TForm1::uebung_loesung_zeigen(const Aufgabe& a) {
  uebung_aufgabe_zeigen(a);
  B_rechnenClick();
  for (int k = 1; k <= 4; ++k)
    if (z_.nw_valid[k]) {
      nw_button_click(k, true);
      break;
    }
}

void TForm1::uebung_beenden() {
  if (uebung_) uebung_->hide();
  if (vor_der_uebung_) entwurf_laden(*vor_der_uebung_);
  // Emptied so that the next round saves the design on screen at that time; NeueAufgabeClick saves
  // only when nothing is held.
  vor_der_uebung_.reset();
}

// Asks for the number of tasks, the start number and the file in turn; cancelling any of the three
// dialogs ends without writing.
void TForm1::UebungsblattClick() {
  bool ok = false;
  const int anzahl = QInputDialog::getInt(this, QString::fromUtf8(texte::kBlattTitel),
                                          QString::fromUtf8(texte::kBlattAnzahl), 6, 1, 50, 1, &ok);
  if (!ok) return;
  const int start =
      QInputDialog::getInt(this, QString::fromUtf8(texte::kBlattTitel), QString::fromUtf8(texte::kBlattStart),
                           static_cast<int>(QRandomGenerator::global()->bounded(1u, 100000u)), 0, 999999, 1, &ok);
  if (!ok) return;
  QString pfad = QFileDialog::getSaveFileName(this, QString::fromUtf8(texte::kBlattTitel), letzter_ordner(),
                                              QString::fromUtf8(texte::kBlattFilter));
  if (pfad.isEmpty()) return;
  // Only a name without a suffix is completed: "blatt" becomes "blatt.pdf", while "blatt.v2"
  // stays.
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
  ordner_merken(pfad);
  if (!uebungsblatt_schreiben(pfad, static_cast<std::uint32_t>(start), anzahl))
    meldungen_.show(MessageKind::Error, texte::blatt_nicht_gespeichert(QFileInfo(pfad).fileName().toStdString()));
}

}  // namespace zirkulon
