// Normalisation and the conversion of element pairs into impedances.
#include "app/form1.h"
#include "entry/eingabe.h"
#include "entry/texte.h"

namespace zirkulon {

using namespace form1;

void TForm1::B_normClick() {
  // From here the normalised values follow from the Ohm values and Rb, so their four fields are
  // closed to typing.
  for (const Ref<Art::Edit> e : {E_rezan, E_imzan, E_rezen, E_imzen}) control(e)->setEnabled(false);
  normieren();
  // Item 0 is direct impedance entry, 1 and 2 are the element entries; with no item chosen (-1)
  // the panel stays as it is.
  const int item = control(RG_z_be)->itemIndex();
  if (item == 0)
    zeigen(P_norm, 175);
  else if (item == 1 || item == 2)
    zeigen(P_norm, 329);
}

// A failed conversion returns before the first assignment, so the previous impedances and panels
// remain.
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
  zeigen(P_techn, 224);
  for (const Feld f : {Feld::E_rezat, Feld::E_imzat, Feld::E_rezet, Feld::E_imzet}) feld_schreiben(f);
}

void TForm1::RG_za_spClick() { element_art_click(true); }
void TForm1::RG_ze_spClick() { element_art_click(false); }

// Results of the former element kind are hidden first. The flag is set before the fields are
// rewritten, because L and C share one field.
void TForm1::element_art_click(bool aus) {
  verbergen({P_techn_anzeigen, P_norm_anzeigen, P_norm, P_techn});
  control(p_elemente)->show();
  verbergen({P_freq});
  const bool mit_L = control(aus ? RG_za_sp : RG_ze_sp)->itemIndex() == 0;
  if (aus) {
    control(L_laca)->setText(QString::fromStdString(texte::element_einheit("aus", mit_L)));
    z_.za_with_L = mit_L;
    control(P_ra)->show();
    control(P_laca)->show();
    feld_schreiben(Feld::E_ra);
    feld_schreiben(Feld::E_laca);
  } else {
    control(L_lece)->setText(QString::fromStdString(texte::element_einheit("ein", mit_L)));
    z_.ze_with_L = mit_L;
    control(P_re)->show();
    control(P_lece)->show();
    feld_schreiben(Feld::E_re);
    feld_schreiben(Feld::E_lece);
  }
  // An index of -1 means no choice yet: the frequency and the conversion button wait until both
  // sides have one.
  if (control(RG_za_sp)->itemIndex() >= 0 && control(RG_ze_sp)->itemIndex() >= 0) {
    zeigen(P_freq, 153);
    control(B_rechne_t_impedanz)->setEnabled(true);
  }
}

}  // namespace zirkulon
