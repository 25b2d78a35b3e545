/*
 * Lets the user edit three line values as text and gives them to the model together. The
 * constructor fills the fields from Sitzung; on OK, accept() sends all three texts back in one
 * call, shows the model's messages and closes only if the model agrees. Judging the texts is left
 * to the model, so nothing is converted to a number here.
 */
#include "ui/app/leitungsdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "core/model/sitzung.h"
#include "core/networks/texte.h"
#include "core/platform/messages.h"

namespace zirkulon {

namespace {
QString q(const std::string& t) { return QString::fromStdString(t); }
}  // namespace

TLeitungsDialog::TLeitungsDialog(Sitzung& s, Messages& meldungen, QWidget* eltern)
    : QDialog(eltern), s_(s), meldungen_(meldungen) {
  setWindowTitle(QString::fromUtf8(texte::kLeitungsdatenTitel.c_str()));
  const Sitzung::Leitungsfelder werte = s_.leitungsfelder();
  const bool ohm = s_.leitungsdaten_in_ohm();
  auto* form = new QFormLayout(this);
  // The row order is a contract: row i becomes felder_[i], and accept() passes feld(0) to feld(2)
  // in the same order. The pointers refer into werte, which must outlive the loop.
  const std::array<std::pair<const char*, const std::string*>, 3> zeilen{
      {{texte::z0_leitung_name(ohm), &werte.z0_leitung},
       {texte::z0_stich_name(ohm), &werte.z0_stich},
       {texte::kVerkuerzungsfaktor, &werte.v}}};
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    felder_[i] = new QLineEdit(q(*zeilen[i].second), this);
    felder_[i]->setObjectName(QStringLiteral("leitung%1").arg(i));
    form->addRow(QString::fromUtf8(zeilen[i].first), felder_[i]);
  }
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &TLeitungsDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &TLeitungsDialog::reject);
  form->addRow(knoepfe);
}

void TLeitungsDialog::accept() {
  const Sitzung::Leitungspruefung p = s_.leitungsdaten_eingeben(
      {feld(0)->text().toStdString(), feld(1)->text().toStdString(), feld(2)->text().toStdString()});
  // Messages appear on success too, as this runs before ok is tested.
  for (const Meldung& m : p.meldungen) meldungen_.show(m.art, m.text);
  if (!p.ok) {
    // The model changed nothing: the field keeps what was typed, to correct.
    feld(p.feld)->setFocus();
    feld(p.feld)->selectAll();
    return;
  }
  QDialog::accept();
}

}  // namespace zirkulon
