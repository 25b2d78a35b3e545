// Switching between the input modes: impedances (normalised or technical)
// and series or parallel element pairs.
#include "ui/app/form1.h"

namespace zirkulon {

using namespace form1;

void TForm1::RG_z_beClick() { s_.eingabeart_waehlen(control(RG_z_be)->itemIndex()); }

void TForm1::RG_impedClick() { s_.impedanzart_waehlen(control(RG_imped)->itemIndex() == 0 ? 0 : 1); }

}  // namespace zirkulon
