/*
 * Holds the wording of the practice mode in German and English, from the dialog and the judgement
 * of an answer to the printed sheet. Fixed texts are Text constants, which pick their language
 * each time they are converted. Sentences with values are built in both languages from the same
 * strings, and waehle returns the one for the current language. Numbers arrive mostly as finished
 * text, so their rounding is the caller's affair. A sentence already composed keeps its language
 * and must be built again after sprache_setzen.
 */
#pragma once

// The user texts of the practice mode.
#include <string>

#include "core/platform/sprache.h"
#include "core/practice/uebung.h"

namespace zirkulon::texte {

// Explains a recognised slip in one sentence. Each case keeps its Text as a static constant inside
// its own braces, and the return converts it to the current language's pointer. That pointer
// outlives the call, but it does not follow a later change of language.
inline const char* fehler_satz(Fehler f) {
  switch (f) {
    // With b = 0.5 the entry was -1/0.5 = -2.
    case Fehler::QuerAlsReaktanz: {
      static constexpr Text t{"Das Querelement ist als Reaktanz x eingetragen; verlangt ist der Leitwert b = -1/x.",
                              "The shunt element is entered as a reactance x; the susceptance b = -1/x is required."};
      return t;
    }
    // With b = 0.5 the entry was 1/0.5 = 2, which differs from the case above only in its sign.
    case Fehler::QuerKehrwert: {
      static constexpr Text t{
          "Das Querelement ist als Kehrwert 1/b eingetragen (eine Reaktanz ohne ihr Minuszeichen); verlangt ist "
          "der Leitwert b.",
          "The shunt element is entered as the reciprocal 1/b (a reactance without its minus sign); the "
          "susceptance b is required."};
      return t;
    }
    case Fehler::BeideVorzeichen: {
      static constexpr Text t{"Beide Vorzeichen sind falsch.", "Both signs are wrong."};
      return t;
    }
    // Denormalising multiplies a reactance by Rb: x = 0.5 at Rb = 50 Ω is 25 Ω.
    case Fehler::NormierungLaengs: {
      static constexpr Text t{"Das Längselement ist um den Faktor Rb falsch: die Reaktanz in Ohm ist x · Rb.",
                              "The series element is wrong by the factor Rb: the reactance in ohms is x · Rb."};
      return t;
    }
    // A susceptance is divided by Rb, the opposite direction to the series element: b = 0.5 at Rb
    // = 50 Ω is 0.01 S.
    case Fehler::NormierungQuer: {
      static constexpr Text t{"Das Querelement ist um den Faktor Rb falsch: der Leitwert in Siemens ist b / Rb.",
                              "The shunt element is wrong by the factor Rb: the susceptance in siemens is b / Rb."};
      return t;
    }
    case Fehler::NormierungBeide: {
      static constexpr Text t{
          "Beide Elemente sind um den Faktor Rb falsch: die Reaktanz in Ohm ist x · Rb, der Leitwert in Siemens "
          "ist b / Rb.",
          "Both elements are wrong by the factor Rb: the reactance in ohms is x · Rb, the susceptance in "
          "siemens is b / Rb."};
      return t;
    }
    case Fehler::ZweiPi: {
      static constexpr Text t{"f und ω sind verwechselt: ω = 2π · f.", "f and ω are mixed up: ω = 2π · f."};
      return t;
    }
    // Inductance and capacitance both carry 1/ω, so f in place of ω makes either part 2π times too
    // large. With x = 1, Rb = 50 Ω and f = 1 kHz the inductance is about 7.96 mH, but 50 mH when
    // divided by f.
    case Fehler::ZweiPiLaengs: {
      static constexpr Text t{"Beim Längselement sind f und ω verwechselt: ω = 2π · f.",
                              "In the series element f and ω are mixed up: ω = 2π · f."};
      return t;
    }
    case Fehler::ZweiPiQuer: {
      static constexpr Text t{"Beim Querelement sind f und ω verwechselt: ω = 2π · f.",
                              "In the shunt element f and ω are mixed up: ω = 2π · f."};
      return t;
    }
    // The sign also decides the kind of part: x > 0 is an inductance and x < 0 a capacitance,
    // while for the shunt b it is the other way round.
    case Fehler::VorzeichenLaengs: {
      static constexpr Text t{"Das Vorzeichen des Längselements ist falsch.",
                              "The sign of the series element is wrong."};
      return t;
    }
    case Fehler::VorzeichenQuer: {
      static constexpr Text t{"Das Vorzeichen des Querelements ist falsch.", "The sign of the shunt element is wrong."};
      return t;
    }
    // Here the two numbers stand in each other's fields; in the next case the values fit, but for
    // a chain with its elements in the other order.
    case Fehler::Vertauscht: {
      static constexpr Text t{"Die Werte von Längs- und Querelement sind vertauscht.",
                              "The values of the series and the shunt element are swapped."};
      return t;
    }
    case Fehler::AndereStruktur: {
      static constexpr Text t{"Die Werte gehören zur anderen Struktur: die Reihenfolge der Elemente ist vertauscht.",
                              "The values belong to the other structure: the order of the elements is swapped."};
      return t;
    }
    // A shunt step needs y = 1/z first. From z = 2 with b = 0.5, y = 0.5 + j 0.5 and so z = 1 - j
    // 1; adding b to z directly would give 2 + j 0.5.
    case Fehler::ImpedanzStattAdmittanz: {
      static constexpr Text t{
          "Der Querschritt ist in der Impedanzebene gerechnet; ein Querelement addiert seinen Leitwert zur "
          "Admittanz.",
          "The shunt step is computed in the impedance plane; a shunt element adds its susceptance to the "
          "admittance."};
      return t;
    }
  }
  // Only a value that matches none of the cases gets here; the caller then receives an empty text,
  // not a null pointer.
  return "";
}

inline constexpr Text kUebungTitel{"ZIRKULON   ÜBUNG", "ZIRKULON   PRACTICE"};
inline constexpr Text kMenueUebung{"Übung", "Practice"};
inline constexpr Text kMenueNeueAufgabe{"Neue Aufgabe…", "New task…"};
inline constexpr Text kMenueUebungsblatt{"Übungsblatt…", "Exercise sheet…"};
inline constexpr Text kAufgabeNr{"Aufgabe Nr.", "Task no."};
inline constexpr Text kNeueAufgabe{"Neue Aufgabe", "New task"};
inline constexpr Text kAufgabeLaden{"Laden", "Load"};
// The order is counted from z aus, as in netz_aus: structure 1 puts the series element first in
// the chain, structure 2 the shunt element.
inline constexpr Text kStruktur1{"Struktur 1: zuerst das Längselement (an z aus)",
                                 "Structure 1: the series element first (at z out)"};
inline constexpr Text kStruktur2{"Struktur 2: zuerst das Querelement (an z aus)",
                                 "Structure 2: the shunt element first (at z out)"};
inline constexpr Text kLaengs{"x (Längselement, normiert)", "x (series element, normalised)"};
inline constexpr Text kQuer{"b (Querelement, normierter Leitwert)", "b (shunt element, normalised susceptance)"};
inline constexpr Text kArtNormiert{"normiert", "normalised"};
inline constexpr Text kArtTechnisch{"technisch", "technical"};
inline constexpr Text kLaengsTeil{"Längselement (Wert in H oder F)", "Series element (value in H or F)"};
inline constexpr Text kQuerTeil{"Querelement (Wert in H oder F)", "Shunt element (value in H or F)"};
// Symbols and units go through zeichen, so they read the same in each language and stay unmarked
// in Pseudo.
inline constexpr Text kInduktivitaet = Text::zeichen("L (H)");
inline constexpr Text kKapazitaet = Text::zeichen("C (F)");
inline std::string aufgabe_text_technisch(const std::string& ra, const std::string& xa, const std::string& re,
                                          const std::string& xe, const std::string& rb, const std::string& f) {
  // The tail is the same in both languages and is therefore built once. It begins with the bracket
  // that closes the imaginary part of Z ein; the brackets keep a negative value readable, as in j
  // (-25).
  const std::string werte = ") Ω  (Rb = " + rb + " Ω, f = " + f + ").";
  return waehle("Transformieren Sie  Z aus = " + ra + " + j (" + xa + ") Ω  in  Z ein = " + re + " + j (" + xe + werte,
                "Match  Z out = " + ra + " + j (" + xa + ") Ω  to  Z in = " + re + " + j (" + xe + werte);
}
inline std::string teile_werte(const std::string& laengs, const std::string& quer) {
  // Neither unit nor kind of part is added here, so both strings must bring their own.
  return waehle("Längselement " + laengs + ",  Querelement " + quer,
                "Series element " + laengs + ",  shunt element " + quer);
}
inline constexpr Text kBlattAntwortTechnisch1{
    "Struktur:  ______     Längselement = __________     Querelement = __________",
    "Structure:  ______     series element = __________     shunt element = __________"};
inline constexpr Text kPruefen{"Prüfen", "Check"};
inline constexpr Text kLoesungZeigen{"Lösung zeigen", "Show solution"};
inline constexpr Text kSchliessen{"Übung beenden", "End practice"};

inline std::string aufgabe_text(const std::string& ra, const std::string& xa, const std::string& re,
                                const std::string& xe) {
  return waehle("Transformieren Sie  z aus = " + ra + " + j (" + xa + ")  in  z ein = " + re + " + j (" + xe + ").",
                "Match  z out = " + ra + " + j (" + xa + ")  to  z in = " + re + " + j (" + xe + ").");
}
inline std::string rest(const std::string& gamma, const std::string& rl) {
  // A phrase without a full stop, made to stand inside a sentence such as those of richtig and
  // falsch. Return loss is -20 log10 |Γ|, so |Γ| = 0.1 belongs to 20 dB.
  return waehle("|Γ| = " + gamma + " (Rückflussdämpfung " + rl + " dB)",
                "|Γ| = " + gamma + " (return loss " + rl + " dB)");
}
inline std::string richtig(int k, const std::string& rest) {
  const std::string nw = std::to_string(k);
  // The parameter rest hides the function of that name. It goes unchanged into both versions, so
  // it must already be in the current language.
  return waehle("Richtig: das ist NW " + nw + ".  Am Ende bleibt " + rest + ".",
                "Correct: this is NW " + nw + ".  What remains at the end is " + rest + ".");
}
inline std::string gut_abgelesen(int k, const std::string& rest, const std::string& genau) {
  const std::string nw = std::to_string(k);
  // The two limits are one and the same, since |Γ| = 0.1 is 20 dB, and they are written out as
  // plain text. They do not follow a changed tolerance by themselves. The exact values stand on a
  // second line after '\n', which markiert marks separately.
  return waehle(
      "Gut abgelesen: das ist NW " + nw + ".  Am Ende bleibt " + rest +
          ", so genau, wie das Diagramm ablesen lässt (|Γ| ≤ 0.1, Rückflussdämpfung ≥ 20 dB).\nGenau: " + genau + ".",
      "Close enough: this is NW " + nw + ".  What remains at the end is " + rest +
          ", as close as the chart can be read (|Γ| ≤ 0.1, return loss ≥ 20 dB).\nExactly: " + genau + ".");
}
inline std::string falsch(const std::string& rest) {
  return waehle("Falsch: am Ende bleibt " + rest + ".", "Wrong: what remains at the end is " + rest + ".");
}
// The answer's fields in a message about their entry.
inline constexpr Text kFeldLaengs{"Längselement", "Series element"};
inline constexpr Text kFeldQuer{"Querelement", "Shunt element"};
inline std::string feld_meldung(const char* feld, const std::string& meldung) {
  // The explicit std::string is needed because two plain character pointers cannot be added. No
  // waehle here: both parts come in the current language and only the colon is new.
  return std::string(feld) + ": " + meldung;
}
inline constexpr Text kLoesungKopf{"Lösung:", "Solution:"};
inline constexpr Text kKeinFehlerErkannt{"Keiner der bekannten Fehler erklärt dieses Ergebnis.",
                                         "None of the known slips explains this result."};
inline constexpr Text kKeinEnde{"Dieses Netzwerk ergibt keine Impedanz.", "This network gives no impedance."};

inline constexpr Text kBlattTitel{"Übungsblatt", "Exercise sheet"};
inline constexpr Text kBlattAnzahl{"Anzahl der Aufgaben:", "Number of tasks:"};
inline constexpr Text kBlattStart{"Erste Aufgabennummer:", "First task number:"};
inline constexpr Text kBlattFilter{"PDF-Dokument (*.pdf)", "PDF document (*.pdf)"};
inline std::string blatt_aufgabe_kopf(std::uint32_t nr) {
  return waehle("Aufgabe " + std::to_string(nr), "Task " + std::to_string(nr));
}
inline constexpr Text kBlattAntwort1{"Struktur:  ______     x = __________     b = __________",
                                     "Structure:  ______     x = __________     b = __________"};
inline constexpr Text kBlattAntwort2{"Netzwerk (NW 1 … 4):  ______", "Network (NW 1 … 4):  ______"};
// While the page draws a sheet's pages.
inline constexpr Text kBlattEntsteht{"Das Übungsblatt entsteht …", "The exercise sheet is being made …"};
inline std::string blatt_seite_von(int seite, int seiten) {
  const std::string k = std::to_string(seite), n = std::to_string(seiten);
  return waehle("Seite " + k + " von " + n, "Page " + k + " of " + n);
}
inline std::string aufgabe_ausserhalb() {
  // The highest number is itself a valid task, so the range in the sentence includes both ends.
  const std::string n = std::to_string(kHoechsteAufgabe);
  return waehle("Aufgaben gibt es mit den Nummern 0 bis " + n + ".", "Tasks exist with the numbers 0 to " + n + ".");
}
inline std::string blatt_loesung_kopf(std::uint32_t nr) {
  return waehle("Lösung zu Aufgabe " + std::to_string(nr), "Solution to task " + std::to_string(nr));
}
inline std::string loesung_zeile(int k, int s, const std::string& werte) {
  // k is the network and s its structure. Both are int, so the compiler does not notice if a call
  // swaps them.
  const std::string nw = "NW " + std::to_string(k);
  return waehle(nw + " (Struktur " + std::to_string(s) + "):  " + werte,
                nw + " (structure " + std::to_string(s) + "):  " + werte);
}
// A sheet that could not be written to the disk; grund says why.
inline std::string blatt_nicht_geschrieben(const std::string& datei, const std::string& grund) {
  // The last line tells the user that an older file is intact, so this message fits only a way of
  // writing that leaves the old file alone when it fails. '\r' is the line break of message boxes.
  return waehle("Die Datei des Übungsblatts  " + datei + "  kann nicht gespeichert werden:\r" + grund +
                    "\rEine vorhandene Datei dieses Namens ist unverändert.",
                "The exercise sheet's file  " + datei + "  cannot be saved:\r" + grund +
                    "\rAn existing file of this name is unchanged.");
}
inline std::string blatt_gespeichert(const std::string& datei, std::uint32_t start, int anzahl) {
  const std::string von = std::to_string(start);
  // The last number is inclusive: start 5 with 3 tasks gives 5 + 3 - 1 = 7. anzahl must be at
  // least 1, because with 0 the end would lie before the start.
  const std::string bis = std::to_string(start + static_cast<std::uint32_t>(anzahl) - 1);
  // A single task needs its own wording, not a range from a number to itself. Both languages are
  // prepared before waehle picks one.
  const std::string aufgaben =
      anzahl == 1 ? "Aufgabe " + von + " mit ihrer Lösung" : "Aufgaben " + von + " bis " + bis + " mit ihren Lösungen";
  const std::string tasks =
      anzahl == 1 ? "task " + von + " with its solution" : "tasks " + von + " to " + bis + " with their solutions";
  return waehle("Das Übungsblatt  " + datei + "  ist gespeichert:\r" + aufgaben + ".",
                "The exercise sheet  " + datei + "  is saved:\r" + tasks + ".");
}
// A start number near the end leaves room for fewer tasks than asked for.
inline std::string anzahl_zu_gross(std::uint32_t start, int hoechstens) {
  // hoechstens counts the tasks from start to the last one, start included, and must be at least
  // 1. If the highest number were 9, start 7 would leave 3 tasks.
  const std::string n = std::to_string(start), h = std::to_string(hoechstens);
  // The valid range comes first, and the '\r' that opens the second part puts the remaining count
  // on a new line. In Pseudo the two parts are marked separately, so an empty pair of marks
  // appears before that break.
  return aufgabe_ausserhalb() +
         waehle("\rAb Nummer " + n +
                    (hoechstens == 1
                         ? " gibt es nur noch 1 Aufgabe; die Anzahl muss 1 sein."
                         : " gibt es noch " + h + " Aufgaben; die Anzahl muss zwischen 1 und " + h + " liegen."),
                "\rFrom number " + n +
                    (hoechstens == 1
                         ? " there is only 1 task left; the number of tasks must be 1."
                         : " there are " + h + " tasks left; the number of tasks must lie between 1 and " + h + "."));
}
inline constexpr Text kBlattAufgabenArt{"Aufgaben:", "Tasks:"};
// The browser's sheet: printed from the page, then closed.
inline constexpr Text kBlattDrucken{"Drucken…", "Print…"};
inline constexpr Text kBlattSchliessen{"Schließen", "Close"};

}  // namespace zirkulon::texte
