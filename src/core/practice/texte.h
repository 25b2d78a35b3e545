#pragma once

// The user texts of the practice mode.
#include <string>

#include "core/practice/uebung.h"

namespace zirkulon::texte {

inline const char* fehler_satz(Fehler f) {
  switch (f) {
    case Fehler::QuerAlsReaktanz:
      return "Das Querelement ist als Reaktanz x eingetragen; verlangt ist der Leitwert b = -1/x.";
    case Fehler::QuerKehrwert:
      return "Das Querelement ist als Kehrwert 1/b eingetragen (eine Reaktanz ohne ihr Minuszeichen); verlangt ist "
             "der Leitwert b.";
    case Fehler::BeideVorzeichen: return "Beide Vorzeichen sind falsch.";
    case Fehler::NormierungLaengs:
      return "Das Längselement ist um den Faktor Rb falsch: die Reaktanz in Ohm ist x · Rb.";
    case Fehler::NormierungQuer:
      return "Das Querelement ist um den Faktor Rb falsch: der Leitwert in Siemens ist b / Rb.";
    case Fehler::NormierungBeide:
      return "Beide Elemente sind um den Faktor Rb falsch: die Reaktanz in Ohm ist x · Rb, der Leitwert in Siemens "
             "ist b / Rb.";
    case Fehler::ZweiPi: return "f und ω sind verwechselt: ω = 2π · f.";
    case Fehler::ZweiPiLaengs: return "Beim Längselement sind f und ω verwechselt: ω = 2π · f.";
    case Fehler::ZweiPiQuer: return "Beim Querelement sind f und ω verwechselt: ω = 2π · f.";
    case Fehler::VorzeichenLaengs: return "Das Vorzeichen des Längselements ist falsch.";
    case Fehler::VorzeichenQuer: return "Das Vorzeichen des Querelements ist falsch.";
    case Fehler::Vertauscht: return "Die Werte von Längs- und Querelement sind vertauscht.";
    case Fehler::AndereStruktur:
      return "Die Werte gehören zur anderen Struktur: die Reihenfolge der Elemente ist vertauscht.";
    case Fehler::ImpedanzStattAdmittanz:
      return "Der Querschritt ist in der Impedanzebene gerechnet; ein Querelement addiert seinen Leitwert zur "
             "Admittanz.";
  }
  return "";
}

inline constexpr const char* kUebungTitel = "ZIRKULON   ÜBUNG";
inline constexpr const char* kMenueUebung = "Übung";
inline constexpr const char* kMenueNeueAufgabe = "Neue Aufgabe…";
inline constexpr const char* kMenueUebungsblatt = "Übungsblatt…";
inline constexpr const char* kAufgabeNr = "Aufgabe Nr.";
inline constexpr const char* kNeueAufgabe = "Neue Aufgabe";
inline constexpr const char* kAufgabeLaden = "Laden";
inline constexpr const char* kStruktur1 = "Struktur 1: zuerst das Längselement (an z aus)";
inline constexpr const char* kStruktur2 = "Struktur 2: zuerst das Querelement (an z aus)";
inline constexpr const char* kLaengs = "x (Längselement, normiert)";
inline constexpr const char* kQuer = "b (Querelement, normierter Leitwert)";
inline constexpr const char* kArtNormiert = "normiert";
inline constexpr const char* kArtTechnisch = "technisch";
inline constexpr const char* kLaengsTeil = "Längselement (Wert in H oder F)";
inline constexpr const char* kQuerTeil = "Querelement (Wert in H oder F)";
inline constexpr const char* kInduktivitaet = "L (H)";
inline constexpr const char* kKapazitaet = "C (F)";
inline std::string aufgabe_text_technisch(const std::string& ra, const std::string& xa, const std::string& re,
                                          const std::string& xe, const std::string& rb, const std::string& f) {
  return "Transformieren Sie  Z aus = " + ra + " + j (" + xa + ") Ω  in  Z ein = " + re + " + j (" + xe +
         ") Ω  (Rb = " + rb + " Ω, f = " + f + ").";
}
inline std::string teile_werte(const std::string& laengs, const std::string& quer) {
  return "Längselement " + laengs + ",  Querelement " + quer;
}
inline constexpr const char* kBlattAntwortTechnisch1 =
    "Struktur:  ______     Längselement = __________     Querelement = __________";
inline constexpr const char* kPruefen = "Prüfen";
inline constexpr const char* kLoesungZeigen = "Lösung zeigen";
inline constexpr const char* kSchliessen = "Übung beenden";

inline std::string aufgabe_text(const std::string& ra, const std::string& xa, const std::string& re,
                                const std::string& xe) {
  return "Transformieren Sie  z aus = " + ra + " + j (" + xa + ")  in  z ein = " + re + " + j (" + xe + ").";
}
inline std::string rest(const std::string& gamma, const std::string& rl) {
  return "|Γ| = " + gamma + " (Rückflussdämpfung " + rl + " dB)";
}
inline std::string richtig(int k, const std::string& rest) {
  return "Richtig: das ist NW " + std::to_string(k) + ".  Am Ende bleibt " + rest + ".";
}
inline std::string gut_abgelesen(int k, const std::string& rest, const std::string& genau) {
  return "Gut abgelesen: das ist NW " + std::to_string(k) + ".  Am Ende bleibt " + rest +
         ", so genau, wie das Diagramm ablesen lässt (|Γ| ≤ 0.1, Rückflussdämpfung ≥ 20 dB).\nGenau: " + genau + ".";
}
inline std::string falsch(const std::string& rest) { return "Falsch: am Ende bleibt " + rest + "."; }
inline std::string feld_meldung(const char* feld, const std::string& meldung) {
  return std::string(feld) + ": " + meldung;
}
inline constexpr const char* kLoesungKopf = "Lösung:";
inline constexpr const char* kKeinFehlerErkannt = "Keiner der bekannten Fehler erklärt dieses Ergebnis.";
inline constexpr const char* kKeinEnde = "Dieses Netzwerk ergibt keine Impedanz.";

inline constexpr const char* kBlattTitel = "Übungsblatt";
inline constexpr const char* kBlattAnzahl = "Anzahl der Aufgaben:";
inline constexpr const char* kBlattStart = "Erste Aufgabennummer:";
inline constexpr const char* kBlattFilter = "PDF-Dokument (*.pdf)";
inline std::string blatt_aufgabe_kopf(std::uint32_t nr) { return "Aufgabe " + std::to_string(nr); }
inline constexpr const char* kBlattAntwort1 = "Struktur:  ______     x = __________     b = __________";
inline constexpr const char* kBlattAntwort2 = "Netzwerk (NW 1 … 4):  ______";
inline std::string aufgabe_ausserhalb() {
  return "Aufgaben gibt es mit den Nummern 0 bis " + std::to_string(kHoechsteAufgabe) + ".";
}
inline std::string blatt_loesung_kopf(std::uint32_t nr) { return "Lösung zu Aufgabe " + std::to_string(nr); }
inline std::string loesung_zeile(int k, int s, const std::string& werte) {
  return "NW " + std::to_string(k) + " (Struktur " + std::to_string(s) + "):  " + werte;
}
// A sheet that could not be written to the disk; grund says why.
inline std::string blatt_nicht_geschrieben(const std::string& datei, const std::string& grund) {
  return "Die Datei des Übungsblatts  " + datei + "  kann nicht gespeichert werden:\r" + grund +
         "\rEine vorhandene Datei dieses Namens ist unverändert.";
}
inline std::string blatt_gespeichert(const std::string& datei, std::uint32_t start, int anzahl) {
  const std::string aufgaben = anzahl == 1 ? "Aufgabe " + std::to_string(start) + " mit ihrer Lösung"
                                           : "Aufgaben " + std::to_string(start) + " bis " +
                                                 std::to_string(start + static_cast<std::uint32_t>(anzahl) - 1) +
                                                 " mit ihren Lösungen";
  return "Das Übungsblatt  " + datei + "  ist gespeichert:\r" + aufgaben + ".";
}
// A start number near the end leaves room for fewer tasks than asked for.
inline std::string anzahl_zu_gross(std::uint32_t start, int hoechstens) {
  return aufgabe_ausserhalb() + "\rAb Nummer " + std::to_string(start) +
         (hoechstens == 1 ? " gibt es nur noch 1 Aufgabe; die Anzahl muss 1 sein."
                          : " gibt es noch " + std::to_string(hoechstens) +
                                " Aufgaben; die Anzahl muss zwischen 1 und " + std::to_string(hoechstens) + " liegen.");
}
inline constexpr const char* kBlattAufgabenArt = "Aufgaben:";
// The browser's sheet: printed from the page, then closed.
inline constexpr const char* kBlattDrucken = "Drucken…";
inline constexpr const char* kBlattSchliessen = "Schließen";

}  // namespace zirkulon::texte
