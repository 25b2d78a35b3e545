// The network computation and the eight network buttons.
#include "ui/app/form1.h"

namespace zirkulon {

void TForm1::B_rechnenClick() { zeigen(s_.berechnen()); }

void TForm1::nw_button_click(int k, bool normiert) { zeigen(s_.netz_zeigen(k, normiert)); }

}  // namespace zirkulon
