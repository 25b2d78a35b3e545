/*
 * Holds the messages shown when designs, Touchstone measurements and links are opened, read or
 * saved, each in a German and an English wording. Fixed messages are constexpr Text pairs; a
 * message with a value in it is built by an inline function, which composes both wordings and lets
 * waehle pick, German first. Foreign text passes through zitat once and the result goes into both
 * wordings, while counts, keywords and suggestions go in as they come. Messages nest: a finished
 * reason can get its line number from in_zeile and then stand below the headline of
 * nicht_geoeffnet. Nothing here keeps state or checks a value; the caller decides which message
 * fits.
 */
#pragma once

// The user texts of design files.
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

// Only the label before the parentheses is translated; the pattern must be the same in both
// languages, or the same file would show in one and not in the other.
inline constexpr Text kDateifilter{"Zirkulon-Entwürfe (*.zirkulon)", "Zirkulon designs (*.zirkulon)"};
inline constexpr Text kOeffnenTitel{"Entwurf öffnen", "Open design"};
inline constexpr Text kSpeichernTitel{"Entwurf speichern", "Save design"};
inline constexpr Text kAenderungenSpeichern{"Änderungen speichern?", "Save changes?"};
// The \r parts the situation from its consequence and the question; both wordings need it at the
// same place.
inline constexpr Text kUebungBeendenFuerEntwurf{
    "Die Übung läuft noch.\rSie endet, wenn ein Entwurf geöffnet wird. Trotzdem öffnen?",
    "The practice is still running.\rIt ends when a design is opened. Open anyway?"};
inline constexpr Text kUnbenannt{"Unbenannt", "Untitled"};

// grund goes into both wordings, so it must already be in the language waehle picks. It is a whole
// sentence whose "Sie" or "It" refers back to the file in the headline: with kGibtEsNicht the
// message reads "The file  a.zirkulon  cannot be opened:", then "It does not exist."
inline std::string nicht_geoeffnet(const std::string& datei, const std::string& grund) {
  return waehle("Die Datei  " + datei + "  kann nicht geöffnet werden:\r" + grund,
                "The file  " + datei + "  cannot be opened:\r" + grund);
}
// The last line is a promise to the user. It holds only if the caller has left an existing file
// untouched when it reports the failure, so this message does not fit an error after the old file
// was truncated.
inline std::string nicht_gespeichert(const std::string& datei, const std::string& grund) {
  return waehle(
      "Die Datei  " + datei + "  kann nicht gespeichert werden:\r" + grund +
          "\rEine vorhandene Datei dieses Namens ist unverändert.",
      "The file  " + datei + "  cannot be saved:\r" + grund + "\rAn existing file of this name is unchanged.");
}
// Why a file cannot be read or written, in the program's own words.
inline constexpr Text kGibtEsNicht{"Es gibt sie nicht.", "It does not exist."};
inline constexpr Text kIstOrdner{"Das ist ein Ordner, keine Datei.", "This is a folder, not a file."};
inline constexpr Text kKeineLeserechte{"Sie darf nicht gelesen werden (keine Leserechte).",
                                       "It may not be read (no read permission)."};
// The general reason, for a read failure that none of the more exact texts above describes.
inline constexpr Text kNichtLesbar{"Sie kann nicht gelesen werden.", "It cannot be read."};
inline constexpr Text kOrdnerFehlt{"Den Ordner gibt es nicht.", "The folder does not exist."};
// Concerns the folder, as when a new file cannot be created in it; kDateiGesperrt is the case
// where the file itself exists and is write-protected.
inline constexpr Text kOrdnerGesperrt{"In diesen Ordner darf nicht geschrieben werden (keine Schreibrechte).",
                                      "This folder may not be written to (no write permission)."};
inline constexpr Text kDateiGesperrt{"Die vorhandene Datei darf nicht überschrieben werden (keine Schreibrechte).",
                                     "The existing file may not be overwritten (no write permission)."};
