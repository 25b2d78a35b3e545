/*
 * Supplies every message and caption in German and English. Fixed ones are Text pairs, which the
 * field table in pruefung.cpp ties to their rules; those with a value or a side in them are put
 * together by functions that build both versions and let waehle() pick one. Entries quoted in a
 * message first go through eingabe_zitieren(), and "\r" parts the lines within a message. The
 * functions only word a problem; finding it is left to their callers.
 */
#pragma once

// The user texts of value entry: the messages of the field checks and of
// the element conversion, and the captions of the element fields.
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

// Each entry field's name, where a screen reader needs one (the page), in
// the order of Feld.
inline constexpr Text kFeldnamen[] = {
    {"r aus, normiert", "r out, normalised"},
    {"x aus, normiert", "x out, normalised"},
    {"r ein, normiert", "r in, normalised"},
    {"x ein, normiert", "x in, normalised"},
    {"R aus in Ohm", "R out in Ohm"},
    {"X aus in Ohm", "X out in Ohm"},
    {"R ein in Ohm", "R in in Ohm"},
    {"X ein in Ohm", "X in in Ohm"},
    {"Bezugswiderstand Rb in Ohm", "Reference resistance Rb in Ohm"},
    {"Frequenz f in Hz", "Frequency f in Hz"},
    {"Kreisfrequenz w in 1/s", "Angular frequency w in 1/s"},
    {"Widerstand R aus in Ohm", "Resistance R out in Ohm"},
    {"Blindelement aus, L in H oder C in F", "Reactive element out, L in H or C in F"},
    {"Widerstand R ein in Ohm", "Resistance R in in Ohm"},
    {"Blindelement ein, L in H oder C in F", "Reactive element in, L in H or C in F"},
};

// Checks of the fields' own ranges.
inline constexpr Text kM1{
    "Für den Realteil der Impedanz am Ausgang\rsind nur >>>positive Werte<<<  zulässig !",
    "For the real part of the impedance at the output\ronly >>>positive values<<<  are allowed !"};
// Belongs to R_ein under the rule Positiv, so 0 brings it up as well as a negative value.
inline constexpr Text kM2{"Für den Realteil der Impedanz am Eingang\rsind nur >>>positive Werte<<<  zulässig !",
                          "For the real part of the impedance at the input\ronly >>>positive values<<<  are allowed !"};
// Rb divides all four impedance values in normieren_werte(), so 0 has to be refused here as well.
inline constexpr Text kM3{"Für den Bezugswiderstand R b\rsind nur >>>positive Werte<<<  zulässig !",
                          "For the reference resistance R b\ronly >>>positive values<<<  are allowed !"};
// The limits are plain words in the text, not taken from the rule: NullBisZwei in besteht()
// refuses 0 and accepts 2.0. Whoever changes the rule has to change both languages here, and kM6
// too. Shown as a warning rather than an error, though the value is refused all the same.
inline constexpr Text kM4{
    "Für den Realteil RE{z aus} der normierten Impedanz am Ausgang sind nur \rWerte im Bereich  0 < RE{z aus} <= "
    "2.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!",
    "For the real part RE{z out} of the normalised impedance at the output only \rvalues in the range  0 < RE{z out} "
    "<= "
    "2.0  are allowed, as otherwise parts of the\rmatching paths may lie outside the picture!"};
// Both ends belong to the range, as in PlusMinusEins: -1 and 1 pass, 1.001 brings up this message.
// The limits are repeated in kM7.
inline constexpr Text kM5{
    "Für den Imaginärteil  IM{z aus}   der normierten Impedanz am Ausgang sind nur \rWerte im Bereich  -1.0 <= "
    "IM{z aus} <= 1.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!",
    "For the imaginary part  IM{z out}   of the normalised impedance at the output only \rvalues in the range  -1.0 <= "
    "IM{z out} <= 1.0  are allowed, as otherwise parts of the\rmatching paths may lie outside the picture!"};
