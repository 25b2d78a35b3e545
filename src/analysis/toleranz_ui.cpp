// The tolerance mode: entering, the five tolerance groups, the network
// buttons and ending.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "analysis/toleranz.h"
#include "app/form1.h"
#include "app/widgets.h"

namespace zirkulon {

// The input controls the mode locks, by the input kind.
std::vector<const char*> TForm1::toleranz_sperrliste() const {
  if (z_.norm_input)
    return {"RG_z_be",         "RG_imped",   "P_norm",     "E_rezan",    "E_imzan",    "E_rezen", "E_imzen",
            "P_norm_anzeigen", "B_norm_nw1", "B_norm_nw2", "B_norm_nw3", "B_norm_nw4", "B_ein",   "B_nw_rechnen"};
  return {"RG_z_be",         "RG_imped",   "P_techn",    "E_rezat",    "E_imzat",    "E_rezet", "E_imzet", "E_rb",
          "P_norm_anzeigen", "B_norm_nw1", "B_norm_nw2", "B_norm_nw3", "B_norm_nw4", "B_ein",   "B_norm"};
}

void TForm1::Toleranzauswirkungen1Click() {
  diagramm_neu();
  verbergen({"p_verh", "P_verh_anzeigen"});
  if (!z_.nw_computed) {
    meldungen_.show(MessageKind::Confirmation,
                    "Die Toleranz-Auswirkungen können erst\rnach der Berechnung der normierten\r"
                    "Transformations-Netzwerke durchgeführt werden !\r\r");
    return;
  }
  menu_item("Signalverhaeltnisse")->setEnabled(false);
  control("P_toleranz")->show();
  bilder_verbergen();
  for (const char* n : toleranz_sperrliste()) control(n)->setEnabled(false);
  if (z_.tol_none)
    for (int k = 1; k <= 4; ++k) button("B_tol_nw" + std::to_string(k))->setEnabled(false);
}

void TForm1::B_ende_tolClick() {
  diagramm_neu();
  verbergen({"P_toleranz"});
  menu_item("Signalverhaeltnisse")->setEnabled(true);
  for (const char* n : toleranz_sperrliste()) control(n)->setEnabled(true);
  // The network buttons only for networks that have a solution.
  for (int k = 1; k <= 4; ++k) button("B_norm_nw" + std::to_string(k))->setEnabled(z_.nw_valid[k]);
}

void TForm1::toleranz_gruppe_click(int gruppe) {
  struct Gruppe {
    const char* name;
    Extended Zustand::*toleranz;
  };
  static constexpr Gruppe kGruppen[] = {{"rg_f", &Zustand::tol_f},
                                        {"rg_ra", &Zustand::tol_ra},
                                        {"rg_xa", &Zustand::tol_xa},
                                        {"rg_x1", &Zustand::tol_x1},
                                        {"rg_x2", &Zustand::tol_x2}};
  const Gruppe& g = kGruppen[gruppe];
  diagramm_neu();
  const Extended t = toleranz_aus_index(radio_group(g.name)->itemIndex());
  if (t >= 0) z_.*g.toleranz = t;
  if (z_.tol_f == 0 && z_.tol_ra == 0 && z_.tol_xa == 0 && z_.tol_x1 == 0 && z_.tol_x2 == 0) {
    z_.tol_none = true;
    for (int k = 1; k <= 4; ++k) button("B_tol_nw" + std::to_string(k))->setEnabled(false);
  } else {
    z_.tol_none = false;
    for (int k = 1; k <= 4; ++k)
      if (z_.nw_valid[k]) button("B_tol_nw" + std::to_string(k))->setEnabled(true);
  }
}

void TForm1::B_tolClick(int k) { toleranz_zeichnen(z_, leinwand(), k); }

}  // namespace zirkulon