// The full disk stands with a question mark because a failed write can have other causes too.
inline constexpr Text kNichtSchreibbar{"Sie kann nicht geschrieben werden (Datenträger voll?).",
                                       "It cannot be written (disk full?)."};
// The 16 MB is kHoechsteDateigroesse from entwurf_json.h (16 << 20 = 16777216 bytes) written out
// by hand; whoever changes the limit must change both wordings. The text may conclude "no design"
// because even one with the largest measurement stays below it.
inline constexpr Text kZuGross{"Sie ist größer als 16 MB und daher kein Zirkulon-Entwurf.",
                               "It is larger than 16 MB and therefore no Zirkulon design."};
// grund stands inside the parentheses in mid-sentence, so it must be a phrase without capital or
// full stop. "a comma is missing" with 57 gives "It holds no valid JSON (a comma is missing at
// position 57)."
inline std::string kein_json(const std::string& grund, long long stelle) {
  const std::string n = std::to_string(stelle);
  return waehle("Sie enthält kein gültiges JSON (" + grund + " an Stelle " + n + ").",
                "It holds no valid JSON (" + grund + " at position " + n + ").");
}
// What is wrong in a JSON text, by the reader's error code (in the order of
// JsonFehler in entwurf_json.cpp).
inline constexpr Text kJsonFehler[] = {
    {"ein Objekt ist nicht geschlossen", "an object is not closed"},
    {"ein Doppelpunkt fehlt", "a colon is missing"},
    {"eine Liste ist nicht geschlossen", "a list is not closed"},
    {"ein Komma fehlt", "a comma is missing"},
    {"ein unzulässiger Wert", "a value that is not allowed"},
    {"die Datei endet mitten in einer Zahl", "the file ends in the middle of a number"},
    {"eine unzulässige Zahl", "a number that is not allowed"},
    {"eine unzulässige Escape-Folge", "an escape sequence that is not allowed"},
    {"unzulässiges UTF-8", "invalid UTF-8"},
    {"eine Zeichenkette ist nicht geschlossen", "a string is not closed"},
    {"ein Objekt wurde erwartet", "an object was expected"},
    {"zu tief verschachtelt", "nested too deeply"},
    {"zu groß", "too large"},
    {"Zeichen nach dem Ende", "characters after the end"},
};
// Worded like the entries of kJsonFehler, so that it fits into the parentheses of kein_json in the
// same way.
inline constexpr Text kJsonFehlerSonst{"ein Fehler", "an error"};
inline constexpr Text kKeinEntwurf{"Sie ist kein Zirkulon-Entwurf.", "It is no Zirkulon design."};
// version is text and goes in unchanged, without zitat, so the caller must pass something fit for
// display. With "4" and kFormatVersion = 3 the user reads that the file has format 4 and this
// version reads format 3.
inline std::string neuere_version(const std::string& version, int eigene) {
  const std::string e = std::to_string(eigene);
  return waehle("Sie wurde mit einer neueren Version von Zirkulon gespeichert (Dateiformat " + version +
                    ");\rdiese Version liest Dateiformat " + e + ".",
                "It was saved by a newer version of Zirkulon (file format " + version +
                    ");\rthis version reads file format " + e + ".");
}
// One message for both cases, a missing entry and one with a refused value; the user learns the
// entry's name but not which of the two it was.
inline std::string falscher_eintrag(const std::string& eintrag) {
  return waehle("Der Eintrag  " + eintrag + "  fehlt oder hat einen unzulässigen Wert.",
                "The entry  " + eintrag + "  is missing or has a value that is not allowed.");
}

// Touchstone measurements: why a file is refused. Values are quoted as the
// file writes them, with control characters and invalid UTF-8 made visible.
inline constexpr Text kMessdateifilter{
    "Touchstone-Messdateien (*.s1p *.s2p *.z1p *.z2p *.y1p *.y2p *.ts);;Alle Dateien (*)",
    "Touchstone measurement files (*.s1p *.s2p *.z1p *.z2p *.y1p *.y2p *.ts);;All files (*)"};
