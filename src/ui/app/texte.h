#pragma once

// The main window's own user texts: menu, captions that change at run time.
// The controls' design captions stay in the control table.
#include <string>

namespace zirkulon::texte {

inline constexpr const char* kMenueVerhaeltnisse = "   Strom- und Spannungsverhältnisse  berechnen ";
inline constexpr const char* kMenueToleranz = "   Toleranz-Auswirkungen   ";
inline constexpr const char* kMenueUebersicht = "  Alle Transformations-Netzwerke darstellen";

// The menu "Extras".
inline constexpr const char* kMenueExtras = "Extras";
inline constexpr const char* kMenueOeffnen = "Öffnen…";
inline constexpr const char* kMenueSpeichern = "Speichern";
inline constexpr const char* kMenueSpeichernUnter = "Speichern unter…";
inline constexpr const char* kMenueUeber = "Über Zirkulon…";

// The command line.
inline constexpr const char* kBeschreibung =
    "Zirkulon entwirft verlustlose Anpassnetzwerke aus zwei Blindelementen und zeigt die Transformation im "
    "Impedanzdiagramm.";
inline constexpr const char* kHilfeHilfe = "Diese Hilfe anzeigen.";
inline constexpr const char* kHilfeVersion = "Die Version anzeigen.";
inline constexpr const char* kHilfeBild =
    "Den Entwurf berechnen und als Bild (.png, .svg oder .pdf) schreiben, ohne Fenster.";
inline constexpr const char* kHilfeNw = "Das Netzwerk K (1 bis 4) zeichnen; sonst das des Entwurfs.";
inline constexpr const char* kHilfeSkala = "Maßstab S (1, 2 oder 3) eines PNG-Bildes.";
inline constexpr const char* kHilfeDatei = "Ein Zirkulon-Entwurf zum Öffnen.";
inline std::string hilfe_optionen() {
  return std::string("Optionen:\n") + "  -h, --help        " + kHilfeHilfe + "\n  --version         " + kHilfeVersion +
         "\n  --bild AUSGABE    " + kHilfeBild + "\n  --nw K            " + kHilfeNw + "\n  --skala S         " +
         kHilfeSkala + "\n\nArgumente:\n  DATEI.zirkulon    " + kHilfeDatei + "\n";
}
inline std::string unbekannte_option(const std::string& name) {
  return "unbekannte Option  " + name + "  (zirkulon --help zeigt die Optionen)";
}
inline constexpr const char* kOptionOhneWert = "einer Option fehlt ihr Wert (zirkulon --help zeigt die Optionen)";
inline constexpr const char* kNurEineDatei = "bitte nur eine Entwurfsdatei angeben";
inline constexpr const char* kNurMitBild = "--nw und --skala gelten nur zusammen mit --bild";
inline constexpr const char* kNwBereich = "--nw muss 1, 2, 3 oder 4 sein";
inline constexpr const char* kSkalaBereich = "--skala muss 1, 2 oder 3 sein";
inline constexpr const char* kBildart = "das Bild muss auf .png, .svg oder .pdf enden";
inline constexpr const char* kBildOhneDatei = "--bild braucht eine Entwurfsdatei";
inline std::string kein_netzwerk(int k) {
  return k == 0 ? "dieser Entwurf hat kein Transformations-Netzwerk"
                : "NW " + std::to_string(k) + " gibt es für diesen Entwurf nicht";
}

inline constexpr const char* kMenueGroesse = "Größe";
inline std::string groesse_name(const std::string& g) {
  if (g == "anpassen") return "An Bildschirm anpassen";
  if (g == "1.5") return "150 %";
  if (g == "2") return "200 %";
  return "100 %";
}

// Caption of the element groups: seite "Z aus" or "Z ein".
inline std::string elementgruppe(const char* seite, bool reihe) {
  return std::string(seite) + " besteht aus der " + (reihe ? "Serienschaltung" : "Parallelschaltung") + " von";
}

}  // namespace zirkulon::texte
