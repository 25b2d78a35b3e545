/*
 * Holds the caption and start message as constants, each with its German wording first and its
 * English wording second. startup.cpp hands them out as std::string, so callers there don't deal
 * with the language pair. Being inline constexpr, they can sit in a header that several sources
 * include.
 */
#pragma once

// The main window's caption and the information message at start.
#include "core/platform/sprache.h"

namespace zirkulon::texte {

// The version and its date are written out by hand here and again at the end of the message below,
// in both languages, so a new version means changing four places together. In the message,
// neighbouring literals join into one string; the comma after the last German line is what parts
// the two languages. The leading blanks place each line, so a reworded line may need other blanks.
inline constexpr Text kForm1Titel{"    PROGRAMM    ZIRKULON    Version 02.01    Stand 06.09.15",
                                  "    PROGRAM    ZIRKULON    Version 02.01    as of 06.09.15"};

// The information message at start, lines separated by '\r'.
inline constexpr Text kStartInformation{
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
    "            Aktuelle Version  02.01       Datum der letzten Änderung   06.09.15",
    "                                      Z I R K U L O N\r"
    "\r"
    "               This program was written for students,\r"
    "               for use in lectures and tutorials.\r"
    "\r"
    "      Please report malfunctions or errors together with a\r"
    "     meaningful description and the data set concerned.\r"
    "\r"
    "              =============================================\r"
    "        No liability is accepted for damage arising\r"
    "                      from the use of the program.\r"
    "          The program may be changed at any time.\r"
    "              =============================================\r"
    "\r"
    "                                      Z I R K U L O N\r"
    "\r"
    "            Current version  02.01       Date of last change   06.09.15"};

}  // namespace zirkulon::texte
