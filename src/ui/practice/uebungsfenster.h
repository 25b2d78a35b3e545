#pragma once

// The practice window: a task, the student's structure and values, the
// verdict. It knows nothing of the main window; it says what happened.
#include <QWidget>

#include "core/platform/messages.h"
#include "core/practice/uebung.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QComboBox;

namespace zirkulon {

// The verdict's colour: lime right, yellow read well, orange wrong.
Farbe notenfarbe(Note n);

class TUebung : public QWidget {
  Q_OBJECT
 public:
  // A tool window of the main window (eltern): above it while the practice
  // runs, whatever is clicked.
  TUebung(Messages& meldungen, QWidget* eltern);

  // Shows the task of the number and tells the main window.
  void aufgabe_setzen(std::uint32_t nummer);
  const Aufgabe& aufgabe() const { return aufgabe_; }

  // Normalised (x and b) or technical (parts) tasks.
  QRadioButton* technisch() const { return technisch_; }
  // The kind of each part in a technical task: 0 inductance, 1 capacitance.
  QComboBox* laengs_art() const { return laengs_art_; }
  QComboBox* quer_art() const { return quer_art_; }
  QLineEdit* laengs() const { return laengs_; }
  QLineEdit* quer() const { return quer_; }
  QRadioButton* struktur(int s) const { return s == 1 ? struktur1_ : struktur2_; }
  QPushButton* pruefen_knopf() const { return pruefen_; }
  QPushButton* loesung_knopf() const { return loesung_; }
  QPushButton* ende_knopf() const { return ende_; }
  QLabel* urteil() const { return urteil_; }
  QSpinBox* nummer() const { return nummer_; }

  void pruefen();
  void loesung_zeigen();
  std::string loesung_text(int k) const;

 signals:
  void aufgabe_geaendert(const zirkulon::Aufgabe& a);
  void versucht(const zirkulon::Aufgabe& a, const zirkulon::Antwort& w, const zirkulon::Pruefergebnis& p);
  void loesung_verlangt(const zirkulon::Aufgabe& a);
  void beendet();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Messages& meldungen_;
  Aufgabe aufgabe_;
  TechnischeAufgabe technische_;
  void art_zeigen();
  QRadioButton* normiert_;
  QRadioButton* technisch_;
  QComboBox* laengs_art_;
  QComboBox* quer_art_;
  QLabel* laengs_name_;
  QLabel* quer_name_;
  QSpinBox* nummer_;
  QLabel* text_;
  QRadioButton* struktur1_;
  QRadioButton* struktur2_;
  QLineEdit* laengs_;
  QLineEdit* quer_;
  QPushButton* pruefen_;
  QPushButton* loesung_;
  QPushButton* ende_;
  QLabel* urteil_;
};

}  // namespace zirkulon
