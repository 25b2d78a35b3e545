// Current and voltage ratios: menu item, NW buttons, end button.
#include "ui/app/form1.h"

namespace zirkulon {

void TForm1::SignalverhaeltnisseClick() { zeigen(s_.verhaeltnisse_zeigen()); }

void TForm1::verh_button_click(int k) { zeigen(s_.verhaeltnis_zeigen(k)); }

void TForm1::B_verh_endeClick() { s_.verhaeltnisse_schliessen(); }

}  // namespace zirkulon
