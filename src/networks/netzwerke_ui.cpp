// The network computation and the eight network buttons.
#include "app/form1.h"
#include "chart/diagramm.h"
#include "chart/markieren.h"
#include "networks/schaltbild.h"
#include "networks/solver.h"
#include "networks/texte.h"
#include "networks/wege.h"
#include "response/im_diagramm.h"

namespace zirkulon {

using namespace form1;

// Runs the solver on z_. The network buttons are disabled first, and the second callback enables
// the pair of each network reported as solved, so buttons of an earlier run do not stay active.
// Both B_rechnenClick and netz_zeichnen come through here.
Loesung TForm1::netzwerke_berechnen() {
  control(P_norm_anzeigen)->show();
  for (int k = 1; k <= 4; ++k) control(B_norm_nw[k])->setEnabled(false);
  if (!z_.norm_input) control(P_techn_anzeigen)->show();
  for (int k = 1; k <= 4; ++k) control(B_tech_nw[k])->setEnabled(false);

  // A path that cannot be drawn must not stop the solver: every network is
  // still computed and recorded, and the drawing error is reported after.
  bool weg_fehler = false;
  const Loesung l = netzwerke_loesen(
      z_,
      [this, &weg_fehler](int k, Extended r_mid, Extended x_mid) {
        try {
          weg_zeichnen(z_, leinwand(), k, r_mid, x_mid);
        } catch (const PixelBereichsfehler&) {
          // Caught inside the callback, so the exception does not unwind through the solver.
          // Several failing paths still give one message.
          weg_fehler = true;
        }
      },
      [this](int k) {
        control(B_norm_nw[k])->setEnabled(true);
        control(B_tech_nw[k])->setEnabled(true);
      });
  if (l.status == LoeseStatus::UngueltigeEingabe) meldungen_.show(MessageKind::Error, texte::kNichtBerechenbar);
  if (weg_fehler) meldungen_.show(MessageKind::Error, pixel_bereich_meldung());
  return l;
}

void TForm1::B_rechnenClick() {
  // Direct entry in normalised form offers the normalised cards alone; entry in Ohm or by elements
  // offers both kinds.
  if (control(RG_z_be)->itemIndex() == 0) {
    control(P_norm_anzeigen)->show();
    if (z_.norm_input) {
      zeigen(P_norm_anzeigen, 165);
    } else {
      zeigen(P_norm_anzeigen, 270);
      zeigen(P_techn_anzeigen, 293);
    }
  } else {
    zeigen(P_norm_anzeigen, 424);
    zeigen(P_techn_anzeigen, 447);
  }
  // The run enables the buttons itself; what is left here is to record whether its results count,
  // which entwurf() later saves.
  const Loesung l = netzwerke_berechnen();
  // A refused run leaves the program as if nothing had been computed.
  z_.nw_computed = l.status == LoeseStatus::Ok;
  if (l.z_equal) meldungen_.show(MessageKind::Information, texte::kGleicheImpedanzen);
  frequenzgang_auffrischen();
}

// Shows at most one of the five images; a k outside 1 to 5 hides them all.
void TForm1::nur_bild_zeigen(int k) {
  for (int i = 1; i <= 5; ++i) control(Image[i])->setVisible(i == k);
}

void TForm1::karte_zeigen(int k, Canvas& c, bool normiert, int dx, int dy) {
  nur_bild_zeigen(k);
  karte_zeichnen(z_, c, k, normiert, dx, dy);
}

// Selection and draw_paths are set before anything is drawn. The order then builds the picture up:
// chart, marks of z aus and z ein, paths, frequency levels.
void TForm1::netz_zeichnen(int k) {
  z_.nw_sel = static_cast<std::uint8_t>(k);
  z_.draw_paths = true;
  diagramm_neu();
  z_aus_markieren(z_, leinwand(), false);
  z_ein_markieren(z_, leinwand(), false);
  anzeige_ = {Bildinhalt::Art::Netz, k};
  // This run is made for its path callback, which draws on the fresh chart. Its status is dropped,
  // so nw_computed stays as B_rechnenClick set it.
  netzwerke_berechnen();
  frequenzebenen_zeichnen(z_, leinwand(), k, elementeingabe());
}

// Remembers the kind of card so that a saved design reopens with it. Expects a k from 1 to 4 with
// a solution; entwurf_laden tests this before calling.
void TForm1::nw_button_click(int k, bool normiert) {
  karte_normiert_ = normiert;
  netz_zeichnen(k);
  // The card goes to the image's own canvas at offset 0, where the elements are drawn in their
  // colours.
  karte_zeigen(k, control(Image[k])->leinwand(), normiert, 0, 0);
}

}  // namespace zirkulon
