// Normalisation and the conversion of element pairs into impedances.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/form1.h"
#include "app/widgets.h"
#include "entry/eingabe.h"

namespace zirkulon {

void TForm1::B_normClick() {
  for (const char* n : {"E_rezan", "E_imzan", "E_rezen", "E_imzen"}) edit(n)->setEnabled(false);
  normieren();
  const int item = radio_group("RG_z_be")->itemIndex();
  if (item == 0)
    zeigen("P_norm", 175);
  else if (item == 1 || item == 2)
    zeigen("P_norm", 329);
}

void TForm1::B_rechne_t_impedanzClick() {
  const Umrechnung u = elemente_umrechnen(z_);
  if (!u.ok) {
    meldungen_.show(MessageKind::Error, u.fehler);
    return;
  }
  z_.R_aus = u.R_aus;
  z_.X_aus = u.X_aus;
  z_.R_ein = u.R_ein;
  z_.X_ein = u.X_ein;
  zeigen("P_techn", 224);
  for (const Feld f : {Feld::E_rezat, Feld::E_imzat, Feld::E_rezet, Feld::E_imzet}) feld_schreiben(f);
}

void TForm1::RG_za_spClick() { element_art_click(true); }
void TForm1::RG_ze_spClick() { element_art_click(false); }

void TForm1::element_art_click(bool aus) {
  verbergen({"P_techn_anzeigen", "P_norm_anzeigen", "P_norm", "P_techn"});
  control("p_elemente")->show();
  verbergen({"P_freq"});
  const bool mit_L = radio_group(aus ? "RG_za_sp" : "RG_ze_sp")->itemIndex() == 0;
  if (aus) {
    label("L_laca")->setText(mit_L ? QStringLiteral("L aus/H") : QStringLiteral("C aus/F"));
    z_.za_with_L = mit_L;
    control("P_ra")->show();
    control("P_laca")->show();
    feld_schreiben(Feld::E_ra);
    feld_schreiben(Feld::E_laca);
  } else {
    label("L_lece")->setText(mit_L ? QStringLiteral("L ein/H") : QStringLiteral("C ein/F"));
    z_.ze_with_L = mit_L;
    control("P_re")->show();
    control("P_lece")->show();
    feld_schreiben(Feld::E_re);
    feld_schreiben(Feld::E_lece);
  }
  if (radio_group("RG_za_sp")->itemIndex() >= 0 && radio_group("RG_ze_sp")->itemIndex() >= 0) {
    zeigen("P_freq", 153);
    button("B_rechne_t_impedanz")->setEnabled(true);
  }
}

}  // namespace zirkulon
