/*
 * Builds the main window's control table from one macro list and answers lookups by control, model
 * part or entry field. Compile-time checks tie each table position to its Id, which lets
 * startfarbe index the table directly. The last three functions hold what differs from the
 * designed table when the window opens.
 */
#include "core/model/steuerelemente.h"

#include <array>

namespace zirkulon {

namespace {

// Each row yields both the string and the enumerator from one token, so name and id cannot drift
// apart. Texts with two languages stand in parentheses in the list because braces do not shield
// commas from the preprocessor.
constexpr std::array kForm1 = std::to_array<Steuerelement>({
#define ZIRKULON_ZEILE(name, art, parent, left, top, width, height, colour, caption, items, columns, item_index, tab) \
  {#name,  Id::name, Art::art, #parent, Id::parent, left,       top, width,                                           \
   height, colour,   caption,  items,   columns,    item_index, tab},
    ZIRKULON_FORM1_STEUERELEMENTE(ZIRKULON_ZEILE)
#undef ZIRKULON_ZEILE
});
static_assert(kForm1.size() == kAnzahlSteuerelemente);

// Entry i is the control with Id i, and every parent comes before its children.
constexpr bool tabelle_geordnet() {
  for (std::size_t i = 0; i < kForm1.size(); ++i) {
    if (static_cast<std::size_t>(kForm1[i].id) != i) return false;
    // Form1 is -1 and would become a huge index when cast, so it is exempted first. B_ein, entry
    // 8, passes because its parent P_norm is entry 7.
    if (kForm1[i].parent_id != Id::Form1 && static_cast<std::size_t>(kForm1[i].parent_id) >= i) return false;
  }
  return true;
}
static_assert(tabelle_geordnet());

}  // namespace

std::span<const Steuerelement> form1_steuerelemente() { return kForm1; }

namespace {

// The nine edits from E_rezan to E_rb also appear in kFeldControls, so a changed control must be
// changed in both tables.
constexpr TeilControl kTeilControls[] = {
    {Teil::Eingabeart, Id::RG_z_be},
    {Teil::Impedanzart, Id::RG_imped},
    {Teil::NormierteWerte, Id::P_norm},
    {Teil::TechnischeWerte, Id::P_techn},
    {Teil::Elemente, Id::p_elemente},
    {Teil::Frequenz, Id::P_freq},
    {Teil::Toleranzen, Id::P_toleranz},
    {Teil::VerhaeltnisWahl, Id::P_verh_anzeigen},
    {Teil::Verhaeltnisse, Id::p_verh},
    {Teil::NetzeNormiert, Id::P_norm_anzeigen},
    {Teil::NetzeTechnisch, Id::P_techn_anzeigen},
    {Teil::ElementartAus, Id::RG_za_sp},
    {Teil::ElementartEin, Id::RG_ze_sp},
    {Teil::WiderstandAus, Id::P_ra},
    {Teil::BlindelementAus, Id::P_laca},
    {Teil::WiderstandEin, Id::P_re},
    {Teil::BlindelementEin, Id::P_lece},
    {Teil::Karte1, Id::Image1},
    {Teil::Karte2, Id::Image2},
    {Teil::Karte3, Id::Image3},
    {Teil::Karte4, Id::Image4},
    {Teil::Karte5, Id::Image5},
    {Teil::Umrechnen, Id::B_rechne_t_impedanz},
    {Teil::Eintragen, Id::B_ein},
    {Teil::Berechnen, Id::B_nw_rechnen},
    {Teil::Normieren, Id::B_norm},
    {Teil::NetzNormiert1, Id::B_norm_nw1},
    {Teil::NetzNormiert2, Id::B_norm_nw2},
    {Teil::NetzNormiert3, Id::B_norm_nw3},
    {Teil::NetzNormiert4, Id::B_norm_nw4},
    {Teil::NetzTechnisch1, Id::B_tech_nw1},
    {Teil::NetzTechnisch2, Id::B_tech_nw2},
    {Teil::NetzTechnisch3, Id::B_tech_nw3},
    {Teil::NetzTechnisch4, Id::B_tech_nw4},
    {Teil::Verhaeltnis1, Id::B_verh1},
    {Teil::Verhaeltnis2, Id::B_verh2},
    {Teil::Verhaeltnis3, Id::B_verh3},
    {Teil::Verhaeltnis4, Id::B_verh4},
    {Teil::Toleranzbild1, Id::B_tol_nw1},
    {Teil::Toleranzbild2, Id::B_tol_nw2},
    {Teil::Toleranzbild3, Id::B_tol_nw3},
    {Teil::Toleranzbild4, Id::B_tol_nw4},
    {Teil::FeldRAus, Id::E_rezan},
    {Teil::FeldXAus, Id::E_imzan},
    {Teil::FeldREin, Id::E_rezen},
    {Teil::FeldXEin, Id::E_imzen},
    {Teil::FeldRAusOhm, Id::E_rezat},
    {Teil::FeldXAusOhm, Id::E_imzat},
    {Teil::FeldREinOhm, Id::E_rezet},
    {Teil::FeldXEinOhm, Id::E_imzet},
    {Teil::FeldRb, Id::E_rb},
};

// In the order of Feld.
constexpr std::array<Id, kAnzahlFelder> kFeldControls{
    Id::E_rezan, Id::E_imzan, Id::E_rezen, Id::E_imzen, Id::E_rezat, Id::E_imzat, Id::E_rezet, Id::E_imzet,
    Id::E_rb,    Id::E_freq,  Id::E_omeg,  Id::E_ra,    Id::E_laca,  Id::E_re,    Id::E_lece,
};

}  // namespace

std::span<const TeilControl> teil_controls() { return kTeilControls; }

// The enum value is the index: 8 gives E_rb. The index is not checked, so f must be a real field.
Id feld_control(Feld f) { return kFeldControls[static_cast<std::size_t>(f)]; }

// The table puts six of these at left 8 or 296, while P_norm and P_techn already stand at
// kSpalteLinks. Children give false, as their positions are relative to the parent.
bool in_spalte(Id id) {
  switch (id) {
    case Id::P_norm:
    case Id::P_techn:
    case Id::p_verh:
    case Id::P_toleranz:
    case Id::p_elemente:
    case Id::P_freq:
    case Id::P_verh_anzeigen:
    case Id::RG_z_be: return true;
    default: return false;
  }
}

// Overrides win over the table: P_zen is clRed there but starts as clLime. Other controls keep
// their table colour, which may be kKeineFarbe. Form1 and Anzahl are not valid here, since neither
// has an entry.
Farbe startfarbe(Id id) {
  switch (id) {
    case Id::P_zan:
    case Id::P_zat:
    case Id::P_ra:
    case Id::P_laca:
    case Id::rg_ra:
    case Id::rg_xa:
    case Id::RG_za_sp: return kFarbeZaus;
    case Id::P_zen:
    case Id::P_zet:
    case Id::P_re:
    case Id::P_lece:
    case Id::RG_ze_sp: return clLime;
    case Id::RG_z_be: return kFarbeRgZbe;
    case Id::P_verh_anzeigen:
    case Id::p_verh: return kFarbeVerh;
    default: return form1_steuerelemente()[static_cast<std::size_t>(id)].colour;
  }
}

// RG_ze_sp shares the clLime of these four panels but is left out.
bool weisse_schrift(Id id) { return id == Id::P_zen || id == Id::P_zet || id == Id::P_re || id == Id::P_lece; }

}  // namespace zirkulon
