/*
 * Gives the heading of a message box in the language set at the moment of the call.
 */
#include "core/platform/messages.h"

#include "core/platform/sprache.h"

namespace zirkulon {

namespace {
constexpr Text kInformationen{"Informationen", "Information"};
constexpr Text kWarnung{"Warnung", "Warning"};
constexpr Text kFehler{"Fehler", "Error"};
constexpr Text kBestaetigen{"Bestätigen", "Confirm"};
}  // namespace

const char* titel(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return kInformationen;
    case MessageKind::Warning: return kWarnung;
    case MessageKind::Error: return kFehler;
    case MessageKind::Confirmation: return kBestaetigen;
  }
  // Reached only by a value outside the enumeration; the cases above return for each named kind.
  return "";
}

}  // namespace zirkulon
