/*
 * Keeps one constant table of the menu's commands and answers lookups in it by id or by key. A
 * caller takes an entry and hands it back together with the session to learn its present caption
 * and whether it can be chosen. Nothing is cached, so both answers follow the session at the
 * moment of the call. The table is static, so the references and pointers handed out stay valid.
 */
#include "core/model/aktionen.h"

#include <cctype>

#include "core/export/texte.h"
#include "core/model/sitzung.h"
#include "core/model/texte.h"
#include "core/practice/texte.h"
#include "core/response/texte.h"

namespace zirkulon {

namespace {

// The table holds plain function pointers, so the session's member functions are wrapped in free
// functions of the same signature.
bool frequenzgang_moeglich(const Sitzung& s) { return s.bedienbar(Teil::MenueFrequenzgang); }
bool uebungsblatt_moeglich(const Sitzung& s) { return s.bedienbar(Teil::MenueUebungsblatt); }
bool rueckgaengig_moeglich(const Sitzung& s) { return s.rueckgaengig_moeglich(); }
bool wiederholen_moeglich(const Sitzung& s) { return s.wiederholen_moeglich(); }
std::string rueckgaengig_text(const Sitzung& s) { return s.rueckgaengig_text(); }
std::string wiederholen_text(const Sitzung& s) { return s.wiederholen_text(); }

// Fills the unused places of the two shortcuts; its key 0 is skipped in aktion_zu_taste.
constexpr Kuerzel kKeins{};

// clang-format off
constexpr Aktionseintrag kAktionen[] = {
    {Aktion::Oeffnen, "Oeffnen", texte::kMenueOeffnen, {Kuerzel{'O'}, kKeins}, nullptr, nullptr, true},
    {Aktion::Speichern, "Speichern", texte::kMenueSpeichern, {Kuerzel{'S'}, kKeins}, nullptr, nullptr, true},
    {Aktion::SpeichernUnter, "SpeichernUnter", texte::kMenueSpeichernUnter, {Kuerzel{'S', true}, kKeins}, nullptr, nullptr, true},
    {Aktion::LinkKopieren, "LinkKopieren", texte::kMenueLinkKopieren, {kKeins, kKeins}, nullptr, nullptr, true},
    {Aktion::Rueckgaengig, "Rueckgaengig", texte::kMenueRueckgaengig, {Kuerzel{'Z'}, kKeins}, &rueckgaengig_moeglich, &rueckgaengig_text, false},
    {Aktion::Wiederholen, "Wiederholen", texte::kMenueWiederholen, {Kuerzel{'Z', true}, Kuerzel{'Y'}}, &wiederholen_moeglich, &wiederholen_text, false},
    {Aktion::MessungAus, "MessungAus", texte::kMenueMessungAus, {kKeins, kKeins}, nullptr, nullptr, true},
    {Aktion::MessungEin, "MessungEin", texte::kMenueMessungEin, {kKeins, kKeins}, nullptr, nullptr, true},
    {Aktion::BildSpeichern, "BildSpeichern", texte::kMenueBildSpeichern, {kKeins, kKeins}, nullptr, nullptr, true},
    {Aktion::BildKopieren, "BildKopieren", texte::kMenueBildKopieren, {Kuerzel{'C', true}, kKeins}, nullptr, nullptr, true},
    {Aktion::Drucken, "Drucken", texte::kMenueDrucken, {Kuerzel{'P'}, kKeins}, nullptr, nullptr, true},
    {Aktion::Frequenzgang, "Frequenzgang", texte::kMenueFrequenzgang, {kKeins, kKeins}, &frequenzgang_moeglich, nullptr, true},
    {Aktion::NeueAufgabe, "NeueAufgabe", texte::kMenueNeueAufgabe, {kKeins, kKeins}, nullptr, nullptr, true},
    {Aktion::Uebungsblatt, "Uebungsblatt", texte::kMenueUebungsblatt, {kKeins, kKeins}, &uebungsblatt_moeglich, nullptr, true},
    {Aktion::Ueber, "Ueber", texte::kMenueUeber, {kKeins, kKeins}, nullptr, nullptr, true},
};
// clang-format on

}  // namespace

std::span<const Aktionseintrag> aktionen() { return kAktionen; }

const Aktionseintrag& aktion(Aktion a) {
  for (const Aktionseintrag& e : kAktionen)
    if (e.id == a) return e;
  // An id without a row yields the first entry, Oeffnen, so a new Aktion needs its row in the
  // table.
  return kAktionen[0];
}

std::string aktion_text(const Aktionseintrag& a, const Sitzung& s) {
  return a.beschriftung ? a.beschriftung(s) : a.text.str();
}

// No rule means enabled; the null test must come first, as the pointer is called right after it.
bool aktion_moeglich(const Aktionseintrag& a, const Sitzung& s) { return !a.moeglich || a.moeglich(s); }

const Aktionseintrag* aktion_zu_taste(char taste, bool umschalt) {
  // The table has capital letters, so either case is raised to match. toupper is undefined for
  // negative values other than EOF, hence the cast to unsigned char.
  const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(taste)));
  // Shift must agree exactly: 'z' gives Rueckgaengig, 'z' with Shift Wiederholen, 'y' Wiederholen
  // by its second shortcut, and 'y' with Shift nothing. Whether the entry is enabled is not looked
  // at here.
  for (const Aktionseintrag& e : kAktionen)
    for (const Kuerzel& k : e.kuerzel)
      if (k.taste != 0 && k.taste == t && k.umschalt == umschalt) return &e;
  return nullptr;
}

}  // namespace zirkulon
