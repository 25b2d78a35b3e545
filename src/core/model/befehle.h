#pragma once

// What each control of the main window sends to the model, once for the
// window and the page: a button, a radio group's new item, one of the three
// items of the main menu. The front ends look a control up by its id (the
// page by the table's name) and show the messages that come back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/sitzung.h"
#include "core/model/steuerelemente.h"

namespace zirkulon {

// The messages of a button's command; none where the button has no command
// of the model's ("Programm beenden" is the window's own).
std::optional<Meldungen> knopf_druecken(Sitzung& s, Id id);
// A radio group's selection changed to item; false for no group of the
// model's.
bool gruppe_waehlen(Sitzung& s, Id id, int item);
Meldungen menue_waehlen(Sitzung& s, Menue m);

// What a front end asks before a command that replaces what the user has,
// in this order; a "no" or "cancel" stops the command. The answer "save"
// saves first and goes on only once the design is saved.
enum class Vorhaben { EntwurfOeffnen, MessungLaden, Beenden };
enum class Frageart {
  UebungBeenden,        // yes or no
  AenderungenSpeichern  // save, discard or cancel
};
struct Frage {
  Frageart art;
  std::string text;
};
std::vector<Frage> fragen_vor(const Sitzung& s, Vorhaben v);

// A control and a main menu item by the name the table gives it.
std::optional<Id> control_namens(std::string_view name);
std::optional<Menue> menue_namens(std::string_view name);
const char* menue_name(Menue m);

}  // namespace zirkulon
