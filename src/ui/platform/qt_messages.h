#pragma once

#include <memory>

#include "core/platform/messages.h"

class QDialog;
class QWidget;

namespace zirkulon {

// Modal message box with the kind's title and icon and a single OK button.
class QtMessages : public Messages {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  void show(MessageKind kind, const std::string& text) override;
  // "Speichern", "Verwerfen", "Abbrechen"; Escape cancels.
  Entscheidung fragen(const std::string& text) override;
  // "Ja" and "Nein"; Escape says no.
  bool bestaetigen(const std::string& text) override;
  // The box show() runs: icon, the text's lines as written, one OK button.
  std::unique_ptr<QDialog> box(MessageKind kind, const std::string& text) const;

 private:
  QWidget* parent_;
};

}  // namespace zirkulon
