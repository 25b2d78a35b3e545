#include "core/analysis/verhaeltnisse.h"

#include <cmath>

#include "core/analysis/texte.h"
#include "core/platform/number_text.h"

namespace zirkulon {

namespace {

struct Komplex {
  Extended re = 0, im = 0;
};
Komplex operator+(Komplex a, Komplex b) { return {a.re + b.re, a.im + b.im}; }
Komplex operator*(Komplex a, Komplex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
// j*c*(a + jb) = -c*b + j*c*a
Komplex j_mal(Extended c, Komplex a) { return {-c * a.im, c * a.re}; }
Extended betrag(Komplex a) { return std::sqrt(a.re * a.re + a.im * a.im); }

}  // namespace

void verhaeltnisse_rechnen(Zustand& z) {
  for (int k = 1; k <= 4; ++k) {
    const Komplex zz{z.nw_r_aus, z.nw_x_aus};
    const Leiterwerte& l = z.nw_elements[k];
    const Komplex I_aus{1, 0};
    const Komplex U_aus = zz * I_aus;
    const Komplex I_q1 = j_mal(l.b1, U_aus);
    const Komplex I_m = I_aus + I_q1;
    const Komplex U_l = j_mal(l.x2, I_m);
    const Komplex U_ein = U_aus + U_l;
    const Komplex I_q2 = j_mal(l.b3, U_ein);
    const Komplex I_ein = I_m + I_q2;
    z.ratio_u_aus[k] = betrag(U_aus) / betrag(U_ein);
    z.ratio_i_aus[k] = betrag(I_aus) / betrag(I_ein);
    if (struktur(k) == 1) {
      z.ratio_u_x1[k] = betrag(U_l) / betrag(U_ein);
      z.ratio_i_x2[k] = betrag(I_q2) / betrag(I_ein);
    } else {
      z.ratio_u_x2[k] = betrag(U_l) / betrag(U_ein);
      z.ratio_i_x1[k] = betrag(I_q1) / betrag(I_ein);
    }
  }
}

std::array<std::string, 4> verhaeltnis_zeilen(const Zustand& z, int k, bool normiert) {
  const std::string Z = normiert ? "z" : "Z";
  const std::string x = normiert ? "x" : "X";
  const auto f6 = [](Extended v) { return format_f(v, 6); };
  std::array<std::string, 4> zeilen{texte::verhaeltnis_aus('U', Z) + f6(z.ratio_u_aus[k]),
                                    texte::verhaeltnis_aus('I', Z) + f6(z.ratio_i_aus[k])};
  if (struktur(k) == 1) {
    zeilen[2] = texte::verhaeltnis_element('U', x, 1, Z) + f6(z.ratio_u_x1[k]);
    zeilen[3] = texte::verhaeltnis_element('I', x, 2, Z) + f6(z.ratio_i_x2[k]);
  } else {
    zeilen[2] = texte::verhaeltnis_element('U', x, 2, Z) + f6(z.ratio_u_x2[k]);
    zeilen[3] = texte::verhaeltnis_element('I', x, 1, Z) + f6(z.ratio_i_x1[k]);
  }
  return zeilen;
}

}  // namespace zirkulon
