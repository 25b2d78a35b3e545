// The tolerance mode: entering, the five tolerance groups, the network
// buttons and ending.
#include <QAction>

#include "analysis/texte.h"
#include "analysis/toleranz.h"
#include "app/form1.h"

namespace zirkulon {

using namespace form1;

// The input controls the mode locks, by the input kind.
std::vector<Id> TForm1::toleranz_sperrliste() const {
  // Both lists hold RG_z_be and RG_imped, so no click can switch the input kind while the mode is
  // on. B_ende_tolClick relies on this: it builds the list anew from norm_input instead of keeping
  // the one that was locked.
  if (z_.norm_input)
    return {RG_z_be,         RG_imped,   P_norm,     E_rezan,    E_imzan,    E_rezen, E_imzen,
            P_norm_anzeigen, B_norm_nw1, B_norm_nw2, B_norm_nw3, B_norm_nw4, B_ein,   B_nw_rechnen};
  return {RG_z_be,         RG_imped,   P_techn,    E_rezat,    E_imzat,    E_rezet, E_imzet, E_rb,
          P_norm_anzeigen, B_norm_nw1, B_norm_nw2, B_norm_nw3, B_norm_nw4, B_ein,   B_norm};
}

// The redraw and the hiding of the ratio panels come before the check, so they happen even when
// the mode is refused for want of a computation.
void TForm1::Toleranzauswirkungen1Click() {
  diagramm_neu();
  verbergen({p_verh, P_verh_anzeigen});
  if (!erst_nach_berechnung(texte::kToleranzErstNachBerechnung)) return;
  menu_item(Menue::Signalverhaeltnisse)->setEnabled(false);
  control(P_toleranz)->show();
  bilder_verbergen();
  for (const Id n : toleranz_sperrliste()) control(n)->setEnabled(false);
  if (z_.tol_none)
    for (int k = 1; k <= 4; ++k) control(B_tol_nw[k])->setEnabled(false);
}

void TForm1::B_ende_tolClick() {
  diagramm_neu();
  verbergen({P_toleranz});
  menu_item(Menue::Signalverhaeltnisse)->setEnabled(true);
  // Both lists contain B_norm_nw1 to B_norm_nw4, so this enables all four; the loop below has to
  // come after it to take back those without a solution.
  for (const Id n : toleranz_sperrliste()) control(n)->setEnabled(true);
  // The network buttons only for networks that have a solution.
  for (int k = 1; k <= 4; ++k) control(B_norm_nw[k])->setEnabled(z_.nw_valid[k]);
}

// gruppe is an index from 0 to 4 into kGruppen and must follow the order of the names in
// ereignisse_verbinden: 3 is rg_x1 and writes tol_x1.
void TForm1::toleranz_gruppe_click(int gruppe) {
  struct Gruppe {
    Ref<Art::RadioGroup> control;
    Extended Zustand::*toleranz;
  };
  static constexpr Gruppe kGruppen[] = {{rg_f, &Zustand::tol_f},
                                        {rg_ra, &Zustand::tol_ra},
                                        {rg_xa, &Zustand::tol_xa},
                                        {rg_x1, &Zustand::tol_x1},
                                        {rg_x2, &Zustand::tol_x2}};
  const Gruppe& g = kGruppen[gruppe];
  diagramm_neu();
  const Extended t = toleranz_aus_index(control(g.control)->itemIndex());
  // A negative result leaves the stored tolerance as it was.
  if (t >= 0) z_.*g.toleranz = t;
  if (z_.tol_f == 0 && z_.tol_ra == 0 && z_.tol_xa == 0 && z_.tol_x1 == 0 && z_.tol_x2 == 0) {
    z_.tol_none = true;
    for (int k = 1; k <= 4; ++k) control(B_tol_nw[k])->setEnabled(false);
  } else {
    z_.tol_none = false;
    for (int k = 1; k <= 4; ++k)
      if (z_.nw_valid[k]) control(B_tol_nw[k])->setEnabled(true);
  }
}

void TForm1::B_tolClick(int k) {
  anzeige_ = {Bildinhalt::Art::Toleranz, k};
  toleranz_zeichnen(z_, leinwand(), k);
}

}  // namespace zirkulon
