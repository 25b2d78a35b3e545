#include <gtest/gtest.h>

#include <QApplication>

#include "ui/app/form1.h"
#include "ui/platform/skalierung.h"

// Widget tests run on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zirkulon::grundskala_lesen();
  QApplication app(argc, argv);
  zirkulon::schriften_einrichten();
  // Windows are kept on the screen as in the program.
  zirkulon::fenster_auf_bildschirm_halten();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
