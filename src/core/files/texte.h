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
inline constexpr const char* kZuGross = "Sie ist größer als 1 MB und daher kein Zirkulon-Entwurf.";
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

inline std::string ueber(const std::string& version) {
  return "Zirkulon " + version +
         "\r\rEntwirft verlustlose Anpassnetzwerke aus zwei Blindelementen und zeigt\r"
         "die Transformation im Impedanzdiagramm, für Vorlesungen und Übungen.\r\r"
         "Freie Software unter der GNU General Public License, Version 3 oder später.\r"
         "Ohne jede Gewährleistung.";
}

}  // namespace zirkulon::texte
