#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "core/practice/uebung.h"
#include "ui/export/schreiben.h"

class QRadioButton;
class QSpinBox;

namespace zirkulon {

class Messages;

// An exercise sheet as PDF for the tasks start .. start + anzahl - 1: one
// page per task with an empty chart (z aus and z ein marked) to solve it on
// by hand, then one page per task with its solution (chart with the path
// and card of the first network, and the values of every network). The
// message if it cannot be written or a number lies outside the tasks'
// range. Technical: the tasks in Ohm, answered with parts, the cards in Ohm.
// The chart of the tasks and the solutions is the plane of z or the Smith
// chart (with its rim at |Gamma| = ausschnitt / 100).
Geschrieben uebungsblatt_schreiben(const QString& pfad, std::uint32_t start, int anzahl, bool technisch = false,
                                   Diagrammart diagramm = Diagrammart::Impedanzebene, int ausschnitt = 100);

// What the sheet's dialog asks: the first number, the count, normalised
// or technical. A range beyond the last task is refused with a message
// that gives the count that fits, and the dialog stays open.
class TBlattDialog : public QDialog {
 public:
  TBlattDialog(Messages& meldungen, std::uint32_t start, QWidget* eltern = nullptr);
  std::uint32_t start() const;
  int anzahl() const;
  bool technisch() const;

  QSpinBox* start_feld() const { return start_; }
  QSpinBox* anzahl_feld() const { return anzahl_; }
  QRadioButton* technisch_wahl() const { return technisch_; }

  void accept() override;

 private:
  Messages& meldungen_;
  QSpinBox* start_;
  QSpinBox* anzahl_;
  QRadioButton* technisch_;
};

}  // namespace zirkulon
