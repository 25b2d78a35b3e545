#pragma once

// The main window's own user texts: menu, captions that change at run time.
// The controls' design captions stay in the control table.
#include <string>

namespace zirkulon::texte {

inline constexpr const char* kForm1Titel = "    PROGRAMM    ZIRKULON    Version 02.01    Stand 06.09.15";

// The information message at start, lines separated by '\r'.
inline constexpr const char* kStartInformation =
    "                                      Z I R K U L O N\r"
    "\r"
    "            Dieses Programm wurde für Studierende geschrieben,\r"
    "               zum Einsatz in Vorlesungen und Übungen.\r"
    "\r"
    "      Bitte melden Sie Fehlfunktionen oder Fehler zusammen mit einer\r"
    "     aussagekräftigen Beschreibung und dem betroffenen Datensatz.\r"
    "\r"
    "              =============================================\r"
    "        Für Schäden, die aus der Nutzung des Programms entstehen,\r"
    "                      wird keine Haftung übernommen.\r"
    "          Das Programm kann jederzeit geändert werden.\r"
    "              =============================================\r"
    "\r"
    "                                      Z I R K U L O N\r"
    "\r"
    "            Aktuelle Version  02.01       Datum der letzten Änderung   06.09.15";

inline constexpr const char* kMenueVerhaeltnisse = "   Strom- und Spannungsverhältnisse  berechnen ";
inline constexpr const char* kMenueToleranz = "   Toleranz-Auswirkungen   ";
inline constexpr const char* kMenueUebersicht = "  Alle Transformations-Netzwerke darstellen";

// The menu beyond the original window.
inline constexpr const char* kMenueExtras = "Extras";
inline constexpr const char* kMenueOeffnen = "Öffnen…";
inline constexpr const char* kMenueSpeichern = "Speichern";
inline constexpr const char* kMenueSpeichernUnter = "Speichern unter…";
inline constexpr const char* kMenueUeber = "Über Zirkulon…";

// Caption of the element groups: seite "Z aus" or "Z ein".
inline std::string elementgruppe(const char* seite, bool reihe) {
  return std::string(seite) + " besteht aus der " + (reihe ? "Serienschaltung" : "Parallelschaltung") + " von";
}

}  // namespace zirkulon::texte
