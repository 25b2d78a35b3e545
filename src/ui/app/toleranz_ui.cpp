// The tolerance mode: entering, the five tolerance groups, the network
// buttons and ending.
#include "ui/app/form1.h"

namespace zirkulon {

using namespace form1;

void TForm1::Toleranzauswirkungen1Click() { zeigen(s_.toleranz_beginnen()); }

void TForm1::B_ende_tolClick() { s_.toleranz_beenden(); }

void TForm1::toleranz_gruppe_click(int gruppe) {
  static constexpr Ref<Art::RadioGroup> kGruppen[] = {rg_f, rg_ra, rg_xa, rg_x1, rg_x2};
  s_.toleranz_waehlen(gruppe, control(kGruppen[gruppe])->itemIndex());
}

void TForm1::B_tolClick(int k) { s_.toleranzbild_zeigen(k); }

}  // namespace zirkulon
