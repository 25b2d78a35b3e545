#pragma once

#include <QDialog>
#include <array>

class QLineEdit;

namespace zirkulon {

class Messages;
class Sitzung;

// Extras ▸ Netzform ▸ Leitungsdaten…: Z0 of the line and of the stub (in
// Ohm in technical entry, else normalised) and the velocity factor. OK
// hands the texts to the model; a value it refuses is shown with its
// message and the dialog stays open with the focus in that field.
class TLeitungsDialog : public QDialog {
 public:
  TLeitungsDialog(Sitzung& s, Messages& meldungen, QWidget* eltern = nullptr);
  // 0 Z0 of the line, 1 Z0 of the stub, 2 v.
  QLineEdit* feld(int i) const { return felder_[static_cast<std::size_t>(i)]; }

  void accept() override;

 private:
  Sitzung& s_;
  Messages& meldungen_;
  std::array<QLineEdit*, 3> felder_{};
};

}  // namespace zirkulon
