#include "ui/platform/menue_tastatur.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace zirkulon {

MenueTastatur::MenueTastatur(QMainWindow* fenster) : QObject(fenster), leiste_(fenster->menuBar()) {
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), fenster);
  connect(f10, &QShortcut::activated, this, [this] { aktiv_ ? beenden() : beginnen(); });
}

namespace {

bool waehlbar(const QAction* a) { return a->isEnabled() && a->isVisible() && !a->isSeparator(); }

// The next item that can be used, from i on in steps of schritt (wrapping);
// -1 if none can.
qsizetype naechster(const QList<QAction*>& eintraege, qsizetype i, qsizetype schritt) {
  const qsizetype n = eintraege.size();
  for (qsizetype k = 0; k < n; ++k, i = (i + schritt + n) % n)
    if (waehlbar(eintraege[i])) return i;
  return -1;
}

}  // namespace

void MenueTastatur::beginnen() {
  const QList<QAction*> eintraege = leiste_->actions();
  // A disabled item cannot be highlighted: the first one that can be used.
  const qsizetype i = naechster(eintraege, 0, 1);
  if (i < 0) return;
  aktiv_ = true;
  qApp->installEventFilter(this);
  // A highlighted plain item is drawn as pressed, a menu opens.
  leiste_->setActiveAction(eintraege[i]);
}

void MenueTastatur::beenden() {
  aktiv_ = false;
  qApp->removeEventFilter(this);
  leiste_->setActiveAction(nullptr);
}

bool MenueTastatur::eventFilter(QObject*, QEvent* e) {
  // While a menu is open, it takes the keys itself; Left and Right at its
  // top level move along the bar.
  if (QApplication::activePopupWidget()) return false;
  // A menu item was chosen, or the menu closed: the bar is left.
  if (!leiste_->activeAction()) {
    beenden();
    return false;
  }
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::WindowDeactivate) {
    beenden();
    return false;
  }
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  const QList<QAction*> eintraege = leiste_->actions();
  const qsizetype n = eintraege.size();
  qsizetype i = eintraege.indexOf(leiste_->activeAction());
  const bool waehlen = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
  const bool bewegen = k->key() == Qt::Key_Left || k->key() == Qt::Key_Right;
  const bool oeffnen = k->key() == Qt::Key_Down || k->key() == Qt::Key_Up || waehlen;
  const bool schliessen = k->key() == Qt::Key_Escape || k->key() == Qt::Key_F10;
  if (!bewegen && !oeffnen && !schliessen) {
    // Any other key leaves the bar and goes where it would have gone.
    if (e->type() == QEvent::KeyPress) beenden();
    return false;
  }
  // The keys are the bar's, not a field's shortcut.
  if (e->type() == QEvent::ShortcutOverride) {
    e->accept();
    return true;
  }
  if (schliessen || n == 0) {
    beenden();
    return true;
  }
  if (bewegen) {
    // Disabled items are passed over.
    const qsizetype schritt = k->key() == Qt::Key_Right ? 1 : -1;
    i = naechster(eintraege, i < 0 ? 0 : (i + schritt + n) % n, schritt);
    if (i >= 0) leiste_->setActiveAction(eintraege[i]);
    return true;
  }
  if (i < 0) return true;
  QAction* a = eintraege[i];
  if (a->menu()) {
    leiste_->setActiveAction(a);
  } else if (waehlen) {
    beenden();
    if (a->isEnabled()) a->trigger();
  }
  return true;
}

}  // namespace zirkulon
