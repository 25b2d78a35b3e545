#pragma once

#include <QString>
#include <cstdint>

namespace zirkulon {

// An exercise sheet as PDF: the tasks start .. start + anzahl - 1 on the
// first pages, then one page per task with its solution (chart with the
// path and card of the first network, and the values of every network).
bool uebungsblatt_schreiben(const QString& pfad, std::uint32_t start, int anzahl);

}  // namespace zirkulon
