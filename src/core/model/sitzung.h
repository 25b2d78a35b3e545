#pragma once

// The application model: one per main window, no toolkit. It owns the
// calculation state, how far the user got (which parts of the panel column
// show, where, and which can be used), what the chart and the cards show,
// the view options, the practice and the design file. Every user action is
// a command; a command returns the messages the user must see, announces
// once what changed, and never draws.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/entry/eingabe.h"
#include "core/export/bildinhalt.h"
#include "core/files/entwurf.h"
#include "core/model/dokument.h"
#include "core/networks/solver.h"
#include "core/platform/canvas.h"
#include "core/platform/messages.h"
#include "core/practice/uebung.h"
#include "core/state/zustand.h"

namespace zirkulon {

// The parts of the panel column whose presence records the user's progress,
// by what they hold. The main window maps each to its control.
enum class Teil : int {
  Eingabeart,       // impedances or element pairs
  Impedanzart,      // normalised or technical
  NormierteWerte,   // z aus, z ein normalised
  TechnischeWerte,  // Z aus, Z ein in Ohm, Rb
  Elemente,         // the element pairs
  Frequenz,         // f and omega
  Toleranzen,       // the tolerance groups
  VerhaeltnisWahl,  // one button per network for the ratios
  Verhaeltnisse,    // the ratios of one network
  NetzeNormiert,    // network buttons beside the normalised values
  NetzeTechnisch,   // network buttons beside the technical values
  ElementartAus,    // R-L or R-C at z aus
  ElementartEin,    // R-L or R-C at z ein
  WiderstandAus,    // R aus field
  BlindelementAus,  // L or C aus field
  WiderstandEin,    // R ein field
  BlindelementEin,  // L or C ein field
  Karte1,
  Karte2,
  Karte3,
  Karte4,
  Karte5,
  Umrechnen,  // element pairs into impedances
  Eintragen,  // mark z aus and z ein
  Berechnen,  // compute the networks
  Normieren,  // normalise the technical values
  NetzNormiert1,
  NetzNormiert2,
  NetzNormiert3,
  NetzNormiert4,
  NetzTechnisch1,
  NetzTechnisch2,
  NetzTechnisch3,
  NetzTechnisch4,
  Verhaeltnis1,
  Verhaeltnis2,
  Verhaeltnis3,
  Verhaeltnis4,
  Toleranzbild1,
  Toleranzbild2,
  Toleranzbild3,
  Toleranzbild4,
  FeldRAus,
  FeldXAus,
  FeldREin,
  FeldXEin,  // normalised fields
  FeldRAusOhm,
  FeldXAusOhm,
  FeldREinOhm,
  FeldXEinOhm,
  FeldRb,  // technical fields
  MenueVerhaeltnisse,
  // The menu items that show an answer, besides the ratios.
  MenueToleranz,
  MenueUebersicht,
  MenueFrequenzgang,
  MenueUebungsblatt,
  Anzahl
};
inline constexpr int kAnzahlTeile = static_cast<int>(Teil::Anzahl);
inline Teil karte_teil(int k) { return static_cast<Teil>(static_cast<int>(Teil::Karte1) + k - 1); }
inline Teil netz_normiert_teil(int k) { return static_cast<Teil>(static_cast<int>(Teil::NetzNormiert1) + k - 1); }
inline Teil netz_technisch_teil(int k) { return static_cast<Teil>(static_cast<int>(Teil::NetzTechnisch1) + k - 1); }
inline Teil verhaeltnis_teil(int k) { return static_cast<Teil>(static_cast<int>(Teil::Verhaeltnis1) + k - 1); }
inline Teil toleranzbild_teil(int k) { return static_cast<Teil>(static_cast<int>(Teil::Toleranzbild1) + k - 1); }

// The stages of the user's way down the panel column, where a part moves.
enum class Stufe {
  Start,               // as designed
  Gewaehlt,            // the kind of entry chosen
  ElementeGewaehlt,    // R-L or R-C chosen on both sides
  Umgerechnet,         // element pairs converted into impedances
  NormiertImpedanzen,  // technical impedances normalised
  NormiertElemente,    // converted element pairs normalised
  RechnenNormiert,     // networks computed in normalised entry
  RechnenTechnisch,    // ... in technical entry
  RechnenElemente,     // ... in element entry
};

// Top of a part that has not been moved since it was designed.
inline constexpr int kUnbewegt = -100000;

struct FrequenzgangArt;
struct Messbandart;

struct TeilZustand {
  bool sichtbar = true;
  bool aktiv = true;
  int oben = kUnbewegt;
  friend bool operator==(const TeilZustand&, const TeilZustand&) = default;
};

struct Meldung {
  MessageKind art = MessageKind::Information;
  std::string text;
  friend bool operator==(const Meldung&, const Meldung&) = default;
};
using Meldungen = std::vector<Meldung>;

// What a command changed, for the views to show.
namespace aenderung {
inline constexpr unsigned kFelder = 1u << 0;      // entry field texts (see geschriebene_felder)
inline constexpr unsigned kSpalte = 1u << 1;      // parts of the column, selections
inline constexpr unsigned kDiagramm = 1u << 2;    // the chart
inline constexpr unsigned kKarte = 1u << 3;       // the card's drawing
inline constexpr unsigned kUebersicht = 1u << 4;  // the overview's drawing
inline constexpr unsigned kUebersichtOeffnen = 1u << 5;
inline constexpr unsigned kNetze = 1u << 6;          // networks computed or dropped
inline constexpr unsigned kAnsicht = 1u << 7;        // layers and standard values
inline constexpr unsigned kDatei = 1u << 8;          // file name or unsaved changes
inline constexpr unsigned kUebung = 1u << 9;         // the practice: task, verdict, solution, began or ended
inline constexpr unsigned kFrequenzgang = 1u << 10;  // the response window opened or closed
inline constexpr unsigned kSprache = 1u << 11;       // the language: every text anew
// Each bit by the name the page knows it by.
inline constexpr std::pair<const char*, unsigned> kNamen[] = {{"felder", kFelder},
                                                              {"spalte", kSpalte},
                                                              {"diagramm", kDiagramm},
                                                              {"karte", kKarte},
                                                              {"uebersicht", kUebersicht},
                                                              {"uebersichtOeffnen", kUebersichtOeffnen},
                                                              {"netze", kNetze},
                                                              {"ansicht", kAnsicht},
                                                              {"datei", kDatei},
                                                              {"uebung", kUebung},
                                                              {"frequenzgang", kFrequenzgang},
                                                              {"sprache", kSprache}};
}  // namespace aenderung

// A step of the path grows in this time, in both front ends.
inline constexpr double kSchrittWachsenMs = 1500;

// A student's attempt drawn over the task.
struct Versuch {
  Aufgabe aufgabe;
  Antwort antwort;
};

// A student's answer as typed: the structure, the two values and, in a
// technical task, the kind of each part.
struct Antwortfelder {
  int struktur = 1;
  std::string laengs, quer;
  Bauart laengs_art = Bauart::Induktivitaet, quer_art = Bauart::Induktivitaet;
};

// The practice as the student sees it. Plain data: the commands of
// Sitzung keep its rules.
struct Uebungsstand {
  bool aktiv = false;
  // The task in both forms; technisch chooses the one asked for.
  std::optional<GeloesteAufgabe> aufgabe;
  bool technisch = false;
  // The last answer as typed and its grade, or the solution, as the
  // window shows it; its colour only for a grade.
  std::optional<Antwortfelder> antwort;
  std::optional<Pruefergebnis> ergebnis;
  std::string urteil;
  // The solution was shown: the main window may show the answer.
  bool geloest = false;
  // The user's design, back when the practice ends.
  std::optional<Entwurf> vorher;
};

// Everything a new start carries to the new program.
struct Schnappschuss {
  Entwurf entwurf;
  std::string datei;
  bool geaendert = false;
  struct Uebung {
    std::uint32_t nummer = 0;
    bool technisch = false;
    bool geloest = false;
    std::optional<Entwurf> vorher;
    std::optional<Antwortfelder> antwort;
  };
  std::optional<Uebung> uebung;
};

class Sitzung {
 public:
  // The state after the program's start: start values, the column as
  // designed with only the choice of entry showing, nothing drawn.
  Sitzung();

