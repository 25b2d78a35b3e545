#include "core/export/bildinhalt.h"

#include "core/analysis/toleranz.h"
#include "core/chart/diagramm.h"
#include "core/chart/markieren.h"
#include "core/chart/wege.h"
#include "core/export/texte.h"
#include "core/networks/solver.h"
#include "core/platform/number_text.h"
#include "core/response/im_diagramm.h"

namespace zirkulon {

bool diagramm_inhalt_zeichnen(Zustand z, Canvas& c, const Bildinhalt& b) {
  try {
    if (b.art == Bildinhalt::Art::Toleranz) {
      toleranz_zeichnen(z, c, b.netz);
      return true;
    }
    diagramm_zeichnen(z, c);
    if (b.art == Bildinhalt::Art::Diagramm) return true;
    z_aus_markieren(z, c, false);
    z_ein_markieren(z, c, false);
    if (b.art != Bildinhalt::Art::Netz) return true;
    // A path that cannot be mapped is left out; what follows it is drawn.
    bool ganz = true;
    if (b.netz >= 1 && b.netz <= 4 && z.nw_valid[b.netz]) {
      try {
        weg_zeichnen(z, c, b.netz);
      } catch (const PixelBereichsfehler&) {
        ganz = false;
      }
    }
    frequenzebenen_zeichnen(z, c, b.netz, b.elementmodell);
    return ganz;
  } catch (const PixelBereichsfehler&) {
    // Drawing stops where a point lies too far outside.
    return false;
  }
}

std::string bild_unterschrift(const Zustand& z, bool normiert) {
  if (normiert)
    return texte::unterschrift_normiert(format_f(z.r_aus, 5), format_f(z.x_aus, 5), format_f(z.r_ein, 5),
                                        format_f(z.x_ein, 5));
  return texte::unterschrift_technisch(format_f(z.R_aus, 5), format_f(z.X_aus, 5), format_f(z.R_ein, 5),
                                       format_f(z.X_ein, 5), format_e(z.Rb, 5));
}

}  // namespace zirkulon
