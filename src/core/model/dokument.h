#pragma once

// The document: the design, the file it belongs to and its history. Every
// change of the design is one step of the history, as an editor's undo
// stack has it (command objects with a clean index); "unsaved" means "not
// at the history's saved point". Plain data: the session decides what a
// step is and what bringing one back ends.
#include <cstddef>
#include <string>
#include <vector>

#include "core/files/entwurf.h"
#include "core/platform/sprache.h"

namespace zirkulon {

// What the history keeps of one point: the design, and the level of the
// band table, which no file holds but the user sets.
struct Stand {
  Entwurf entwurf;
  Extended bandpegel = 10;
};
bool gleicher_stand(const Stand& a, const Stand& b);

// How a step is named in the menu ("x aus", "NW 2"): a catalogue text, or a
// name that is the same in every language, or both joined.
struct Schrittname {
  Text was = kKeinText;
  std::string wert;
  std::string text() const;
};

class Verlauf {
 public:
  // A new history at this point, saved there unless it came with unsaved
  // changes (a new start of a changed design).
  Verlauf() : schritte_(1) {}
  Verlauf(Stand anfang, bool gespeichert = true);

  const Stand& aktuell() const { return schritte_[index_].stand; }
  // A step onto the history; what could be redone is gone. A step that
  // continues the one before (a drag, press to release) replaces it under
  // its own name, and is dropped where it leads back to where that one
  // began.
  // True where the history ends in this step (not where it was dropped).
  bool eintragen(Stand s, Schrittname name, bool fortsetzen);

  bool zurueck_moeglich() const { return index_ > 0; }
  bool vor_moeglich() const { return index_ + 1 < schritte_.size(); }
  // The step undo takes back, and the one redo does again.
  const Schrittname& zurueck_name() const { return schritte_[index_].name; }
  const Schrittname& vor_name() const { return schritte_[index_ + 1].name; }
  const Stand& zurueck();
  const Stand& vor();
  // The point just reached stands for what it really shows (what was
  // brought back may differ in what no file holds).
  void aktuell_ersetzen(Stand s) { schritte_[index_].stand = std::move(s); }

  void gespeichert() { gespeichert_ = static_cast<std::ptrdiff_t>(index_); }
  bool am_gespeicherten_punkt() const { return gespeichert_ == static_cast<std::ptrdiff_t>(index_); }
  std::size_t laenge() const { return schritte_.size(); }
  std::size_t position() const { return index_; }

 private:
  struct Schritt {
    Stand stand;
    Schrittname name;  // of the step that led here
  };
  std::vector<Schritt> schritte_;
  std::size_t index_ = 0;
  std::ptrdiff_t gespeichert_ = 0;  // -1: no point of the history is saved
};

// The document the session works on: the file it belongs to (empty for
// none) and the design's history, whose current point is the design.
struct Dokument {
  std::string pfad;
  Verlauf verlauf;
};

}  // namespace zirkulon
