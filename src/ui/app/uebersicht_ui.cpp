// The menu item for the overview window.
#include "ui/app/form1.h"

namespace zirkulon {

void TForm1::Trafo_NW() { zeigen(s_.uebersicht_oeffnen()); }

}  // namespace zirkulon
