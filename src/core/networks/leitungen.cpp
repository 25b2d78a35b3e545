#include "core/networks/leitungen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/networks/texte.h"
#include "core/platform/number_text.h"

namespace zirkulon {

namespace {

constexpr Extended kViertelkreis = kZweiPi / 4;  // beta l of a quarter wave, exactly a quarter of kZweiPi

// 1 / z of a point with r > 0, or nothing where r^2 + x^2 leaves the range
// or the conductance underflows to 0.
std::optional<Komplex> kehrwert(Komplex z) {
  const Extended n = z.real() * z.real() + z.imag() * z.imag();
  if (!std::isfinite(n) || !(n > 0)) return std::nullopt;
  const Komplex y(z.real() / n, -z.imag() / n);
  if (!(y.real() > 0)) return std::nullopt;
  return y;
}

bool gueltig(Komplex z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag()) && z.real() > 0 && kehrwert(z).has_value();
}

// The length in [0, 1/2) of an electrical length beta l in radians: a line
// repeats every half wave. -0 and a sum that rounds up to 1/2 are the place 0.
Extended in_halbwelle(Extended beta_l) {
  Extended l = beta_l / kZweiPi;
  if (l < 0) l += 0.5L;
  if (l == 0 || !(l < 0.5L)) l = 0;
  return l;
}

Angebot leer(int plaetze, Angebotsstatus s) {
  Angebot a{s, {}};
  for (int k = 1; k <= plaetze; ++k) a.netze.push_back({k, std::nullopt});
  return a;
}

// The length of line (Z0 normalised to 1) from z = r + jx to the real
// impedance R max (maximum) or R min. Gamma(d) = Gamma e^(-j 2 beta d) is
// real and positive at R max where 2 beta d = arg Gamma, negative a quarter
// wave on; arg Gamma from (z - 1)(conj z + 1) = r^2 + x^2 - 1 + 2jx. A real
// z is already at one of them and a quarter wave from the other; z = 1 is
// at both (d = 0).
Extended zum_reellen(Extended r, Extended x, bool maximum) {
  if (x == 0) return (r > 1) == maximum || r == 1 ? 0 : 0.25L;
  const Extended phi = std::atan2(2 * x, (r - 1) * (r + 1) + x * x);
  return in_halbwelle(maximum ? phi / 2 : phi / 2 - kViertelkreis);
}

// Where the line from y = g + jb (normalised to its own Z0) reaches the
// conductance G: tan(beta d) = t, or nullopt for t = infinity (d = 1/4).
// Along the line
//   y(t) = (y + jt) / (1 + jyt),  Re y(t) = g (1 + t^2) / ((1 - bt)^2 + g^2 t^2),
// so Re y(t) = G is  A t^2 - 2 h t + C = 0  with A = G |y|^2 - g, h = G b,
// C = G - g, and h^2 - AC = g (G (|y|^2 + 1) - g (1 + G^2)), whose sign says
// whether the circles meet.
enum class Schnitt { Keiner, Beruehrt, Zwei };
struct Wurzeln {
  Schnitt schnitt = Schnitt::Keiner;
  std::optional<Extended> t[2];
};
Wurzeln tangens_wurzeln(Extended g, Extended b, Extended G) {
  const Extended betrag2 = g * g + b * b;
  const Extended A = G * betrag2 - g, h = G * b, C = G - g;
  const Extended u = G * (betrag2 + 1), v = g * (1 + G * G), diff = u - v;
  // Touching circles give diff = 0 in exact numbers; the rounding of a few
  // operations must not turn one solution into none or two. Then A, C and
  // h are all near 0 and t = h / A is noise, so the touching point is
  // taken from the geometry instead (see stichleitung_anpassen).
  if (std::fabs(diff) <= 16 * std::numeric_limits<Extended>::epsilon() * std::max(u, v)) return {Schnitt::Beruehrt, {}};
  if (diff < 0) return {};
  // One root at infinity: the quarter-wave point has conductance G.
  if (A == 0) return {Schnitt::Zwei, {std::nullopt, C / (2 * h)}};
  // The root without cancellation first, the other from the product C / A.
  const Extended w = std::sqrt(g * diff);
  const Extended q = h + std::copysign(w, h);
  return {Schnitt::Zwei, {q / A, C / q}};
}

}  // namespace

