// Switching between the input modes: impedances (normalised or technical)
// and series or parallel element pairs.
#include "app/form1.h"
#include "app/texte.h"
#include "app/widgets.h"

namespace zirkulon {

using namespace form1;

// Sets only the height; the x position stays the one given at the start.
void TForm1::zeigen(Id id, int top) {
  QWidget* w = control(id);
  w->move(w->x(), top);
  w->show();
}

void TForm1::verbergen(std::initializer_list<Id> ids) {
  for (const Id id : ids) control(id)->hide();
}

void TForm1::bilder_verbergen() { verbergen({Image1, Image2, Image3, Image4, Image5}); }

// Items 1 and 2 are the series and parallel element pairs; 0 (impedances) and -1 (nothing chosen
// yet) give false.
bool TForm1::elementeingabe() const {
  const int item = control(RG_z_be)->itemIndex();
  return item == 1 || item == 2;
}

// Hides all panels of the input kinds first and then shows those of the chosen item, so no panel
// of the former choice remains.
void TForm1::RG_z_beClick() {
  verbergen({P_verh_anzeigen, p_verh, P_techn_anzeigen, P_norm_anzeigen, P_norm, P_techn, p_elemente, P_freq});
  // With both pair selections cleared, the test further down disables B_rechne_t_impedanz, which
  // needs a choice for z aus and for z ein.
  control(RG_za_sp)->setItemIndex(-1);
  control(RG_ze_sp)->setItemIndex(-1);
  bilder_verbergen();
  diagramm_neu();
  const int item = control(RG_z_be)->itemIndex();
  zeigen(RG_imped, 35);
  if (item == 0) {
    zeigen(P_norm, 70);
  } else if (item == 1 || item == 2) {
    zeigen(p_elemente, 35);
    control(P_freq)->move(648, 166);
    for (const Id n : {Id::RG_za_sp, Id::RG_ze_sp, Id::B_rechne_t_impedanz}) control(n)->show();
    const bool reihe = item == 1;
    control(RG_za_sp)->setCaption(QString::fromStdString(texte::elementgruppe("Z aus", reihe)));
    control(RG_ze_sp)->setCaption(QString::fromStdString(texte::elementgruppe("Z ein", reihe)));
    z_.series_elements = reihe;
  }
  if (control(RG_za_sp)->itemIndex() < 0 || control(RG_ze_sp)->itemIndex() < 0)
    control(B_rechne_t_impedanz)->setEnabled(false);
  normwerte_anwenden();
  frequenzgang_auffrischen();
}

// Item 0 is the normalised entry; every other index, -1 included, is treated as technical.
void TForm1::RG_impedClick() {
  const bool normiert = control(RG_imped)->itemIndex() == 0;
  if (normiert) {
    zeigen(P_norm, 70);
    hintergrund_setzen(control(RG_imped), clMoneyGreen);
    for (const Ref<Art::Edit> e : {E_rezan, E_imzan, E_rezen, E_imzen}) control(e)->setEnabled(true);
    z_.norm_input = true;
    verbergen({P_techn});
  } else {
    zeigen(P_techn, 70);
    hintergrund_setzen(control(RG_imped), clSkyBlue);
    verbergen({P_norm});
    z_.norm_input = false;
  }
  diagramm_neu();
  z_.draw_paths = false;
  z_.nw_sel = 0;
  verbergen({P_verh_anzeigen, p_verh, P_toleranz, P_norm_anzeigen});
  for (int k = 1; k <= 4; ++k) control(B_norm_nw[k])->setEnabled(false);
  verbergen({P_techn_anzeigen});
  for (int k = 1; k <= 4; ++k) control(B_tech_nw[k])->setEnabled(false);
  bilder_verbergen();
  // Results belong to the input kind they were computed for. With this flag cleared,
  // erst_nach_berechnung refuses the ratios and the tolerance mode until a new computation has set
  // it again.
  z_.nw_computed = false;
  normwerte_anwenden();
  frequenzgang_auffrischen();
}

}  // namespace zirkulon
