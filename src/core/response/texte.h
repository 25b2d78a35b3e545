/*
 * Holds the wording of the response window, its band table and the standard values in German and
 * English. Fixed texts are pairs with the German first; texts with values in them are functions
 * that build both versions and let waehle pick one. Measured and computed values arrive as
 * finished strings, units included where they have one, while network numbers and E series come as
 * integers and are written out here. The readout is put together from several of these pieces, so
 * their leading spaces and closing colons belong to the layout.
 */
#pragma once

// The user texts of the frequency response window, the frequency path and
// the standard values.
#include <string>
#include <vector>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

inline constexpr Text kMenueFrequenzgang{"Frequenzgang der Netzwerke…", "Frequency response of the networks…"};
inline constexpr Text kMenueFrequenzbahn{"Frequenzbahn im Diagramm", "Frequency path in the chart"};
inline constexpr Text kMenueMesskurve{"Messkurve", "Measured locus"};
inline constexpr Text kMenueNormwerte{"Normwerte", "Standard values"};
inline constexpr Text kNormwerteKeine{"keine", "none"};
inline constexpr Text kNormwerteNurTechnisch{
    "Normwerte gibt es nur für Bauteile: in technischer Eingabe oder Elementeingabe.",
    "Standard values exist only for parts: in technical or element entry."};
// The window's title is quoted here by hand in both languages; if kFrequenzgangTitel changes, this
// text has to change with it, or it sends the user to a window of another name.
inline constexpr Text kNormwerteBrauchenF0{
    "Normwerte brauchen die Betriebsfrequenz: geben Sie f0 im Fenster „Frequenzgang der Netzwerke“ an.",
    "Standard values need the operating frequency: enter f0 in the window “Frequency response of the networks”."};
inline constexpr Text kFeldF0 = Text::zeichen("f0 / Hz:");
inline constexpr Text kFeldF0Hinweis{
    "Die technische Eingabe hat keine Frequenz: mit f0 zeigt das Fenster Hz und Bauteile, sonst f / f0.",
    "The technical entry has no frequency: with f0 the window shows Hz and parts, otherwise f / f0."};
inline constexpr Text kFrequenzgangErstNachBerechnung{
    "Der Frequenzgang kann erst\rnach der Berechnung der\rTransformations-Netzwerke angezeigt werden !\r\r",
    "The frequency response can be shown\ronly after the\rmatching networks have been computed!\r\r"};

inline constexpr Text kFrequenzgangTitel{"Frequenzgang der Netzwerke", "Frequency response of the networks"};
inline constexpr Text kAchseNormiert = Text::zeichen("f / f0");
// vorsatz is the bare prefix: "M" gives "f / MHz", and an empty string gives "f / Hz". It must not
// be null, since it is appended to a std::string.
inline std::string achse_hz(const char* vorsatz) { return std::string("f / ") + vorsatz + "Hz"; }
inline constexpr Text kAchseDaempfung{"Rückflussdämpfung / dB", "Return loss / dB"};
inline constexpr Text kKonstant{"Impedanzeingabe: z aus und z ein werden über der Frequenz als konstant angenommen.",
                                "Impedance entry: z out and z in are taken as constant over frequency."};
inline constexpr Text kModell{"Elementeingabe: z aus und z ein folgen ihrem R-L- bzw. R-C-Modell.",
                              "Element entry: z out and z in follow their R-L or R-C model."};
inline constexpr Text kVergleichLGlied{"L-Glieder zum Vergleich", "L-sections to compare"};
inline constexpr Text kNichtBerechnet{"Die Netzwerke sind nicht berechnet.", "The networks are not computed."};
inline constexpr Text kKnopfSchliessen{"Schließen", "Close"};
inline constexpr Text kFrequenzgangBildTitel{"Frequenzgang speichern", "Save frequency response"};

