/*
 * Walks a ladder network from z aus to z ein with complex voltages and currents, then divides
 * magnitudes to get four ratios. The text function calls the calculation and formats its results
 * with six decimals, numbering the elements by the network's structure.
 */
#include "core/analysis/verhaeltnisse.h"

#include <cmath>

#include "core/analysis/texte.h"
#include "core/networks/solver.h"
#include "core/platform/number_text.h"

namespace zirkulon {

namespace {

// Complex arithmetic written out, so the ratios keep their exact rounding.
struct Paar {
  Extended re = 0, im = 0;
};
Paar operator+(Paar a, Paar b) { return {a.re + b.re, a.im + b.im}; }
Paar operator*(Paar a, Paar b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
// j*c*(a + jb) = -c*b + j*c*a
Paar j_mal(Extended c, Paar a) { return {-c * a.im, c * a.re}; }
Extended betrag(Paar a) { return std::sqrt(a.re * a.re + a.im * a.im); }

}  // namespace

Verhaeltnisse verhaeltnisse(const Zustand& z, int k) {
  const Paar zz{z.netze.aus.real(), z.netze.aus.imag()};
  const Leiterwerte l = leiterwerte(z.netze[k].netz);
  // The drive current is arbitrary: the later voltages and currents scale with it, so it cancels
  // in the ratios.
  const Paar I_aus{1, 0};
  const Paar U_aus = zz * I_aus;
  const Paar I_q1 = j_mal(l.b1, U_aus);
  const Paar I_m = I_aus + I_q1;
  // With z aus = 1, b1 = x2 = 1 and b3 = 0: I_m = 1 + j, U_l = -1 + j, U_ein = j, so u_laengs is
  // about 1.414; a ratio may exceed 1.
  const Paar U_l = j_mal(l.x2, I_m);
  const Paar U_ein = U_aus + U_l;
  const Paar I_q2 = j_mal(l.b3, U_ein);
  const Paar I_ein = I_m + I_q2;
  // Structure 1 has its shunt element at z ein (b3), otherwise it sits at z aus (b1).
  const bool s1 = l_struktur(z.netze[k].netz) == 1;
  return {betrag(U_aus) / betrag(U_ein), betrag(I_aus) / betrag(I_ein), betrag(U_l) / betrag(U_ein),
          betrag(s1 ? I_q2 : I_q1) / betrag(I_ein)};
}

std::array<std::string, 4> verhaeltnis_zeilen(const Zustand& z, int k, bool normiert) {
  const std::string Z = normiert ? "z" : "Z";
  const std::string x = normiert ? "x" : "X";
  const auto f6 = [](Extended v) { return format_f(v, 6); };
  const Verhaeltnisse v = verhaeltnisse(z, k);
  const bool s1 = l_struktur(z.netze[k].netz) == 1;
  // The series element is X1 in structure 1 and X2 in structure 2.
  return {texte::verhaeltnis_aus('U', Z) + f6(v.u_aus), texte::verhaeltnis_aus('I', Z) + f6(v.i_aus),
          texte::verhaeltnis_element('U', x, s1 ? 1 : 2, Z) + f6(v.u_laengs),
          texte::verhaeltnis_element('I', x, s1 ? 2 : 1, Z) + f6(v.i_quer)};
}

}  // namespace zirkulon
