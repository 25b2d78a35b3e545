#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/entry/eingabe.h"
#include "core/export/bildinhalt.h"
#include "core/files/entwurf.h"
#include "core/files/touchstone.h"
#include "core/model/aktionen.h"
#include "core/model/befehle.h"
#include "core/model/sitzung.h"
#include "core/model/steuerelemente.h"
#include "core/platform/messages.h"
#include "core/practice/uebung.h"
#include "core/state/zustand.h"
#include "ui/platform/beschriftung.h"
#include "ui/platform/widgets.h"

class QAction;
class QMenu;
class QScreen;
class QTimer;

namespace zirkulon {

struct Auftrag;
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
// right. A view of its model: handlers read their controls and call a
// command of the model; when the model announces a change, the window shows
// it. The constructor builds the controls from their table; starten() shows
// the window.
class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(Messages& meldungen, QWidget* parent = nullptr);
  ~TForm1() override;

  // Start-up, visible part: show, information message, chart, repaint.
  void starten();

  Sitzung& sitzung() { return s_; }
  const Zustand& zustand() const { return s_.zustand(); }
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
  // The control or menu item that shows a part of the model's column.
  QObject* teil_objekt(Teil t) const;

  // Runs a command's handler; its messages are shown, and a part of the
  // chart too far outside to be drawn is reported after them. A command
  // reads the fields: a text typed into one and not taken yet is checked
  // first, and a refused one stops the command (its message shown, the
  // focus back in the field), so no field shows a value other than the one
  // in use.
  void ausfuehren(const std::function<void()>& f);
  // The same for what is no command of the user's: a field's own events,
  // a timer's step.
  void ausfuehren_ohne_felder(const std::function<void()>& f);
  void zeigen(const Meldungen& m);

  // Draws the chart again as the model shows it.
  void diagramm_neu();
  // Reads, checks and stores a field; false (with one message and the focus
  // back in the field) if the entry is rejected.
  bool eingabe_pruefen(QLineEdit* feld);
  // Every field that can be edited and holds a text the model has not
  // taken is checked; false after the first refused.
  bool felder_uebernehmen();
  bool elementeingabe() const { return s_.elementeingabe(); }

  // The design on screen, and a design shown as if typed and pressed.
  Entwurf entwurf() const { return s_.entwurf(); }
  // Open and save a design file; false (with a message) if it fails.
  bool datei_oeffnen(const QString& pfad);
  // A design or task from a link (--link): a design as a file without a
  // name, a task with the practice window; a refused link says why.
  void link_oeffnen(const QString& text);
  bool datei_speichern(const QString& pfad);
  // A measurement for z aus or z ein from a Touchstone file: of a two-port
  // the port given, else asked for; f0 given, else asked for until the model
  // takes it. False (after its message) if it cannot be read or is dropped.
  bool messung_oeffnen(const QString& pfad, Messseite seite, std::optional<Tor> tor = std::nullopt,
                       std::optional<QString> f0 = std::nullopt);
  // The model's questions before the design is replaced or the program
  // ends: true if it may go on (nothing to ask, yes, saved or discarded),
  // false if the user says no or cancels.
  bool fragen_beantworten(Vorhaben v);
  // The chart layers, standard values and size as last chosen (QSettings);
  // from then on every choice is remembered. Tests leave it out and start
  // with every layer off.
  void ansicht_laden();
  // The checkable layer items of "Ansicht": Q lines, VSWR, match, regions,
  // frequency path, measured locus.
  const std::array<QAction*, 6>& ansicht_eintraege() const { return ansicht_; }
  QAction* schritt_eintrag() const { return schritt_eintrag_; }
  // "Normwerte": keine, E12, E24.
  const std::array<QAction*, 3>& normwert_eintraege() const { return normwerte_; }
  // What the chart and the card show, and whether values are normalised.
  Bildinhalt bildinhalt() const { return s_.bildinhalt(); }
  bool ausgabe_normiert() const { return s_.ausgabe_normiert(); }
  // Writes the picture (PNG at the scale, SVG, PDF); false with a message.
  bool bild_speichern(const QString& pfad, int skala);
  // Writes the exercise sheet; says that it is written, or why not.
  bool uebungsblatt_speichern(const QString& pfad, std::uint32_t start, int anzahl, bool technisch);

