// Current and voltage ratios: menu item, NW buttons, end button.
#include <QAction>
#include <QPushButton>

#include "analysis/verhaeltnisse.h"
#include "app/form1.h"
#include "platform/number_text.h"

namespace zirkulon {

void TForm1::verhaeltnisse_berechnen() {
  if (!z_.nw_computed) {
    meldungen_.show(MessageKind::Confirmation,
                    "Die Strom- und Spannungsverhältnisse können\rerst nach der Berechnung der normierten\r"
                    "Transformations-Netzwerke angezeigt werden !\r\r");
    return;
  }
  verbergen({"P_toleranz"});
  verhaeltnisse_rechnen(z_);
  control("P_verh_anzeigen")->show();
  // A button only for a network that has a solution.
  for (int k = 1; k <= 4; ++k) {
    QPushButton* b = button("B_verh" + std::to_string(k));
    b->show();
    b->setEnabled(z_.nw_valid[k]);
  }
}

void TForm1::SignalverhaeltnisseClick() { verhaeltnisse_berechnen(); }

void TForm1::verh_button_click(int k) {
  netz_zeichnen(k);
  // The ratios shown are those of the run just made; a network that has no
  // solution there has none to show.
  verhaeltnisse_rechnen(z_);
  if (!z_.nw_valid[k]) {
    verbergen({"p_verh"});
    button("B_verh" + std::to_string(k))->setEnabled(false);
    return;
  }
  control("p_verh")->show();
  const std::string n = std::to_string(k);
  beschriften("L_verh1", "Beim ausgewählten NW " + n + " gilt für ");
  const bool s1 = k <= 2;
  beschriften("L_verh2", s1 ? "die Signalverhältnisse der Struktur 1" : "die Signalverhältnisse der Struktur 2");
  beschriften("L_verh3", s1 ? "[ z aus, x1 (längs), x2(quer), z ein ]" : "[ z aus, x1 (quer), x2(längs), z ein ]");
  beschriften("L1", "| U(z aus) | / | U(z ein) | = " + format_f(z_.ratio_u_aus[k], 6));
  beschriften("L2", "| I(z aus) | / | I(z ein) | = " + format_f(z_.ratio_i_aus[k], 6));
  if (s1) {
    beschriften("L3", "| U( x 1 ) | / | U(z ein) | = " + format_f(z_.ratio_u_x1[k], 6));
    beschriften("L4", "| I( x 2 ) | / | I(z ein) | = " + format_f(z_.ratio_i_x2[k], 6));
  } else {
    beschriften("L3", "| U( x 2 ) | / | U(z ein) | = " + format_f(z_.ratio_u_x2[k], 6));
    beschriften("L4", "| I( x 1 ) | / | I(z ein) | = " + format_f(z_.ratio_i_x1[k], 6));
  }
}

void TForm1::B_verh_endeClick() { verbergen({"p_verh", "P_verh_anzeigen"}); }

}  // namespace zirkulon
