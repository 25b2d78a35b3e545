#pragma once

#include <QObject>

class QMenuBar;
class QMainWindow;

namespace zirkulon {

// The menu bar by keyboard, as desktop programs offer it: F10 highlights
// the first item that can be used; Left and Right move along the bar
// (wrapping, passing over disabled items), opening a
// menu where the item has one; Down, Return or Space open a menu or choose
// a plain item; inside a menu its own keys work (Up, Down, Right into a
// submenu, Left back, Return); Escape closes a menu and then leaves the
// bar. The bar looks as before while it is not used.
class MenueTastatur : public QObject {
 public:
  explicit MenueTastatur(QMainWindow* fenster);
  bool aktiv() const { return aktiv_; }
  void beginnen();
  void beenden();

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  QMenuBar* leiste_;
  bool aktiv_ = false;
};

}  // namespace zirkulon
