/*
 * Holds the German and English wording for saving, copying and printing pictures and for their
 * captions. Fixed texts are constant pairs; texts with values come from functions that build both
 * versions and hand them to waehle. German stands first throughout, and '\r' separates lines.
 */
#pragma once

// The user texts of pictures.
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

// bild_zeichnen splits the caption at the '\r', so it must stay between the two impedances. The
// parentheses keep a negative imaginary part readable, as in "1 + j (-0.5)". The numbers arrive as
// finished text.
inline std::string unterschrift_normiert(const std::string& ra, const std::string& xa, const std::string& re,
                                         const std::string& xe) {
  return waehle("z aus = " + ra + " + j (" + xa + ")\rz ein = " + re + " + j (" + xe + ")",
                "z out = " + ra + " + j (" + xa + ")\rz in = " + re + " + j (" + xe + ")");
}
// Rb shares the second line because bild_zeichnen splits only at the first '\r'; another break
// would not start a third line.
inline std::string unterschrift_technisch(const std::string& Ra, const std::string& Xa, const std::string& Re,
                                          const std::string& Xe, const std::string& Rb) {
  return waehle(
      "Z aus = " + Ra + " + j (" + Xa + ") Ohm\rZ ein = " + Re + " + j (" + Xe + ") Ohm,  Rb = " + Rb + " Ohm",
      "Z out = " + Ra + " + j (" + Xa + ") Ohm\rZ in = " + Re + " + j (" + Xe + ") Ohm,  Rb = " + Rb + " Ohm");
}

inline constexpr Text kMenueBildSpeichern{"Bild speichern…", "Save picture…"};
inline constexpr Text kMenueBildKopieren{"Bild kopieren", "Copy picture"};
inline constexpr Text kMenueDrucken{"Drucken…", "Print…"};
inline constexpr Text kBildSpeichernTitel{"Bild speichern", "Save picture"};
// Qt's file dialogs separate types by ";;". Both languages list them in the same order, so a
// type's position does not depend on the language.
inline constexpr Text kBildFilter{"PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)",
                                  "PNG image (*.png);;SVG graphic (*.svg);;PDF document (*.pdf)"};
inline constexpr Text kSkalaTitel{"Bild speichern", "Save picture"};
inline constexpr Text kSkalaFrage{"Maßstab des PNG-Bildes:", "Scale of the PNG image:"};
// Where no file dialog offers the types (the web page), the user picks one.
inline constexpr Text kBildArtFrage{"Als welche Art von Bild speichern?", "Save as which kind of picture?"};
// Names the accepted endings, so a type added to kBildFilter must be added here in both languages
// too.
inline std::string bild_nicht_gespeichert(const std::string& datei) {
  return waehle(
      "Das Bild  " + datei +
          "  kann nicht gespeichert werden.\rBitte prüfen Sie Ordner und Dateityp (.png, .svg, .pdf).",
      "The picture  " + datei + "  cannot be saved.\rPlease check the folder and the file type (.png, .svg, .pdf).");
}
// A picture that could not be written to the disk; grund says why.
inline std::string bild_nicht_geschrieben(const std::string& datei, const std::string& grund) {
  return waehle(
      "Die Bilddatei  " + datei + "  kann nicht gespeichert werden:\r" + grund +
          "\rEine vorhandene Datei dieses Namens ist unverändert.",
      "The picture file  " + datei + "  cannot be saved:\r" + grund + "\rAn existing file of this name is unchanged.");
}

}  // namespace zirkulon::texte
