// The frequency response window, the frequency path and the standard
// values as the main window offers them.
#include "ui/app/form1.h"
#include "ui/response/frequenzfenster.h"

namespace zirkulon {

void TForm1::FrequenzgangClick() { zeigen(s_.frequenzgang_oeffnen()); }

// The window is made the first time the model opens it; from then on it
// follows the model on its own.
void TForm1::frequenzgang_einrichten() {
  frequenzgang_ =
      std::make_unique<TFrequenzgang>(s_, meldungen_, [this](const std::function<void()>& f) { ausfuehren(f); });
  // Over the chart, below the menu; the window manager may place it
  // otherwise.
  frequenzgang_->move(geometry().left() + 40, geometry().top() + 40);
  frequenzgang_->modell_zeigen(aenderung::kFrequenzgang);
}

void TForm1::normwerte_waehlen(int reihe) { s_.normreihe_waehlen(reihe); }

}  // namespace zirkulon
