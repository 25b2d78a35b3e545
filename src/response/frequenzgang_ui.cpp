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
  if (!erst_nach_berechnung(texte::kFrequenzgangErstNachBerechnung)) return;
  if (!frequenzgang_) {
    frequenzgang_ = std::make_unique<TFrequenzgang>(meldungen_);
    // Over the chart, below the menu; the window manager may place it
    // otherwise.
    frequenzgang_->move(geometry().left() + 40, geometry().top() + 40);
  }
  frequenzgang_->zeigen(z_, elementeingabe(), ausgabe_normiert());
  frequenzgang_->show();
  frequenzgang_->raise();
  frequenzgang_->activateWindow();
}

void TForm1::frequenzgang_auffrischen() {
  if (!frequenzgang_ || frequenzgang_->isHidden()) return;
  if (z_.nw_computed)
    frequenzgang_->zeigen(z_, elementeingabe(), ausgabe_normiert());
  else
    frequenzgang_->leeren();
}

void TForm1::normwerte_waehlen(int reihe) {
  normreihe_ = reihe;
  if (ansicht_merken_) QSettings().setValue(QStringLiteral("ansicht/normwerte"), reihe);
  normwerte_anwenden();
}

// Normalised entry has no parts: the choice waits, its items say why.
void TForm1::normwerte_anwenden() {
  const bool moeglich = !ausgabe_normiert();
  for (QAction* a : normwerte_) {
    a->setEnabled(moeglich);
    a->setToolTip(moeglich ? QString() : QString::fromUtf8(texte::kNormwerteNurTechnisch));
  }
  const int reihe = moeglich ? normreihe_ : 0;
  if (z_.ansicht.normreihe == reihe) return;
  z_.ansicht.normreihe = reihe;
  if (z_.chart_scale == 0) return;
  const Bildinhalt b = bildinhalt();
  diagramm_inhalt_zeichnen(z_, leinwand(), b);
  if (b.karte != 0 && !b.karte_normiert) karte_zeichnen(z_, control(Image[b.karte])->leinwand(), b.karte, false, 0, 0);
  // The overview as it stands, without what drawing it anew would change.
  if (form2()->isVisible() && z_.nw_computed) {
    Canvas& c = form2()->leinwand();
    c.brush = {clWhite, BrushStyle::Solid};
    c.pen = {clWhite, 1, PenStyle::Solid};
    c.Rectangle(0, 0, form2()->flaeche()->bild().width(), form2()->flaeche()->bild().height());
    uebersicht_zeichnen(z_, c, ausgabe_normiert(), {});
  }
}

}  // namespace zirkulon
