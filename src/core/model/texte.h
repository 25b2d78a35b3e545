#pragma once

// The main window's own user texts: menu, captions that change at run time.
// The controls' design captions stay in the control table.
#include <iterator>
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

inline constexpr Text kMenueVerhaeltnisse{"   Strom- und Spannungsverhältnisse  berechnen ",
                                          "   Compute current and voltage ratios "};
inline constexpr Text kMenueToleranz{"   Toleranz-Auswirkungen   ", "   Effects of tolerances   "};
inline constexpr Text kMenueUebersicht{"  Alle Transformations-Netzwerke darstellen", "  Show all matching networks"};

// The menu "Extras".
inline constexpr Text kMenueExtras{"Extras", "Extras"};
inline constexpr Text kMenueOeffnen{"Öffnen…", "Open…"};
inline constexpr Text kMenueSpeichern{"Speichern", "Save"};
inline constexpr Text kMenueSpeichernUnter{"Speichern unter…", "Save as…"};
inline constexpr Text kMenueUeber{"Über Zirkulon…", "About Zirkulon…"};
// Undo and redo; the item names the step it takes back or does again.
inline constexpr Text kMenueRueckgaengig{"Rückgängig", "Undo"};
inline constexpr Text kMenueWiederholen{"Wiederholen", "Redo"};
inline std::string rueckgaengig_text(bool vor, const std::string& schritt) {
  const std::string t = vor ? kMenueWiederholen.str() : kMenueRueckgaengig.str();
  return schritt.empty() ? t : t + ": " + schritt;
}
// The steps, as the items name them.
inline constexpr Text kSchrittEingabeart{"Eingabeart", "kind of entry"};
inline constexpr Text kSchrittElementart{"R-L / R-C", "R-L / R-C"};
inline constexpr Text kSchrittUmrechnen{"Umrechnen", "conversion"};
inline constexpr Text kSchrittNormieren{"Normieren", "normalisation"};
inline constexpr Text kSchrittEintragen{"Eintragen", "marking"};
inline constexpr Text kSchrittBerechnen{"Berechnen", "computation"};
inline constexpr Text kSchrittNetzform{"Netzform", "network form"};
inline constexpr Text kSchrittLeitungsdaten{"Leitungsdaten", "line data"};
// The ratios are those of the L-section's ladder.
inline constexpr Text kNurFuerLGlieder{"Signalverhältnisse gibt es nur für die Netzform L-Glied.",
                                       "Signal ratios are available only for the L-section network form."};
inline constexpr Text kSchrittBetreten{"Eingabe", "entry"};
inline constexpr Text kSchrittToleranz{"Toleranz", "tolerance"};
inline constexpr Text kSchrittMessung{"Messdatei", "measurement file"};
inline constexpr Text kSchrittPegel{"Pegel", "level"};
inline constexpr Text kSchrittZiehenAus{"z aus ziehen", "drag z out"};
inline constexpr Text kSchrittZiehenEin{"z ein ziehen", "drag z in"};
// The fields by the names their labels give them.
inline Text feldname(int feld) {
  constexpr Text kNamen[] = {{"r aus", "r out"}, {"x aus", "x out"}, {"r ein", "r in"}, {"x ein", "x in"},
                             {"R aus", "R out"}, {"X aus", "X out"}, {"R ein", "R in"}, {"X ein", "X in"},
                             Text::zeichen("Rb"), Text::zeichen("f"), Text::zeichen("ω"),
                             {"R aus", "R out"}, {"L/C aus", "L/C out"}, {"R ein", "R in"}, {"L/C ein", "L/C in"}};
  return feld >= 0 && feld < static_cast<int>(std::size(kNamen)) ? kNamen[feld] : kKeinText;
}

// The language menu; each language is named in itself, so a user lost in
// the other one still finds their own.
inline constexpr Text kMenueSprache{"Sprache", "Language"};
inline constexpr Text kSpracheDeutsch{"Deutsch", "Deutsch"};
inline constexpr Text kSpracheEnglisch{"English", "English"};

inline constexpr Text kMenueGroesse{"Größe", "Size"};
inline std::string groesse_passt_nicht(int breite, int hoehe, double passt) {
  const std::string b = std::to_string(breite), h = std::to_string(hoehe);
  const std::string p = std::to_string(static_cast<int>(passt * 100 + 0.5));
  return waehle("Zu groß für diesen Bildschirm (" + b + " × " + h + " frei): es passen höchstens " + p + " %.",
                "Too large for this screen (" + b + " × " + h + " free): at most " + p + " % fits.");
}
inline std::string groesse_name(const std::string& g) {
  if (g == "anpassen") return waehle("An Bildschirm anpassen", "Fit to screen");
  if (g == "1.5") return "150 %";
  if (g == "2") return "200 %";
  return "100 %";
}

// Caption of the element groups: seite "Z aus" or "Z ein".
inline std::string elementgruppe(const char* seite, bool reihe) {
  const std::string s(seite);
  const std::string s_en = s == "Z aus" ? "Z out" : s == "Z ein" ? "Z in" : s;
  return waehle(s + " besteht aus der " + (reihe ? "Serienschaltung" : "Parallelschaltung") + " von",
                s_en + " is the " + (reihe ? "series" : "parallel") + " connection of");
}

// Measured loads: the menu, the choice of the port and of f0.
inline constexpr Text kMenueMessungAus{"Z aus aus Messdatei …", "Z out from measurement file …"};
inline constexpr Text kMenueMessungEin{"Z ein aus Messdatei …", "Z in from measurement file …"};
inline constexpr Text kMessungAusTitel{"Z aus aus Messdatei", "Z out from measurement file"};
inline constexpr Text kMessungEinTitel{"Z ein aus Messdatei (gemessene Quelle)",
                                       "Z in from measurement file (measured source)"};
