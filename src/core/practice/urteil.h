#pragma once

// What the practice window shows after an answer or the solution: the
// verdict's text and colour, in the task's quantities.
#include <string>

#include "core/platform/colour.h"
#include "core/practice/uebung.h"

namespace zirkulon {

// The verdict's colour: lime right, yellow read well, orange wrong.
Farbe notenfarbe(Note n);

// The verdict on an answer (normalised, as converted from parts in a
// technical task), with the mismatch that remains in every grade.
std::string urteil_text(const GeloesteAufgabe& g, bool technisch, const Antwort& w, const Pruefergebnis& p);

// Every network of the task in its quantities, under one heading.
std::string loesung_text(const GeloesteAufgabe& g, bool technisch);

}  // namespace zirkulon
