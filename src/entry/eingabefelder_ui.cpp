// The three events of the 15 entry fields and the check behind them.
#include "app/form1.h"
#include "entry/eingabe.h"

namespace zirkulon {

using namespace form1;

bool TForm1::eingabe_pruefen(QLineEdit* e) {
  const std::optional<Feld> f = feld_von(e);
  if (!f) return true;
  const std::string text = e->text().toStdString();
  const Zurueckgeschrieben& zuletzt = zurueck_[static_cast<std::size_t>(*f)];
  std::optional<Extended> bekannt;
  if (text == zuletzt.text) bekannt = zuletzt.wert;
  const Pruefung p = zirkulon::eingabe_pruefen(*f, text, bekannt);
  if (!p.ok) {
    meldungen_.show(p.art, p.meldung);
    fokus_zurueck(e);
    return false;
  }
  switch (speichern(*f, p.wert, z_)) {
    case Folge::Normieren: normieren(); break;
    case Folge::Elementpanels: elementpanels_wechseln(); break;
    case Folge::Keine: break;
  }
  werte_anzeigen();
  diagramm_neu();
  return true;
}

void TForm1::fokus_zurueck(QLineEdit* feld) {
  fokus_wird_zurueckgesetzt_ = true;
  feld->setFocus(Qt::OtherFocusReason);
  fokus_wird_zurueckgesetzt_ = false;
}

void TForm1::normieren() {
  normieren_werte(z_);
  werte_anzeigen();
}

void TForm1::elementpanels_wechseln() {
  verbergen({P_techn_anzeigen, P_norm_anzeigen, P_norm, P_techn});
  control(p_elemente)->show();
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
  verbergen({P_norm_anzeigen, P_techn_anzeigen});
  bilder_verbergen();
  if (!z_.norm_input) verbergen({P_norm});
  z_.nw_computed = false;
  z_.draw_paths = false;
  z_.nw_sel = 0;
  frequenzgang_auffrischen();
}

}  // namespace zirkulon
