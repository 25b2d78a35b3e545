#pragma once

// The main window's caption and the information message at start.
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

}  // namespace zirkulon::texte