// Unlike kZuGross this does not deny that the file is a measurement: a valid one can be this large
// and is still refused.
inline constexpr Text kMessdateiZuGross{"Sie ist größer als 16 MB; so große Messdateien werden nicht gelesen.",
                                        "It is larger than 16 MB; measurement files this large are not read."};
inline constexpr Text kKeineMesspunkte{"Sie enthält keine Messpunkte.", "It holds no measured points."};
// The count is part of the text in both wordings and must follow the limit the reader applies.
inline constexpr Text kZuVielePunkte{"Mehr als 100001 Messpunkte werden nicht gelesen.",
                                     "More than 100001 measured points are not read."};
inline std::string unbekannte_endung(const std::string& roh) {
  const std::string endung = zitat(roh);
  return waehle("Die Endung  " + endung +
                    "  nennt keine Zahl der Tore; erwartet wird eine Touchstone-Endung wie .s1p, .s2p, .z1p oder .y1p.",
                "The extension  " + endung +
                    "  names no number of ports; a Touchstone extension such as .s1p, .s2p, .z1p or .y1p is expected.");
}
inline std::string in_zeile(long long zeile, const std::string& was) {
  return waehle("Zeile " + std::to_string(zeile) + ": ", "Line " + std::to_string(zeile) + ": ") + was;
}
// The fixed plural suits the refused counts, since files with one or two ports are read.
inline std::string zu_viele_tore(long long tore) {
  const std::string n = std::to_string(tore);
  return waehle("Dateien mit " + n + " Toren werden nicht gelesen, nur Ein- und Zweitore.",
                "Files with " + n + " ports are not read, only one- and two-ports.");
}
// The plain form, for text that suggests no correction; the variants below also say what to write
// instead.
inline std::string keine_zahl(const std::string& roh) {
  const std::string text = zitat(roh);
  return waehle("  " + text + "  ist keine Zahl.", "  " + text + "  is not a number.");
}
// The common mistakes, each with what the file should say instead.
inline std::string keine_zahl_komma(const std::string& roh, const std::string& vorschlag) {
  // Only roh is foreign and needs zitat; vorschlag is the caller's corrected number, such as 3.14
  // for 3,14. The blank before the closing full stop keeps it from looking like part of the
  // number.
  const std::string text = zitat(roh);
  return waehle("  " + text + "  ist keine Zahl: Das Dezimalzeichen ist ein Punkt, also  " + vorschlag + " .",
                "  " + text + "  is not a number: the decimal separator is a point, so  " + vorschlag + " .");
}
// einheit is the option line's unit of frequency ("Hz" ... "GHz").
inline std::string keine_zahl_frequenz(const std::string& roh, const std::string& vorschlag,
                                       const std::string& einheit) {
  // The suggestion must already be converted to einheit, since nothing is computed here: for
  // 2.4GHz under an option line in MHz the caller passes 2400, not 2.4.
  const std::string text = zitat(roh);
  return waehle("  " + text +
                    "  ist keine Zahl: Frequenzen stehen ohne Einheit, in der Einheit der Optionszeile (hier " +
                    einheit + "), also  " + vorschlag + " .",
                "  " + text + "  is not a number: frequencies are written without a unit, in the unit of the "
                              "option line (here " +
                    einheit + "), so  " + vorschlag + " .");
}
// Dropping the unit is not enough here: without DB in the option line the bare number would be
// taken as another format. So the text names both, for -20dB the number -20 and the option.
inline std::string keine_zahl_db(const std::string& roh, const std::string& vorschlag) {
  const std::string text = zitat(roh);
  return waehle("  " + text + "  ist keine Zahl: Werte stehen ohne Einheit; Beträge in dB stehen als Zahl (  " +
                    vorschlag + "  ) mit DB in der Optionszeile.",
                "  " + text + "  is not a number: values are written without a unit; magnitudes in dB are "
                              "written as a number (  " +
                    vorschlag + "  ) with DB in the option line.");
}
inline std::string keine_zahl_einheit(const std::string& roh, const std::string& vorschlag) {
  const std::string text = zitat(roh);
  return waehle("  " + text + "  ist keine Zahl: Werte stehen ohne Einheit, also  " + vorschlag + " .",
                "  " + text + "  is not a number: values are written without a unit, so  " + vorschlag + " .");
}
inline constexpr Text kNaN{"Ein Wert ist NaN (keine Zahl).", "A value is NaN (not a number)."};
// For numbers the floating-point type cannot hold, such as 1e999. A value like 1e120 fits into a
// double but exceeds what the program computes with, and belongs to wert_zu_gross.
inline std::string ausserhalb_zahlenbereich(const std::string& roh) {
  const std::string text = zitat(roh);
  return waehle("Der Wert  " + text + "  liegt außerhalb des Zahlenbereichs.",
                "The value  " + text + "  lies outside the range of numbers.");
}
// grenze is the largest magnitude the program computes with ("1e99").
inline std::string wert_zu_gross(const std::string& roh, const std::string& grenze) {
  const std::string text = zitat(roh);
  return waehle("Der Wert  " + text + "  ist zu groß: Zirkulon rechnet mit Beträgen bis " + grenze + ".",
                "The value  " + text + "  is too large: Zirkulon computes with magnitudes up to " + grenze + ".");
}
// grenze is the bare number; the unit Hz is added here, so passing it along would show it twice.
inline std::string frequenz_zu_gross(const std::string& roh, const std::string& grenze) {
  const std::string text = zitat(roh);
  return waehle("Die Frequenz  " + text + "  ist zu groß: Zirkulon rechnet mit Frequenzen bis " + grenze + " Hz.",
                "The frequency  " + text + "  is too large: Zirkulon computes with frequencies up to " + grenze +
                    " Hz.");
}
// Quotes no entry: an impedance can result from a reflection coefficient close to 1, where no
// single number in the file is itself too large.
inline std::string impedanz_zu_gross(const std::string& grenze) {
  return waehle("Die Impedanz ist zu groß: Zirkulon rechnet mit Widerständen und Reaktanzen bis " + grenze + " Ohm.",
                "The impedance is too large: Zirkulon computes with resistances and reactances up to " + grenze +
                    " Ohm.");
}
// The two counts are not compared here; the caller picks this message when gefunden is below
// erwartet and zu_viele_werte when it is above.
inline std::string werte_fehlen(int erwartet, int gefunden) {
  const std::string e = std::to_string(erwartet), g = std::to_string(gefunden);
  return waehle("Es fehlen Werte: " + e + " Zahlen erwartet, " + g + " gefunden.",
                "Values are missing: " + e + " numbers expected, " + g + " found.");
}
inline std::string zu_viele_werte(int erwartet, int gefunden) {
  const std::string e = std::to_string(erwartet), g = std::to_string(gefunden);
  return waehle("Zu viele Werte: " + e + " Zahlen erwartet, " + g + " gefunden.",
                "Too many values: " + e + " numbers expected, " + g + " found.");
}
// Covers a repeated frequency as well as a falling one: 100 after 100 is refused too. The current
// value comes first, the previous second; both are strings, so a swap compiles and turns the
// statement round.
inline std::string frequenz_steigt_nicht(const std::string& roh, const std::string& roh_vorige) {
  const std::string f = zitat(roh), vorige = zitat(roh_vorige);
  return waehle("Die Frequenz  " + f + "  ist nicht größer als die vorige (" + vorige + ").",
                "The frequency  " + f + "  is not greater than the previous one (" + vorige + ").");
}
// Zero is refused along with negative values.
inline std::string frequenz_nicht_positiv(const std::string& roh) {
  const std::string f = zitat(roh);
  return waehle("Die Frequenz  " + f + "  ist nicht größer als 0.", "The frequency  " + f + "  is not greater than 0.");
}
// The same condition as kRealteilNegativ, seen in the reflection coefficient: with a reference of
// 50 Ohm, a coefficient of 2 means 50 * (1 + 2) / (1 - 2) = -150 Ohm.
inline constexpr Text kBetragUeberEins{
    "Der Betrag des Reflexionsfaktors ist größer als 1; das ist keine passive Last.",
    "The magnitude of the reflection coefficient is greater than 1; this is not a passive load."};
