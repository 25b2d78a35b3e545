/*
 * Keeps the undo history as a list of whole states with an index to the current one and another to
 * the saved one. Undo and redo only move the index; a new step first cuts off what lay ahead, then
 * is appended or merged.
 */
#include "core/model/dokument.h"

#include "core/model/sitzung.h"

namespace zirkulon {

bool gleicher_stand(const Stand& a, const Stand& b) {
  return a.bandpegel == b.bandpegel && gleicher_entwurf(a.entwurf, b.entwurf);
}

std::string Schrittname::text() const {
  std::string t = was.c_str();
  if (!t.empty() && !wert.empty()) t += ' ';
  return t + wert;
}

Verlauf::Verlauf(Stand anfang, bool gespeichert) : schritte_{{std::move(anfang), {}}}, gespeichert_(gespeichert ? 0 : -1) {}

bool Verlauf::eintragen(Stand s, Schrittname name, bool fortsetzen) {
  schritte_.resize(index_ + 1);
  // Saved at 3, undone to 1, then changed: point 3 was just cut off, so no point counts as saved.
  if (gespeichert_ > static_cast<std::ptrdiff_t>(index_)) gespeichert_ = -1;
  if (fortsetzen && index_ > 0) {
    // The saved point was the drag's middle: it is gone with the merge.
    if (gespeichert_ == static_cast<std::ptrdiff_t>(index_)) gespeichert_ = -1;
    // A drag from A to B and back to A leaves no step; the history ends at A again.
    if (gleicher_stand(s, schritte_[index_ - 1].stand)) {
      schritte_.pop_back();
      --index_;
      return false;
    }
    schritte_[index_] = {std::move(s), std::move(name)};
    return true;
  }
  schritte_.push_back({std::move(s), std::move(name)});
  ++index_;
  return true;
}

const Stand& Verlauf::zurueck() {
  if (index_ > 0) --index_;
  return aktuell();
}

const Stand& Verlauf::vor() {
  if (index_ + 1 < schritte_.size()) ++index_;
  return aktuell();
}

}  // namespace zirkulon
