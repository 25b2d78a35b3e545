#pragma once

#include <QString>
#include <cstdint>

#include "core/practice/uebung.h"

namespace zirkulon {

// An exercise sheet as PDF for the tasks start .. start + anzahl - 1: one
// page per task with an empty chart (z aus and z ein marked) to solve it on
// by hand, then one page per task with its solution (chart with the path
// and card of the first network, and the values of every network). False
// if it cannot be written or a number lies outside the tasks' range.
// Technical: the tasks in Ohm, answered with parts.
bool uebungsblatt_schreiben(const QString& pfad, std::uint32_t start, int anzahl, bool technisch = false);

}  // namespace zirkulon