// A reflection coefficient of exactly 1 or an admittance of 0 leads here, since the conversion to
// an impedance would divide by zero.
inline constexpr Text kImpedanzUnendlich{"Die Impedanz ist unendlich (Leerlauf).",
                                         "The impedance is infinite (open circuit)."};
inline constexpr Text kRealteilNegativ{"Der Realteil der Impedanz ist negativ; das ist keine passive Last.",
                                       "The real part of the impedance is negative; this is not a passive load."};
// The allowed entries are listed by hand in both wordings and must change together with what the
// reader accepts.
inline std::string unbekannte_messoption(const std::string& roh) {
  const std::string text = zitat(roh);
  return waehle(
      "Die Optionszeile enthält  " + text +
          " ; erlaubt sind Hz, kHz, MHz, GHz, S, Y, Z, DB, MA, RI und R mit einem Wert.",
      "The option line holds  " + text + " ; allowed are Hz, kHz, MHz, GHz, S, Y, Z, DB, MA, RI and R with a value.");
}
// Kept apart from unbekannte_messoption because Touchstone also defines H and G parameters: such a
// file is valid but not supported. art goes in without zitat, so it should be the plain letter.
inline std::string nicht_gelesene_parameter(const std::string& art) {
  return waehle(art + "-Parameter werden nicht gelesen, nur S, Z und Y.",
                art + " parameters are not read, only S, Z and Y.");
}
inline constexpr Text kBezugFehlt{"Nach R fehlt der Bezugswiderstand.", "The reference resistance is missing after R."};
inline std::string bezug_nicht_positiv(const std::string& roh) {
  const std::string text = zitat(roh);
  return waehle("Der Bezugswiderstand  " + text + "  ist nicht größer als 0.",
                "The reference resistance  " + text + "  is not greater than 0.");
}
inline std::string unbekanntes_schluesselwort(const std::string& roh) {
  const std::string wort = zitat(roh);
  return waehle("Das Schlüsselwort  " + wort + "  ist unbekannt.", "The keyword  " + wort + "  is unknown.");
}
inline std::string version_nicht_gelesen(const std::string& roh) {
  const std::string version = zitat(roh);
  return waehle("Touchstone-Version  " + version + "  wird nicht gelesen, nur 1 und 2.0.",
                "Touchstone version  " + version + "  is not read, only 1 and 2.0.");
}
// The version decides how the rest of the file is to be read, so it cannot come after other
// entries.
inline constexpr Text kVersionNichtZuerst{"[Version] muss vor allen anderen Angaben stehen.",
                                          "[Version] must come before all other entries."};
