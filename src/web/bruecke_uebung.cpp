// The practice window and the exercise sheet in the page.
#include "web/bruecke.h"

namespace zirkulon {

bool uebung_befehl(Sitzung&, const std::string&, const json&, json&, Meldungen&) { return false; }
bool uebung_zeichnen(const Sitzung&, const std::string&, Canvas&) { return false; }
void uebung_texte(json&) {}

}  // namespace zirkulon
