/*
 * Fills the overview with up to four quarters, one per valid network. Each quarter gets a heading,
 * the circuit card, two lines naming the elements with their values, and four voltage and current
 * ratios. The element record holds a series reactance and a shunt susceptance, so the shunt is
 * converted to a reactance before both go through the same text function. The normalised flag
 * switches symbols, units and number format together.
 */
#include "overview/uebersicht.h"

#include "networks/schaltbild.h"
#include "platform/number_text.h"

namespace zirkulon {

// The sign of x picks the kind: positive is an inductance, negative a capacitance. With Rb = 50
// and omega = 1E6, x = 0.5 gives L = 0.5 * 50 / 1E6 = 2.5E-5 H; normalised, x = -2 gives c = 0.5.
// An x of 0 must come with abwesend set, since the capacitance branch divides by x.
std::string element_zeile(int n, Extended x, bool abwesend, bool normiert, Extended Rb, Extended omega) {
  const std::string i = std::to_string(n);
  if (abwesend) return (normiert ? "x" : "X") + i + " entfällt in diesem Beispiel";
  if (x > 0) {
    if (normiert) return "x" + i + " ist eine (normierte) Induktivität : l" + i + " = " + format_f(x, 6);
    return "X" + i + " ist eine Induktivität : L" + i + " = " + format_e(x * Rb / omega, 6) + " H";
  }
  if (normiert) return "x" + i + " ist eine (normierte) Kapazität :    c" + i + " = " + format_f(-1 / x, 6);
  return "X" + i + " ist eine Kapazität :    C" + i + " = " + format_e(-1 / (x * Rb * omega), 6) + " F";
}

namespace {

struct Viertel {
  const char* ueberschrift;
  int ux, uy;  // heading
  int dx, dy;  // card offset
  int tx, ty;  // first text line
};

// Indexed directly by the network number 1 to 4; entry 0 is only a filler.
constexpr Viertel kViertel[5] = {
    {},
    {"Struktur 1", 250, 20, 100, 40, 150, 225},
    {"Struktur 1", 250, 340, 100, 365, 150, 550},
    {"Struktur 2", 710, 20, 561, 40, 610, 225},
    {"Struktur 2", 710, 340, 561, 365, 610, 550},
};

}  // namespace

void uebersicht_zeichnen(const Zustand& z, Canvas& c, bool normiert, const std::function<void(int k)>& karte) {
  c.pen = {clBlack, 1, PenStyle::Solid};
  c.brush = {clWhite, BrushStyle::Clear};
  for (int k = 1; k <= 4; ++k) {
    if (!z.nw_valid[k]) continue;
    const Viertel& v = kViertel[k];
    c.font.color = clBlack;
    c.TextOut(v.ux, v.uy, v.ueberschrift);
    karte_zeichnen(z, c, k, normiert, v.dx, v.dy);
    if (karte) karte(k);
    // Set again because the card and the callback have drawn in between and the text below must be
    // black.
    c.font.color = clBlack;

    const Leiterwerte& e = z.nw_elements[k];
    const bool s1 = k <= 2;
    // Element 1 and 2 as reactances, absent when their record entry is 0.
    const Extended quer = s1 ? e.b3 : e.b1;
    // A shunt susceptance of 0.5 becomes the reactance -2, a capacitance. Zero is kept as 0 to
    // avoid the division, and ab1 or ab2 then marks the element absent.
    const Extended x_quer = quer == 0 ? 0 : -1 / quer;
    const Extended el1 = s1 ? e.x2 : x_quer;
    const Extended el2 = s1 ? x_quer : e.x2;
    const bool ab1 = s1 ? e.x2 == 0 : e.b1 == 0;
    const bool ab2 = s1 ? e.b3 == 0 : e.x2 == 0;
    c.TextOut(v.tx, v.ty, element_zeile(1, el1, ab1, normiert, z.Rb, z.omega));
    c.TextOut(v.tx, v.ty + 15, element_zeile(2, el2, ab2, normiert, z.Rb, z.omega));

    const std::string Z = normiert ? "z" : "Z";
    c.TextOut(v.tx, v.ty + 35, "| U(" + Z + " aus) | / | U(" + Z + " ein) | = " + format_f(z.ratio_u_aus[k], 6));
    c.TextOut(v.tx, v.ty + 50, "| I(" + Z + " aus) | / | I(" + Z + " ein) | = " + format_f(z.ratio_i_aus[k], 6));
    const std::string x = normiert ? "x" : "X";
    if (s1) {
      c.TextOut(v.tx, v.ty + 70, "| U( " + x + " 1 ) | / | U(" + Z + " ein) | = " + format_f(z.ratio_u_x1[k], 6));
      c.TextOut(v.tx, v.ty + 85, "| I( " + x + " 2 ) | / | I(" + Z + " ein) | = " + format_f(z.ratio_i_x2[k], 6));
    } else {
      c.TextOut(v.tx, v.ty + 70, "| U( " + x + " 2 ) | / | U(" + Z + " ein) | = " + format_f(z.ratio_u_x2[k], 6));
      c.TextOut(v.tx, v.ty + 85, "| I( " + x + " 1 ) | / | I(" + Z + " ein) | = " + format_f(z.ratio_i_x1[k], 6));
    }
  }
  // This line depends on norm_input, not on normiert, so it can be left out even when the elements
  // above are shown in H and F.
  if (!z.norm_input)
    c.TextOut(11, 693,
              "Normierung: Bezugswiderstand  Rb = " + format_e(z.Rb, 5) + " Ohm ;  Frequenz  f = " +
                  format_e(z.freq, 5) + " Hz;   Kreisfrequenz  w = " + format_e(z.omega, 5) + " / sec");
}

}  // namespace zirkulon