inline std::string schluesselwort_fehlt(const std::string& wort) {
  return waehle("Vor den Messwerten fehlt  " + wort + " .", "Before the measured values  " + wort + "  is missing.");
}
// wort is the keyword as the program spells it and goes in unchanged; roh is the file's value and
// is quoted. The order matters, as both are strings.
inline std::string unzulaessiger_wert(const std::string& wort, const std::string& roh) {
  const std::string text = zitat(roh);
  return waehle(wort + "  hat den unzulässigen Wert  " + text + " .",
                wort + "  has the value  " + text + " , which is not allowed.");
}
inline std::string doppelt(const std::string& wort) {
  return waehle(wort + "  steht mehr als einmal in der Datei.", wort + "  appears more than once in the file.");
}
// genannt is the number as text, gefunden the count of frequencies actually read: "201" and 200
// give "names 201, the file holds 200 frequencies."
inline std::string zahl_der_frequenzen(const std::string& genannt, long long gefunden) {
  const std::string g = std::to_string(gefunden);
  return waehle("[Number of Frequencies] nennt " + genannt + ", die Datei enthält " + g + " Frequenzen.",
                "[Number of Frequencies] names " + genannt + ", the file holds " + g + " frequencies.");
}
inline constexpr Text kMixedModeNichtGelesen{"Mixed-Mode-Parameter werden nicht gelesen.",
                                             "Mixed-mode parameters are not read."};
