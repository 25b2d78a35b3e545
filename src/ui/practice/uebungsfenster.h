#pragma once

// The practice window: a view of the model's practice. It shows the task,
// the verdict or the solution as the model has them, and sends what the
// student does as commands; it keeps no state of its own beyond the text
// being typed.
#include <QWidget>
#include <functional>

#include "core/model/sitzung.h"
#include "core/platform/messages.h"
#include "ui/platform/beschriftung.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QComboBox;

namespace zirkulon {

class TUebung : public QWidget {
  Q_OBJECT
 public:
  // Runs a command, reporting what it could not draw.
  using Ausfuehren = std::function<void(const std::function<void()>&)>;
  // A tool window of the main window (eltern): above it while the practice
  // runs, whatever is clicked.
  TUebung(Sitzung& s, Messages& meldungen, Ausfuehren ausfuehren, QWidget* eltern);
  ~TUebung() override;

  // The task of the number, as "Laden" gives it.
  void aufgabe_setzen(std::uint32_t nummer);
  const Aufgabe& aufgabe() const { return s_.uebung().aufgabe->aufgabe.aufgabe; }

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

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // Shows the model's practice.
  void modell_zeigen(unsigned was);

  Sitzung& s_;
  Messages& meldungen_;
  Ausfuehren ausfuehren_;
  int beobachter_ = -1;
  // The task whose answer fields are shown: a new task clears them.
  std::optional<std::pair<std::uint32_t, bool>> gezeigt_;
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
  Beschriftungen beschriften_;
};

}  // namespace zirkulon
