#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/files/touchstone.h"
#include "ui/app/form1.h"
#include "ui/platform/widgets.h"

namespace zirkulon {

// A control's designed name, for failure messages.
inline const char* name(Id id) { return form1_steuerelemente()[static_cast<std::size_t>(id)].name; }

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

  void waehlen(Ref<Art::RadioGroup> gruppe, int item) {
    QRadioButton* b = form.control(gruppe)->button(item);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  void klicken(Ref<Art::Button> knopf) { QTest::mouseClick(form.control(knopf), Qt::LeftButton); }
  // Clicks into the field (which leaves and re-enters it with the text
  // selected), types the text over it and ends with the given key.
  void eingeben(Ref<Art::Edit> feld, const QString& text, Qt::Key ende = Qt::Key_Return) {
    QLineEdit* e = form.control(feld);
    QTest::mouseClick(e, Qt::LeftButton);
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(QApplication::focusWidget(), ende);
  }
  std::string text(Ref<Art::Edit> feld) { return form.control(feld)->text().toStdString(); }
  // The example antenna as z aus at 450 MHz in technical entry, its
  // networks computed.
  void antenne_berechnen() {
    QFile datei(QStringLiteral(ZIRKULON_BEISPIELE "/antenne.s1p"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const TouchstoneGelesen g = touchstone_lesen(datei.readAll().toStdString(), "antenne.s1p");
    ASSERT_TRUE(g.ok) << g.fehler;
    Sitzung& s = form.sitzung();
    ASSERT_TRUE(s.messung_laden(messung_fuer(g.daten, Messseite::Aus), "450e6").ok);
    s.normieren();
    s.eintragen();
    s.berechnen();
  }

  // Visible panels of the right-hand column with their Tops.
  std::vector<std::pair<std::string, int>> spalte() {
    std::vector<std::pair<std::string, int>> r;
    for (const Id n : {Id::RG_z_be, Id::RG_imped, Id::p_elemente, Id::P_freq, Id::P_techn, Id::P_norm,
                       Id::P_norm_anzeigen, Id::P_techn_anzeigen}) {
      QWidget* w = form.control(n);
      if (!w->isHidden()) r.emplace_back(name(n), w->y());
    }
    return r;
  }

  MessageRecorder meldungen;
  TForm1 form;
};

}  // namespace zirkulon
