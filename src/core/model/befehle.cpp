/*
 * Routes control ids, radio group items and menu choices to the session's commands and returns the
 * messages that come back. The session does the work and holds the state; this code keeps only the
 * mappings and decides which questions precede a command that replaces or ends the user's work. A
 * caller that has only a name turns it into an id or menu item first and then takes the same
 * route.
 */
#include "core/model/befehle.h"

#include "core/files/texte.h"
#include "core/model/texte.h"

namespace zirkulon {

// An empty list means the command ran and had nothing to say; nullopt means the id belongs to no
// command here, so the caller must treat the two differently.
std::optional<Meldungen> knopf_druecken(Sitzung& s, Id id) {
  using namespace form1;
  switch (id) {
    case Id::B_ein: return s.eintragen();                                    // za_ze_zeichnen
    case Id::B_nw_rechnen: return s.berechnen();                             // B_rechnenClick
    // This command returns nothing, so the comma runs it first and then yields an empty list.
    case Id::B_norm: return s.normieren(), Meldungen{};                      // B_normClick
    case Id::B_rechne_t_impedanz: return s.umrechnen();                      // B_rechne_t_impedanzClick
    case Id::B_verh_ende: return s.verhaeltnisse_schliessen(), Meldungen{};  // B_verh_endeClick
    case Id::B_ende_tol: return s.toleranz_beenden(), Meldungen{};           // B_ende_tolClick
    default: break;
  }
  // Networks count from 1, and k is both the index into the button arrays and the number given to
  // the session.
  for (int k = 1; k <= 4; ++k) {
    if (id == B_norm_nw[k]) return s.netz_zeigen(k, true);  // B_norm_nw1Click ..
    if (id == B_tech_nw[k]) return s.netz_zeigen(k, false);
    if (id == B_verh[k]) return s.verhaeltnis_zeigen(k);
    if (id == B_tol_nw[k]) return s.toleranzbild_zeigen(k), Meldungen{};  // B_tolClick
  }
  return std::nullopt;
}

bool gruppe_waehlen(Sitzung& s, Id id, int item) {
  using namespace form1;
  // True says that the group was recognised, not that anything changed: the session ignores a new
  // kind of entry while a practice's task is fixed.
  if (id == RG_z_be) return s.eingabeart_waehlen(item), true;
  if (id == RG_imped) return s.impedanzart_waehlen(item == 0 ? 0 : 1), true;
  if (id == RG_za_sp || id == RG_ze_sp) return s.elementart_waehlen(id == RG_za_sp, item), true;
  // The position g is the group number the session uses as its index, so kToleranzgruppen must
  // keep the session's order: f, ra, xa, x1, x2.
  for (int g = 0; g < 5; ++g)
    if (id == kToleranzgruppen[static_cast<std::size_t>(g)]) return s.toleranz_waehlen(g, item), true;
  return false;
}

Meldungen menue_waehlen(Sitzung& s, Menue m) {
  switch (m) {
    case Menue::Signalverhaeltnisse: return s.verhaeltnisse_zeigen();
    case Menue::Toleranzauswirkungen: return s.toleranz_beginnen();
    case Menue::est1: return s.uebersicht_oeffnen();  // Trafo_NW
  }
  return {};
}

// With a practice running and unsaved changes, EntwurfOeffnen gets both questions, MessungLaden
// only the first and Beenden only the second.
std::vector<Frage> fragen_vor(const Sitzung& s, Vorhaben v) {
  std::vector<Frage> f;
  // A design or a measurement replaces the practice's task for good: the
  // student says so.
  if (s.uebung_aktiv() && v != Vorhaben::Beenden)
    f.push_back({Frageart::UebungBeenden, v == Vorhaben::EntwurfOeffnen ? texte::kUebungBeendenFuerEntwurf.str()
                                                                        : texte::kUebungBeendenFuerMessung.str()});
  // Unsaved work is not lost without a word; a measurement keeps the rest of
  // the design and can be undone.
  if (s.geaendert() && v != Vorhaben::MessungLaden)
    f.push_back({Frageart::AenderungenSpeichern, texte::kAenderungenSpeichern});
  return f;
}

std::optional<Id> control_namens(std::string_view name) {
  for (const Steuerelement& st : form1_steuerelemente())
    if (name == st.name) return st.id;
  return std::nullopt;
}

namespace {
// One table serves both directions, so a name and its item cannot drift apart.
constexpr std::pair<Menue, const char*> kMenues[] = {{Menue::Signalverhaeltnisse, "Signalverhaeltnisse"},
                                                     {Menue::Toleranzauswirkungen, "Toleranzauswirkungen"},
                                                     {Menue::est1, "est1"}};
}  // namespace

std::optional<Menue> menue_namens(std::string_view name) {
  for (const auto& [m, n] : kMenues)
    if (name == n) return m;
  return std::nullopt;
}

const char* menue_name(Menue m) {
  for (const auto& [x, n] : kMenues)
    if (x == m) return n;
  // An item without a row gives an empty string, not null, so the result can be used as text
  // directly.
  return "";
}

}  // namespace zirkulon
