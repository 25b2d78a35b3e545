// The frequency response window, the frequency path and the standard
// values as the main window offers them.
#include <QAction>
#include <QSettings>

#include "core/export/bildinhalt.h"
#include "core/overview/uebersicht.h"
#include "core/response/texte.h"
#include "core/schematics/schaltbild.h"
#include "ui/app/form1.h"
#include "ui/overview/form2.h"
#include "ui/response/frequenzfenster.h"

namespace zirkulon {

using namespace form1;

void TForm1::FrequenzgangClick() {
  if (!zustand().nw_computed) {
    meldungen_.show(MessageKind::Confirmation, texte::kFrequenzgangErstNachBerechnung);
    return;
  }
  if (!frequenzgang_) {
    frequenzgang_ = std::make_unique<TFrequenzgang>(meldungen_);
    connect(frequenzgang_.get(), &TFrequenzgang::frequenz_eingegeben, this, [this](const QString& text) {
      ausfuehren([this, text] {
        const Sitzung::Eingabe e = s_.frequenz_eingeben(text.toStdString());
        zeigen(e.meldungen);
      });
    });
    // Over the chart, below the menu; the window manager may place it
    // otherwise.
    frequenzgang_->move(geometry().left() + 40, geometry().top() + 40);
  }
  frequenzgang_zeigen(0);
  frequenzgang_->zeigen(zustand(), elementeingabe(), s_.frequenzgang_normiert());
  frequenzgang_->show();
  frequenzgang_->raise();
  frequenzgang_->activateWindow();
}

void TForm1::normwerte_waehlen(int reihe) { s_.normreihe_waehlen(reihe); }

}  // namespace zirkulon
