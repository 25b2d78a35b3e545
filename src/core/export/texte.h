#pragma once

// The user texts of pictures.
#include <string>

namespace zirkulon::texte {

inline std::string unterschrift_normiert(const std::string& ra, const std::string& xa, const std::string& re,
                                         const std::string& xe) {
  return "z aus = " + ra + " + j (" + xa + ")\rz ein = " + re + " + j (" + xe + ")";
}
inline std::string unterschrift_technisch(const std::string& Ra, const std::string& Xa, const std::string& Re,
                                          const std::string& Xe, const std::string& Rb) {
  return "Z aus = " + Ra + " + j (" + Xa + ") Ohm\rZ ein = " + Re + " + j (" + Xe + ") Ohm,  Rb = " + Rb + " Ohm";
}

inline constexpr const char* kMenueBildSpeichern = "Bild speichern…";
inline constexpr const char* kMenueBildKopieren = "Bild kopieren";
inline constexpr const char* kMenueDrucken = "Drucken…";
inline constexpr const char* kBildSpeichernTitel = "Bild speichern";
inline constexpr const char* kBildFilter = "PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)";
inline constexpr const char* kSkalaTitel = "Bild speichern";
inline constexpr const char* kSkalaFrage = "Maßstab des PNG-Bildes:";
// Where no file dialog offers the types (the web page), the user picks one.
inline constexpr const char* kBildArtFrage = "Als welche Art von Bild speichern?";
inline std::string bild_nicht_gespeichert(const std::string& datei) {
  return "Das Bild  " + datei +
         "  kann nicht gespeichert werden.\rBitte prüfen Sie Ordner und Dateityp (.png, .svg, .pdf).";
}
// A picture that could not be written to the disk; grund says why.
inline std::string bild_nicht_geschrieben(const std::string& datei, const std::string& grund) {
  return "Die Bilddatei  " + datei + "  kann nicht gespeichert werden:\r" + grund +
         "\rEine vorhandene Datei dieses Namens ist unverändert.";
}

}  // namespace zirkulon::texte
