#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "form1_fixture.h"

namespace zirkulon {
namespace {

class MenueTasten : public Form1Flow {
 protected:
  void taste(Qt::Key k) {
    QWidget* ziel = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    QTest::keyClick(ziel ? ziel : &form, k);
  }
  QMenu* offen() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

// F10 highlights the bar's first item; Left and Right move along the bar
// and wrap, opening "Extras"; inside, Down reaches every item, Right opens
// a submenu and Return chooses; Escape closes the menu and then leaves the
// bar, and the keys belong to the fields again.
TEST_F(MenueTasten, TheMenuBarIsReachedByKeyboard) {
  QMenuBar* leiste = form.menuBar();
  const QList<QAction*> oben = leiste->actions();
  ASSERT_EQ(oben.size(), 4);
  taste(Qt::Key_F10);
  EXPECT_EQ(leiste->activeAction(), oben[0]);
  EXPECT_EQ(offen(), nullptr);
  taste(Qt::Key_Right);
  EXPECT_EQ(leiste->activeAction(), oben[1]);
  taste(Qt::Key_Left);
  taste(Qt::Key_Left);
  EXPECT_EQ(leiste->activeAction(), oben[3]);
  QMenu* extras = offen();
  ASSERT_NE(extras, nullptr);
  EXPECT_EQ(extras->objectName().toStdString(), "Extras");

  // Every item of "Extras" that can be chosen comes up on the way down
  // (at start there is nothing to undo or redo).
  QSet<QAction*> erreicht;
  for (int i = 0; i < 20; ++i) {
    taste(Qt::Key_Down);
    erreicht.insert(extras->activeAction());
  }
  int waehlbar = 0;
  for (QAction* a : extras->actions()) waehlbar += !a->isSeparator() && a->isEnabled();
  EXPECT_EQ(erreicht.size(), waehlbar);

  // "Ansicht" > "Stehwellenkreise" by keys.
  while (extras->activeAction()->text() != QStringLiteral("Ansicht")) taste(Qt::Key_Down);
  taste(Qt::Key_Right);
  QMenu* ansicht = offen();
  ASSERT_NE(ansicht, nullptr);
  EXPECT_EQ(ansicht->objectName().toStdString(), "Ansicht");
  taste(Qt::Key_Down);
  EXPECT_EQ(ansicht->activeAction()->text().toStdString(), "Stehwellenkreise");
  taste(Qt::Key_Return);
  EXPECT_TRUE(form.zustand().ansicht.stehwelle);
  EXPECT_EQ(offen(), nullptr);

  // Escape closes; a field takes its keys again.
  taste(Qt::Key_F10);
  taste(Qt::Key_Escape);
  EXPECT_EQ(leiste->activeAction(), nullptr);
  QLineEdit* feld = form.control(form1::E_rezan);
  feld->setFocus();
  feld->setCursorPosition(0);
  QTest::keyClick(feld, Qt::Key_Right);
  EXPECT_EQ(feld->cursorPosition(), 1);
}

// In tolerance mode the bar's first item is disabled: F10 highlights the
// first that can be used, the arrows pass over the disabled one and stay in
// the bar (the panel's buttons never get them) until Escape.
TEST_F(MenueTasten, DisabledItemsArePassedOver) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  form.menu_item(Menue::Toleranzauswirkungen)->trigger();
  QMenuBar* leiste = form.menuBar();
  const QList<QAction*> oben = leiste->actions();
  ASSERT_FALSE(oben[0]->isEnabled());
  QWidget* fokus = QApplication::focusWidget();
  taste(Qt::Key_F10);
  EXPECT_EQ(leiste->activeAction(), oben[1]);
  const struct {
    Qt::Key taste;
    int index;
  } wege[] = {{Qt::Key_Left, 3}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 1}};
  for (const auto& w : wege) {
    if (offen()) taste(Qt::Key_Escape);  // back to the bar from "Extras"
    taste(w.taste);
    EXPECT_EQ(leiste->activeAction(), oben[w.index]) << w.index;
    // The bar itself may take the focus, no control of the window does.
    EXPECT_TRUE(QApplication::focusWidget() == fokus || QApplication::focusWidget() == leiste);
  }
  if (offen()) taste(Qt::Key_Escape);
  taste(Qt::Key_Escape);
  EXPECT_EQ(leiste->activeAction(), nullptr);
}

}  // namespace
}  // namespace zirkulon
