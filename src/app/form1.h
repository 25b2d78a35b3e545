#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/steuerelemente.h"
#include "app/widgets.h"
#include "app/zustand.h"
#include "entry/eingabe.h"
#include "export/bildinhalt.h"
#include "files/entwurf.h"
#include "networks/solver.h"
#include "platform/messages.h"
#include "practice/uebung.h"

class QAction;
class QMenu;
class QScreen;

namespace zirkulon {

class Canvas;
class TForm2;
class TFrequenzgang;
class TUebung;

// The widget class behind each kind of control.
template <Art A>
struct WidgetTyp;
template <>
struct WidgetTyp<Art::Image> {
  using type = CanvasWidget;
};
template <>
struct WidgetTyp<Art::Button> {
  using type = QPushButton;
};
template <>
struct WidgetTyp<Art::Edit> {
  using type = QLineEdit;
};
template <>
struct WidgetTyp<Art::Label> {
  using type = QLabel;
};
template <>
struct WidgetTyp<Art::Panel> {
  using type = Panel;
};
template <>
struct WidgetTyp<Art::RadioGroup> {
  using type = RadioGroup;
};

// The main window: chart on the left, the panel column at x = 648 on the
// right. The constructor builds the controls from their table and runs the
// start-up up to the visible part; starten() shows the window.
class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(Messages& meldungen, QWidget* parent = nullptr);
  ~TForm1() override;

  // Start-up, visible part: show, information message, chart, repaint.
  void starten();

  Zustand& zustand() { return z_; }
  Messages& meldungen() { return meldungen_; }
  Canvas& leinwand();
  CanvasWidget* flaeche() const { return flaeche_; }
  // The overview window, created hidden with this window.
  TForm2* form2() const { return form2_.get(); }

  // Controls by their designed names (form1::B_ein), typed by their kind.
  QWidget* control(Id id) const { return controls_[static_cast<std::size_t>(id)]; }
  template <Art A>
  typename WidgetTyp<A>::type* control(Ref<A> r) const {
    return static_cast<typename WidgetTyp<A>::type*>(control(r.id));
  }
  // The edit control of an entry field.
  QLineEdit* control(Feld f) const;
  QAction* menu_item(Menue m) const { return menu_[static_cast<std::size_t>(m)]; }

  // Runs a handler body; a point too far outside the chart ends it with an
  // error message instead of drawing.
  void ausfuehren(const std::function<void()>& f);

  // Writes the calculation state into the 15 entry fields.
  void werte_anzeigen();
  // Repaints the chart from scratch.
  void diagramm_neu();
  // Writes one field from the state and remembers the exact value behind
  // the text, so leaving the field unchanged loses no precision.
  void feld_schreiben(Feld f);
  // Reads, checks and stores a field; false (with one message and the focus
  // back in the field) if the entry is rejected.
  bool eingabe_pruefen(QLineEdit* feld);
  // Normalises the technical impedances and rewrites the fields.
  void normieren();
  // Runs the solver on the current input: record, buttons, and the path of
  // the selected network.
  Loesung netzwerke_berechnen();
  // Selects network k, redraws and marks the chart and runs the solver,
  // whose path hook draws the path of k.
  void netz_zeichnen(int k);
  // Draws the card of network k on canvas c; shows Image k of this window
  // and hides the other images, whatever canvas is drawn on.
  void karte_zeigen(int k, Canvas& c, bool normiert, int dx, int dy);
  // Shows Image k of this window and hides the other four.
  void nur_bild_zeigen(int k);
  // Ratios of all networks and the ratio button panel.
  void verhaeltnisse_berechnen();
  // Shows the overview window and draws every network on it.
  void alle_netzwerke_zeichnen();
  // After the overview window was closed with its button: ratio panels and
  // cards hidden, chart redrawn.
  void uebersicht_geschlossen();
  // True if the networks have been computed; otherwise shows the
  // confirmation box with the text.
  bool erst_nach_berechnung(const char* text);
  // "Ser-Elemente" or "Par-Elemente" is chosen in RG_z_be.
  bool elementeingabe() const;
  // Sets a label's text; labels grow with their text.
  void beschriften(Ref<Art::Label> label, const std::string& text);

  // The design on screen, and a design shown as if typed and pressed.
  Entwurf entwurf() const;
  void entwurf_laden(const Entwurf& e);
  // Open and save a design file; false (with a message) if it fails.
  bool datei_oeffnen(const QString& pfad);
  bool datei_speichern(const QString& pfad);
  // After a design came from a temporary file: "Speichern" asks for a name.
  void datei_vergessen() { datei_.clear(); }
  // The chart layers as last chosen (QSettings); from then on every choice
  // is remembered. Tests leave it out and start with every layer off.
  void ansicht_laden();
  // The checkable layer items of "Ansicht": Q lines, VSWR, match, regions,
  // frequency path.
  const std::array<QAction*, 5>& ansicht_eintraege() const { return ansicht_; }
  // "Normwerte": keine, E12, E24.
  const std::array<QAction*, 3>& normwert_eintraege() const { return normwerte_; }
  // What the chart and the card show, and whether values are normalised.
  Bildinhalt bildinhalt() const;
  bool ausgabe_normiert() const;
  // Writes the picture (PNG at the scale, SVG, PDF); false with a message.
  bool bild_speichern(const QString& pfad, int skala);

