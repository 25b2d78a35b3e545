// The menu "Extras": design files and the about box.
#include <QFileDialog>
#include <QFileInfo>

#include "app/form1.h"
#include "files/entwurfsdatei.h"
#include "files/texte.h"
#include "overview/form2.h"

namespace zirkulon {

using namespace form1;

namespace {

// The position in this array is also the index into Entwurf::toleranzen and the argument of
// toleranz_gruppe_click, so saving and loading depend on this order.
const Ref<Art::RadioGroup> kToleranzgruppen[] = {rg_f, rg_ra, rg_xa, rg_x1, rg_x2};

}  // namespace

// Collects the design from three sources: the numbers from z_, the mode from the radio groups, and
// the progress from which panels are open. Code that hides or shows P_techn or P_norm therefore
// also changes what is saved.
Entwurf TForm1::entwurf() const {
  Entwurf e;
  const int item = control(RG_z_be)->itemIndex();
  if (item == 1 || item == 2)
    e.art = item == 1 ? Eingabeart::Reihe : Eingabeart::Parallel;
  else
    e.art = control(RG_imped)->itemIndex() == 1 ? Eingabeart::Technisch : Eingabeart::Normiert;
  e.werte = z_;
  // A group without a selection reports -1 and is stored as 0, its first item.
  for (std::size_t i = 0; i < std::size(kToleranzgruppen); ++i)
    e.toleranzen[i] = std::max(0, control(kToleranzgruppen[i])->itemIndex());
  const bool elemente = e.art == Eingabeart::Reihe || e.art == Eingabeart::Parallel;
  // isHidden tells whether the panel itself was hidden, regardless of its parents, so a main
  // window not yet on screen does not spoil the answer.
  e.umgerechnet = elemente && !control(P_techn)->isHidden();
  e.normiert = e.art != Eingabeart::Normiert && !control(P_norm)->isHidden();
  e.markiert = anzeige_.art != Bildinhalt::Art::Diagramm;
  e.berechnet = z_.nw_computed;
  // Without a computed run and drawn paths the number is 0, which loading takes as no network
  // chosen.
  e.netzwerk = z_.nw_computed && z_.draw_paths ? z_.nw_sel : 0;
  e.karte_normiert = karte_normiert_;
  return e;
}

// As if the user had chosen the mode, typed the values and pressed the
// buttons up to the saved step.
void TForm1::entwurf_laden(const Entwurf& e) {
  // An open tolerance panel is closed by its own button's routine before anything is overwritten.
  if (!control(P_toleranz)->isHidden()) B_ende_tolClick();
  form2_->hide();
  verbergen({P_verh_anzeigen, p_verh});

  // Derived values are left out because the steps below compute them again: for a design in Ohm, R
  // aus is copied while r aus comes from B_normClick.
  for (const Entwurfswert& w : entwurfswerte())
    if (!abgeleitet(e.art, w)) z_.*w.wert = e.werte.*w.wert;
  z_.za_with_L = e.werte.za_with_L;
  z_.ze_with_L = e.werte.ze_with_L;
  for (std::size_t i = 0; i < std::size(kToleranzgruppen); ++i) {
    control(kToleranzgruppen[i])->setItemIndex(e.toleranzen[i]);
    toleranz_gruppe_click(static_cast<int>(i));
  }

  const bool elemente = e.art == Eingabeart::Reihe || e.art == Eingabeart::Parallel;
  // setItemIndex is followed by the matching click routine here and below, which brings panels and
  // state in line with the new selection.
  control(RG_z_be)->setItemIndex(elemente ? (e.art == Eingabeart::Reihe ? 1 : 2) : 0);
  RG_z_beClick();
  if (elemente) {
    control(RG_za_sp)->setItemIndex(z_.za_with_L ? 0 : 1);
    element_art_click(true);
    control(RG_ze_sp)->setItemIndex(z_.ze_with_L ? 0 : 1);
    element_art_click(false);
  } else {
    control(RG_imped)->setItemIndex(e.art == Eingabeart::Technisch ? 1 : 0);
    RG_impedClick();
  }
  werte_anzeigen();

  // The order follows the dependence of the values: elements give Ohm values, and these give the
  // normalised ones. An element design is therefore normalised only if it was converted too.
  if (elemente && e.umgerechnet) B_rechne_t_impedanzClick();
  if (e.art != Eingabeart::Normiert && e.normiert && (!elemente || e.umgerechnet)) B_normClick();
  if (e.markiert) za_ze_zeichnen();
  if (e.berechnet) {
    B_rechnenClick();
    // The range test comes first, so a number such as 0 or 7 is not used as an index. The network
    // must also have a solution in the run just made.
    if (e.netzwerk >= 1 && e.netzwerk <= 4 && z_.nw_valid[e.netzwerk]) nw_button_click(e.netzwerk, e.karte_normiert);
  }
}

// The file is read completely before the form is touched; on failure the current entry and datei_
// stay as they were.
bool TForm1::datei_oeffnen(const QString& pfad) {
  const EntwurfGelesen g = entwurf_lesen(pfad);
  if (!g.ok) {
    meldungen_.show(MessageKind::Error, g.fehler);
    return false;
  }
  entwurf_laden(g.entwurf);
  datei_ = pfad;
  return true;
}

// An empty text from entwurf_schreiben means success. datei_ changes only then, so a failed save
// keeps the former target.
bool TForm1::datei_speichern(const QString& pfad) {
  const std::string fehler = entwurf_schreiben(entwurf(), pfad);
  if (!fehler.empty()) {
    meldungen_.show(MessageKind::Error, fehler);
    return false;
  }
  datei_ = pfad;
  return true;
}

void TForm1::OeffnenClick() {
  const QString pfad = QFileDialog::getOpenFileName(this, QString::fromUtf8(texte::kOeffnenTitel), letzter_ordner(),
                                                    QString::fromUtf8(texte::kDateifilter));
  if (pfad.isEmpty()) return;
  ordner_merken(pfad);
  datei_oeffnen(pfad);
}

// Without a known file the user is asked for one, as with a new design.
void TForm1::SpeichernClick() {
  if (datei_.isEmpty())
    SpeichernUnterClick();
  else
    datei_speichern(datei_);
}

void TForm1::SpeichernUnterClick() {
  QString pfad = QFileDialog::getSaveFileName(this, QString::fromUtf8(texte::kSpeichernTitel),
                                              datei_.isEmpty() ? letzter_ordner() : datei_,
                                              QString::fromUtf8(texte::kDateifilter));
  if (pfad.isEmpty()) return;
  // A name without a suffix gets the program's own: "filter" becomes "filter.zirkulon", while
  // "filter.txt" is kept.
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".zirkulon");
  ordner_merken(pfad);
  datei_speichern(pfad);
}

void TForm1::UeberClick() { meldungen_.show(MessageKind::Information, texte::ueber(ZIRKULON_VERSION)); }

}  // namespace zirkulon