// Prints the number as given, without an offset, so callers pass the network's own number and not
// a rank or a position in a list. Both readouts below build on this name.
inline std::string netz_name(int k) { return "NW " + std::to_string(k); }
inline constexpr Text kTiefpass{"Tiefpass", "low-pass"};
inline constexpr Text kHochpass{"Hochpass", "high-pass"};
inline constexpr Text kBandpassArtig{"Bandpass-artig", "band-pass-like"};
// c indexes the array directly and has to be 0, 1 or 2, in the order low-pass, high-pass,
// band-pass-like. The array holds pointers to the constants above, so a new kind needs its entry
// at the matching position.
inline const char* charakter_name(int c) {
  const Text* namen[] = {&kTiefpass, &kHochpass, &kBandpassArtig};
  return *namen[c];
}
// Element n in the facts line: "X1 entfällt", "l1 = 0.120484", "C2 = 8.095 µF".
inline std::string element_entfaellt_kurz(const std::string& i, bool normiert) {
  const std::string x = (normiert ? "x" : "X") + i;
  return waehle(x + " entfällt", x + " not needed");
}
inline std::string element_wert(bool induktiv, bool normiert, const std::string& i, const std::string& wert) {
  // Lower case marks normalised values, upper case real parts. The unit is not added here; it has
  // to be part of wert, as "µF" is in the example above.
  const char* name = normiert ? (induktiv ? "l" : "c") : (induktiv ? "L" : "C");
  return name + i + " = " + wert;
}
inline constexpr Text kGleichstromDurch{"Gleichstrom geht durch", "passes DC"};
inline constexpr Text kKeinGleichstrom{"kein Gleichstrom", "no DC"};
inline const char* gleichstrom_text(bool durch) { return durch ? kGleichstromDurch : kKeinGleichstrom; }
// "B10 = 96.8 Hz (96.8 %)" or "B10 > Bereich".
inline std::string bandbreite(int pegel, const std::string& absolut, const std::string& relativ) {
  // relativ is a bare number, as the percent sign is added here. The level is an integer, so this
  // form suits whole levels only; the table's texts below take the level as a string and can also
  // show "12.5".
  return "B" + std::to_string(pegel) + " = " + absolut + " (" + relativ + " %)";
}
inline std::string bandbreite_ueber(int pegel) {
  return waehle("B" + std::to_string(pegel) + " > Bereich", "B" + std::to_string(pegel) + " > range");
}
// Readout under the mouse: the frequency, then each network's return loss.
inline std::string ablesung_frequenz(bool normiert, const std::string& wert) {
  return (normiert ? "f / f0 = " : "f = ") + wert + ":";
}
// Made to be appended after ablesung_frequenz: that one ends in a colon, and the three leading
// spaces separate each network from what stands before it.
inline std::string ablesung_netz(int k, const std::string& db) { return "   " + netz_name(k) + ": " + db + " dB"; }

// Chart: the frequency path's marks.
inline constexpr Text kBahnF0 = Text::zeichen("f0");
inline constexpr Text kBahnEnde = Text::zeichen("2 f0");
// Chart: the measured locus's f0; its band ends carry their frequencies.
inline constexpr Text kMessF0 = Text::zeichen("f0");

// Card and overview with standard values.
inline std::string normwert_karte(const std::string& wert) { return "≈ " + wert; }
inline std::string normwert_rueckfluss(int reihe, const std::string& db) {
  const std::string e = "E" + std::to_string(reihe);
  return waehle(e + ": Rückfl. " + db + " dB", e + ": RL " + db + " dB");
}
// The legend of the dashed curves: each network built from standard parts.
inline std::string normwert_kurven(int reihe) {
  const std::string e = "E" + std::to_string(reihe);
  return waehle("gestrichelt: mit " + e + "-Normwerten", "dashed: with " + e + " standard values");
}
// The leading spaces set the addition off from the value it follows. The text has no words in it
// and so needs no choice of language.
inline std::string normwert_zusatz(int reihe, const std::string& wert) {
  return "   (E" + std::to_string(reihe) + ": " + wert + ")";
}

