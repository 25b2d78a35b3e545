// The three events of the 15 entry fields and the check behind them.
#include "core/entry/eingabe.h"
#include "ui/app/form1.h"

#include <QApplication>
#include <QEvent>
#include <vector>

namespace zirkulon {

using namespace form1;

bool TForm1::eingabe_pruefen(QLineEdit* e) {
  const std::optional<Feld> f = feld_von(e);
  if (!f) return true;
  const Sitzung::Eingabe ergebnis = s_.feld_eingeben(*f, e->text().toStdString());
  abgelehnt_feld_ = ergebnis.ok ? nullptr : e;
  abgelehnt_text_ = ergebnis.ok ? QString() : e->text();
  zeigen(ergebnis.meldungen);
  if (!ergebnis.ok) fokus_zurueck(e);
  return ergebnis.ok;
}

bool TForm1::felder_uebernehmen() {
  std::vector<QLineEdit*> offen;
  for (int i = 0; i < kAnzahlFelder; ++i) {
    QLineEdit* e = control(static_cast<Feld>(i));
    if (e->isEnabled() && e->isVisibleTo(this) && e->text() != QString::fromStdString(s_.feldtext(static_cast<Feld>(i))))
      offen.insert(e->hasFocus() ? offen.begin() : offen.end(), e);
  }
  for (QLineEdit* e : offen)
    if (!eingabe_pruefen(e)) return false;
  return true;
}

void TForm1::fokus_zurueck(QLineEdit* feld) {
  fokus_wird_zurueckgesetzt_ = true;
  feld->setFocus(Qt::OtherFocusReason);
  fokus_wird_zurueckgesetzt_ = false;
}

void TForm1::E_exit(QLineEdit* feld) {
  QWidget* ziel = QApplication::focusWidget();
  if (!eingabe_pruefen(feld)) verworfen_ = Verworfen{ziel, druecke_};
}

bool TForm1::druck_verworfen(const QObject* sender) const {
  if (!verworfen_ || druecke_ != verworfen_->druck + 1 || !verworfen_->ziel || !sender || !sender->isWidgetType())
    return false;
  const auto* w = static_cast<const QWidget*>(sender);
  return w == verworfen_->ziel || w->isAncestorOf(verworfen_->ziel);
}

namespace {

// Counts the presses of mouse buttons anywhere in the program.
class Druckwaechter : public QObject {
 public:
  Druckwaechter(unsigned& zahl, QObject* eltern) : QObject(eltern), zahl_(zahl) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) ++zahl_;
    return false;
  }

 private:
  unsigned& zahl_;
};

}  // namespace

void TForm1::druecke_beobachten() {
  QApplication::instance()->installEventFilter(new Druckwaechter(druecke_, this));
}

// Enter: check, and only if the entry is accepted move on as Tab would; a
// rejected entry keeps the focus and is reported once.
void TForm1::E_key(QLineEdit* feld) {
  if (eingabe_pruefen(feld)) focusNextPrevChild(true);
}

void TForm1::E_clickfocus(QLineEdit* feld) {
  // A click into a field that holds the text just refused is the user
  // setting out to correct it: no second message.
  if (feld == abgelehnt_feld_ && feld->text() == abgelehnt_text_) return;
  // Leave the field and enter it again as the keyboard does (whole text
  // selected); leaving runs its check. If the check keeps the focus in the
  // field, it is entered already.
  focusNextPrevChild(true);
  if (!feld->hasFocus()) focusNextPrevChild(false);
  s_.feld_betreten();
}

}  // namespace zirkulon