  // Every view that listens is told once per command what changed, in the
  // order they began to listen. The number ends the listening.
  int beobachten(std::function<void(unsigned)> f);
  void nicht_mehr_beobachten(int nummer);

  // ---- What the views read ------------------------------------------------
  const Zustand& zustand() const { return z_; }
  const TeilZustand& teil(Teil t) const { return teile_[static_cast<std::size_t>(t)]; }
  bool sichtbar(Teil t) const { return teil(t).sichtbar; }
  // Selections: the kind of entry (-1 none, 0 impedances, 1 series and 2
  // parallel pairs), normalised (0) or technical (1), R-L (0) or R-C (1)
  // at z aus and z ein (-1 none), the five tolerance groups (0 .. 4).
  int eingabeart() const { return eingabeart_; }
  int impedanzart() const { return impedanzart_; }
  int elementart(bool aus) const { return aus ? elementart_aus_ : elementart_ein_; }
  int toleranzwahl(int gruppe) const { return toleranzwahl_[static_cast<std::size_t>(gruppe)]; }
  // Series (true) or parallel pairs as the element groups are captioned,
  // once an element entry was chosen.
  std::optional<bool> elementgruppen_reihe() const { return gruppen_reihe_; }
  // The texts of the fields as last written, and the fields the last
  // command wrote.
  const std::string& feldtext(Feld f) const { return felder_[static_cast<std::size_t>(f)].text; }
  const std::array<bool, kAnzahlFelder>& geschriebene_felder() const { return geschrieben_; }
  // The ratio panel's heading and lines, as shown for its network.
  const std::array<std::string, 7>& verhaeltnis_texte() const { return verhaeltnis_texte_; }