// The input side's counterpart of kM4, under the same rule NullBisZwei; the two differ just in the
// side they name.
inline constexpr Text kM6{
    "Für den Realteil RE{z ein} der normierten Impedanz am Eingang sind nur \rWerte im Bereich  0 < RE{z ein} <= "
    "2.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!",
    "For the real part RE{z in} of the normalised impedance at the input only \rvalues in the range  0 < RE{z in} <= "
    "2.0  are allowed, as otherwise parts of the\rmatching paths may lie outside the picture!"};
// The input side's counterpart of kM5, under the same rule PlusMinusEins.
inline constexpr Text kM7{
    "Für den Imaginärteil   IM{z ein}   der normierten Impedanz am Eingang sind nur \rWerte im Bereich  -1.0 <= "
    "IM{z ein} <= 1.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!",
    "For the imaginary part   IM{z in}   of the normalised impedance at the input only \rvalues in the range  -1.0 <= "
    "IM{z in} <= 1.0  are allowed, as otherwise parts of the\rmatching paths may lie outside the picture!"};
// speichern() derives omega from this value, so a frequency of 0 would also store an omega of 0,
// which the rule behind kM9 refuses.
inline constexpr Text kM8{"Für die Frequenz  f  sind nur\r>>>positive Werte<<<  zulässig !",
                          "For the frequency  f  only\r>>>positive values<<<  are allowed !"};
// The same rule as for the frequency, needed separately because omega can be entered directly and
// freq is then derived from it.
inline constexpr Text kM9{"Für die Kreisfrequenz  w  sind nur\r>>>positive Werte<<<  zulässig !",
                          "For the angular frequency  w  only\r>>>positive values<<<  are allowed !"};

// An entry quoted in a message: a very long one keeps its start and end
// around "…", so the message box stays on the screen; control characters
// and invalid UTF-8 are written visibly.
std::string eingabe_zitieren(const std::string& eingabe);

// Entries that are no number or outside the general range; eingabe is the
// text as read (comma already replaced).
inline std::string keine_zulaessige_zahl(const std::string& eingabe) {
  // Meant for LeseStatus::KeineZahl: the text follows the number syntax, but its value overflows.
  // Syntax errors get unzulaessige_zeichen() instead. The entry is quoted once and used in both
  // languages.
  const std::string e = eingabe_zitieren(eingabe);
  return waehle("Ihre Eingabe   " + e + "\rist keine zulässige Zahl!",
                "Your entry   " + e + "\ris not a valid number!");
}
// For texts that break the number syntax, such as "5 Ohm", where something follows the number. An
// entry of "1,2,3" is quoted as "1.2.3", since the commas are replaced before reading.
inline std::string unzulaessige_zeichen(const std::string& eingabe) {
  const std::string e = eingabe_zitieren(eingabe);
  return waehle("Ihre Eingabe   " + e + "\renthält unzulässige Zeichen!",
                "Your entry   " + e + "\rcontains characters that are not allowed!");
}
// unten and oben arrive as finished text, so the caller decides how many digits the limits show.
// When the check used a known exact value, eingabe is still the field's text and may differ from
// that value in its last digits.
inline std::string ausserhalb_des_bereichs(const std::string& eingabe, const std::string& unten,
                                           const std::string& oben) {
  const std::string e = eingabe_zitieren(eingabe);
  // The 23 blanks indent the second line, which holds the range. Its "<=" on both sides matches
  // the check, which accepts the limits themselves.
  return waehle("Ihre Eingabe   " + e + "   liegt ausserhalb des zulässigen Wertebereiches!\r" + std::string(23, ' ') +
                    unten + " <= Zahl <= " + oben,
                "Your entry   " + e + "   lies outside the allowed range!\r" + std::string(23, ' ') + unten +
                    " <= number <= " + oben);
}

