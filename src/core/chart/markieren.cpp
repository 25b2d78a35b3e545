/*
 * Draws the markers of z aus and z ein, and separately judges from each one's admittance which
 * messages to show.
 */
#include "core/chart/markieren.h"

#include <cmath>

#include "core/chart/diagramm.h"
#include "core/chart/texte.h"

namespace zirkulon {

void z_aus_markieren(const Zustand& z, Canvas& c, bool klein) {
  punkt_markieren(z, c, kFarbeZaus, klein, z.r_aus, z.x_aus);
}

void z_ein_markieren(const Zustand& z, Canvas& c, bool klein) {
  punkt_markieren(z, c, clLime, klein, z.r_ein, z.x_ein);
}

std::vector<Hinweis> markier_hinweise(const Zustand& z) {
  std::vector<Hinweis> h;
  const auto seite = [&h, &z](Extended r, Extended x, const char* name) {
    const Extended abs2_tmp = r * r + x * x;
    if (abs2_tmp == 0) {
      h.push_back({MessageKind::Error, texte::impedanz_null(name)});
      return false;
    }
    // The admittance 1/z = g + jb: r = 1, x = 2 gives g = 0.2 and b = -0.4, so only the g hint can
    // follow.
    const Extended g = r / abs2_tmp;
    const Extended b = -x / abs2_tmp;
    // The Smith chart holds every passive impedance: nothing leaves it.
    if (g < 0.5L && !smith(z)) h.push_back({MessageKind::Information, texte::wege_ausserhalb(name)});
    if (std::fabs(b) > 2) h.push_back({MessageKind::Information, texte::ungenaues_ablesen(name)});
    return true;
  };
  // A z aus of 0 ends the list; a z ein of 0 still leaves the hints for z aus before its error.
  if (seite(z.r_aus, z.x_aus, "z aus")) seite(z.r_ein, z.x_ein, "z ein");
  return h;
}

}  // namespace zirkulon
