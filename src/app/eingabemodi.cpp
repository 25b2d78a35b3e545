// Switching between the input modes: impedances (normalised or technical)
// and series or parallel element pairs.
#include <QLineEdit>
#include <QPushButton>

#include "app/form1.h"
#include "app/widgets.h"

namespace zirkulon {

void TForm1::zeigen(const char* name, int top) {
  QWidget* w = control(name);
  w->move(w->x(), top);
  w->show();
}

void TForm1::verbergen(std::initializer_list<const char*> namen) {
  for (const char* n : namen) control(n)->hide();
}

void TForm1::bilder_verbergen() { verbergen({"Image1", "Image2", "Image3", "Image4", "Image5"}); }

void TForm1::RG_z_beClick() {
  verbergen({"P_verh_anzeigen", "p_verh", "P_techn_anzeigen", "P_norm_anzeigen", "P_norm", "P_techn", "p_elemente",
             "P_freq"});
  radio_group("RG_za_sp")->setItemIndex(-1);
  radio_group("RG_ze_sp")->setItemIndex(-1);
  bilder_verbergen();
  diagramm_neu();
  const int item = radio_group("RG_z_be")->itemIndex();
  zeigen("RG_imped", 35);
  if (item == 0) {
    zeigen("P_norm", 70);
  } else if (item == 1 || item == 2) {
    zeigen("p_elemente", 35);
    control("P_freq")->move(648, 166);
    for (const char* n : {"RG_za_sp", "RG_ze_sp", "B_rechne_t_impedanz"}) control(n)->show();
    const bool reihe = item == 1;
    const QString art = reihe ? QStringLiteral("Serienschaltung") : QStringLiteral("Parallelschaltung");
    radio_group("RG_za_sp")->setCaption(QStringLiteral("Z aus besteht aus der %1 von").arg(art));
    radio_group("RG_ze_sp")->setCaption(QStringLiteral("Z ein besteht aus der %1 von").arg(art));
    z_.series_elements = reihe;
  }
  if (radio_group("RG_za_sp")->itemIndex() < 0 || radio_group("RG_ze_sp")->itemIndex() < 0)
    button("B_rechne_t_impedanz")->setEnabled(false);
}

void TForm1::RG_impedClick() {
  const bool normiert = radio_group("RG_imped")->itemIndex() == 0;
  if (normiert) {
    zeigen("P_norm", 70);
    hintergrund_setzen(control("RG_imped"), clMoneyGreen);
    for (const char* n : {"E_rezan", "E_imzan", "E_rezen", "E_imzen"}) edit(n)->setEnabled(true);
    z_.norm_input = true;
    verbergen({"P_techn"});
  } else {
    zeigen("P_techn", 70);
    hintergrund_setzen(control("RG_imped"), clSkyBlue);
    verbergen({"P_norm"});
    z_.norm_input = false;
  }
  diagramm_neu();
  z_.draw_paths = false;
  z_.nw_sel = 0;
  verbergen({"P_verh_anzeigen", "p_verh", "P_toleranz", "P_norm_anzeigen"});
  for (int k = 1; k <= 4; ++k) button("B_norm_nw" + std::to_string(k))->setEnabled(false);
  verbergen({"P_techn_anzeigen"});
  for (int k = 1; k <= 4; ++k) button("B_tech_nw" + std::to_string(k))->setEnabled(false);
  bilder_verbergen();
  z_.nw_computed = false;
}

}  // namespace zirkulon
