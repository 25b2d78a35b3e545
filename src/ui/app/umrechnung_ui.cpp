// Normalisation and the conversion of element pairs into impedances.
#include "ui/app/form1.h"

namespace zirkulon {

using namespace form1;

void TForm1::B_normClick() { s_.normieren(); }

void TForm1::B_rechne_t_impedanzClick() { zeigen(s_.umrechnen()); }

void TForm1::RG_za_spClick() { element_art_click(true); }
void TForm1::RG_ze_spClick() { element_art_click(false); }

void TForm1::element_art_click(bool aus) {
  s_.elementart_waehlen(aus, control(aus ? RG_za_sp : RG_ze_sp)->itemIndex());
}

}  // namespace zirkulon
