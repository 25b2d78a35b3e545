#pragma once

#include <string>
#include <vector>

#include "core/platform/sprache.h"

namespace zirkulon {

enum class MessageKind { Information, Warning, Error, Confirmation };

// Title of a message box of the kind: "Informationen", "Warnung", "Fehler",
// "Bestätigen".
const char* titel(MessageKind kind);

// The buttons of the desktop's message boxes, with their keys.
inline constexpr Text kBoxSpeichern{"&Speichern", "&Save"};
inline constexpr Text kBoxVerwerfen{"&Verwerfen", "&Discard"};
inline constexpr Text kBoxAbbrechen{"Abbrechen", "Cancel"};
inline constexpr Text kBoxJa{"&Ja", "&Yes"};
inline constexpr Text kBoxNein{"&Nein", "&No"};

// The answer to "save the changes?".
enum class Entscheidung { Speichern, Verwerfen, Abbrechen };

// Modal message boxes with a single OK button, and the one question with
// three. Texts are UTF-8 and use '\r' as the line break.
class Messages {
 public:
  virtual ~Messages() = default;
  virtual void show(MessageKind kind, const std::string& text) = 0;
  // Asks whether to save unsaved changes; the default shows the question
  // as a confirmation and discards.
  virtual Entscheidung fragen(const std::string& text) {
    show(MessageKind::Confirmation, text);
    return Entscheidung::Verwerfen;
  }
  // Asks whether to go on ("Ja") or leave things as they are ("Nein");
  // the default shows the question and goes on.
  virtual bool bestaetigen(const std::string& text) {
    show(MessageKind::Confirmation, text);
    return true;
  }
};

// Returns at once and remembers every message, so tests never block.
class MessageRecorder : public Messages {
 public:
  struct Entry {
    MessageKind kind;
    std::string text;
  };
  void show(MessageKind kind, const std::string& text) override { entries.push_back({kind, text}); }
  Entscheidung fragen(const std::string& text) override {
    entries.push_back({MessageKind::Confirmation, text});
    return antwort;
  }
  bool bestaetigen(const std::string& text) override {
    entries.push_back({MessageKind::Confirmation, text});
    return ja;
  }
  std::vector<Entry> entries;
  Entscheidung antwort = Entscheidung::Verwerfen;
  bool ja = true;
};

}  // namespace zirkulon
