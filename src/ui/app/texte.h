#pragma once

// The desktop program's own user texts: the command line and the display.
// The window's menu and captions are in core/model/texte.h.
#include <cstdint>
#include <string>
#include <utility>

#include "core/model/texte.h"

namespace zirkulon::texte {

// The command line.
inline constexpr const char* kBeschreibung =
    "Zirkulon entwirft verlustlose Anpassnetzwerke aus zwei Blindelementen und zeigt die Transformation im "
    "Impedanzdiagramm.";
inline constexpr const char* kHilfeHilfe = "Diese Hilfe anzeigen.";
inline constexpr const char* kHilfeVersion = "Die Version anzeigen.";
inline constexpr const char* kHilfeBild =
    "Den Entwurf berechnen und als Bild (.png, .svg oder .pdf) schreiben, ohne Fenster.";
inline constexpr const char* kHilfeNw =
    "Das Netzwerk K (1 bis 4) zeichnen, mit alle die Wege aller Netzwerke in einem Diagramm; sonst das des "
    "Entwurfs.";
inline constexpr const char* kHilfeProjektion = "Dicke Linien und große Schrift wie im Hörsaal (Projektion).";
inline constexpr const char* kHilfeSkala = "Maßstab S (1, 2 oder 3) eines PNG-Bildes.";
inline constexpr const char* kHilfeEbenen =
    "Ebenen im Bild, durch Kommas getrennt: guete, stehwelle, anpassung, bereiche, frequenzbahn, messkurve "
    "(unabhängig von den gespeicherten Einstellungen).";
inline constexpr const char* kHilfeNormwerte =
    "Normwerte E12 oder E24 an den Bauteilen (unabhängig von den "
    "gespeicherten Einstellungen).";
inline constexpr const char* kHilfeFrequenzgang =
    "Den Frequenzgang der Netzwerke als Bild (.png, .svg oder .pdf) schreiben, ohne Fenster.";
inline constexpr const char* kHilfeDatei = "Ein Zirkulon-Entwurf zum Öffnen.";
inline constexpr const char* kHilfeUebungsblatt =
    "Ein Übungsblatt als PDF schreiben, ohne Fenster: je Aufgabe ein leeres Diagramm, dann die Lösungen.";
inline constexpr const char* kHilfeAufgabe = "Die erste Aufgabe N des Übungsblatts (0 bis 999999).";
inline constexpr const char* kHilfeAnzahl = "Die Zahl K der Aufgaben (1 bis 50, sonst 6).";
inline constexpr const char* kHilfeTechnisch = "Die Aufgaben in Ohm stellen, mit Bauteilen als Antwort.";
inline constexpr const char* kHilfeMessdatei =
    "Z aus aus einer Touchstone-Messdatei (.s1p, .s2p, .z1p, .y1p …) bei --f0 nehmen, im Fenster oder mit --bild "
    "und --frequenzgang; ohne Entwurfsdatei gegen Z ein = Rb.";
inline constexpr const char* kHilfeTor = "Bei einem Zweitor das Tor der Messung: S11 (sonst) oder S22.";
inline constexpr const char* kHilfeF0 = "Die Betriebsfrequenz F in Hz, im Messbereich der Messdatei.";
inline constexpr const char* kBlattOhneAufgabe = "--uebungsblatt braucht --aufgabe";
inline constexpr const char* kNurMitBlatt =
    "--aufgabe, --anzahl und --technisch gelten nur zusammen mit --uebungsblatt";
inline constexpr const char* kBlattArt = "das Übungsblatt muss auf .pdf enden";
inline constexpr const char* kAnzahlBereich = "--anzahl muss zwischen 1 und 50 liegen";
inline constexpr const char* kAufgabeBereich = "die Aufgaben müssen zwischen 0 und 999999 liegen";
inline std::string anzahl_ab(std::uint32_t start, int hoechstens) {
  return "die Aufgaben müssen zwischen 0 und 999999 liegen: ab --aufgabe " + std::to_string(start) +
         " darf --anzahl höchstens " + std::to_string(hoechstens) + " sein";
}
inline std::string hilfe_optionen() {
  const std::pair<const char*, const char*> optionen[] = {
      {"-h, --help", kHilfeHilfe},
      {"--version", kHilfeVersion},
      {"--bild AUSGABE", kHilfeBild},
      {"--nw K", kHilfeNw},
      {"--skala S", kHilfeSkala},
      {"--ebenen LISTE", kHilfeEbenen},
      {"--normwerte E12|E24", kHilfeNormwerte},
      {"--projektion", kHilfeProjektion},
      {"--uebungsblatt AUSGABE", kHilfeUebungsblatt},
      {"--aufgabe N", kHilfeAufgabe},
      {"--anzahl K", kHilfeAnzahl},
      {"--technisch", kHilfeTechnisch},
      {"--frequenzgang AUSGABE", kHilfeFrequenzgang},
      {"--messdatei DATEI", kHilfeMessdatei},
      {"--tor S11|S22", kHilfeTor},
      {"--f0 F", kHilfeF0},
  };
  // Names in a column of 25 characters after two spaces.
  const auto zeile = [](std::string name, const char* text) {
    name.resize(25, ' ');
    return "  " + name + text + "\n";
  };
  std::string t = "Optionen:\n";
  for (const auto& [name, text] : optionen) t += zeile(name, text);
  return t + "\nArgumente:\n" + zeile("DATEI.zirkulon", kHilfeDatei);
}
inline std::string unbekannte_option(const std::string& name) {
  return "unbekannte Option " + name + " (zirkulon --help zeigt die Optionen)";
}
inline std::string mehrfach(const std::string& name) { return name + " ist mehrfach angegeben"; }
inline constexpr const char* kSkalaNurPng = "--skala gilt nur für PNG-Bilder";
inline constexpr const char* kEbenenBereich =
    "--ebenen kennt guete, stehwelle, anpassung, bereiche, frequenzbahn und messkurve, durch Kommas getrennt";
inline constexpr const char* kNormwerteBereich = "--normwerte muss E12 oder E24 sein";
inline constexpr const char* kFrequenzgangOhneDatei = "--frequenzgang braucht eine Entwurfsdatei oder --messdatei";
inline constexpr const char* kOptionOhneWert = "einer Option fehlt ihr Wert (zirkulon --help zeigt die Optionen)";
inline constexpr const char* kNurEineDatei = "bitte nur eine Entwurfsdatei angeben";
inline constexpr const char* kNurMitBild =
    "--nw, --skala, --ebenen, --normwerte und --projektion gelten nur zusammen mit --bild";
inline constexpr const char* kNwBereich = "--nw muss 1, 2, 3, 4 oder alle sein";
inline constexpr const char* kSkalaBereich = "--skala muss 1, 2 oder 3 sein";
inline constexpr const char* kBildart = "das Bild muss auf .png, .svg oder .pdf enden";
inline constexpr const char* kBildOhneDatei = "--bild braucht eine Entwurfsdatei oder --messdatei";
inline constexpr const char* kMessdateiOhneF0 = "--messdatei braucht --f0";
inline constexpr const char* kNurMitMessdatei = "--tor und --f0 gelten nur zusammen mit --messdatei";
inline constexpr const char* kTorBereich = "--tor muss S11 oder S22 sein";
inline std::string kein_netzwerk(int k) {
  return k == 0 ? "dieser Entwurf hat kein Transformations-Netzwerk"
                : "NW " + std::to_string(k) + " gibt es für diesen Entwurf nicht";
}

// Without a display the window cannot open.
inline constexpr const char* kKeinBildschirm =
    "zirkulon: kein Bildschirm gefunden (DISPLAY ist nicht gesetzt); starten Sie Zirkulon auf einem Desktop oder "
    "unter Xvfb.\n";
inline std::string bildschirm_nicht_offen(const std::string& display) {
  return "zirkulon: der Bildschirm " + (display.empty() ? std::string("(DISPLAY ist nicht gesetzt)") : display) +
         " lässt sich nicht öffnen; starten Sie Zirkulon auf einem Desktop oder unter Xvfb.\n";
}

}  // namespace zirkulon::texte
