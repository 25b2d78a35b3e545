// The three events of the 15 entry fields and the check behind them.
#include "core/entry/eingabe.h"
#include "ui/app/form1.h"

namespace zirkulon {

using namespace form1;

bool TForm1::eingabe_pruefen(QLineEdit* e) {
  const std::optional<Feld> f = feld_von(e);
  if (!f) return true;
  const Sitzung::Eingabe ergebnis = s_.feld_eingeben(*f, e->text().toStdString());
  zeigen(ergebnis.meldungen);
  if (!ergebnis.ok) fokus_zurueck(e);
  return ergebnis.ok;
}

void TForm1::fokus_zurueck(QLineEdit* feld) {
  fokus_wird_zurueckgesetzt_ = true;
  feld->setFocus(Qt::OtherFocusReason);
  fokus_wird_zurueckgesetzt_ = false;
}

void TForm1::E_exit(QLineEdit* feld) { eingabe_pruefen(feld); }

// Enter: check, and only if the entry is accepted move on as Tab would; a
// rejected entry keeps the focus and is reported once.
void TForm1::E_key(QLineEdit* feld) {
  if (eingabe_pruefen(feld)) focusNextPrevChild(true);
}

void TForm1::E_clickfocus(QLineEdit* feld) {
  // Leave the field and enter it again as the keyboard does (whole text
  // selected); leaving runs its check. If the check keeps the focus in the
  // field, it is entered already.
  focusNextPrevChild(true);
  if (!feld->hasFocus()) focusNextPrevChild(false);
  s_.feld_betreten();
}

}  // namespace zirkulon
