#include "core/files/entwurf.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zirkulon {

namespace {

// clang-format off
constexpr std::array<Entwurfswert, 17> kWerte{{
    {"r_aus", "r aus", Feld::r_aus, &Zustand::r_aus},
    {"x_aus", "x aus", Feld::x_aus, &Zustand::x_aus},
    {"r_ein", "r ein", Feld::r_ein, &Zustand::r_ein},
    {"x_ein", "x ein", Feld::x_ein, &Zustand::x_ein},
    {"R_aus", "R aus", Feld::R_aus, &Zustand::R_aus},
    {"X_aus", "X aus", Feld::X_aus, &Zustand::X_aus},
    {"R_ein", "R ein", Feld::R_ein, &Zustand::R_ein},
    {"X_ein", "X ein", Feld::X_ein, &Zustand::X_ein},
    {"Rb", "Rb", Feld::Rb, &Zustand::Rb},
    {"freq", "f", Feld::freq, &Zustand::freq},
    {"omega", "w", Feld::omega, &Zustand::omega},
    {"Ra_el", "R aus/Ohm", Feld::Ra_el, &Zustand::Ra_el},
    {"La_el", "L aus/H", Feld::LCa_el, &Zustand::La_el},
    {"Ca_el", "C aus/F", Feld::LCa_el, &Zustand::Ca_el},
    {"Re_el", "R ein/Ohm", Feld::Re_el, &Zustand::Re_el},
    {"Le_el", "L ein/H", Feld::LCe_el, &Zustand::Le_el},
    {"Ce_el", "C ein/F", Feld::LCe_el, &Zustand::Ce_el},
}};
// clang-format on

constexpr std::array<const char*, 4> kArten{"normiert", "technisch", "serienelemente", "parallelelemente"};

bool normiert_feld(Feld f) { return f == Feld::r_aus || f == Feld::x_aus || f == Feld::r_ein || f == Feld::x_ein; }
bool technisch_feld(Feld f) { return f == Feld::R_aus || f == Feld::X_aus || f == Feld::R_ein || f == Feld::X_ein; }

}  // namespace

std::span<const Entwurfswert> entwurfswerte() { return kWerte; }

bool abgeleitet(Eingabeart art, const Entwurfswert& w) {
  switch (art) {
    case Eingabeart::Normiert: return false;
    case Eingabeart::Technisch: return normiert_feld(w.feld);
    case Eingabeart::Reihe:
    case Eingabeart::Parallel: return normiert_feld(w.feld) || technisch_feld(w.feld);
  }
  return false;
}

