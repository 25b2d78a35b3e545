#pragma once

// The user texts of value entry: the messages of the field checks and of
// the element conversion, and the captions of the element fields.
#include <string>

namespace zirkulon::texte {

// Checks of the fields' own ranges.
inline constexpr const char* kM1 =
    "Für den Realteil der Impedanz am Ausgang\rsind nur >>>positive Werte<<<  zulässig !";
inline constexpr const char* kM2 =
    "Für den Realteil der Impedanz am Eingang\rsind nur >>>positive Werte<<<  zulässig !";
inline constexpr const char* kM3 = "Für den Bezugswiderstand R b\rsind nur >>>positive Werte<<<  zulässig !";
inline constexpr const char* kM4 =
    "Für den Realteil RE{z aus} der normierten Impedanz am Ausgang sind nur \rWerte im Bereich  0 < RE{z aus} <= "
    "2.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!";
inline constexpr const char* kM5 =
    "Für den Imaginärteil  IM{z aus}   der normierten Impedanz am Ausgang sind nur \rWerte im Bereich  -1.0 <= "
    "IM{z aus} <= 1.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!";
inline constexpr const char* kM6 =
    "Für den Realteil RE{z ein} der normierten Impedanz am Eingang sind nur \rWerte im Bereich  0 < RE{z ein} <= "
    "2.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!";
inline constexpr const char* kM7 =
    "Für den Imaginärteil   IM{z ein}   der normierten Impedanz am Eingang sind nur \rWerte im Bereich  -1.0 <= "
    "IM{z ein} <= 1.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!";
inline constexpr const char* kM8 = "Für die Frequenz  f  sind nur\r>>>positive Werte<<<  zulässig !";
inline constexpr const char* kM9 = "Für die Kreisfrequenz  w  sind nur\r>>>positive Werte<<<  zulässig !";

// An entry quoted in a message: a very long one keeps its start and end
// around "…", so the message box stays on the screen.
std::string eingabe_zitieren(const std::string& eingabe);

// Entries that are no number or outside the general range; eingabe is the
// text as read (comma already replaced).
inline std::string keine_zulaessige_zahl(const std::string& eingabe) {
  return "Ihre Eingabe   " + eingabe_zitieren(eingabe) + "\rist keine zulässige Zahl!";
}
inline std::string unzulaessige_zeichen(const std::string& eingabe) {
  return "Ihre Eingabe   " + eingabe_zitieren(eingabe) + "\renthält unzulässige Zeichen!";
}
inline std::string ausserhalb_des_bereichs(const std::string& eingabe, const std::string& unten,
                                           const std::string& oben) {
  return "Ihre Eingabe   " + eingabe_zitieren(eingabe) + "   liegt ausserhalb des zulässigen Wertebereiches!\r" +
         std::string(23, ' ') + unten + " <= Zahl <= " + oben;
}

// Element pairs that give no impedance; seite is "aus" or "ein".
inline std::string kapazitaet_null(const std::string& seite) {
  return "Die Kapazität  C " + seite +
         "  ergibt in der Serienschaltung keine Impedanz\r(Division durch 0).\r"
         "Bitte geben Sie für  C " +
         seite + "  einen Wert ungleich 0 ein.";
}
inline std::string widerstand_und_induktivitaet_null(const std::string& seite) {
  return "Der Widerstand  R " + seite + "  und die Induktivität  L " + seite +
         "  ergeben in der Parallelschaltung\rkeine Impedanz (beide sind 0).\r"
         "Bitte geben Sie für  R " +
         seite + "  oder  L " + seite + "  einen Wert ungleich 0 ein.";
}

// An element pair whose impedance leaves the number range.
inline std::string element_ueberlauf(const std::string& seite, bool reihe, bool mit_L) {
  const std::string element = mit_L ? "die Induktivität  L " + seite : "die Kapazität  C " + seite;
  return "Der Widerstand  R " + seite + "  und " + element + "  ergeben in der " +
         (reihe ? "Serienschaltung" : "Parallelschaltung") +
         "\rbei dieser Frequenz keine darstellbare Impedanz (Zahlenüberlauf).\r"
         "Bitte ändern Sie die Werte oder die Frequenz.";
}

// Caption of the second element field of a side: "L aus/H" or "C aus/F".
inline std::string element_einheit(const std::string& seite, bool mit_L) {
  return mit_L ? "L " + seite + "/H" : "C " + seite + "/F";
}

}  // namespace zirkulon::texte