inline constexpr Text kTorFrage{"Die Datei beschreibt ein Zweitor. Welches Tor ist die Messung?",
                                "The file describes a two-port. Which port is the measurement?"};
inline constexpr Text kTorS11{"S11 (Tor 1, Tor 2 mit seinem Bezugswiderstand abgeschlossen)",
                              "S11 (port 1, port 2 terminated in its reference resistance)"};
inline constexpr Text kTorS22{"S22 (Tor 2, Tor 1 mit seinem Bezugswiderstand abgeschlossen)",
                              "S22 (port 2, port 1 terminated in its reference resistance)"};
inline std::string f0_titel(const std::string& datei) {
  return waehle("Betriebsfrequenz f0 für " + datei, "Operating frequency f0 for " + datei);
}
inline std::string f0_frage(const std::string& band, bool ein) {
  return waehle(std::string(ein ? "Z ein ist konjugiert komplex zur gemessenen Quellimpedanz.\n" : "") +
                    "Betriebsfrequenz f0 in Hz im Messbereich " + band + ":",
                std::string(ein ? "Z in is the complex conjugate of the measured source impedance.\n" : "") +
                    "Operating frequency f0 in Hz within the measured band " + band + ":");
}
// An empty answer to the question of f0 is no wrong character.
inline constexpr Text kF0Fehlt{"Bitte geben Sie die Betriebsfrequenz f0 ein.",
                               "Please enter the operating frequency f0."};
inline constexpr Text kUebungBeendenFuerMessung{
    "Die Übung läuft noch.\rSie endet, wenn eine Messung geladen wird. Trotzdem laden?",
    "The practice is still running.\rIt ends when a measurement is loaded. Load anyway?"};

// The band as "400 MHz … 500 MHz"; datei is the file's name.
inline std::string f0_ausserhalb(const std::string& f0, const std::string& band, const std::string& datei) {
  return waehle("f0 = " + f0 + " liegt nicht im Messbereich von " + datei + " (" + band +
                    ").\rBitte wählen Sie eine Frequenz in diesem Bereich.",
                "f0 = " + f0 + " lies outside the measured band of " + datei + " (" + band +
                    ").\rPlease choose a frequency within this band.");
}
inline std::string messwert_abgelehnt(const std::string& datei, const std::string& f0, const std::string& grund) {
  return waehle("Der Messwert aus " + datei + " bei f0 = " + f0 + " passt nicht in die Eingabe:\r" + grund,
                "The measured value from " + datei + " at f0 = " + f0 + " does not fit the entry:\r" + grund);
}
inline std::string fast_verlustlos(const std::string& r, const std::string& grenze) {
  return waehle("Der Realteil R/Rb = " + r + " ist kleiner als " + grenze +
                    ";\rso nahe an einer verlustlosen Impedanz berechnet Zirkulon die Netzwerke nicht genau.",
                "The real part R/Rb = " + r + " is smaller than " + grenze +
                    ";\rthis close to a lossless impedance Zirkulon does not compute the networks exactly.");
}
inline constexpr Text kBandpegelBereich{"Die Schwelle der Rückflussdämpfung muss zwischen 0 und 100 dB liegen.",
                                        "The return loss threshold must lie between 0 and 100 dB."};

// The buttons of the message boxes, where the toolkit does not bring its
// own (the browser page).
inline constexpr Text kKnopfOk{"OK", "OK"};
inline constexpr Text kKnopfJa{"Ja", "Yes"};
inline constexpr Text kKnopfNein{"Nein", "No"};
inline constexpr Text kKnopfSpeichern{"Speichern", "Save"};
inline constexpr Text kKnopfVerwerfen{"Verwerfen", "Discard"};
inline constexpr Text kKnopfAbbrechen{"Abbrechen", "Cancel"};
// "Programm beenden" in a browser, which only the user can close.
inline constexpr Text kSeiteBeendet{
    "Zirkulon ist beendet.\rSchließen Sie das Browserfenster, oder laden Sie die Seite neu, um neu zu beginnen.",
    "Zirkulon has ended.\rClose the browser window, or reload the page to start again."};
// The keys of a menu item's shortcut, as the page writes them beside it
// (the desktop has Qt's own names).
inline constexpr Text kTasteStrg{"Strg", "Ctrl"};
inline constexpr Text kTasteUmschalt{"Umschalt", "Shift"};

// A design or task handed on in a link ("Extras ▸ Link kopieren"), and the
// page's own arrangement beside the desktop's.
inline constexpr Text kMenueLinkKopieren{"Link kopieren", "Copy link"};
inline constexpr Text kLinkKopiert{"Der Link ist in der Zwischenablage.", "The link is on the clipboard."};
inline constexpr Text kLinkSelbstKopieren{
    "Der Browser lässt die Seite nicht in die Zwischenablage schreiben.\rKopieren Sie den Link mit Strg+C:",
    "The browser does not let the page write to the clipboard.\rCopy the link with Ctrl+C:"};
inline constexpr Text kLinkTitel{"Link", "Link"};
inline constexpr Text kMenueWieDesktop{"Wie das Desktop-Fenster", "Like the desktop window"};
// The pictures' names for a screen reader.
inline constexpr Text kDiagrammName{"Impedanzdiagramm", "Impedance chart"};
inline constexpr Text kKarteName{"Netzwerkkarte", "Network card"};

}  // namespace zirkulon::texte
