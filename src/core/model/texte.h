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

inline constexpr const char* kMenueGroesse = "Größe";
inline std::string groesse_passt_nicht(int breite, int hoehe, double passt) {
  return "Zu groß für diesen Bildschirm (" + std::to_string(breite) + " × " + std::to_string(hoehe) +
         " frei): es passen höchstens " + std::to_string(static_cast<int>(passt * 100 + 0.5)) + " %.";
}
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

// Measured loads: the menu, the choice of the port and of f0.
inline constexpr const char* kMenueMessungAus = "Z aus aus Messdatei …";
inline constexpr const char* kMenueMessungEin = "Z ein aus Messdatei …";
inline constexpr const char* kMessungAusTitel = "Z aus aus Messdatei";
inline constexpr const char* kMessungEinTitel = "Z ein aus Messdatei (gemessene Quelle)";
inline constexpr const char* kTorFrage = "Die Datei beschreibt ein Zweitor. Welches Tor ist die Messung?";
inline constexpr const char* kTorS11 = "S11 (Tor 1, Tor 2 mit seinem Bezugswiderstand abgeschlossen)";
inline constexpr const char* kTorS22 = "S22 (Tor 2, Tor 1 mit seinem Bezugswiderstand abgeschlossen)";
inline std::string f0_titel(const std::string& datei) { return "Betriebsfrequenz f0 für " + datei; }
inline std::string f0_frage(const std::string& band, bool ein) {
  return std::string(ein ? "Z ein ist konjugiert komplex zur gemessenen Quellimpedanz.\n" : "") +
         "Betriebsfrequenz f0 in Hz im Messbereich " + band + ":";
}
inline constexpr const char* kUebungBeendenFuerMessung =
    "Die Übung läuft noch.\rSie endet, wenn eine Messung geladen wird. Trotzdem laden?";

// The band as "400 MHz … 500 MHz"; datei is the file's name.
inline std::string f0_ausserhalb(const std::string& f0, const std::string& band, const std::string& datei) {
  return "f0 = " + f0 + " liegt nicht im Messbereich von " + datei + " (" + band +
         ").\rBitte wählen Sie eine Frequenz in diesem Bereich.";
}
inline std::string messwert_abgelehnt(const std::string& datei, const std::string& f0, const std::string& grund) {
  return "Der Messwert aus " + datei + " bei f0 = " + f0 + " passt nicht in die Eingabe:\r" + grund;
}
inline constexpr const char* kBandpegelBereich =
    "Die Schwelle der Rückflussdämpfung muss zwischen 0 und 100 dB liegen.";

// The buttons of the message boxes, where the toolkit does not bring its
// own (the browser page).
inline constexpr const char* kKnopfOk = "OK";
inline constexpr const char* kKnopfJa = "Ja";
inline constexpr const char* kKnopfNein = "Nein";
inline constexpr const char* kKnopfSpeichern = "Speichern";
inline constexpr const char* kKnopfVerwerfen = "Verwerfen";
inline constexpr const char* kKnopfAbbrechen = "Abbrechen";
// "Programm beenden" in a browser, which only the user can close.
inline constexpr const char* kSeiteBeendet =
    "Zirkulon ist beendet.\rSchließen Sie das Browserfenster, oder laden Sie die Seite neu, um neu zu beginnen.";

}  // namespace zirkulon::texte