// The band table with a measured load: the networks ranked best over the
// measured band at the level the user gave (pegel as written, "10").
inline constexpr Text kBandTitel{"Am besten über das Band", "Best across the band"};
// Spells out the order in which bandzahlen ranks the networks, so a change to that ranking must be
// repeated here in both languages. The last tie-break, the lower network number, is not mentioned
// to the user.
inline std::string band_kriterium(const std::string& pegel) {
  return waehle("Rangfolge: das breiteste Band um f0 mit mindestens " + pegel +
                    " dB Rückflussdämpfung, bei gleicher Breite die höhere kleinste Rückflussdämpfung darin, dann "
                    "B20, dann die kleinste Rückflussdämpfung im Messbereich.",
                "Ranking: the widest band around f0 with at least " + pegel +
                    " dB return loss; at equal width the higher minimum return loss within it, then B20, then the "
                    "minimum return loss across the measured band.");
}
// The headings stand in the order of the cells of a table row, so both languages and bandzeile
// must keep the same sequence. At level "10" the fifth heading would read the same as the third,
// "B10 around f0", and at "20" the same as the fourth; bandkopf leaves the level's column out in
// those cases.
inline std::vector<std::string> band_kopf(const std::string& pegel) {
  if (sprache() == Sprache::Englisch)
    return {"Rank",
            "Network",
            "B10 around f0",
            "B20 around f0",
            "B" + pegel + " around f0",
            "Edges at " + pegel + " dB",
            "min. RL in band / dB",
            "min. RL in measured band / dB"};
  std::vector<std::string> k{"Rang",
                             "Netzwerk",
                             "B10 um f0",
                             "B20 um f0",
                             "B" + pegel + " um f0",
                             "Grenzen bei " + pegel + " dB",
                             "min. Rückfl. im Band / dB",
                             "min. Rückfl. im Messbereich / dB"};
  for (std::string& t : k) t = waehle(t, t);
  return k;
}
inline constexpr Text kKeinBand{"kein Band", "no band"};
// An edge at the end of the measurement: the band may go on beyond it.
inline std::string band_offen(const std::string& wert) { return "≥ " + wert; }
// The sign is turned round for the lower edge, because the band may begin still lower: where the
// measurement starts at 400 MHz and the band is open there, the edge reads "≤ 400 MHz".
inline std::string band_grenze_unten_offen(const std::string& wert) { return "≤ " + wert; }
inline std::string band_breite(const std::string& absolut, const std::string& relativ) {
  return absolut + " (" + relativ + " %)";
}
// Takes both edges as finished text, lower one first, so a sign for an open edge stays with its
// own frequency.
inline std::string band_grenzen(const std::string& unten, const std::string& oben) { return unten + " … " + oben; }

// The response window with a measured load or source: the note, the field
// for the table's level, and the readout with |Gamma|.
inline std::string band_hinweis(bool last, const std::string& datei, const std::string& bereich) {
  // The conditional yields a plain character pointer, and two of those cannot be joined with +;
  // wrapping it in std::string makes the rest of the chain work. last is true when the measurement
  // stands for z out, false when it stands for z in.
  return waehle(std::string(last ? "Gemessene Last: z aus" : "Gemessene Quelle: z ein") + " aus " + datei +
                    " bei jeder gemessenen Frequenz (" + bereich + "), die Bauteile bei f0 bemessen.",
                std::string(last ? "Measured load: z out" : "Measured source: z in") + " from " + datei +
                    " at every measured frequency (" + bereich + "), the parts sized at f0.");
}
inline constexpr Text kFeldBandpegel{"Schwelle / dB:", "Threshold / dB:"};
inline constexpr Text kFeldBandpegelHinweis{
    "Die Rückflussdämpfung, bei der die Tabelle Bandbreiten misst und die Netzwerke ordnet (über 0 bis 100 dB).",
    "The return loss at which the table measures bandwidths and ranks the networks (above 0 up to 100 dB)."};
inline std::string band_normwerte(int reihe) {
  const std::string e = "E" + std::to_string(reihe);
  return waehle("Die Tabelle gilt für die Netzwerke aus " + e + "-Normwerten.",
                "The table holds for the networks of " + e + " standard values.");
}
// The counterpart of ablesung_netz for a measurement, with |Γ| added; near a match the return loss
// climbs steeply while |Γ| just goes towards 0. It begins with the same three spaces, as
// band_ablesung appends one per network on a single line.
inline std::string ablesung_netz_gamma(int k, const std::string& db, const std::string& gamma) {
  return "   " + netz_name(k) + ": " + db + " dB, |Γ| = " + gamma;
}

}  // namespace zirkulon::texte