Angebot stichleitung_anpassen(Gesetz art, Komplex z_aus, Komplex z_ein, const Leitungswahl& w) {
  if (!gueltig(z_aus) || !gueltig(z_ein)) return leer(2, Angebotsstatus::UngueltigeEingabe);
  if (z0_pruefen(w.z0_leitung) != Leitungsfehler::Keiner || z0_pruefen(w.z0_stich) != Leitungsfehler::Keiner)
    return leer(2, Angebotsstatus::UngueltigeLeitung);
  const Extended zl = w.z0_leitung;
  // Admittances normalised to the line: the same expression for z aus and
  // z ein, so z aus = z ein gives exactly C = 0 and the solution d = 0.
  const Komplex y_aus = *kehrwert(z_aus) * zl, y_ein = *kehrwert(z_ein);
  const Extended G = y_ein.real() * zl;

  struct Loesung {
    Extended d, b;  // the line's length, the susceptance (about Rb) it leaves
  };
  std::vector<Loesung> loesungen;
  const Wurzeln wurzeln = tangens_wurzeln(y_aus.real(), y_aus.imag(), G);
  if (wurzeln.schnitt == Schnitt::Keiner) return leer(2, Angebotsstatus::KeineLoesung);
  if (wurzeln.schnitt == Schnitt::Beruehrt) {
    // Both circles are centred on the real axis, so they touch there: at
    // the real admittance G, which is the impedance R min where G > 1
    // (about the line), else R max.
    loesungen.push_back({zum_reellen(z_aus.real() / zl, z_aus.imag() / zl, !(G > 1)), 0});
  } else {
    for (const std::optional<Extended>& t : wurzeln.t) {
      const Komplex j(0, 1);
      const Komplex y_d = t ? (y_aus + j * *t) / (Komplex(1) + j * (y_aus * *t)) : Komplex(1) / y_aus;
      loesungen.push_back({t ? in_halbwelle(std::atan(*t)) : 0.25L, y_d.imag() / zl});
    }
  }
  std::sort(loesungen.begin(), loesungen.end(), [](const Loesung& a, const Loesung& b) { return a.d < b.d; });
  Angebot a = leer(2, Angebotsstatus::Ok);
  for (std::size_t i = 0; i < loesungen.size(); ++i) {
    // The stub brings the susceptance on to z ein's: open b = tan(beta l) / Z0s,
    // short b = -cot(beta l) / Z0s, so beta l = atan(b Z0s), or that plus a
    // quarter wave for the short one.
    const Extended winkel = std::atan((y_ein.imag() - loesungen[i].b) * w.z0_stich);
    const Extended l = in_halbwelle(art == Gesetz::StichKurz ? winkel + kViertelkreis : winkel);
    a.netze[i].netz = Netzwerk{{Lage::Laengs, Gesetz::Leitung, loesungen[i].d, zl}, {Lage::Quer, art, l, w.z0_stich}};
  }
  return a;
}

Angebot viertelwelle_anpassen(Komplex z_aus, Komplex z_ein, const Leitungswahl& w) {
  if (!gueltig(z_aus) || !gueltig(z_ein)) return leer(2, Angebotsstatus::UngueltigeEingabe);
  if (z0_pruefen(w.z0_leitung) != Leitungsfehler::Keiner) return leer(2, Angebotsstatus::UngueltigeLeitung);
  if (lambda4_pruefen(z_ein.imag()) != Leitungsfehler::Keiner) return leer(2, Angebotsstatus::ZEinNichtReell);
  const Extended zl = w.z0_leitung, r = z_aus.real() / zl, x = z_aus.imag() / zl;
  const auto netz = [&](Extended d, Extended R) {
    return Netzwerk{{Lage::Laengs, Gesetz::Leitung, d, zl},
                    {Lage::Laengs, Gesetz::Leitung, 0.25L, std::sqrt(R * z_ein.real())}};
  };
  Angebot a = leer(2, Angebotsstatus::Ok);
  if (r == 1 && x == 0) {
    a.netze[0].netz = netz(0, zl);
    return a;
  }
  // The standing wave ratio S from S + 1/S = (r^2 + x^2 + 1) / r = 2k, with
  // k - 1 and k + 1 written so that nothing cancels near |Gamma| = 0 or 1.
  const Extended km1 = ((r - 1) * (r - 1) + x * x) / (2 * r), kp1 = ((r + 1) * (r + 1) + x * x) / (2 * r);
  const Extended S = (kp1 - 1) + std::sqrt(km1 * kp1);
  a.netze[0].netz = netz(zum_reellen(r, x, true), zl * S);
  a.netze[1].netz = netz(zum_reellen(r, x, false), zl / S);
  return a;
}

