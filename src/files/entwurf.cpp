/*
 * Describes the saved values of a design in one table that ties each key to its label, entry field
 * and member of Zustand. Loading walks this table and asks abgeleitet which values to leave out
 * because they follow from others. Texts are checked by the rules of the entry fields, so a file
 * is held to the same limits as typing. The names of the entry modes are translated in both
 * directions through a second table.
 */
#include "files/entwurf.h"

#include <charconv>

namespace zirkulon {

namespace {

// clang-format off
constexpr std::array<Entwurfswert, 17> kWerte{{
    {"r_aus", "r aus", Feld::E_rezan, &Zustand::r_aus},
    {"x_aus", "x aus", Feld::E_imzan, &Zustand::x_aus},
    {"r_ein", "r ein", Feld::E_rezen, &Zustand::r_ein},
    {"x_ein", "x ein", Feld::E_imzen, &Zustand::x_ein},
    {"R_aus", "R aus", Feld::E_rezat, &Zustand::R_aus},
    {"X_aus", "X aus", Feld::E_imzat, &Zustand::X_aus},
    {"R_ein", "R ein", Feld::E_rezet, &Zustand::R_ein},
    {"X_ein", "X ein", Feld::E_imzet, &Zustand::X_ein},
    {"Rb", "Rb", Feld::E_rb, &Zustand::Rb},
    {"freq", "f", Feld::E_freq, &Zustand::freq},
    {"omega", "w", Feld::E_omeg, &Zustand::omega},
    {"Ra_el", "R aus/Ohm", Feld::E_ra, &Zustand::Ra_el},
    {"La_el", "L aus/H", Feld::E_laca, &Zustand::La_el},
    {"Ca_el", "C aus/F", Feld::E_laca, &Zustand::Ca_el},
    {"Re_el", "R ein/Ohm", Feld::E_re, &Zustand::Re_el},
    {"Le_el", "L ein/H", Feld::E_lece, &Zustand::Le_el},
    {"Ce_el", "C ein/F", Feld::E_lece, &Zustand::Ce_el},
}};
// clang-format on

constexpr std::array<const char*, 4> kArten{"normiert", "technisch", "serienelemente", "parallelelemente"};

bool normiert_feld(Feld f) {
  return f == Feld::E_rezan || f == Feld::E_imzan || f == Feld::E_rezen || f == Feld::E_imzen;
}
bool technisch_feld(Feld f) {
  return f == Feld::E_rezat || f == Feld::E_imzat || f == Feld::E_rezet || f == Feld::E_imzet;
}

}  // namespace

std::span<const Entwurfswert> entwurfswerte() { return kWerte; }

// Says which values follow from others in a mode. Normalised entry derives none, entry in Ohm the
// four normalised impedances, element entry the four in Ohm as well. Rb, frequency and element
// values count as given in every mode.
bool abgeleitet(Eingabeart art, const Entwurfswert& w) {
  switch (art) {
    case Eingabeart::Normiert: return false;
    case Eingabeart::Technisch: return normiert_feld(w.feld);
    case Eingabeart::Reihe:
    case Eingabeart::Parallel: return normiert_feld(w.feld) || technisch_feld(w.feld);
  }
  return false;
}

// Without a precision, to_chars writes the shortest text that reads back as the same value, with a
// point as decimal sign in any locale. The text is not null-terminated, hence the string is built
// from both ends.
std::string exakter_text(Extended v) {
  char puffer[64];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v);
  if (fehler != std::errc{}) return "0";
  return std::string(puffer, ende);
}

// L and C of one side share a field and thus its check; the label in front of the message tells
// which of them failed.
Wertpruefung entwurfswert_pruefen(const Entwurfswert& w, const std::string& text) {
  const Pruefung p = eingabe_pruefen(w.feld, text);
  if (!p.ok) return {false, 0, std::string(w.name) + ": " + p.meldung};
  return {true, p.wert, {}};
}

// The index becomes the enumerator, so kArten must keep the order of Eingabeart. The comparison is
// exact; an unknown name gives nullopt.
std::optional<Eingabeart> eingabeart_aus_name(const std::string& name) {
  for (std::size_t i = 0; i < kArten.size(); ++i)
    if (name == kArten[i]) return static_cast<Eingabeart>(i);
  return std::nullopt;
}

const char* eingabeart_name(Eingabeart art) { return kArten[static_cast<std::size_t>(art)]; }

}  // namespace zirkulon