  // Event handlers, named after control and event.
  void B_beendenClick();
  void RG_z_beClick();
  void RG_impedClick();
  void E_exit(QLineEdit* feld);
  void E_key(QLineEdit* feld);
  void E_clickfocus(QLineEdit* feld);
  void za_ze_zeichnen();
  void B_rechnenClick();
  void B_normClick();
  void B_rechne_t_impedanzClick();
  void RG_za_spClick();
  void RG_ze_spClick();
  void element_art_click(bool aus);            // RG_za_sp, RG_ze_sp
  void nw_button_click(int k, bool normiert);  // B_norm_nw1..4, B_tech_nw1..4
  void verh_button_click(int k);               // B_verh1..4
  void B_verh_endeClick();
  void B_tolClick(int k);  // B_tol_nw1..4
  void B_ende_tolClick();
  void toleranz_gruppe_click(int gruppe);  // rg_f, rg_ra, rg_xa, rg_x1, rg_x2
  void SignalverhaeltnisseClick();
  void Toleranzauswirkungen1Click();
  void Trafo_NW();
  void OeffnenClick();
  void SpeichernClick();
  void SpeichernUnterClick();
  void UeberClick();
  void FrequenzgangClick();
  // The frequency response window, once it has been opened.
  TFrequenzgang* frequenzgang() const { return frequenzgang_.get(); }
  void BildSpeichernClick();
  void NeueAufgabeClick();
  void UebungsblattClick();
  // The practice window, while it is open.
  TUebung* uebung() const { return uebung_.get(); }
  void BildKopierenClick();
  void DruckenClick();
  void rg_fClick() { toleranz_gruppe_click(0); }
  void rg_raClick() { toleranz_gruppe_click(1); }
  void rg_xaClick() { toleranz_gruppe_click(2); }
  void rg_x1Click() { toleranz_gruppe_click(3); }
  void rg_x2Click() { toleranz_gruppe_click(4); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void steuerelemente_bauen();
  void ansicht_schalten(bool Ansicht::*schalter, bool an);
  void groesse_waehlen(const char* g);
  // Standard values: the series chosen (0, 12, 24), and what applies in the
  // current entry mode, drawn at once.
  void normwerte_waehlen(int reihe);
  void normwerte_anwenden();
  // The open frequency response window follows the networks.
  void frequenzgang_auffrischen();
  // The chart under the mouse: readout and dragging.
  void ablesen_einrichten();
  bool diagramm_maus(QEvent* e);
  void ablesung_zeigen(QPoint p);
  bool ziehen_moeglich() const;
  int marker_bei(QPoint p) const;
  void ziehen_schritt(QPoint p, bool loslassen);
  void extras_bauen();
  void tabfolge_setzen();
  void ereignisse_verbinden();
  void startaufbau();
  void fokus_zurueck(QLineEdit* feld);
  void elementpanels_wechseln();
  void zeigen(Id id, int top);
  void verbergen(std::initializer_list<Id> ids);
  void bilder_verbergen();
  std::vector<Id> toleranz_sperrliste() const;
  // The entry field behind an edit control, if it is one.
  std::optional<Feld> feld_von(const QObject* obj) const;

  Zustand z_;
  Messages& meldungen_;
  CanvasWidget* flaeche_ = nullptr;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TUebung> uebung_;
  std::unique_ptr<TFrequenzgang> frequenzgang_;
  // The design on screen before the practice began.
  std::optional<Entwurf> vor_der_uebung_;
  void uebung_aufgabe_zeigen(const Aufgabe& a);
  void uebung_versuch_zeigen(const Aufgabe& a, const Antwort& w);
  void uebung_loesung_zeigen(const Aufgabe& a);
  void uebung_beenden();
  std::array<QWidget*, kAnzahlSteuerelemente> controls_{};
  std::array<QAction*, 3> menu_{};
  std::array<QAction*, 5> ansicht_{};
  std::array<QAction*, 3> normwerte_{};
  int normreihe_ = 0;
  QMenu* groesse_ = nullptr;
  bool ansicht_merken_ = false;
  struct Zurueckgeschrieben {
    std::string text;
    Extended wert = 0;
  };
  std::array<Zurueckgeschrieben, kAnzahlFelder> zurueck_{};
  // The design file in use, for "Speichern".
  QString datei_;
  // What the chart shows, to draw it again for a picture; the card shown
  // last is the normalised one.
  struct Anzeige {
    Bildinhalt::Art art = Bildinhalt::Art::Diagramm;
    int netz = 0;
  };
  Anzeige anzeige_;
  bool karte_normiert_ = true;
  // The readout box over the chart, and the marker being dragged (1 z aus,
  // 2 z ein, 0 none).
  QLabel* ablesebox_ = nullptr;
  int gezogen_ = 0;
  // Set while the focus is put back into a rejected field: the focus-out
  // this causes elsewhere is not a leave.
  bool fokus_wird_zurueckgesetzt_ = false;
};

// The largest size in tenths, at least 100 %, at which the main window fits
// the free part of the screen ("An Bildschirm anpassen").
qreal bildschirm_groesse(const QScreen* s);
qreal groesse_fuer(QSize frei);

}  // namespace zirkulon
