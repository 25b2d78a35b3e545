#pragma once

// The commands of the menu "Extras", once for both front ends. Each entry
// is an id, the name both front ends bind their command to, its catalogue
// text, its shortcuts, the rule that enables it and the text it shows when
// that follows the model. A front end builds its items and keys from the
// table and adds only what the command does on its side (a file dialog, a
// download); a new item is one entry here plus its command.
#include <array>
#include <span>
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon {

class Sitzung;

enum class Aktion {
  Oeffnen,
  Speichern,
  SpeichernUnter,
  LinkKopieren,  // the page's own: a link needs the page's address
  Rueckgaengig,
  Wiederholen,
  MessungAus,
  MessungEin,
  BildSpeichern,
  BildKopieren,
  Drucken,
  Frequenzgang,
  NeueAufgabe,
  Uebungsblatt,
  Ueber,
};
inline constexpr std::size_t kAnzahlAktionen = static_cast<std::size_t>(Aktion::Ueber) + 1;

// A shortcut with Ctrl: a letter key, with Shift or without.
struct Kuerzel {
  char taste = 0;  // 0: none
  bool umschalt = false;
};

struct Aktionseintrag {
  Aktion id;
  const char* name;
  Text text;
  std::array<Kuerzel, 2> kuerzel;
  // nullptr: always enabled.
  bool (*moeglich)(const Sitzung&);
  // nullptr: the catalogue text.
  std::string (*beschriftung)(const Sitzung&);
  // The command first takes what a field holds but the model has not yet
  // taken, as every command does; undo and redo drop it instead.
  bool felder_zuerst;
};

std::span<const Aktionseintrag> aktionen();
const Aktionseintrag& aktion(Aktion a);
// What the item shows and whether it can be chosen, now.
std::string aktion_text(const Aktionseintrag& a, const Sitzung& s);
bool aktion_moeglich(const Aktionseintrag& a, const Sitzung& s);
// The entry a key with Ctrl chooses (letter in either case), or none.
const Aktionseintrag* aktion_zu_taste(char taste, bool umschalt);

}  // namespace zirkulon
