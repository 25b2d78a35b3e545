// "Normierte Impedanzen eintragen": hints, then the chart with both markers.
#include "app/form1.h"
#include "chart/diagramm.h"
#include "chart/markieren.h"

namespace zirkulon {

void TForm1::za_ze_zeichnen() {
  for (const Hinweis& h : markier_hinweise(z_)) {
    meldungen_.show(h.art, h.text);
    if (h.art == MessageKind::Error) return;
  }
  diagramm_neu();
  z_aus_markieren(z_, leinwand(), false);
  z_ein_markieren(z_, leinwand(), false);
  anzeige_ = {Bildinhalt::Art::Markiert, 0};
}

}  // namespace zirkulon