  bool elementeingabe() const { return eingabeart_ == 1 || eingabeart_ == 2; }
  // Values are shown normalised: normalised impedance entry.
  bool ausgabe_normiert() const { return z_.norm_input && !elementeingabe(); }
  bool toleranzmodus() const { return toleranzmodus_; }
  bool uebersicht_offen() const { return uebersicht_offen_; }
  bool frequenzgang_offen() const { return frequenzgang_offen_; }
  // What the chart and the card show; the student's attempt on top.
  Bildinhalt bildinhalt() const;
  const std::optional<Versuch>& versuch() const { return versuch_; }
  // The card shown (1..4), 0 for none.
  int karte() const;
  bool karte_normiert() const { return karte_normiert_; }
  // z aus and z ein can be dragged on the chart.
  bool ziehen_moeglich() const;
  // The operating frequency is one the user gave: in element entry its
  // field, in technical entry the response window's f0.
  bool frequenz_bekannt() const { return elementeingabe() || (impedanzart_ == 1 && frequenz_gegeben_); }
  // Standard values apply: there are parts, at a frequency the user gave.
  bool normwerte_moeglich() const { return !ausgabe_normiert() && frequenz_bekannt(); }
  // The response window works in f / f0 and normalised values.
  bool frequenzgang_normiert() const { return ausgabe_normiert() || !frequenz_bekannt(); }
  // f0 is asked for in the response window: technical impedance entry.
  bool frequenz_fragen() const { return !elementeingabe() && impedanzart_ == 1; }
  int normreihe_gewaehlt() const { return normreihe_; }
  // What the response plot shows beside the state, in the window and the
  // page alike: standard parts only where there are parts; over a measured
  // band the standard values as the chart's view has them, and the level.
  FrequenzgangArt frequenzgang_art() const;
  Messbandart messband_art() const;
  // The path of the network shown, step by step: the stage (0 z aus and
  // z ein, 1 and 2 the elements' steps) and how far its step has grown.
  struct Schritte {
    int stufe = 0;
    double anteil = 1;
  };
  const std::optional<Schritte>& schritte() const { return schritte_; }
  // A network's path is shown, so it can be shown step by step.
  bool schritte_moeglich() const;
  // A step is growing.
  bool schritt_waechst() const { return schritte_ && schritte_->stufe > 0 && schritte_->anteil < 1; }

  // ---- Measured loads --------------------------------------------------------
  // The measurement the entry follows: technical impedance entry at an f0
  // the user gave, inside the measured band, with the measured side's values
  // those the measurement has at f0. Typing another value there or another
  // kind of entry leaves it (and typing the value back returns to it).
  std::shared_ptr<const Messung> messung() const;
  // The level in dB the band table ranks by (10 at start).
  Extended bandpegel() const { return bandpegel_; }

