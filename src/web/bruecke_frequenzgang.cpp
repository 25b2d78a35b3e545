// The response window in the page.
#include "web/bruecke.h"

namespace zirkulon {

bool frequenzgang_befehl(Sitzung&, const std::string&, const json&, json&, Meldungen&) { return false; }
bool frequenzgang_zeichnen(const Sitzung&, const std::string&, Canvas&) { return false; }
void frequenzgang_texte(json&) {}
void frequenzgang_ansicht(const Sitzung&, json&) {}

}  // namespace zirkulon
