/*
 * Writes an exercise sheet as a PDF and asks for its settings in a dialog.
 * uebungsblatt_schreiben() checks the task range, sets up the page and hands the painting to
 * blatt_malen(), which draws all task pages before the first solution page. Both passes work from
 * the task number alone, so nothing is carried from one to the other. TBlattDialog collects start,
 * count and kind, and accepts only a range that passes the same check.
 */
#include "ui/practice/blatt.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QSpinBox>

#include "core/platform/messages.h"
#include "core/platform/number_text.h"
#include "core/practice/texte.h"
#include "core/practice/uebung.h"
#include "ui/export/bild.h"

namespace zirkulon {

namespace {

// Coordinates are points from the page's corner, which holds only with the resolution and margins
// set in uebungsblatt_schreiben(). With anzahl = 3 the tasks fill pages 1 to 3 and their solutions
// pages 4 to 6.
bool blatt_malen(QPdfWriter& pdf, QPainter& p, std::uint32_t start, int anzahl, bool technisch, Diagrammart diagramm,
                 int ausschnitt) {
  const auto im_diagramm = [&](Zustand z) {
    z.ansicht.diagramm = diagramm;
    z.ansicht.ausschnitt = ausschnitt;
    return z;
  };
  // 50 + 495 leaves 50 of A4's 595 points at the right, and 50 + 742 leaves 50 of 842 at the
  // bottom.
  const QRect seite(50, 50, 495, 742);  // A4 in points, with margins
  QFont titel(QStringLiteral("Liberation Sans"));
  titel.setPixelSize(16);
  titel.setBold(true);
  QFont text(QStringLiteral("Liberation Sans"));
  text.setPixelSize(11);

  const qreal s = seite.width() / static_cast<qreal>(kBildBreite);

  // One page per task: its text, an empty chart with z aus and z ein to
  // solve it on by hand, and lines for the answer.
  for (int i = 0; i < anzahl; ++i) {
    // The writer has its first page as soon as painting begins; a call for i = 0 would leave a
    // blank page in front.
    if (i > 0) pdf.newPage();
    const std::uint32_t nr = start + static_cast<std::uint32_t>(i);
    const GeloesteAufgabe g = aufgabe_loesen(nr);
    const Blattseite worte = aufgabenseite(nr, technisch);
    Zustand z = im_diagramm(g.loesung);
    z.norm_input = true;
    p.setFont(titel);
    p.drawText(seite.left(), seite.top() + 16, QString::fromStdString(worte.titel));
    p.setFont(text);
    p.drawText(QRect(seite.left(), seite.top() + 28, seite.width(), 30), Qt::TextWordWrap,
               QString::fromStdString(worte.aufgabe));
    // The chart alone, as wide as the page: room to draw.
    const qreal d = seite.width() / static_cast<qreal>(kBlattDiagrammBreite);
    p.save();
    p.translate(seite.left(), seite.top() + 64);
    p.scale(d, d);
    // Clipping comes after the scaling, so the rectangle is in the chart's own units; restore()
    // lifts it again before the answer lines are written.
    p.setClipRect(0, 0, kBlattDiagrammBreite, kBlattDiagrammHoehe);
    // The task's text gives z aus and z ein: the picture's caption would
    // only run off the page.
    diagramm_bild_malen(p, z, {Bildinhalt::Art::Markiert, 0, 0, true});
    p.restore();
    int zeile = seite.top() + 64 + static_cast<int>(kBlattDiagrammHoehe * d) + 30;
    for (const std::string& antwort : worte.zeilen) {
      p.drawText(seite.left(), zeile, QString::fromStdString(antwort));
      zeile += 28;
    }
  }

  // One page of solution per task.
  for (int i = 0; i < anzahl; ++i) {
    pdf.newPage();
    const std::uint32_t nr = start + static_cast<std::uint32_t>(i);
    const GeloesteAufgabe g = aufgabe_loesen(nr);
    const Blattseite worte = loesungsseite(g, technisch);
    const Zustand z = im_diagramm(blatt_zustand(g, technisch));
    const int erstes = erstes_netz(z);
    p.setFont(titel);
    p.drawText(seite.left(), seite.top() + 16, QString::fromStdString(worte.titel));
    p.setFont(text);
    p.drawText(QRect(seite.left(), seite.top() + 28, seite.width(), 30), Qt::TextWordWrap,
               QString::fromStdString(worte.aufgabe));
    p.save();
    p.translate(seite.left(), seite.top() + 64);
    p.scale(s, s);
    bild_malen(p, z, {Bildinhalt::Art::Netz, erstes, erstes, !technisch}, !technisch);
    p.restore();
    int zeile = seite.top() + 64 + static_cast<int>(kBildHoehe * s) + 20;
    p.setFont(text);
    for (const std::string& l : worte.zeilen) {
      p.drawText(seite.left(), zeile, QString::fromStdString(l));
      zeile += 16;
    }
  }
  return true;
}

}  // namespace

Geschrieben uebungsblatt_schreiben(const QString& pfad, std::uint32_t start, int anzahl, bool technisch,
                                   Diagrammart diagramm, int ausschnitt) {
  // Refused before the writer is touched, so a bad range leaves an existing file at pfad as it
  // was.
  if (!aufgaben_im_bereich(start, anzahl)) return {texte::aufgabe_ausserhalb()};
  const std::string grund = pdf_schreiben(
      pfad,
      [](QPdfWriter& pdf) {
        // At 72 dots per inch one painter unit is one point, so a pixel size of 16 prints as 16
        // points.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QString::fromUtf8(texte::kBlattTitel.c_str()));
      },
      [&](QPdfWriter& pdf, QPainter& p) {
        return blatt_malen(pdf, p, start, anzahl, technisch, diagramm, ausschnitt);
      });
  if (grund.empty()) return {};
  return {texte::blatt_nicht_geschrieben(QFileInfo(pfad).fileName().toStdString(), grund)};
}

TBlattDialog::TBlattDialog(Messages& meldungen, std::uint32_t start, QWidget* eltern)
    : QDialog(eltern), meldungen_(meldungen) {
  setWindowTitle(QString::fromUtf8(texte::kBlattTitel.c_str()));
  start_ = new QSpinBox(this);
  start_->setRange(0, static_cast<int>(kHoechsteAufgabe));
  // Clamped before the cast: a start above the int range would otherwise turn negative and end up
  // as 0.
  start_->setValue(static_cast<int>(std::min(start, kHoechsteAufgabe)));
  anzahl_ = new QSpinBox(this);
  anzahl_->setRange(1, kHoechsteAnzahl);
  anzahl_->setValue(kBlattAnzahl);
  // Both buttons have the dialog as parent, which makes them exclude each other without a group;
  // normiert needs no member because technisch() reads the other one.
  auto* normiert = new QRadioButton(QString::fromUtf8(texte::kArtNormiert.c_str()), this);
  technisch_ = new QRadioButton(QString::fromUtf8(texte::kArtTechnisch.c_str()), this);
  normiert->setChecked(true);
  auto* art = new QHBoxLayout;
  art->addWidget(normiert);
  art->addWidget(technisch_);
  art->addStretch();
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &TBlattDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &TBlattDialog::reject);
  // The start number first: the count that fits depends on it.
  auto* form = new QFormLayout(this);
  form->addRow(QString::fromUtf8(texte::kBlattStart.c_str()), start_);
  form->addRow(QString::fromUtf8(texte::kBlattAnzahl.c_str()), anzahl_);
  form->addRow(QString::fromUtf8(texte::kBlattAufgabenArt.c_str()), art);
  form->addRow(knoepfe);
}

std::uint32_t TBlattDialog::start() const { return static_cast<std::uint32_t>(start_->value()); }
int TBlattDialog::anzahl() const { return anzahl_->value(); }
bool TBlattDialog::technisch() const { return technisch_->isChecked(); }

// Each box limits its own value only; this check joins them. If 100 were the last task, start 98
// with a count of 5 would reach 102 and be refused. Returning without QDialog::accept() keeps the
// dialog open, with the count selected for retyping.
void TBlattDialog::accept() {
  if (!aufgaben_im_bereich(start(), anzahl())) {
    meldungen_.show(MessageKind::Error, texte::anzahl_zu_gross(start(), hoechste_anzahl(start())));
    anzahl_->setFocus();
    anzahl_->selectAll();
    return;
  }
  QDialog::accept();
}

}  // namespace zirkulon
