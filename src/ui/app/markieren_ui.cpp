// "Normierte Impedanzen eintragen": hints, then the chart with both markers.
#include "ui/app/form1.h"

namespace zirkulon {

void TForm1::za_ze_zeichnen() { zeigen(s_.eintragen()); }

}  // namespace zirkulon
