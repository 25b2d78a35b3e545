// The menu item for the overview window and its drawing.
#include "app/form1.h"
#include "overview/form2.h"
#include "overview/texte.h"
#include "overview/uebersicht.h"

namespace zirkulon {

void TForm1::Trafo_NW() {
  if (!erst_nach_berechnung(texte::kUebersichtErstNachBerechnung)) return;
  alle_netzwerke_zeichnen();
}

void TForm1::alle_netzwerke_zeichnen() {
  TForm2* f = form2();
  f->show();
  f->raise();
  // Every drawing starts from a white window, so a network without a
  // solution leaves its quarter empty.
  Canvas& c = f->leinwand();
  c.brush = {clWhite, BrushStyle::Solid};
  c.pen = {clWhite, 1, PenStyle::Solid};
  c.Rectangle(0, 0, f->flaeche()->bild().width(), f->flaeche()->bild().height());
  verhaeltnisse_berechnen();
  const bool normiert = z_.norm_input && !elementeingabe();
  // Each card shows its image of the main window, as drawing it there would.
  uebersicht_zeichnen(z_, c, normiert, [this](int k) { nur_bild_zeigen(k); });
}

}  // namespace zirkulon