  // ---- Commands -------------------------------------------------------------
  struct Eingabe {
    bool ok = true;
    Meldungen meldungen;
  };
  // A field left or confirmed with this text: checked, stored, followed.
  Eingabe feld_eingeben(Feld f, const std::string& text);
  // A field is entered to be edited: the computation is dropped.
  void feld_betreten();
  // f0 given in the response window (technical entry), checked as the
  // frequency field is. With a measurement it must lie inside its band;
  // the measured side follows it there, and what was marked and computed
  // is done again.
  Eingabe frequenz_eingeben(const std::string& text);
  // A measurement at f0 (as the frequency field reads it, inside the
  // measured band) fills the technical entry, as if typed: the measured
  // side from the measurement at f0, Rb from its file; the other side keeps
  // what it shows in Ohm. A practice ends, as on opening a design.
  Eingabe messung_laden(Messung m, const std::string& f0);
  // The level of the band table, as a field reads it (0 .. 100 dB).
  Eingabe bandpegel_eingeben(const std::string& text);
  void eingabeart_waehlen(int item);
  void impedanzart_waehlen(int item);
  void elementart_waehlen(bool aus, int item);
  Meldungen umrechnen();
  void normieren();
  Meldungen eintragen();
  Meldungen berechnen();
  Meldungen netz_zeigen(int k, bool karte_normiert);
  Meldungen verhaeltnisse_zeigen();
  Meldungen verhaeltnis_zeigen(int k);
  void verhaeltnisse_schliessen();
  // The language was switched: the texts the model keeps are written again
  // and every view is told to show itself again.
  void sprache_gewechselt();
  Meldungen toleranz_beginnen();
  void toleranz_beenden();
  void toleranz_waehlen(int gruppe, int item);
  void toleranzbild_zeigen(int k);
  Meldungen uebersicht_oeffnen();
  // The overview was closed with its own button.
  void uebersicht_geschlossen();
  // The response window: like the other views of the networks, only once
  // they are computed.
  Meldungen frequenzgang_oeffnen();
  void frequenzgang_schliessen();
  // Drag z aus (1) or z ein (2) to the normalised point, taken to a
  // thousandth (what a pixel resolves) inside the range its fields accept;
  // on release the hints of marking come as after "eintragen".
  Meldungen ziehen(int welcher, Extended r, Extended x, bool loslassen);
  void ebene_schalten(bool Ansicht::*ebene, bool an);
  // The chart: the plane of z or the Smith chart, and the Smith chart's
  // rim at |Gamma| = ausschnitt / 100 (100, 50 or 20; others are ignored).
  void diagramm_waehlen(Diagrammart d);
  // The form of network (a place in topologien()). A computation shown goes
  // on with the new form's networks; the network shown stays where the new
  // form has it. Not during a practice, whose tasks are L-sections.
  Meldungen netzform_waehlen(int form);
  int netzform() const { return z_.netzform; }
  // The lines of the line forms: Z0 of the line and of the stub, normalised
  // to Rb, and the velocity factor v. A value that z0_pruefen or
  // verkuerzung_pruefen refuses changes nothing and comes back as the
  // catalogue's message; a computation shown is solved anew with the new
  // lines. Not during a practice, whose tasks are L-sections.
  Meldungen leitungsdaten_setzen(Extended z0_leitung, Extended z0_stich, Extended v);
  bool leitungsdaten_moeglich() const { return !uebung_.aktiv; }
  // The dialog of the line data: Z0 in Ohm where the entry is technical
  // (they are the user's units there), else normalised, and v, as texts
  // that read back exactly.
  struct Leitungsfelder {
    std::string z0_leitung, z0_stich, v;
  };
  bool leitungsdaten_in_ohm() const { return !ausgabe_normiert(); }
  Leitungsfelder leitungsfelder() const;
  // The dialog's texts read as the entry fields read numbers (a comma is a
  // point), in the units leitungsfelder() gives, then set; feld names the
  // field refused (0 line, 1 stub, 2 v).
  struct Leitungspruefung : Eingabe {
    int feld = -1;
  };
  Leitungspruefung leitungsdaten_eingeben(const Leitungsfelder& f);
  void ausschnitt_waehlen(int ausschnitt);
  void ansicht_setzen(const Ansicht& a);
  void normreihe_waehlen(int reihe);
  // Step by step: begins at stage 0 (where a path is shown) and ends with
  // the whole path again. Forward ends a growing step, else begins the
  // next one from 0 (false at the last stage); back shows the stage
  // before, whole. A command that changes the path shown (a new input,
  // another network, a drag) ends it.
  void schritte_beginnen();
  void schritte_beenden();
  bool schritt_vor();
  void schritt_zurueck();
  // How far the growing step has come (0 .. 1).
  void schritt_wachsen(double anteil);