// The option line sets the unit, the parameter and the number format, so values before it would
// have been read under other settings.
inline constexpr Text kOptionNachDaten{"Die Optionszeile muss vor den Messwerten stehen.",
                                       "The option line must come before the measured values."};
inline constexpr Text kWerteVorNetworkData{"Messwerte stehen vor [Network Data].",
                                           "Measured values come before [Network Data]."};

// Adjacent literals join at compile time, so the line breaks are the \r inside them, not the
// source lines; a double \r leaves an empty line. Each language breaks its lines at its own
// places.
inline std::string ueber(const std::string& version) {
  return waehle("Zirkulon " + version +
                    "\r\rEntwirft verlustlose Anpassnetzwerke aus zwei Blindelementen und zeigt\r"
                    "die Transformation im Impedanzdiagramm, für Vorlesungen und Übungen.\r\r"
                    "Freie Software unter der GNU General Public License, Version 3 oder später.\r"
                    "Ohne jede Gewährleistung.",
                "Zirkulon " + version +
                    "\r\rDesigns lossless matching networks of two reactive elements and shows\r"
                    "the transformation in the impedance chart, for lectures and tutorials.\r\r"
                    "Free software under the GNU General Public License, version 3 or later.\r"
                    "Without any warranty.");
}

// A design or task in a link's fragment: why it is refused.
inline constexpr Text kLinkZuLang{"Der Link ist länger als 1 MB und wird nicht geöffnet.",
                                  "The link is longer than 1 MB and is not opened."};
// Also shown for an empty text, for one without '=' after the '#', and for an address without a
// fragment, even if its query contains '='.
inline constexpr Text kLinkOhneInhalt{
    "Der Link enthält weder einen Entwurf (#entwurf=…) noch eine Aufgabe (#aufgabe=…).",
    "The link holds neither a design (#entwurf=…) nor a task (#aufgabe=…)."};
// stelle counts from 1 within the text after "entwurf=", not within the whole link. For
// "entwurf=%7B%2" the second % lacks a digit and the message names position 4.
inline std::string link_kodierung(long long stelle) {
  const std::string n = std::to_string(stelle);
  return waehle("Der Entwurf im Link ist falsch kodiert (ein %-Zeichen ohne zwei Hex-Ziffern an Stelle " + n + ").",
                "The design in the link is wrongly encoded (a % sign without two hex digits at position " + n + ").");
}
// The headline speaks of the design file, not of the link, because grund is a reason from
// entwurf_aus_json whose "Sie" or "It" means the file.
inline std::string link_entwurf_fehler(const std::string& grund) {
  return waehle("Die Entwurfsdatei im Link kann nicht geöffnet werden:\r" + grund,
                "The design file in the link cannot be opened:\r" + grund);
}
// Reached for an empty number, for one with a character other than a digit, and for more than nine
// digits. link_lesen has already cut roh to 40 bytes and an ellipsis.
inline std::string link_keine_aufgabe(const std::string& roh) {
  const std::string text = zitat(roh);
  return waehle("Die Aufgabe im Link  " + text + "  ist keine Nummer.",
                "The task in the link  " + text + "  is no number.");
}
// Serves two cases of link_lesen: the unknown name before '=' ("#farbe=rot" quotes farbe) and an
// unknown kind after a task number ("aufgabe=7&foo" quotes foo).
inline std::string link_unbekannt(const std::string& roh) {
  const std::string text = zitat(roh);
  return waehle("Der Link enthält die unbekannte Angabe  " + text + " .",
                "The link holds the unknown entry  " + text + " .");
}

}  // namespace zirkulon::texte
