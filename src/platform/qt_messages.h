#pragma once

#include "platform/messages.h"

class QWidget;

namespace zirkulon {

// Modal QMessageBox with the kind's title and icon and a single OK button.
class QtMessages : public Messages {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  void show(MessageKind kind, const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace zirkulon
