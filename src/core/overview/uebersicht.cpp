/*
 * Draws the networks of an already solved state side by side, reading the solver's record without
 * solving anew. Each valid place of the list gets a fixed quarter with heading, card and text
 * lines. Chains of lines or stubs take their texts from leitungstext, while lumped chains are
 * turned into two reactances that element_zeile words as inductance or capacitance.
 */
#include "core/overview/uebersicht.h"

#include <algorithm>

#include "core/analysis/verhaeltnisse.h"
#include "core/overview/texte.h"
#include "core/networks/leitungen.h"
#include "core/networks/solver.h"
#include "core/parts/bauteil.h"
#include "core/platform/number_text.h"
#include "core/response/im_diagramm.h"
#include "core/schematics/schaltbild.h"

namespace zirkulon {

// The sign of x picks the part. With Rb = 50 and omega = 1e9, x = 0.5 gives L = 0.5 * 50 / 1e9 =
// 2.5e-8 H. An x of 0 must come with abwesend set, or the capacitance branch divides by it.
std::string element_zeile(int n, Extended x, bool abwesend, bool normiert, Extended Rb, Extended omega) {
  const std::string i = std::to_string(n);
  if (abwesend) return texte::element_entfaellt(i, normiert);
  if (x > 0) return texte::element_induktivitaet(i, normiert, normiert ? format_f(x, 6) : format_e(x * Rb / omega, 6));
  return texte::element_kapazitaet(i, normiert, normiert ? format_f(-1 / x, 6) : format_e(-1 / (x * Rb * omega), 6));
}

namespace {

struct Viertel {
  int ux, uy;  // heading
  int dx, dy;  // card offset
  int tx, ty;  // first text line
};

// The L-section's four networks, one in each quarter of the window.
constexpr std::array<Viertel, 4> kViertel{{
    {250, 20, 100, 40, 150, 225},
    {250, 340, 100, 365, 150, 550},
    {710, 20, 561, 40, 610, 225},
    {710, 340, 561, 365, 610, 550},
}};

}  // namespace

void uebersicht_zeichnen(const Zustand& z, Canvas& c, bool normiert, const std::function<void(int k)>& karte) {
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Clear};
  // Places count from 1, quarters from 0; the smaller bound keeps a longer list from reading past
  // kViertel.
  for (int k = 1; k <= std::min<int>(z.netze.plaetze(), kViertel.size()); ++k) {
    // A place without a network leaves its quarter blank; the others do not move up.
    if (!z.netze.gilt(k)) continue;
    const Viertel& v = kViertel[static_cast<std::size_t>(k - 1)];
    c.font.color = clBlack;
    const Netzwerk& n = z.netze[k].netz;
    if (!konzentriert(n)) {
      // Lines and stubs: the form's name, the card, and each element's
      // length as the card gives it, with its electrical length.
      c.TextOut(v.ux, v.uy, netzform(z).name.c_str());
      karte_zeichnen(z, c, k, normiert, v.dx, v.dy);
      if (karte) karte(k);
      c.font.color = clBlack;
      for (std::size_t i = 0; i < n.laenge(); ++i) {
        const Leitungstext t = leitungstext(n, i, normiert ? 0 : z.freq, z.verkuerzung);
        // Each element takes 30 units of height: in an upper quarter the second one has its value
        // at y = 255 and its length at 270.
        c.TextOut(v.tx, v.ty + 30 * static_cast<int>(i), t.wert);
        c.TextOut(v.tx, v.ty + 30 * static_cast<int>(i) + 15, t.mm.empty() ? t.laenge : t.laenge + ",  " + t.mm);
      }
      continue;
    }
    c.TextOut(v.ux, v.uy, texte::struktur_ueberschrift(l_struktur(n)));
    karte_zeichnen(z, c, k, normiert, v.dx, v.dy);
    if (karte) karte(k);
    c.font.color = clBlack;

    const Leiterwerte& e = leiterwerte(z.netze[k].netz);
    const bool s1 = l_struktur(z.netze[k].netz) == 1;
    // Element 1 and 2 as reactances; absent by the same rule as on the card.
    const Extended quer = s1 ? e.b3 : e.b1;
    // Presence is tested on the susceptance, before inversion: b = 1e-7 counts as absent, though
    // its reactance of -1e7 would look large.
    const bool quer_da = element_vorhanden(quer), laengs_da = element_vorhanden(e.x2);
    // The 0 only avoids dividing by a vanishing susceptance; the absent flag keeps it from being
    // worded as a part.
    const Extended x_quer = quer_da ? -1 / quer : 0;
    const Extended el1 = s1 ? e.x2 : x_quer;
    const Extended el2 = s1 ? x_quer : e.x2;
    const bool ab1 = s1 ? !laengs_da : !quer_da;
    const bool ab2 = s1 ? !quer_da : !laengs_da;
    const auto zusatz = [&](Extended x, bool abwesend) {
      return normiert || abwesend ? std::string() : normwert_zusatz(z, x);
    };
    c.TextOut(v.tx, v.ty, element_zeile(1, el1, ab1, normiert, z.Rb, z.omega) + zusatz(el1, ab1));
    c.TextOut(v.tx, v.ty + 15, element_zeile(2, el2, ab2, normiert, z.Rb, z.omega) + zusatz(el2, ab2));

    const std::array<std::string, 4> zeilen = verhaeltnis_zeilen(z, k, normiert);
    constexpr int kZeilenY[] = {35, 50, 70, 85};
    for (std::size_t i = 0; i < zeilen.size(); ++i) c.TextOut(v.tx, v.ty + kZeilenY[i], zeilen[i]);
  }
  // This asks the state's norm_input, not normiert, so both views of one state agree on the
  // footer.
  if (!z.norm_input)
    c.TextOut(11, 693, texte::normierung_fusszeile(format_e(z.Rb, 5), format_e(z.freq, 5), format_e(z.omega, 5)));
}

}  // namespace zirkulon
