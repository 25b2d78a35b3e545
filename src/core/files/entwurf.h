#pragma once

// A design as the user set it up: input mode, entry values, element kinds,
// tolerance choices and how far the user got. Files hold designs; this part
// knows nothing of the file format.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/entry/eingabe.h"
#include "core/state/messdaten.h"
#include "core/state/zustand.h"

namespace zirkulon {

enum class Eingabeart { Normiert, Technisch, Reihe, Parallel };

struct Entwurf {
  Eingabeart art = Eingabeart::Normiert;
  // The values; those the mode derives (normalised values outside the
  // normalised entry, technical ones in element entry) are not part of it.
  Zustand werte;
  // The choice in the five tolerance groups (f, R aus, X aus, X1, X2), 0 .. 4
  // for 0 % .. 10 %.
  std::array<int, 5> toleranzen{};
  // How far the user got.
  bool umgerechnet = false;  // element entry: converted into impedances
  bool normiert = false;     // technical or element entry: normalised
  bool markiert = false;
  bool berechnet = false;
  int netzwerk = 0;  // the network shown, 0 for none
  // The form of network (werte.netzform) is part of the design too.
  bool karte_normiert = true;
  // Technical entry has no frequency field: f0 counts only once the user
  // gave it (in the response window).
  bool frequenz_gegeben = false;
  // The measurement the technical entry's side was taken from at f0, kept
  // so the design travels without the measurement file. Shared: designs
  // are copied often, the points never change.
  std::shared_ptr<const Messung> messung = nullptr;
};

// One value of a design: its key in a file, its name in messages, the entry
// field whose check it passes and where it lives in the state.
struct Entwurfswert {
  const char* schluessel;
  const char* name;
  Feld feld;
  Extended Zustand::*wert;
};
std::span<const Entwurfswert> entwurfswerte();

// Whether the mode computes this value from others instead of taking it.
bool abgeleitet(Eingabeart art, const Entwurfswert& w);

// Shortest decimal text that reads back to the same 80-bit value.
std::string exakter_text(Extended v);

// Reads and checks a value text exactly as the entry field would; the
// message names the value ("r aus: ...") when it is refused.
struct Wertpruefung {
  bool ok = false;
  Extended wert = 0;
  std::string meldung;
};
Wertpruefung entwurfswert_pruefen(const Entwurfswert& w, const std::string& text);

std::optional<Eingabeart> eingabeart_aus_name(const std::string& name);
const char* eingabeart_name(Eingabeart art);

}  // namespace zirkulon
