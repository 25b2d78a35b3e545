#pragma once

// The user texts of design files.
#include <string>

namespace zirkulon::texte {

inline constexpr const char* kDateifilter = "Zirkulon-Entwürfe (*.zirkulon)";
inline constexpr const char* kOeffnenTitel = "Entwurf öffnen";
inline constexpr const char* kSpeichernTitel = "Entwurf speichern";
inline constexpr const char* kAenderungenSpeichern = "Änderungen speichern?";
inline constexpr const char* kUebungBeendenFuerEntwurf =
    "Die Übung läuft noch.\rSie endet, wenn ein Entwurf geöffnet wird. Trotzdem öffnen?";
inline constexpr const char* kUnbenannt = "Unbenannt";

inline std::string nicht_geoeffnet(const std::string& datei, const std::string& grund) {
  return "Die Datei  " + datei + "  kann nicht geöffnet werden:\r" + grund;
}
inline std::string nicht_gespeichert(const std::string& datei, const std::string& grund) {
  return "Die Datei  " + datei + "  kann nicht gespeichert werden:\r" + grund +
         "\rEine vorhandene Datei dieses Namens ist unverändert.";
}
// Why a file cannot be read or written, in the program's own words.
inline constexpr const char* kGibtEsNicht = "Es gibt sie nicht.";
inline constexpr const char* kIstOrdner = "Das ist ein Ordner, keine Datei.";
inline constexpr const char* kKeineLeserechte = "Sie darf nicht gelesen werden (keine Leserechte).";
inline constexpr const char* kNichtLesbar = "Sie kann nicht gelesen werden.";
inline constexpr const char* kOrdnerFehlt = "Den Ordner gibt es nicht.";
inline constexpr const char* kOrdnerGesperrt = "In diesen Ordner darf nicht geschrieben werden (keine Schreibrechte).";
inline constexpr const char* kDateiGesperrt =
    "Die vorhandene Datei darf nicht überschrieben werden (keine Schreibrechte).";
inline constexpr const char* kNichtSchreibbar = "Sie kann nicht geschrieben werden (Datenträger voll?).";
inline constexpr const char* kZuGross = "Sie ist größer als 16 MB und daher kein Zirkulon-Entwurf.";
inline std::string kein_json(const std::string& grund, long long stelle) {
  return "Sie enthält kein gültiges JSON (" + grund + " an Stelle " + std::to_string(stelle) + ").";
}
// What is wrong in a JSON text, by the reader's error code (in the order of
// JsonFehler in entwurf_json.cpp).
inline constexpr const char* kJsonFehler[] = {
    "ein Objekt ist nicht geschlossen",
    "ein Doppelpunkt fehlt",
    "eine Liste ist nicht geschlossen",
    "ein Komma fehlt",
    "ein unzulässiger Wert",
    "die Datei endet mitten in einer Zahl",
    "eine unzulässige Zahl",
    "eine unzulässige Escape-Folge",
    "unzulässiges UTF-8",
    "eine Zeichenkette ist nicht geschlossen",
    "ein Objekt wurde erwartet",
    "zu tief verschachtelt",
    "zu groß",
    "Zeichen nach dem Ende",
};
inline constexpr const char* kJsonFehlerSonst = "ein Fehler";
inline constexpr const char* kKeinEntwurf = "Sie ist kein Zirkulon-Entwurf.";
inline std::string neuere_version(const std::string& version, int eigene) {
  return "Sie wurde mit einer neueren Version von Zirkulon gespeichert (Dateiformat " + version +
         ");\rdiese Version liest Dateiformat " + std::to_string(eigene) + ".";
}
inline std::string falscher_eintrag(const std::string& eintrag) {
  return "Der Eintrag  " + eintrag + "  fehlt oder hat einen unzulässigen Wert.";
}

// Touchstone measurements: why a file is refused. Values are quoted as the
// file writes them.
inline constexpr const char* kMessdateifilter =
    "Touchstone-Messdateien (*.s1p *.s2p *.z1p *.z2p *.y1p *.y2p *.ts);;Alle Dateien (*)";
inline constexpr const char* kMessdateiZuGross = "Sie ist größer als 16 MB; so große Messdateien werden nicht gelesen.";
inline constexpr const char* kKeineMesspunkte = "Sie enthält keine Messpunkte.";
inline constexpr const char* kZuVielePunkte = "Mehr als 100001 Messpunkte werden nicht gelesen.";
inline std::string unbekannte_endung(const std::string& endung) {
  return "Die Endung  " + endung +
         "  nennt keine Zahl der Tore; erwartet wird eine Touchstone-Endung wie .s1p, .s2p, .z1p oder .y1p.";
}
inline std::string in_zeile(long long zeile, const std::string& was) {
  return "Zeile " + std::to_string(zeile) + ": " + was;
}
inline std::string zu_viele_tore(long long tore) {
  return "Dateien mit " + std::to_string(tore) + " Toren werden nicht gelesen, nur Ein- und Zweitore.";
}
inline std::string keine_zahl(const std::string& text) { return "  " + text + "  ist keine Zahl."; }
inline constexpr const char* kNaN = "Ein Wert ist NaN (keine Zahl).";
inline std::string ausserhalb_zahlenbereich(const std::string& text) {
  return "Der Wert  " + text + "  liegt außerhalb des Zahlenbereichs.";
}
inline std::string werte_fehlen(int erwartet, int gefunden) {
  return "Es fehlen Werte: " + std::to_string(erwartet) + " Zahlen erwartet, " + std::to_string(gefunden) +
         " gefunden.";
}
inline std::string zu_viele_werte(int erwartet, int gefunden) {
  return "Zu viele Werte: " + std::to_string(erwartet) + " Zahlen erwartet, " + std::to_string(gefunden) + " gefunden.";
}
inline std::string frequenz_steigt_nicht(const std::string& f, const std::string& vorige) {
  return "Die Frequenz  " + f + "  ist nicht größer als die vorige (" + vorige + ").";
}
inline std::string frequenz_nicht_positiv(const std::string& f) {
  return "Die Frequenz  " + f + "  ist nicht größer als 0.";
}
inline constexpr const char* kBetragUeberEins =
    "Der Betrag des Reflexionsfaktors ist größer als 1; das ist keine passive Last.";
inline constexpr const char* kImpedanzUnendlich = "Die Impedanz ist unendlich (Leerlauf).";
inline constexpr const char* kRealteilNegativ = "Der Realteil der Impedanz ist negativ; das ist keine passive Last.";
inline std::string unbekannte_messoption(const std::string& text) {
  return "Die Optionszeile enthält  " + text +
         " ; erlaubt sind Hz, kHz, MHz, GHz, S, Y, Z, DB, MA, RI und R mit einem Wert.";
}
inline std::string nicht_gelesene_parameter(const std::string& art) {
  return art + "-Parameter werden nicht gelesen, nur S, Z und Y.";
}
inline constexpr const char* kBezugFehlt = "Nach R fehlt der Bezugswiderstand.";
inline std::string bezug_nicht_positiv(const std::string& text) {
  return "Der Bezugswiderstand  " + text + "  ist nicht größer als 0.";
}
inline std::string unbekanntes_schluesselwort(const std::string& wort) {
  return "Das Schlüsselwort  " + wort + "  ist unbekannt.";
}
inline std::string version_nicht_gelesen(const std::string& version) {
  return "Touchstone-Version  " + version + "  wird nicht gelesen, nur 1 und 2.0.";
}
inline constexpr const char* kVersionNichtZuerst = "[Version] muss vor allen anderen Angaben stehen.";
inline std::string schluesselwort_fehlt(const std::string& wort) { return "Vor den Messwerten fehlt  " + wort + " ."; }
inline std::string unzulaessiger_wert(const std::string& wort, const std::string& text) {
  return wort + "  hat den unzulässigen Wert  " + text + " .";
}
inline std::string doppelt(const std::string& wort) { return wort + "  steht mehr als einmal in der Datei."; }
inline std::string zahl_der_frequenzen(const std::string& genannt, long long gefunden) {
  return "[Number of Frequencies] nennt " + genannt + ", die Datei enthält " + std::to_string(gefunden) +
         " Frequenzen.";
}
inline constexpr const char* kMixedModeNichtGelesen = "Mixed-Mode-Parameter werden nicht gelesen.";
inline constexpr const char* kOptionNachDaten = "Die Optionszeile muss vor den Messwerten stehen.";
inline constexpr const char* kWerteVorNetworkData = "Messwerte stehen vor [Network Data].";

inline std::string ueber(const std::string& version) {
  return "Zirkulon " + version +
         "\r\rEntwirft verlustlose Anpassnetzwerke aus zwei Blindelementen und zeigt\r"
         "die Transformation im Impedanzdiagramm, für Vorlesungen und Übungen.\r\r"
         "Freie Software unter der GNU General Public License, Version 3 oder später.\r"
         "Ohne jede Gewährleistung.";
}

}  // namespace zirkulon::texte
