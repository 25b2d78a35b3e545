/*
 * Maps between a session and its link text; the only decision made here is whether a practice task
 * or a design is concerned.
 */
#include "core/model/sitzungslink.h"

#include "core/files/link.h"

namespace zirkulon {

std::string sitzung_als_link(const Sitzung& s) {
  const Uebungsstand& u = s.uebung();
  if (u.aktiv && u.aufgabe) return aufgabe_als_link(u.aufgabe->aufgabe.aufgabe.nummer, u.technisch);
  return entwurf_als_link(s.eigener_entwurf());
}

Meldungen link_oeffnen(Sitzung& s, std::string_view text) {
  const LinkGelesen g = link_lesen(text);
  if (!g.ok) return {{MessageKind::Error, g.fehler}};
  if (g.entwurf) {
    s.oeffnen(*g.entwurf, "");
    return {};
  }
  // The kind is set before the task, which then starts in it.
  s.uebung_art_waehlen(g.technisch);
  return s.aufgabe_stellen(*g.aufgabe);
}

}  // namespace zirkulon