  // Event handlers, named after control and event, where more than one
  // command of the model answers; the others are bound in
  // ereignisse_verbinden.
  void B_beendenClick();
  void E_exit(QLineEdit* feld);
  void E_key(QLineEdit* feld);
  void E_clickfocus(QLineEdit* feld);
  void OeffnenClick();
  void MessungAusClick();
  void MessungEinClick();
  // The file dialog, after the practice's question; then messung_oeffnen.
  void messung_waehlen(Messseite seite);
  void SpeichernClick();
  void SpeichernUnterClick();
  void UeberClick();
  // Every text of every window in the language, at once; the design, the
  // practice and the open windows stay. Remembered where the view is.
  void sprache_waehlen(Sprache neu);
  // "Deutsch" and "English" in "Sprache".
  const std::array<QAction*, 2>& sprache_eintraege() const { return sprache_; }
  void FrequenzgangClick();
  // The frequency response window, once it has been opened.
  TFrequenzgang* frequenzgang() const { return frequenzgang_.get(); }
  void BildSpeichernClick();
  void NeueAufgabeClick();
  // A practice with the task of the number; the design on screen comes
  // back when it ends.
  void uebung_fortsetzen(std::uint32_t nummer);
  // A new start for a new size: the arguments that carry the model's
  // snapshot along in a temporary file, and taking it over in the new
  // program (the file goes).
  std::optional<QStringList> neustart_argumente();
  void neustart_uebernehmen(const QString& pfad);
  void UebungsblattClick();
  // Extras ▸ Netzform ▸ Leitungsdaten…
  void LeitungsdatenClick();
  // The practice window, while it is open.
  TUebung* uebung() const { return uebung_.get(); }
  void BildKopierenClick();
  void DruckenClick();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void steuerelemente_bauen();
  // The controls' captions and items from their table, in the language now.
  void steuerelemente_beschriften();
  Beschriftungen beschriften_;
  std::array<QAction*, 2> sprache_{};
  // Shows what the model announced as changed.
  void modell_zeigen(unsigned was);
  void spalte_zeigen();
  void ansicht_zeigen();
  void ansicht_merken();
  void groesse_waehlen(const char* g);
  // The pixel pictures (chart, card, overview) at the screen's new scale.
  void bilder_neu();
  void karte_malen(int k, bool normiert);
  // How each card's image was last drawn (normalised or not), to draw it
  // anew at another scale.
  std::array<std::optional<bool>, 5> karte_gemalt_{};
  void groessen_pruefen();
  void normwerte_waehlen(int reihe);
  // The chart under the mouse: readout and dragging.
  // The path step by step: the menu item, the keys on the chart, and a
  // timer that lets a step grow.
  void schritte_einrichten();
  void schritte_schalten(bool an);
  bool schritt_taste(int taste);
  void schritt_ticken();
  void schritte_zeigen();
  QAction* schritt_eintrag_ = nullptr;
  // The items of the action table, by their id.
  std::array<QAction*, kAnzahlAktionen> aktionen_{};
  void aktionen_zeigen();
  void aktion_ausfuehren(Aktion id);
  QAction* frequenzgang_eintrag_ = nullptr;
  QAction* leitungsdaten_ = nullptr;
  QAction* uebungsblatt_eintrag_ = nullptr;
  // The menu item that shows a part of the model, for the parts that are
  // menu items.
  QAction* menue_eintrag(Teil t) const;
  QTimer* schritt_uhr_ = nullptr;
  QElapsedTimer schritt_zeit_;
  void ablesen_einrichten();
  void ablesung_schrift();
  bool diagramm_maus(QEvent* e);
  void ablesung_zeigen(QPoint p);
  int marker_bei(QPoint p) const;
  void ziehen_schritt(QPoint p, bool loslassen);
  void extras_bauen();
  void tabfolge_setzen();
  void ereignisse_verbinden();
  void startaufbau();
  void fokus_zurueck(QLineEdit* feld);
  void uebung_einrichten();
  void uebung_zeigen();
  void uebung_platz_pruefen();
  // The entry field behind an edit control, if it is one.
  std::optional<Feld> feld_von(const QObject* obj) const;

  Sitzung s_;
  Messages& meldungen_;
  CanvasWidget* flaeche_ = nullptr;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TUebung> uebung_;
  std::unique_ptr<TFrequenzgang> frequenzgang_;
  std::array<QWidget*, kAnzahlSteuerelemente> controls_{};
  std::array<QAction*, 3> menu_{};
  std::array<QAction*, 6> ansicht_{};
  std::array<QAction*, 3> normwerte_{};
  std::array<QAction*, 2> darstellung_{};
  // "Diagramm": the plane or the Smith chart, and the Smith chart's zoom.
  std::array<QAction*, 2> diagramm_{};
  std::array<QAction*, 3> ausschnitt_{};
  QAction* wellenskala_ = nullptr;
  std::vector<QAction*> netzform_;
  void ausschnitt_drehen(int winkel);
  int rad_rest_ = 0;
  QMenu* groesse_ = nullptr;
  bool ansicht_merken_ = false;
  // The chart is drawn once the window has been started.
  bool gestartet_ = false;
  // Closing for a new start: everything travels, nothing to ask.
  bool neustart_ = false;
  // The caption: the design's file and a mark for unsaved changes.
  void titel_zeigen();
  void frequenzgang_einrichten();
  // A part of the chart could not be drawn during the last command.
  bool zeichenfehler_ = false;
  // The readout box over the chart, and the marker being dragged (1 z aus,
  // 2 z ein, 0 none).
  QLabel* ablesebox_ = nullptr;
  // The readout's character widths, heights by the form of its lines and
  // the label's own border, in its font: a move of the mouse sizes the box
  // without laying out its text.
  std::map<char16_t, qreal> ablese_zeichen_;
  std::map<QString, int> ablese_hoehen_;
  int ablese_rand_ = -1;
  QSize ablese_groesse(const QStringList& zeilen);
  int gezogen_ = 0;
  // Set while the focus is put back into a rejected field: the focus-out
  // this causes elsewhere is not a leave.
  bool fokus_wird_zurueckgesetzt_ = false;
  // The field and text refused last: a click into it to correct it does
  // not check it again.
  const QLineEdit* abgelehnt_feld_ = nullptr;
  QString abgelehnt_text_;
  // A leave refused by the press that left the field (on a button, say):
  // the command of that press is dropped, as a message box swallows it.
  // Presses of mouse buttons are counted; Qt moves the focus on a press
  // before the program's filters hear of it.
  struct Verworfen {
    QPointer<QWidget> ziel;  // the control the press went to
    unsigned druck;
  };
  unsigned druecke_ = 0;
  std::optional<Verworfen> verworfen_;
  // Whether the sender of the command now running is the press refused.
  bool druck_verworfen(const QObject* sender) const;
  void druecke_beobachten();
};

// The largest size in tenths, at least 100 %, at which the main window fits
// the free part of the screen ("An Bildschirm anpassen").
qreal bildschirm_groesse(const QScreen* s);
// The size the program runs at (QT_SCALE_FACTOR, 1 without it).
qreal skala_jetzt();
qreal groesse_fuer(QSize frei);

}  // namespace zirkulon