// A side's name in English: "aus" and "ein" become "out" and "in".
inline std::string seite_englisch(const std::string& seite) {
  // Any other string comes back unchanged. The message functions expect the German name and
  // translate it just for their English half, so they must be given "aus" or "ein", not "out" or
  // "in".
  return seite == "aus" ? "out" : seite == "ein" ? "in" : seite;
}

// Element pairs that give no impedance; seite is "aus" or "ein".
inline std::string kapazitaet_null(const std::string& seite) {
  // A capacitor's reactance has omega times C in the denominator, so in series C = 0 leaves no
  // finite value, whatever R is.
  return waehle("Die Kapazität  C " + seite +
                    "  ergibt in der Serienschaltung keine Impedanz\r(Division durch 0).\r"
                    "Bitte geben Sie für  C " +
                    seite + "  einen Wert ungleich 0 ein.",
                "The capacitance  C " + seite_englisch(seite) +
                    "  gives no impedance in the series connection\r(division by 0).\r"
                    "Please enter a value other than 0 for  C " +
                    seite_englisch(seite) + ".");
}
// In parallel the impedance is the product of R and the inductor's reactance over their sum. At a
// positive omega that sum is 0 just when both are 0; if one differs from 0 the result is a valid
// impedance of 0, so the text asks for R or L, not for both.
inline std::string widerstand_und_induktivitaet_null(const std::string& seite) {
  return waehle("Der Widerstand  R " + seite + "  und die Induktivität  L " + seite +
                    "  ergeben in der Parallelschaltung\rkeine Impedanz (beide sind 0).\r"
                    "Bitte geben Sie für  R " +
                    seite + "  oder  L " + seite + "  einen Wert ungleich 0 ein.",
                "The resistance  R " + seite_englisch(seite) + "  and the inductance  L " + seite_englisch(seite) +
                    "  give no impedance\rin the parallel connection (both are 0).\r"
                    "Please enter a value other than 0 for  R " +
                    seite_englisch(seite) + "  or  L " + seite_englisch(seite) + ".");
}

// An element pair whose impedance leaves the number range.
inline std::string element_ueberlauf(const std::string& seite, bool reihe, bool mit_L) {
  // The element is worded with its article for each language apart, because German needs "die" and
  // the name of the side changes in English. It stands in the middle of a sentence, hence the
  // small letter.
  const std::string element = mit_L ? "die Induktivität  L " + seite : "die Kapazität  C " + seite;
  const std::string element_en =
      mit_L ? "the inductance  L " + seite_englisch(seite) : "the capacitance  C " + seite_englisch(seite);
  // Here the values themselves may be allowed, but the result does not fit the number type, so the
  // text also offers the frequency as something to change. With seite "aus", reihe true and mit_L
  // false it names R aus, C aus and the Serienschaltung.
  return waehle("Der Widerstand  R " + seite + "  und " + element + "  ergeben in der " +
                    (reihe ? "Serienschaltung" : "Parallelschaltung") +
                    "\rbei dieser Frequenz keine darstellbare Impedanz (Zahlenüberlauf).\r"
                    "Bitte ändern Sie die Werte oder die Frequenz.",
                "The resistance  R " + seite_englisch(seite) + "  and " + element_en + "  give in the " +
                    (reihe ? "series connection" : "parallel connection") +
                    "\rno representable impedance at this frequency (overflow).\r"
                    "Please change the values or the frequency.");
}

// Caption of the second element field of a side: "L aus/H" or "C aus/F".
inline std::string element_einheit(const std::string& seite, bool mit_L) {
  // mit_L has to be the side's own flag, za_with_L or ze_with_L, since the same field holds either
  // L or C. For "aus" without L the caption is "C aus/F" in German and "C out/F" in English.
  const std::string e = seite_englisch(seite);
  return mit_L ? waehle("L " + seite + "/H", "L " + e + "/H") : waehle("C " + seite + "/F", "C " + e + "/F");
}

}  // namespace zirkulon::texte
