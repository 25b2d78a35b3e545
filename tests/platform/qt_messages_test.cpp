#include "ui/platform/qt_messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/platform/widgets.h"

namespace zirkulon {
namespace {

// The box shows the program's lines as written: no rewrapping of a line that
// is wider than Qt's usual 500 pixels, one OK button, the kind's title.
TEST(Meldungsfenster, KeepsTheLinesOfTheText) {
  const std::string text =
      "Bei den aktuellen Werten von  z aus  verlaufen die\r"
      "Transformationswege unter Umständen teilweise außerhalb des Bildes.\r"
      "ABHILFE: Umnormierung mit einem größeren Wert von   R b.";
  QtMessages meldungen;
  const std::unique_ptr<QDialog> box = meldungen.box(MessageKind::Information, text);
  box->adjustSize();
  EXPECT_EQ(box->windowTitle().toStdString(), "Informationen");
  auto* zeilen = box->findChild<QLabel*>(QStringLiteral("Meldungstext"));
  ASSERT_NE(zeilen, nullptr);
  EXPECT_FALSE(zeilen->wordWrap());
  EXPECT_EQ(zeilen->text().split(QChar('\n')).size(), 3);
  const int breiteste = zeilen->fontMetrics().horizontalAdvance(
      QString::fromUtf8("Transformationswege unter Umständen teilweise außerhalb des Bildes."));
  EXPECT_GT(breiteste, 300);
  EXPECT_GE(zeilen->width(), breiteste);
  EXPECT_LT(zeilen->height(), 4 * zeilen->fontMetrics().lineSpacing());
  const auto knoepfe = box->findChildren<QPushButton*>();
  ASSERT_EQ(knoepfe.size(), 1);
  EXPECT_EQ(knoepfe[0]->text().toStdString(), "OK");
}

// Qt's own dialogs speak the chosen language: German from Qt's
// translations, English Qt's own, and German again after English.
TEST(Meldungsfenster, QtsOwnTextsFollowTheLanguage) {
  const auto abbrechen = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(); };
  for (int runde = 0; runde < 2; ++runde) {
    ASSERT_TRUE(qt_sprache_einrichten(Sprache::Deutsch));
    ASSERT_TRUE(qt_sprache_einrichten(Sprache::Deutsch));  // twice, still one translator
    EXPECT_EQ(abbrechen(), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Datei&name:"));
    ASSERT_TRUE(qt_sprache_einrichten(Sprache::Englisch));
    EXPECT_EQ(abbrechen(), "Cancel");
  }
  qt_sprache_einrichten(Sprache::Deutsch);
}

}  // namespace
}  // namespace zirkulon
