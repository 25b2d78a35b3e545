#pragma once

#include <string>
#include <vector>

namespace zirkulon {

enum class MessageKind { Information, Warning, Error, Confirmation };

// Title of a message box of the kind: "Informationen", "Warnung", "Fehler",
// "Bestätigen".
const char* titel(MessageKind kind);

// Modal message boxes with a single OK button. Texts are UTF-8 and use '\r'
// as the line break.
class Messages {
 public:
  virtual ~Messages() = default;
  virtual void show(MessageKind kind, const std::string& text) = 0;
};

// Returns at once and remembers every message, so tests never block.
class MessageRecorder : public Messages {
 public:
  struct Entry {
    MessageKind kind;
    std::string text;
  };
  void show(MessageKind kind, const std::string& text) override { entries.push_back({kind, text}); }
  std::vector<Entry> entries;
};

}  // namespace zirkulon
