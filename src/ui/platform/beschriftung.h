#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "core/platform/sprache.h"

namespace zirkulon {

// The catalogue texts a window shows that do not follow its model: each is
// set now and set again when the language changes, so switching needs no
// list of the window's texts beside the code that builds it.
class Beschriftungen {
 public:
  void operator()(std::function<void()> setzen) {
    setzen();
    setzen_.push_back(std::move(setzen));
  }
  // setText of a label, button, action or edit.
  template <class W>
  void text(W* w, Text t) {
    (*this)([w, t] { w->setText(QString::fromUtf8(t.c_str())); });
  }
  template <class W>
  void titel(W* w, Text t) {
    (*this)([w, t] { w->setWindowTitle(QString::fromUtf8(t.c_str())); });
  }
  template <class W>
  void tipp(W* w, Text t) {
    (*this)([w, t] { w->setToolTip(QString::fromUtf8(t.c_str())); });
  }
  void erneuern() const {
    for (const auto& f : setzen_) f();
  }

 private:
  std::vector<std::function<void()>> setzen_;
};

}  // namespace zirkulon
