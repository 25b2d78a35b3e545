#pragma once

// What the response window shows with a measured load or source, beside the
// band table (messband.h): a linear frequency axis over the measured band
// and the readout at the measured point nearest the pointer.
#include <string>
#include <utility>
#include <vector>

#include "core/response/messband.h"

namespace zirkulon {

// The axis over the measured band in the unit of its lower end's prefix:
// the ends and the ticks (every schritt from the first multiple of it) in
// that unit, labels with stellen decimals. A single point gets 1 % room
// either side.
struct Bandachse {
  std::string titel;    // "f / MHz"
  Extended faktor = 1;  // Hz per unit
  Extended von = 0, bis = 0;
  Extended schritt = 1;
  int stellen = 0;
};
Bandachse bandachse(const Messdaten& m);

// The readout at f: the band point nearest f (all curves share their
// frequencies), its frequency, then each network's return loss and |Gamma|
// there, exact as computed; empty without networks.
std::string band_ablesung(const std::vector<std::pair<int, Bandverlauf>>& netze, Extended f);

// The note above the facts: which side is measured, the file and its band.
std::string band_hinweis(const Messung& m);

// The band table as the window shows it: its title, the ranking's
// criterion at the user's level, the note on standard values (empty for
// ideal parts), the header, and a row per valid network, best first.
struct Bandtabelle {
  struct Zeile {
    int netz = 0;
    std::vector<std::string> zellen;
  };
  std::string titel, kriterium, normwerte;
  std::vector<std::string> kopf;
  std::vector<Zeile> zeilen;
};
Bandtabelle bandtabelle(const Zustand& z, const Messung& m, int reihe, Extended pegel);

}  // namespace zirkulon
