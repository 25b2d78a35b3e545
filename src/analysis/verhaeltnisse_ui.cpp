// Current and voltage ratios: menu item, NW buttons, end button.
#include <QAction>

#include "analysis/texte.h"
#include "analysis/verhaeltnisse.h"
#include "app/form1.h"

namespace zirkulon {

using namespace form1;

bool TForm1::erst_nach_berechnung(const char* text) {
  if (z_.nw_computed) return true;
  meldungen_.show(MessageKind::Confirmation, text);
  return false;
}

void TForm1::verhaeltnisse_berechnen() {
  if (!erst_nach_berechnung(texte::kVerhaeltnisseErstNachBerechnung)) return;
  verbergen({P_toleranz});
  verhaeltnisse_rechnen(z_);
  control(P_verh_anzeigen)->show();
  // A button only for a network that has a solution.
  for (int k = 1; k <= 4; ++k) {
    QPushButton* b = control(B_verh[k]);
    b->show();
    b->setEnabled(z_.nw_valid[k]);
  }
}

void TForm1::SignalverhaeltnisseClick() { verhaeltnisse_berechnen(); }

void TForm1::verh_button_click(int k) {
  netz_zeichnen(k);
  // The ratios shown are those of the run just made; a network that has no
  // solution there has none to show.
  verhaeltnisse_rechnen(z_);
  if (!z_.nw_valid[k]) {
    verbergen({p_verh});
    control(B_verh[k])->setEnabled(false);
    return;
  }
  control(p_verh)->show();
  const int s = struktur(k);
  beschriften(L_verh1, texte::verhaeltnis_kopf(k));
  beschriften(L_verh2, texte::verhaeltnis_struktur(s));
  beschriften(L_verh3, texte::verhaeltnis_leiter(s));
  const std::array<std::string, 4> zeilen = verhaeltnis_zeilen(z_, k, true);
  const Ref<Art::Label> labels[] = {L1, L2, L3, L4};
  for (std::size_t i = 0; i < zeilen.size(); ++i) beschriften(labels[i], zeilen[i]);
}

void TForm1::B_verh_endeClick() { verbergen({p_verh, P_verh_anzeigen}); }

}  // namespace zirkulon
