// The frequency response window, the frequency path and the standard
// values as the main window offers them.
#include <QAction>
#include <QSettings>

#include "app/form1.h"
#include "export/bildinhalt.h"
#include "networks/schaltbild.h"
#include "overview/form2.h"
#include "overview/uebersicht.h"
#include "response/frequenzfenster.h"
#include "response/texte.h"

namespace zirkulon {

using namespace form1;

void TForm1::FrequenzgangClick() {
  if (!zustand().nw_computed) {
    meldungen_.show(MessageKind::Confirmation, texte::kFrequenzgangErstNachBerechnung);
    return;
  }
  if (!frequenzgang_) {
    frequenzgang_ = std::make_unique<TFrequenzgang>(meldungen_);
    // Over the chart, below the menu; the window manager may place it
    // otherwise.
    frequenzgang_->move(geometry().left() + 40, geometry().top() + 40);
  }
  frequenzgang_->zeigen(zustand(), elementeingabe(), ausgabe_normiert());
  frequenzgang_->show();
  frequenzgang_->raise();
  frequenzgang_->activateWindow();
}

void TForm1::normwerte_waehlen(int reihe) { s_.normreihe_waehlen(reihe); }

}  // namespace zirkulon
