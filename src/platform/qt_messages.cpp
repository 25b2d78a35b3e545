/*
 * Shows a message in a modal box whose icon and title follow its kind, and returns only after the
 * user has closed the box.
 */
#include "platform/qt_messages.h"

#include <QMessageBox>
#include <QString>

namespace zirkulon {

void QtMessages::show(MessageKind kind, const std::string& text) {
  QMessageBox::Icon icon = QMessageBox::Information;
  switch (kind) {
    case MessageKind::Information: icon = QMessageBox::Information; break;
    case MessageKind::Warning: icon = QMessageBox::Warning; break;
    case MessageKind::Error: icon = QMessageBox::Critical; break;
    case MessageKind::Confirmation: icon = QMessageBox::Question; break;
  }
  QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // A carriage return becomes a line feed, so that the box breaks the line there.
  t.replace(QChar('\r'), QChar('\n'));
  QMessageBox box(icon, QString::fromUtf8(titel(kind)), t, QMessageBox::Ok, parent_);
  box.setObjectName(QStringLiteral("Meldung"));
  box.exec();
}

}  // namespace zirkulon