Leitungsfehler z0_pruefen(Extended z0) {
  return z0 >= kZ0Kleinster && z0 <= kZ0Groesster ? Leitungsfehler::Keiner : Leitungsfehler::Z0Ungueltig;
}

Leitungsfehler verkuerzung_pruefen(Extended v) {
  return v > 0 && v <= 1 ? Leitungsfehler::Keiner : Leitungsfehler::VerkuerzungUngueltig;
}

Leitungsfehler f0_pruefen(Extended f0_hz) {
  return f0_hz > 0 && std::isfinite(f0_hz) ? Leitungsfehler::Keiner : Leitungsfehler::F0Ungueltig;
}

Leitungsfehler lambda4_pruefen(Extended x_ein) {
  return x_ein == 0 ? Leitungsfehler::Keiner : Leitungsfehler::ZEinNichtReell;
}

const char* leitungsfehler_text(Leitungsfehler f) {
  switch (f) {
    case Leitungsfehler::Keiner: return kKeinText;
    case Leitungsfehler::Z0Ungueltig: return texte::kZ0Ungueltig;
    case Leitungsfehler::VerkuerzungUngueltig: return texte::kVerkuerzungUngueltig;
    case Leitungsfehler::F0Ungueltig: return texte::kF0Ungueltig;
    case Leitungsfehler::ZEinNichtReell: return texte::kLambda4BrauchtReellesZEin;
  }
  return kKeinText;
}

const char* angebot_text(Angebotsstatus s) {
  switch (s) {
    case Angebotsstatus::Ok: return kKeinText;
    case Angebotsstatus::KeineLoesung: return texte::kStichKeineLoesung;
    case Angebotsstatus::GleicheImpedanzen: return texte::kGleicheImpedanzen;
    case Angebotsstatus::UngueltigeEingabe: return texte::kNichtBerechenbar;
    case Angebotsstatus::UngueltigeLeitung: return texte::kZ0Ungueltig;
    case Angebotsstatus::ZEinNichtReell: return texte::kLambda4BrauchtReellesZEin;
  }
  return kKeinText;
}

std::string laenge_lambda(Extended l) { return format_f(l, 4) + texte::kEinheitLambda; }

Leitungstext leitungstext(const Netzwerk& n, std::size_t i, Extended f0_hz, Extended v) {
  const Element& e = n[i];
  if (e.gesetz != Gesetz::Leitung && e.gesetz != Gesetz::StichOffen && e.gesetz != Gesetz::StichKurz) return {};
  Leitungstext t;
  if (e.gesetz == Gesetz::Leitung && i > 0)
    t.wert = texte::kViertelwelle + format_f(e.z0, 4);
  else
    t.wert = (e.gesetz == Gesetz::Leitung ? "d = " : "l = ") + laenge_lambda(e.wert);
  t.laenge = laenge_grad(e.wert);
  if (f0_hz > 0)
    if (const std::optional<std::string> mm = laenge_mm(e.wert, f0_hz, v)) t.mm = *mm;
  return t;
}

std::string laenge_grad(Extended l) { return format_f(360 * l, 2) + texte::kEinheitGrad; }

std::optional<std::string> laenge_mm(Extended l, Extended f0_hz, Extended v) {
  if (f0_pruefen(f0_hz) != Leitungsfehler::Keiner || verkuerzung_pruefen(v) != Leitungsfehler::Keiner)
    return std::nullopt;
  const Extended mm = l * v * (kLichtgeschwindigkeit * 1000) / f0_hz;
  // Four significant digits, the decade taken from the rounded digits so
  // that no x87 log10 decides it; at most three decimals (a micrometre).
  const Signifikant s = signifikant(mm, 4);
  const int stellen = s.ziffern.empty() ? 3 : std::clamp(3 - s.exp, 0, 3);
  return format_f(mm, stellen) + texte::kEinheitMm;
}

}  // namespace zirkulon
