#include "core/platform/messages.h"

namespace zirkulon {

const char* titel(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return "Informationen";
    case MessageKind::Warning: return "Warnung";
    case MessageKind::Error: return "Fehler";
    case MessageKind::Confirmation: return "Bestätigen";
  }
  return "";
}

}  // namespace zirkulon
