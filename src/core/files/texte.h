#pragma once

// The user texts of design files.
#include <string>

namespace zirkulon::texte {

inline constexpr const char* kDateifilter = "Zirkulon-Entwürfe (*.zirkulon)";
inline constexpr const char* kOeffnenTitel = "Entwurf öffnen";
inline constexpr const char* kSpeichernTitel = "Entwurf speichern";

inline std::string nicht_geoeffnet(const std::string& datei, const std::string& grund) {
  return "Die Datei  " + datei + "  kann nicht geöffnet werden:\r" + grund;
}
inline std::string nicht_gespeichert(const std::string& datei, const std::string& grund) {
  return "Die Datei  " + datei + "  kann nicht gespeichert werden:\r" + grund +
         "\rEine vorhandene Datei dieses Namens ist unverändert.";
}
inline std::string nicht_lesbar(const std::string& grund) { return "Sie kann nicht gelesen werden (" + grund + ")."; }
inline constexpr const char* kZuGross = "Sie ist größer als 1 MB und daher kein Zirkulon-Entwurf.";
inline std::string kein_json(const std::string& grund, long long stelle) {
  return "Sie enthält kein gültiges JSON (" + grund + " an Stelle " + std::to_string(stelle) + ").";
}
inline constexpr const char* kKeinEntwurf = "Sie ist kein Zirkulon-Entwurf.";
inline std::string neuere_version(long long version, int eigene) {
  return "Sie wurde mit einer neueren Version von Zirkulon gespeichert (Dateiformat " + std::to_string(version) +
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
