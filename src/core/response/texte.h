#pragma once

// The user texts of the frequency response window, the frequency path and
// the standard values.
#include <string>
#include <vector>

namespace zirkulon::texte {

inline constexpr const char* kMenueFrequenzgang = "Frequenzgang der Netzwerke…";
inline constexpr const char* kMenueFrequenzbahn = "Frequenzbahn im Diagramm";
inline constexpr const char* kMenueMesskurve = "Messkurve";
inline constexpr const char* kMenueNormwerte = "Normwerte";
inline constexpr const char* kNormwerteKeine = "keine";
inline constexpr const char* kNormwerteNurTechnisch =
    "Normwerte gibt es nur für Bauteile: in technischer Eingabe oder Elementeingabe.";
inline constexpr const char* kNormwerteBrauchenF0 =
    "Normwerte brauchen die Betriebsfrequenz: geben Sie f0 im Fenster „Frequenzgang der Netzwerke“ an.";
inline constexpr const char* kFeldF0 = "f0 / Hz:";
inline constexpr const char* kFeldF0Hinweis =
    "Die technische Eingabe hat keine Frequenz: mit f0 zeigt das Fenster Hz und Bauteile, sonst f / f0.";
inline constexpr const char* kFrequenzgangErstNachBerechnung =
    "Der Frequenzgang kann erst\rnach der Berechnung der\rTransformations-Netzwerke angezeigt werden !\r\r";

inline constexpr const char* kFrequenzgangTitel = "Frequenzgang der Netzwerke";
inline constexpr const char* kAchseNormiert = "f / f0";
inline std::string achse_hz(const char* vorsatz) { return std::string("f / ") + vorsatz + "Hz"; }
inline constexpr const char* kAchseDaempfung = "Rückflussdämpfung / dB";
inline constexpr const char* kKonstant =
    "Impedanzeingabe: z aus und z ein werden über der Frequenz als konstant angenommen.";
inline constexpr const char* kModell = "Elementeingabe: z aus und z ein folgen ihrem R-L- bzw. R-C-Modell.";
inline constexpr const char* kNichtBerechnet = "Die Netzwerke sind nicht berechnet.";
inline constexpr const char* kKnopfSchliessen = "Schließen";
inline constexpr const char* kFrequenzgangBildTitel = "Frequenzgang speichern";

inline std::string netz_name(int k) { return "NW " + std::to_string(k); }
inline const char* charakter_name(int c) {
  constexpr const char* namen[] = {"Tiefpass", "Hochpass", "Bandpass-artig"};
  return namen[c];
}
// Element n in the facts line: "X1 entfällt", "l1 = 0.120484", "C2 = 8.095 µF".
inline std::string element_entfaellt_kurz(const std::string& i, bool normiert) {
  return (normiert ? "x" : "X") + i + " entfällt";
}
inline std::string element_wert(bool induktiv, bool normiert, const std::string& i, const std::string& wert) {
  const char* name = normiert ? (induktiv ? "l" : "c") : (induktiv ? "L" : "C");
  return name + i + " = " + wert;
}
inline const char* gleichstrom_text(bool durch) { return durch ? "Gleichstrom geht durch" : "kein Gleichstrom"; }
// "B10 = 96.8 Hz (96.8 %)" or "B10 > Bereich".
inline std::string bandbreite(int pegel, const std::string& absolut, const std::string& relativ) {
  return "B" + std::to_string(pegel) + " = " + absolut + " (" + relativ + " %)";
}
inline std::string bandbreite_ueber(int pegel) { return "B" + std::to_string(pegel) + " > Bereich"; }
// Readout under the mouse: the frequency, then each network's return loss.
inline std::string ablesung_frequenz(bool normiert, const std::string& wert) {
  return (normiert ? "f / f0 = " : "f = ") + wert + ":";
}
inline std::string ablesung_netz(int k, const std::string& db) { return "   " + netz_name(k) + ": " + db + " dB"; }

// Chart: the frequency path's marks.
inline constexpr const char* kBahnF0 = "f0";
inline constexpr const char* kBahnEnde = "2 f0";
// Chart: the measured locus's f0; its band ends carry their frequencies.
inline constexpr const char* kMessF0 = "f0";

// Card and overview with standard values.
inline std::string normwert_karte(const std::string& wert) { return "≈ " + wert; }
inline std::string normwert_rueckfluss(int reihe, const std::string& db) {
  return "E" + std::to_string(reihe) + ": Rückfl. " + db + " dB";
}
// The legend of the dashed curves: each network built from standard parts.
inline std::string normwert_kurven(int reihe) { return "gestrichelt: mit E" + std::to_string(reihe) + "-Normwerten"; }
inline std::string normwert_zusatz(int reihe, const std::string& wert) {
  return "   (E" + std::to_string(reihe) + ": " + wert + ")";
}

// The band table with a measured load: the networks ranked best over the
// measured band at the level the user gave (pegel as written, "10").
inline constexpr const char* kBandTitel = "Am besten über das Band";
inline std::string band_kriterium(const std::string& pegel) {
  return "Rangfolge: das breiteste Band um f0 mit mindestens " + pegel +
         " dB Rückflussdämpfung, bei gleicher Breite die höhere kleinste Rückflussdämpfung darin, dann B20, dann die "
         "kleinste Rückflussdämpfung im Messbereich.";
}
inline std::vector<std::string> band_kopf(const std::string& pegel) {
  return {"Rang",
          "Netzwerk",
          "B10 um f0",
          "B20 um f0",
          "B" + pegel + " um f0",
          "Grenzen bei " + pegel + " dB",
          "min. Rückfl. im Band / dB",
          "min. Rückfl. im Messbereich / dB"};
}
inline constexpr const char* kKeinBand = "kein Band";
// An edge at the end of the measurement: the band may go on beyond it.
inline std::string band_offen(const std::string& wert) { return "≥ " + wert; }
inline std::string band_grenze_unten_offen(const std::string& wert) { return "≤ " + wert; }
inline std::string band_breite(const std::string& absolut, const std::string& relativ) {
  return absolut + " (" + relativ + " %)";
}
inline std::string band_grenzen(const std::string& unten, const std::string& oben) { return unten + " … " + oben; }

// The response window with a measured load or source: the note, the field
// for the table's level, and the readout with |Gamma|.
inline std::string band_hinweis(bool last, const std::string& datei, const std::string& bereich) {
  return std::string(last ? "Gemessene Last: z aus" : "Gemessene Quelle: z ein") + " aus " + datei +
         " bei jeder gemessenen Frequenz (" + bereich + "), die Bauteile bei f0 bemessen.";
}
inline constexpr const char* kFeldBandpegel = "Schwelle / dB:";
inline constexpr const char* kFeldBandpegelHinweis =
    "Die Rückflussdämpfung, bei der die Tabelle Bandbreiten misst und die Netzwerke ordnet (über 0 bis 100 dB).";
inline std::string band_normwerte(int reihe) {
  return "Die Tabelle gilt für die Netzwerke aus E" + std::to_string(reihe) + "-Normwerten.";
}
inline std::string ablesung_netz_gamma(int k, const std::string& db, const std::string& gamma) {
  return "   " + netz_name(k) + ": " + db + " dB, |Γ| = " + gamma;
}

}  // namespace zirkulon::texte
