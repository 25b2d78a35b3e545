/*
 * Shows the program's messages and questions as modal boxes over parent_, or over no window when
 * it is null. A plain message gets a dialog built by box and run by show; the two questions use
 * QMessageBox with their own button texts and turn the clicked button into the answer. The three
 * calls that run a box note the active window first and activate it again afterwards if it is
 * still there, visible and not already active.
 */
#include "ui/platform/qt_messages.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QVBoxLayout>

namespace zirkulon {

// Builds the dialog without running it. The caller owns it through the unique_ptr; labels, buttons
// and layouts belong to the dialog and go with it.
std::unique_ptr<QDialog> QtMessages::box(MessageKind kind, const std::string& text) const {
  QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
  switch (kind) {
    case MessageKind::Information: icon = QStyle::SP_MessageBoxInformation; break;
    case MessageKind::Warning: icon = QStyle::SP_MessageBoxWarning; break;
    case MessageKind::Error: icon = QStyle::SP_MessageBoxCritical; break;
    case MessageKind::Confirmation: icon = QStyle::SP_MessageBoxQuestion; break;
  }
  QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Each carriage return becomes a line feed, one for one, so "a\rb" shows as two lines.
  t.replace(QChar('\r'), QChar('\n'));

  // A plain dialog instead of QMessageBox, which rewraps every text wider
  // than 500 pixels: the program's lines are shown as written.
  auto d = std::make_unique<QDialog>(parent_);
  d->setObjectName(QStringLiteral("Meldung"));
  d->setWindowTitle(QString::fromUtf8(titel(kind)));
  d->setModal(true);
  auto* bild = new QLabel(d.get());
  const int groesse = bild->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, bild);
  bild->setPixmap(bild->style()->standardIcon(icon, nullptr, bild).pixmap(groesse, groesse));
  bild->setAlignment(Qt::AlignTop);
  auto* zeilen = new QLabel(d.get());
  zeilen->setObjectName(QStringLiteral("Meldungstext"));
  // Left to itself, QLabel guesses the format and could take text with angle brackets for markup.
  zeilen->setTextFormat(Qt::PlainText);
  zeilen->setWordWrap(false);
  zeilen->setText(t);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, d.get());
  knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  knoepfe->button(QDialogButtonBox::Ok)->setDefault(true);
  knoepfe->setCenterButtons(true);
  QObject::connect(knoepfe, &QDialogButtonBox::accepted, d.get(), &QDialog::accept);

  auto* oben = new QHBoxLayout;
  oben->addWidget(bild);
  oben->addSpacing(10);
  oben->addWidget(zeilen, 1);
  auto* layout = new QVBoxLayout(d.get());
  layout->addLayout(oben);
  layout->addWidget(knoepfe);
  // The dialog follows its layout's size hint, so the narrower text set below still changes its
  // size; the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Only a line wider than the screen wraps.
  const QScreen* s = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
  // With 1920 pixels available, 1840 are free; a text wider than that wraps at 1840 - 32 - 40 =
  // 1768 beside an icon label 32 wide.
  const int frei = s ? s->availableGeometry().width() - 80 : 1200;
  if (zeilen->sizeHint().width() > frei) {
    zeilen->setWordWrap(true);
    zeilen->setFixedWidth(frei - bild->sizeHint().width() - 40);
  }
  knoepfe->button(QDialogButtonBox::Ok)->setFocus();
  return d;
}

void QtMessages::show(MessageKind kind, const std::string& text) {
  // The window that was active gets the activation back when the box
  // closes; without a window manager nobody else would give it.
  const QPointer<QWidget> vorher = QApplication::activeWindow();
  // The temporary dialog is destroyed at the end of this statement, before the active window is
  // checked.
  box(kind, text)->exec();
  if (vorher && vorher->isVisible() && QApplication::activeWindow() != vorher) vorher->activateWindow();
}

Entscheidung QtMessages::fragen(const std::string& text) {
  const QPointer<QWidget> vorher = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(titel(MessageKind::Confirmation)),
                  QString::fromStdString(text).replace(QChar('\r'), QChar('\n')), QMessageBox::NoButton, parent_);
  QPushButton* speichern = box.addButton(QString::fromUtf8(kBoxSpeichern.c_str()), QMessageBox::AcceptRole);
  QPushButton* verwerfen = box.addButton(QString::fromUtf8(kBoxVerwerfen.c_str()), QMessageBox::DestructiveRole);
  QPushButton* abbrechen = box.addButton(QString::fromUtf8(kBoxAbbrechen.c_str()), QMessageBox::RejectRole);
  box.setDefaultButton(speichern);
  box.setEscapeButton(abbrechen);
  box.exec();
  // The box runs its own event loop, in which the earlier window may be deleted; the QPointer is
  // null then.
  if (vorher && vorher->isVisible() && QApplication::activeWindow() != vorher) vorher->activateWindow();
  if (box.clickedButton() == speichern) return Entscheidung::Speichern;
  if (box.clickedButton() == verwerfen) return Entscheidung::Verwerfen;
  // Whatever is neither of the two buttons above counts as cancel, so closing the box by Escape
  // neither saves nor discards.
  return Entscheidung::Abbrechen;
}

bool QtMessages::bestaetigen(const std::string& text) {
  const QPointer<QWidget> vorher = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(titel(MessageKind::Confirmation)),
                  QString::fromStdString(text).replace(QChar('\r'), QChar('\n')), QMessageBox::NoButton, parent_);
  QPushButton* ja = box.addButton(QString::fromUtf8(kBoxJa.c_str()), QMessageBox::YesRole);
  QPushButton* nein = box.addButton(QString::fromUtf8(kBoxNein.c_str()), QMessageBox::NoRole);
  // No is the default as well as the Escape button, so Return pressed without looking does not
  // confirm.
  box.setDefaultButton(nein);
  box.setEscapeButton(nein);
  box.exec();
  if (vorher && vorher->isVisible() && QApplication::activeWindow() != vorher) vorher->activateWindow();
  // The buttons belong to box, so the answer is compared while box still exists.
  return box.clickedButton() == ja;
}

}  // namespace zirkulon
