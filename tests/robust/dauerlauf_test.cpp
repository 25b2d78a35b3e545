// Thousands of random clicks, keys and texts on the real main window. The
// state's invariants hold after every action and memory stays flat.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <deque>
#include <fstream>
#include <random>

#include "ui/app/form1.h"
#include "ui/overview/form2.h"
#include "ui/platform/widgets.h"

namespace zirkulon {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kAktionen = 1200;
constexpr bool kSpeicherPruefen = false;  // the sanitizer's quarantine grows by design
#else
constexpr int kAktionen = 6000;
constexpr bool kSpeicherPruefen = true;
#endif

// The second field of statm is the resident set in pages, counted here as 4 kB each. If the file
// cannot be read, both numbers stay 0 and so does the result.
long rss_kb() {
  std::ifstream f("/proc/self/statm");
  long seiten = 0, rss = 0;
  f >> seiten >> rss;
  return rss * 4;
}

const char* const kTexte[] = {"0.5", "1",    "-1",     "0",        "2",     "2,5", "1e-3", "abc",     "",
                              " ",   "1,5",  "1e5000", "1e6000",   "-0,2",  "100", "1e99", "1e-4000", "7.5e6",
                              "0.7", "-.e5", "1e4000", "0,000001", "1.2.3", "+",   "50",   "1e-99"};

class Dauerlauf : public ::testing::Test {
 protected:
  Dauerlauf() : form(meldungen) {}
  void SetUp() override {
    form.starten();
    // The field actions type only into a widget that has focus, which needs an active window. A
    // failed wait is fatal, so the test body does not run.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // The list is built anew for each action because the one before may have hidden or disabled
  // widgets. B_beenden is left out, so no random click is aimed at it.
  template <typename T>
  std::vector<T*> bedienbar() {
    std::vector<T*> r;
    for (T* w : form.findChildren<T*>())
      if (w->isVisible() && w->isEnabled() && w->objectName() != "B_beenden") r.push_back(w);
    return r;
  }

  // One draw from 0 to 99 picks the kind of action: below 25 a radio button, below 55 a push
  // button, below 90 a text field, below 97 a menu entry, otherwise the second window. The
  // returned text feeds the history that a failed check prints.
  std::string aktion(std::mt19937& zufall) {
    const int art = static_cast<int>(zufall() % 100);
    if (art < 25) {
      auto r = bedienbar<QRadioButton>();
      if (r.empty()) return "no radio";
      QRadioButton* b = r[zufall() % r.size()];
      // A radio button reacts only on its indicator and label, so the click lands near the left
      // edge; the centre of a wide widget could miss both.
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
      return "radio " + b->objectName().toStdString();
    }
    if (art < 55) {
      auto k = bedienbar<QPushButton>();
      if (k.empty()) return "no button";
      QPushButton* b = k[zufall() % k.size()];
      // Tolerance presses draw 195,000 markers: rarer.
      if (b->objectName().startsWith("B_tol_nw") && zufall() % 8 != 0) return "skip " + b->objectName().toStdString();
      QTest::mouseClick(b, Qt::LeftButton);
      return "button " + b->objectName().toStdString();
    }
    if (art < 90) {
      auto e = bedienbar<QLineEdit>();
      if (e.empty()) return "no field";
      QLineEdit* f = e[zufall() % e.size()];
      QTest::mouseClick(f, Qt::LeftButton);
      const std::string text = zufall() % 5 == 0
                                   ? std::to_string(zufall() % 100000) + "e-" + std::to_string(zufall() % 9)
                                   : kTexte[zufall() % std::size(kTexte)];
      if (f->hasFocus()) {
        // With the old content selected, the first typed character replaces it instead of adding
        // to it.
        f->selectAll();
        QTest::keyClicks(f, QString::fromStdString(text));
      }
      // The focus is asked for again, since the key must go to whatever widget holds it now, if
      // there is one.
      QWidget* fokus = QApplication::focusWidget();
      if (fokus) QTest::keyClick(fokus, zufall() % 2 ? Qt::Key_Return : Qt::Key_Tab);
      return "field " + f->objectName().toStdString() + " '" + text + "'";
    }
    if (art < 97) {
      const Menue menue[] = {Menue::Signalverhaeltnisse, Menue::Toleranzauswirkungen, Menue::est1};
      QAction* a = form.menu_item(menue[zufall() % 3]);
      if (a->isEnabled()) a->trigger();
      return "menu " + a->objectName().toStdString();
    }
    if (form.form2()->isVisible()) {
      QTest::mouseClick(form.form2()->B_ende2(), Qt::LeftButton);
      return "B_ende2";
    }
    return "nothing";
  }

  // A failed ASSERT leaves only this method, so the caller has to ask HasFatalFailure before it
  // goes on.
  void invarianten_pruefen(const std::deque<std::string>& zuletzt) {
    const Zustand& z = form.zustand();
    std::string verlauf;
    for (const std::string& s : zuletzt) verlauf += "\n  " + s;
    ASSERT_EQ(z.draw_paths, z.netz_gewaehlt >= 1 && z.netz_gewaehlt <= 4) << verlauf;
    ASSERT_GT(z.freq, 0) << verlauf;
    ASSERT_GT(z.omega, 0) << verlauf;
    ASSERT_GT(z.Rb, 0) << verlauf;
    // The bound is relative, a few rounding steps of omega. If both values were infinite, the
    // difference would be NaN and the check would fail too.
    ASSERT_LE(std::fabs(z.omega - kZweiPi * z.freq), 8 * LDBL_EPSILON * z.omega) << verlauf;
  }

  // Declared before form, which is constructed with it, so the recorder exists first and is
  // destroyed last.
  MessageRecorder meldungen;
  TForm1 form;
};

TEST_F(Dauerlauf, RandomUseKeepsTheStateSound) {
  std::mt19937 zufall(1216);
  std::deque<std::string> zuletzt;
  long vorher = 0;
  for (int i = 0; i < kAktionen; ++i) {
    zuletzt.push_back(aktion(zufall));
    if (zuletzt.size() > 12) zuletzt.pop_front();
    invarianten_pruefen(zuletzt);
    if (HasFatalFailure()) return;
    // The recorded messages are capped so that the test's own log does not count as memory growth.
    if (meldungen.entries.size() > 1000) meldungen.entries.clear();
    // The baseline waits until a fifth of the run is over, so start-up allocations are not
    // counted: with 6000 actions it is taken at i = 1200.
    if (i == kAktionen / 5) vorher = rss_kb();
  }
  if (kSpeicherPruefen) {
    const long nachher = rss_kb();
    EXPECT_LT(nachher - vorher, 20 * 1024) << "RSS grew from " << vorher << " kB to " << nachher << " kB";
  }
  // The program is still usable: the chart can be drawn.
  form.diagramm_neu();
  EXPECT_EQ(form.flaeche()->bild().pixelColor(80, 300), Qt::black);
}

}  // namespace
}  // namespace zirkulon