namespace {

// A value as significant digits d0 d1 ... and the power of ten of d0.
struct Ziffern {
  std::string ziffern;
  int exp = 0;
};

// The n digits printf rounds a positive value to; only digits and the
// exponent are taken, so the locale's decimal point does not matter.
Ziffern gerundet(Extended a, int n) {
  char puffer[128];
  std::snprintf(puffer, sizeof puffer, "%.*Le", n - 1, static_cast<long double>(a));
  Ziffern z;
  const char* p = puffer;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') z.ziffern.push_back(*p);
  z.exp = std::atoi(p + 1);
  return z;
}

// Digits as an integer and a power of ten, with no decimal point, so
// strtold reads it whatever the locale.
bool liest_zurueck(const Ziffern& z, Extended a) {
  const std::string t = z.ziffern + "e" + std::to_string(z.exp - static_cast<int>(z.ziffern.size()) + 1);
  return std::strtold(t.c_str(), nullptr) == a;
}

// The same number of digits one unit in the last place up or down; a
// carry or borrow out of the first digit changes the exponent.
Ziffern nachbar(Ziffern z, int schritt) {
  std::string& d = z.ziffern;
  int i = static_cast<int>(d.size()) - 1;
  if (schritt > 0) {
    while (i >= 0 && d[static_cast<std::size_t>(i)] == '9') d[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      d.insert(d.begin(), '1');
      d.pop_back();
      ++z.exp;
    } else {
      ++d[static_cast<std::size_t>(i)];
    }
  } else {
    while (i >= 0 && d[static_cast<std::size_t>(i)] == '0') d[static_cast<std::size_t>(i--)] = '9';
    --d[static_cast<std::size_t>(i)];
    if (d[0] == '0') {
      d.erase(d.begin());
      d.push_back('9');
      --z.exp;
    }
  }
  return z;
}

// Plain or with an exponent, whichever is shorter (plain on a tie), as
// printf's %f and %e would write these digits; a plain integer is written
// with the value's own digits, which beyond 2^64 differ from the shortest.
std::string gesetzt(const Ziffern& z, Extended a) {
  const std::string& d = z.ziffern;
  const int n = static_cast<int>(d.size());
  std::string wissenschaftlich = d.substr(0, 1);
  if (n > 1) wissenschaftlich += "." + d.substr(1);
  char exp[16];
  std::snprintf(exp, sizeof exp, "e%c%02d", z.exp < 0 ? '-' : '+', std::abs(z.exp));
  wissenschaftlich += exp;
  std::string fest;
  if (z.exp < 0)
    fest = "0." + std::string(static_cast<std::size_t>(-z.exp - 1), '0') + d;
  else if (z.exp + 1 > static_cast<int>(wissenschaftlich.size()))
    return wissenschaftlich;
  else if (n <= z.exp + 1) {
    char ganz[64];
    std::snprintf(ganz, sizeof ganz, "%.0Lf", static_cast<long double>(a));
    fest = ganz;
  } else
    fest = d.substr(0, static_cast<std::size_t>(z.exp) + 1) + "." + d.substr(static_cast<std::size_t>(z.exp) + 1);
  return fest.size() <= wissenschaftlich.size() ? fest : wissenschaftlich;
}

}  // namespace

std::string exakter_text(Extended v) {
  const std::string vorzeichen = std::signbit(v) ? "-" : "";
  if (std::isnan(v)) return vorzeichen + "nan";
  if (std::isinf(v)) return vorzeichen + "inf";
  if (v == 0) return vorzeichen + "0";
  const Extended a = std::fabs(v);
  int e2;
  if (std::frexp(a, &e2) != 0.5L) {
    // The interval that reads back lies evenly around the value: the
    // nearest n digits read back once any n digits do, so the fewest are
    // found by halving.
    int unten = 1, oben = std::numeric_limits<Extended>::max_digits10;
    Ziffern beste = gerundet(a, oben);
    while (unten < oben) {
      const int mitte = (unten + oben) / 2;
      const Ziffern z = gerundet(a, mitte);
      if (liest_zurueck(z, a)) {
        oben = mitte;
        beste = z;
      } else {
        unten = mitte + 1;
      }
    }
    return vorzeichen + gesetzt(beste, a);
  }
  // A power of two: the interval below is half as wide as above, so the
  // nearest n digits may miss where the next ones up read back.
  for (int n = 1;; ++n) {
    const Ziffern z = gerundet(a, n);
    if (liest_zurueck(z, a)) return vorzeichen + gesetzt(z, a);
    for (const int schritt : {1, -1}) {
      const Ziffern w = nachbar(z, schritt);
      if (liest_zurueck(w, a)) return vorzeichen + gesetzt(w, a);
    }
  }
}

Wertpruefung entwurfswert_pruefen(const Entwurfswert& w, const std::string& text) {
  const Pruefung p = eingabe_pruefen(w.feld, text);
  if (!p.ok) return {false, 0, std::string(w.name) + ": " + p.meldung};
  return {true, p.wert, {}};
}

std::optional<Eingabeart> eingabeart_aus_name(const std::string& name) {
  for (std::size_t i = 0; i < kArten.size(); ++i)
    if (name == kArten[i]) return static_cast<Eingabeart>(i);
  return std::nullopt;
}

const char* eingabeart_name(Eingabeart art) { return kArten[static_cast<std::size_t>(art)]; }

}  // namespace zirkulon
