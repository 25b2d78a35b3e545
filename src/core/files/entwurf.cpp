#include "core/files/entwurf.h"

#include <charconv>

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

std::string exakter_text(Extended v) {
  char puffer[64];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v);
  if (fehler != std::errc{}) return "0";
  return std::string(puffer, ende);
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