  // The design as it stands, and a design set up as the user would have.
  Entwurf entwurf() const;
  // The user's design, which saving writes: during a practice the one the
  // practice replaced, never the task.
  Entwurf eigener_entwurf() const;
  void entwurf_laden(const Entwurf& e);
  // A design from a file: ends a practice first; the file is the design's.
  // One that holds a measurement turns its layer on.
  void oeffnen(const Entwurf& e, const std::string& pfad);
  // The design was written to the file.
  void gespeichert(const std::string& pfad);
  // The file the design belongs to; empty for none.
  const std::string& datei() const { return dok_.pfad; }
  // The design is not at the point of its history that was opened, saved
  // or started with.
  bool geaendert() const { return !dok_.verlauf.am_gespeicherten_punkt(); }

  // ---- Undo and redo ----------------------------------------------------------
  // Every change of the design is one step of the document's history; a
  // drag is one step from press to release. During a practice the task is
  // fixed, so nothing can be undone or redone into another task.
  const Verlauf& verlauf() const { return dok_.verlauf; }
  bool rueckgaengig_moeglich() const { return !uebung_.aktiv && dok_.verlauf.zurueck_moeglich(); }
  bool wiederholen_moeglich() const { return !uebung_.aktiv && dok_.verlauf.vor_moeglich(); }
  // The menu items' texts: "Rückgängig: x aus", "Wiederholen: NW 2".
  std::string rueckgaengig_text() const;
  std::string wiederholen_text() const;
  void rueckgaengig();
  void wiederholen();

  // What a new start carries, and taking it over in the new program.
  Schnappschuss schnappschuss() const;
  void uebernehmen(const Schnappschuss& s);

  // Practice. A task by its number: the first one begins the practice and
  // keeps the design on screen until it ends; a number beyond the tasks is
  // refused with a message and changes nothing.
  Meldungen aufgabe_stellen(std::uint32_t nummer);
  // The task asked for normalised (x and b) or technical (parts).
  void uebung_art_waehlen(bool technisch);
  // An answer as typed: read as the entry fields read (parts as the
  // element fields), graded, and drawn over the task. A field that cannot
  // be read is named in the message; feld says which (0 series, 1 shunt).
  struct Antwortpruefung : Eingabe {
    int feld = -1;
  };
  Antwortpruefung antwort_pruefen(const Antwortfelder& f);
  void loesung_zeigen();
  void uebung_beenden();
  const Uebungsstand& uebung() const { return uebung_; }
  bool uebung_aktiv() const { return uebung_.aktiv; }
  // The task's text, as the student reads it (empty without a task).
  std::string aufgabe_text() const;
  // During a practice, until its solution is shown, nothing shows the
  // answer: computing, the networks, ratios, tolerances, the overview, the
  // response window and the exercise sheet.
  bool antwort_gesperrt() const { return uebung_.aktiv && !uebung_.geloest; }
  // During a practice the task is fixed: its values cannot be typed or
  // dragged, nor the kind of entry changed.
  bool aufgabe_fest() const { return uebung_.aktiv; }
  // A part as the window offers it: enabled by the user's progress and not
  // locked by a practice.
  bool bedienbar(Teil t) const;
  const std::optional<Entwurf>& vor_der_uebung() const { return uebung_.vorher; }

 private:
  TeilZustand& t(Teil x) { return teile_[static_cast<std::size_t>(x)]; }
  // Shown where the stage puts it.
  void zeigen(Teil x, Stufe stufe);
  void zeigen(Teil x) { t(x).sichtbar = true; }
  void verbergen(std::initializer_list<Teil> xs);
  void karten_verbergen();
  void nur_karte(int k);
  void melden(unsigned was) { offen_ |= was; }
  void ankuendigen();
  void feld_schreiben(Feld f);
  void felder_schreiben();
  void diagramm_neu();
  void anzeigen(Bildinhalt::Art art, int netz);
  void aufgabe_laden();
  void eingabeart_setzen(int item);
  void impedanzart_setzen(int item);
  void uebung_schliessen();
  void antwort_werten(const Antwortfelder& f, Antwortpruefung& r);
  void normwerte_anwenden();
  void elementpanels_wechseln();
  Meldungen netze_rechnen();
  Meldungen netz_waehlen(int k);
  Meldungen verhaeltnisse_berechnen();
  std::vector<Teil> toleranz_sperrliste() const;
  void toleranz_gruppe(int gruppe);
  void ablauf(const std::function<void()>& f);

