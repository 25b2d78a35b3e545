#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/form1.h"
#include "app/widgets.h"

namespace zirkulon {

// The real main window, started and active, driven with mouse and keys.
class Form1Flow : public ::testing::Test {
 protected:
  Form1Flow() : form(meldungen) {}

  void SetUp() override {
    form.starten();
    meldungen.entries.clear();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  void waehlen(const char* gruppe, int item) {
    QRadioButton* b = form.radio_group(gruppe)->button(item);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  void klicken(const char* knopf) { QTest::mouseClick(form.button(knopf), Qt::LeftButton); }
  // Clicks into the field (which leaves and re-enters it with the text
  // selected), types the text over it and ends with the given key.
  void eingeben(const char* feld, const QString& text, Qt::Key ende = Qt::Key_Return) {
    QLineEdit* e = form.edit(feld);
    QTest::mouseClick(e, Qt::LeftButton);
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(QApplication::focusWidget(), ende);
  }
  std::string text(const char* feld) { return form.edit(feld)->text().toStdString(); }

  // Visible panels of the right-hand column with their Tops.
  std::vector<std::pair<std::string, int>> spalte() {
    std::vector<std::pair<std::string, int>> r;
    for (const char* n :
         {"RG_z_be", "RG_imped", "p_elemente", "P_freq", "P_techn", "P_norm", "P_norm_anzeigen", "P_techn_anzeigen"}) {
      QWidget* w = form.control(n);
      if (!w->isHidden()) r.emplace_back(n, w->y());
    }
    return r;
  }

  MessageRecorder meldungen;
  TForm1 form;
};

}  // namespace zirkulon
