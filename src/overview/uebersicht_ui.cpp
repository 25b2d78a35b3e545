// The menu item for the overview window and its drawing.
#include "app/form1.h"
#include "app/widgets.h"
#include "overview/form2.h"
#include "overview/uebersicht.h"

namespace zirkulon {

void TForm1::Trafo_NW() {
  if (!z_.nw_computed) {
    meldungen_.show(MessageKind::Confirmation,
                    "Alle Transformations-Netzwerke können erst\rnach der Berechnung der normierten\r"
                    "Transformations-Netzwerke angezeigt werden !\r\r");
    return;
  }
  alle_netzwerke_zeichnen();
}

void TForm1::alle_netzwerke_zeichnen() {
  TForm2* f = form2();
  f->show();
  f->raise();
  verhaeltnisse_berechnen();
  const int item = radio_group("RG_z_be")->itemIndex();
  const bool normiert = z_.norm_input && !(item == 1 || item == 2);
  // Each card shows its image of the main window, as drawing it there would.
  uebersicht_zeichnen(z_, f->leinwand(), normiert, [this](int k) { nur_bild_zeigen(k); });
}

}  // namespace zirkulon