  Zustand z_;
  std::array<TeilZustand, kAnzahlTeile> teile_{};
  int eingabeart_ = -1, impedanzart_ = 0, elementart_aus_ = -1, elementart_ein_ = -1;
  std::array<int, 5> toleranzwahl_{};
  std::optional<bool> gruppen_reihe_;
  struct Feldtext {
    std::string text;
    Extended wert = 0;
  };
  std::array<Feldtext, kAnzahlFelder> felder_{};
  std::array<bool, kAnzahlFelder> geschrieben_{};
  std::array<std::string, 7> verhaeltnis_texte_{};
  // The network whose ratios the texts are (0 none), and what the practice's
  // verdict text says: both are written again in another language.
  int verhaeltnis_netz_ = 0;
  enum class UrteilArt { Keins, Antwort, Loesung } urteil_ = UrteilArt::Keins;
  void verhaeltnis_texte_schreiben(int k);
  void form_melden(Meldungen& m) const;
  Meldungen form_neu_loesen();
  bool toleranzmodus_ = false;
  bool uebersicht_offen_ = false;
  Bildinhalt::Art art_ = Bildinhalt::Art::Diagramm;
  int netz_ = 0;
  bool karte_normiert_ = true;
  std::optional<Versuch> versuch_;
  std::optional<Schritte> schritte_;
  // What the path shown depends on; the steps end when it changes.
  std::array<Extended, 9> wegbezug() const;
  std::array<Extended, 9> wegbezug_vorher_{};
  void schritte_melden() { melden(aenderung::kDiagramm | aenderung::kKarte | aenderung::kAnsicht); }
  int normreihe_ = 0;
  // The last solver run and whether it belongs to the current input.
  std::optional<Loesung> loesung_;

  Uebungsstand uebung_;
  Dokument dok_;
  // How a command's change of the design enters the history: its name, and
  // whether it continues the step on top (a drag, a field entered and then
  // typed into). offener_schritt_ says which command left that step open.
  enum class Offen { Nichts, Betreten, ZugAus, ZugEin };
  struct Schrittart {
    Schrittname name;
    bool fortsetzen = false;
    Offen nachher = Offen::Nichts;
    bool benannt = false;
  };
  Schrittart schritt_;
  Offen offener_schritt_ = Offen::Nichts;
  void benennen(Schrittname name, Offen fortsetzbar = Offen::Nichts, Offen nachher = Offen::Nichts);
  void verlauf_fortschreiben();
  void stand_herstellen(const Stand& st);
  void neuer_verlauf(const std::string& pfad, const Entwurf& e, bool gespeichert);
  bool frequenz_gegeben_ = false;
  bool frequenzgang_offen_ = false;
  // The last measurement loaded; messung() says whether it still applies.
  std::shared_ptr<const Messung> messung_;
  Extended bandpegel_ = 10;
  // The measured side's values at the state's f0, and what was marked and
  // computed done again for them.
  void messwerte_setzen(const Messung& m);
  std::string f0_ausserhalb(const Messung& m, Extended f0) const;
  // Computed again for new values, with the network shown before (0 none).
  Meldungen wieder_berechnen(int netz);

  std::vector<std::pair<int, std::function<void(unsigned)>>> beobachter_;
  int naechster_beobachter_ = 0;
  unsigned offen_ = 0;
  int tiefe_ = 0;
};

// Designs compare by what a file holds of them.
bool gleicher_entwurf(const Entwurf& a, const Entwurf& b);

// The chart as the model shows it, the attempt on top; false if a part lay
// too far outside to be drawn (it is left out).
bool diagramm_malen(const Sitzung& s, Canvas& c);

// The marker a press at this chart pixel grabs: 1 for z aus, 2 for z ein,
// 0 for neither (or while nothing can be dragged); the nearer one wins.
int marker_bei(const Sitzung& s, Punkt p);

}  // namespace zirkulon
