#include "ui/app/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryFile>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/chart/diagramm.h"
#include "core/networks/netz.h"
#include "core/chart/texte.h"
#include "core/entry/texte.h"
#include "core/export/bildinhalt.h"
#include "core/export/texte.h"
#include "core/files/texte.h"
#include "core/model/befehle.h"
#include "core/model/schnappschuss.h"
#include "core/model/steuerelemente.h"
#include "core/platform/number_text.h"
#include "core/practice/texte.h"
#include "core/response/texte.h"
#include "core/schematics/schaltbild.h"
#include "core/state/startup.h"
#include "ui/app/kommandozeile.h"
#include "ui/app/leitungsdialog.h"
#include "ui/app/texte.h"
#include "ui/overview/form2.h"
#include "ui/platform/menue_tastatur.h"
#include "ui/platform/skalierung.h"
#include "ui/platform/widgets.h"
#include "ui/practice/uebungsfenster.h"
#include "ui/response/frequenzfenster.h"

namespace zirkulon {

namespace {

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }
QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }
QString qs(const Text& t) { return QString::fromUtf8(t.c_str()); }

}  // namespace

TForm1::TForm1(Messages& meldungen, QWidget* parent) : QMainWindow(parent), meldungen_(meldungen) {
  schriften_einrichten();
  setObjectName(QStringLiteral("Form1"));
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPixelSize(13);
  setFont(f);

  flaeche_ = new CanvasWidget(QSize(1024, 768), this);
  flaeche_->setObjectName(QStringLiteral("Form1_flaeche"));
  hintergrund_setzen(flaeche_, clWhite);
  setCentralWidget(flaeche_);

  auto* menue = menuBar();
  const auto eintrag = [&](Menue m, Text text) {
    QAction* a = menue->addAction(QString());
    beschriften_.text(a, text);
    a->setObjectName(qs(menue_name(m)));
    menu_[static_cast<std::size_t>(m)] = a;
  };
  eintrag(Menue::Signalverhaeltnisse, texte::kMenueVerhaeltnisse);
  eintrag(Menue::Toleranzauswirkungen, texte::kMenueToleranz);
  eintrag(Menue::est1, texte::kMenueUebersicht);
  extras_bauen();
  new MenueTastatur(this);

  steuerelemente_bauen();
  ablesen_einrichten();
  schritte_einrichten();
  tabfolge_setzen();
  ereignisse_verbinden();

  // The overview window lives as long as this window, a view of the same
  // model.
  form2_ = std::make_unique<TForm2>(s_, [this](const std::function<void()>& f) { ausfuehren(f); });
  startaufbau();
  s_.beobachten([this](unsigned was) { modell_zeigen(was); });
}

TForm1::~TForm1() = default;

Canvas& TForm1::leinwand() { return flaeche_->leinwand(); }

void TForm1::steuerelemente_bauen() {
  for (const Steuerelement& s : form1_steuerelemente()) {
    QWidget* eltern = s.parent_id == Id::Form1 ? flaeche_ : control(s.parent_id);
    QWidget* w = nullptr;
    switch (s.art) {
      case Art::Image: {
        auto* bild = new CanvasWidget(QSize(s.width, s.height), eltern);
        // The cards use the small canvas face, as the overview does.
        bild->leinwand().font = Font{"Tahoma", -11, clBlack, false};
        w = bild;
        break;
      }
      case Art::Button: w = new QPushButton(eltern); break;
      case Art::Edit: w = new QLineEdit(qs(s.caption), eltern); break;
      case Art::Label: {
        auto* l = new QLabel(eltern);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        break;
      }
      case Art::Panel: w = new Panel(eltern); break;
      case Art::RadioGroup: {
        auto* g = new RadioGroup(qs(s.caption), qs(s.items).split(QChar('\n')), s.columns, eltern);
        g->setItemIndex(s.item_index);
        for (int i = 0; i < g->count(); ++i)
          g->button(i)->setObjectName(QStringLiteral("%1_%2").arg(qs(s.name)).arg(i));
        w = g;
        break;
      }
    }
    w->setObjectName(qs(s.name));
    w->setGeometry(s.left, s.top, s.width, s.height);
    if (s.colour != kKeineFarbe)
      hintergrund_setzen(w, s.colour);
    else if (s.art == Art::Panel || s.art == Art::RadioGroup)
      hintergrund_setzen(w, clBtnFace);
    controls_[static_cast<std::size_t>(s.id)] = w;
  }

  // Font notes of the design.
  for (const Steuerelement& p : form1_steuerelemente()) {
    if (!weisse_schrift(p.id)) continue;
    schriftfarbe_setzen(control(p.id), clWhite);
    for (QWidget* kind : control(p.id)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      schriftfarbe_setzen(kind, clBlack);
  }
  QFont fett = font();
  fett.setBold(true);
  fett.setPixelSize(14);
  control(form1::Label10)->setFont(fett);
  // The captions in their fonts: labels size themselves to their text.
  steuerelemente_beschriften();
  schriftfarbe_setzen(control(form1::RG_ze_sp), clBlue, false);
}

void TForm1::steuerelemente_beschriften() {
  for (const Steuerelement& s : form1_steuerelemente()) {
    QWidget* w = control(s.id);
    switch (s.art) {
      case Art::Button: static_cast<QPushButton*>(w)->setText(qs(s.caption)); break;
      case Art::Label:
        static_cast<QLabel*>(w)->setText(qs(s.caption));
        w->adjustSize();
        break;
      case Art::RadioGroup: {
        auto* g = static_cast<RadioGroup*>(w);
        g->setCaption(qs(s.caption));
        g->setItems(qs(s.items).split(QChar('\n')));
        break;
      }
      default: break;
    }
  }
}

void TForm1::sprache_waehlen(Sprache neu) {
  if (neu == sprache()) return;
  sprache_setzen(neu);
  qt_sprache_einrichten(neu);
  if (ansicht_merken_) sprache_merken(neu);
  s_.sprache_gewechselt();
}

// Tab order within each parent follows the table's Tab column; a container
// is entered where it stands in its parent's order.
void TForm1::tabfolge_setzen() {
  std::vector<QWidget*> folge;
  const auto kinder = [](Id eltern) {
    std::vector<const Steuerelement*> k;
    for (const Steuerelement& s : form1_steuerelemente())
      if (eltern == s.parent_id && s.tab >= 0) k.push_back(&s);
    std::stable_sort(k.begin(), k.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    return k;
  };
  const auto besuchen = [&](const auto& selbst, Id eltern) -> void {
    for (const Steuerelement* s : kinder(eltern)) {
      QWidget* w = control(s->id);
      switch (s->art) {
        case Art::Panel: selbst(selbst, s->id); break;
        case Art::RadioGroup: {
          auto* g = static_cast<RadioGroup*>(w);
          for (int i = 0; i < g->count(); ++i) folge.push_back(g->button(i));
          break;
        }
        case Art::Button:
        case Art::Edit: folge.push_back(w); break;
        default: break;
      }
    }
  };
  besuchen(besuchen, Id::Form1);
  for (std::size_t i = 0; i + 1 < folge.size(); ++i) QWidget::setTabOrder(folge[i], folge[i + 1]);
}

void TForm1::ereignisse_verbinden() {
  using namespace form1;
  const auto klick = [this](Ref<Art::Button> b, std::function<void()> h) {
    connect(control(b), &QPushButton::clicked, this, [this, h] { ausfuehren(h); });
  };
  const auto gruppe = [this](Ref<Art::RadioGroup> g, std::function<void()> h) {
    connect(control(g), &RadioGroup::clicked, this, [this, h] { ausfuehren(h); });
  };
  const auto menue = [this](Menue m, std::function<void()> h) {
    connect(menu_item(m), &QAction::triggered, this, [this, h] { ausfuehren(h); });
  };

  // What each control sends to the model comes from the core's command
  // table, as the page has it; a command's messages are shown.
  klick(B_beenden, [this] { B_beendenClick(); });
  for (const Steuerelement& st : form1_steuerelemente()) {
    const Id id = st.id;
    if (st.art == Art::Button && id != Id::B_beenden)
      klick(Ref<Art::Button>{id}, [this, id] {
        if (const std::optional<Meldungen> m = knopf_druecken(s_, id)) zeigen(*m);
      });
    if (st.art == Art::RadioGroup)
      gruppe(Ref<Art::RadioGroup>{id},
             [this, id] { gruppe_waehlen(s_, id, control(Ref<Art::RadioGroup>{id})->itemIndex()); });
  }
  for (const Menue m : {Menue::Signalverhaeltnisse, Menue::Toleranzauswirkungen, Menue::est1})
    menue(m, [this, m] { zeigen(menue_waehlen(s_, m)); });
  for (int i = 0; i < kAnzahlFelder; ++i) control(static_cast<Feld>(i))->installEventFilter(this);
  druecke_beobachten();
}

QLineEdit* TForm1::control(Feld f) const { return static_cast<QLineEdit*>(control(feld_control(f))); }

std::optional<Feld> TForm1::feld_von(const QObject* obj) const {
  for (int i = 0; i < kAnzahlFelder; ++i)
    if (obj == control(static_cast<Feld>(i))) return static_cast<Feld>(i);
  return std::nullopt;
}

// The three events of the entry fields: leaving (not because a message box
// or another window took the focus), Enter, and a click.
bool TForm1::eventFilter(QObject* obj, QEvent* e) {
  if (obj == flaeche_) {
    if (e->type() == QEvent::KeyPress && schritt_taste(static_cast<QKeyEvent*>(e)->key())) return true;
    return diagramm_maus(e) || QMainWindow::eventFilter(obj, e);
  }
  if (e->type() == QEvent::Enter && ablesebox_) ablesebox_->hide();
  auto* feld = qobject_cast<QLineEdit*>(obj);
  if (!feld) return QMainWindow::eventFilter(obj, e);
  switch (e->type()) {
    case QEvent::FocusOut: {
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
      if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && !fokus_wird_zurueckgesetzt_)
        ausfuehren_ohne_felder([this, feld] { E_exit(feld); });
      break;
    }
    case QEvent::ShortcutOverride: {
      // The field's own undo while it has typing to take back; past that,
      // the keys undo and redo the design.
      const QKeyCombination k = static_cast<QKeyEvent*>(e)->keyCombination();
      const bool zurueck = k == QKeyCombination(Qt::CTRL, Qt::Key_Z);
      const bool vor =
          k == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) || k == QKeyCombination(Qt::CTRL, Qt::Key_Y);
      if ((zurueck && !feld->isUndoAvailable()) || (vor && !feld->isRedoAvailable())) {
        e->ignore();
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      const int taste = static_cast<QKeyEvent*>(e)->key();
      if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        ausfuehren_ohne_felder([this, feld] { E_key(feld); });
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      // A click counts only if the field holds the focus: a rejected entry
      // elsewhere may have taken it back during the press.
      if (feld->hasFocus() && feld->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
        ausfuehren_ohne_felder([this, feld] { E_clickfocus(feld); });
      break;
    default: break;
  }
  return QMainWindow::eventFilter(obj, e);
}

void TForm1::ausfuehren(const std::function<void()>& f) {
  if (druck_verworfen(sender())) {
    verworfen_.reset();
    return;
  }
  if (!felder_uebernehmen()) return;
  ausfuehren_ohne_felder(f);
}

void TForm1::ausfuehren_ohne_felder(const std::function<void()>& f) {
  zeichenfehler_ = false;
  try {
    f();
  } catch (const PixelBereichsfehler&) {
    zeichenfehler_ = true;
  }
  if (zeichenfehler_) meldungen_.show(MessageKind::Error, pixel_bereich_meldung());
  zeichenfehler_ = false;
}

void TForm1::zeigen(const Meldungen& m) {
  for (const Meldung& x : m) meldungen_.show(x.art, x.text);
}

void TForm1::LeitungsdatenClick() {
  if (!s_.leitungsdaten_moeglich()) return;
  TLeitungsDialog d(s_, meldungen_, this);
  d.exec();
}

namespace {

// The original menu items; those of "Extras" follow the action table.
constexpr Teil kTeilMenues[] = {Teil::MenueVerhaeltnisse, Teil::MenueToleranz, Teil::MenueUebersicht};

}  // namespace

// The column as the model has it: parts shown, moved and enabled, the
// selections and the texts that follow them.
void TForm1::spalte_zeigen() {
  using namespace form1;
  for (const auto& [teil, id] : teil_controls()) {
    const TeilZustand& t = s_.teil(teil);
    const bool aktiv = s_.bedienbar(teil);
    QWidget* w = control(id);
    if (t.oben != kUnbewegt && w->y() != t.oben) w->move(w->x(), t.oben);
    if (w->testAttribute(Qt::WA_ForceDisabled) == aktiv) w->setEnabled(aktiv);
    if (w->isHidden() == t.sichtbar) w->setVisible(t.sichtbar);
  }
  for (const Teil teil : kTeilMenues)
    if (QAction* a = menue_eintrag(teil); a->isEnabled() != s_.bedienbar(teil)) a->setEnabled(s_.bedienbar(teil));
  const auto auswahl = [](RadioGroup* g, int index) {
    if (g->itemIndex() != index) g->setItemIndex(index);
  };
  auswahl(control(RG_z_be), s_.eingabeart());
  auswahl(control(RG_imped), s_.impedanzart());
  auswahl(control(RG_za_sp), s_.elementart(true));
  auswahl(control(RG_ze_sp), s_.elementart(false));
  for (int g = 0; g < 5; ++g) auswahl(control(kToleranzgruppen[static_cast<std::size_t>(g)]), s_.toleranzwahl(g));
  if (const std::optional<bool> reihe = s_.elementgruppen_reihe()) {
    control(RG_za_sp)->setCaption(qs(texte::elementgruppe("Z aus", *reihe)));
    control(RG_ze_sp)->setCaption(qs(texte::elementgruppe("Z ein", *reihe)));
  }
  control(L_laca)->setText(qs(texte::element_einheit("aus", zustand().za_with_L)));
  control(L_lece)->setText(qs(texte::element_einheit("ein", zustand().ze_with_L)));
  const Farbe imped = s_.impedanzart() == 0 ? clMoneyGreen : clSkyBlue;
  if (hintergrund(control(RG_imped)) != imped) hintergrund_setzen(control(RG_imped), imped);
  // Normalised entry has no parts: the standard values wait and say why.
  const bool moeglich = s_.normwerte_moeglich();
  for (QAction* a : normwerte_) {
    a->setEnabled(moeglich);
    a->setToolTip(moeglich                ? QString()
                  : s_.ausgabe_normiert() ? QString::fromUtf8(texte::kNormwerteNurTechnisch.c_str())
                                          : QString::fromUtf8(texte::kNormwerteBrauchenF0.c_str()));
  }
  // The ratio panel's texts; labels grow with their text.
  const Ref<Art::Label> labels[] = {L_verh1, L_verh2, L_verh3, L1, L2, L3, L4};
  const std::array<std::string, 7>& texte = s_.verhaeltnis_texte();
  for (std::size_t i = 0; i < texte.size(); ++i) {
    QLabel* l = control(labels[i]);
    if (texte[i].empty() || l->text() == qs(texte[i])) continue;
    l->setText(qs(texte[i]));
    l->adjustSize();
  }
}

// What the model announced, shown: column, fields, chart, card, the other
// windows.
void TForm1::modell_zeigen(unsigned was) {
  // The table's captions first: the column's texts that follow the model
  // are set over them.
  if (was & aenderung::kSprache) {
    steuerelemente_beschriften();
    beschriften_.erneuern();
  }
  if (was & aenderung::kSpalte) spalte_zeigen();
  if (was & aenderung::kFelder)
    for (int i = 0; i < kAnzahlFelder; ++i)
      if (s_.geschriebene_felder()[static_cast<std::size_t>(i)])
        control(static_cast<Feld>(i))->setText(qs(s_.feldtext(static_cast<Feld>(i))));
  if (was & aenderung::kDiagramm) diagramm_neu();
  if (was & aenderung::kKarte)
    if (const int k = s_.karte(); k != 0) karte_malen(k, s_.karte_normiert());
  if (was & aenderung::kAnsicht) ansicht_zeigen();
  if (was & aenderung::kDiagramm) schritte_zeigen();
  if ((was & aenderung::kFrequenzgang) && s_.frequenzgang_offen() && !frequenzgang_) frequenzgang_einrichten();
  if ((was & aenderung::kUebung) && uebung_ && !s_.uebung_aktiv()) uebung_->hide();
  if (was & aenderung::kUebung) uebung_platz_pruefen();
  if (was & aenderung::kDatei) titel_zeigen();
  aktionen_zeigen();
}

// The items of the action table as the model has them now.
void TForm1::aktionen_zeigen() {
  for (const Aktionseintrag& e : aktionen()) {
    QAction* a = aktionen_[static_cast<std::size_t>(e.id)];
    if (!a) continue;
    if (const QString t = qs(aktion_text(e, s_)); a->text() != t) a->setText(t);
    if (const bool an = aktion_moeglich(e, s_); a->isEnabled() != an) a->setEnabled(an);
  }
}

// What each item of the action table does in this window.
void TForm1::aktion_ausfuehren(Aktion id) {
  switch (id) {
    case Aktion::Oeffnen: OeffnenClick(); break;
    case Aktion::Speichern: SpeichernClick(); break;
    case Aktion::SpeichernUnter: SpeichernUnterClick(); break;
    case Aktion::LinkKopieren: break;  // the page's; the window opens links with --link
    case Aktion::Rueckgaengig: s_.rueckgaengig(); break;
    case Aktion::Wiederholen: s_.wiederholen(); break;
    case Aktion::MessungAus: MessungAusClick(); break;
    case Aktion::MessungEin: MessungEinClick(); break;
    case Aktion::BildSpeichern: BildSpeichernClick(); break;
    case Aktion::BildKopieren: BildKopierenClick(); break;
    case Aktion::Drucken: DruckenClick(); break;
    case Aktion::Frequenzgang: FrequenzgangClick(); break;
    case Aktion::NeueAufgabe: NeueAufgabeClick(); break;
    case Aktion::Uebungsblatt: UebungsblattClick(); break;
    case Aktion::Ueber: UeberClick(); break;
  }
}

QObject* TForm1::teil_objekt(Teil t) const {
  for (const auto& [teil, id] : teil_controls())
    if (teil == t) return control(id);
  return menue_eintrag(t);
}

QAction* TForm1::menue_eintrag(Teil t) const {
  switch (t) {
    case Teil::MenueVerhaeltnisse: return menu_item(Menue::Signalverhaeltnisse);
    case Teil::MenueToleranz: return menu_item(Menue::Toleranzauswirkungen);
    case Teil::MenueUebersicht: return menu_item(Menue::est1);
    case Teil::MenueFrequenzgang: return frequenzgang_eintrag_;
    case Teil::MenueUebungsblatt: return uebungsblatt_eintrag_;
    default: return nullptr;
  }
}

void TForm1::karte_malen(int k, bool normiert) {
  const int werte = k == s_.karte() ? s_.bildinhalt().kartenwerte() : 2;
  karte_zeichnen(zustand(), control(form1::Image[k])->leinwand(), k, normiert, 0, 0, werte);
  karte_gemalt_[static_cast<std::size_t>(k)] = normiert;
}

void TForm1::startaufbau() {
  // Outer size, centred on the primary screen.
  resize(kForm1Breite, kForm1Hoehe);
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const Position p = fenster_zentrieren(s->geometry().width(), s->geometry().height(), kForm1Breite, kForm1Hoehe);
    move(p.left, p.top);
  }
  setWindowTitle(qs(form1_titel()));
  // The panel column at its place, the colours of the z aus and z ein
  // controls.
  for (const Steuerelement& st : form1_steuerelemente()) {
    if (in_spalte(st.id)) control(st.id)->move(kSpalteLinks, control(st.id)->y());
    if (startfarbe(st.id) != st.colour) hintergrund_setzen(control(st.id), startfarbe(st.id));
  }
  // Caption and item texts white; the radio indicators as in every group.
  schriftfarbe_setzen(control(Id::RG_ze_sp), clWhite, false);
  // Number text always uses '.', whatever the locale (see number_text.h).
  // The fields and the column as the model starts.
  for (int i = 0; i < kAnzahlFelder; ++i) control(static_cast<Feld>(i))->setText(qs(s_.feldtext(static_cast<Feld>(i))));
  spalte_zeigen();
}

void TForm1::starten() {
  // Show; the outer size includes the frame of the window manager.
  show();
  const QRect aussen = frameGeometry();
  const QRect innen = geometry();
  if (aussen.size() != innen.size())
    resize(kForm1Breite - (aussen.width() - innen.width()), kForm1Hoehe - (aussen.height() - innen.height()));
  // The information message; the chart area stays white until OK.
  meldungen_.show(MessageKind::Information, start_information());
  // Without a window manager nothing gives the focus back when the box
  // closes: no key would reach the window before a click.
  activateWindow();
  // The chart, painted at once.
  gestartet_ = true;
  diagramm_neu();
  repaint();
}

void TForm1::diagramm_neu() {
  if (gestartet_ && !diagramm_malen(s_, leinwand())) zeichenfehler_ = true;
}

// The menu "Extras" at the right end of the menu bar.
void TForm1::extras_bauen() {
  const auto untermenue = [this](QMenu* oben, Text titel) {
    QMenu* m = oben->addMenu(QString());
    beschriften_([m, titel] { m->setTitle(qs(titel)); });
    return m;
  };
  QMenu* extras = menuBar()->addMenu(QString());
  beschriften_([extras] { extras->setTitle(qs(texte::kMenueExtras)); });
  extras->setObjectName(QStringLiteral("Extras"));
  // The items of the action table; each runs its command below.
  const auto eintrag = [&](Aktion id, QMenu* menue = nullptr) {
    const Aktionseintrag& e = aktion(id);
    QAction* a = (menue ? menue : extras)->addAction(QString());
    QList<QKeySequence> tasten;
    for (const Kuerzel& k : e.kuerzel)
      if (k.taste != 0)
        tasten << QKeySequence(QKeyCombination(k.umschalt ? Qt::CTRL | Qt::SHIFT : Qt::CTRL, Qt::Key(k.taste)));
    a->setShortcuts(tasten);
    // Undo and redo drop a field's text not yet taken instead of taking it
    // as one more step.
    const auto f = [this, id] { aktion_ausfuehren(id); };
    connect(a, &QAction::triggered, this,
            [this, f, &e] { e.felder_zuerst ? ausfuehren(f) : ausfuehren_ohne_felder(f); });
    aktionen_[static_cast<std::size_t>(id)] = a;
    return a;
  };
  eintrag(Aktion::Oeffnen);
  eintrag(Aktion::Speichern);
  eintrag(Aktion::SpeichernUnter);
  extras->addSeparator();
  eintrag(Aktion::Rueckgaengig);
  eintrag(Aktion::Wiederholen);
  extras->addSeparator();
  eintrag(Aktion::MessungAus);
  eintrag(Aktion::MessungEin);
  extras->addSeparator();
  eintrag(Aktion::BildSpeichern);
  eintrag(Aktion::BildKopieren);
  eintrag(Aktion::Drucken);
  extras->addSeparator();
  QMenu* ansicht = untermenue(extras, texte::kMenueAnsicht);
  ansicht->setObjectName(QStringLiteral("Ansicht"));
  const std::pair<Text, bool Ansicht::*> ebenen[] = {{texte::kMenueGuete, &Ansicht::guete},
                                                     {texte::kMenueStehwelle, &Ansicht::stehwelle},
                                                     {texte::kMenueAnpassung, &Ansicht::anpassung},
                                                     {texte::kMenueBereiche, &Ansicht::bereiche},
                                                     {texte::kMenueFrequenzbahn, &Ansicht::frequenzbahn},
                                                     {texte::kMenueMesskurve, &Ansicht::messkurve}};
  for (std::size_t i = 0; i < ansicht_.size(); ++i) {
    QAction* a = ansicht->addAction(QString());
    beschriften_.text(a, ebenen[i].first);
    a->setCheckable(true);
    const auto schalter = ebenen[i].second;
    connect(a, &QAction::toggled, this,
            [this, schalter](bool an) { ausfuehren([this, schalter, an] { s_.ebene_schalten(schalter, an); }); });
    ansicht_[i] = a;
  }
  QMenu* normwerte = untermenue(ansicht, texte::kMenueNormwerte);
  normwerte->setObjectName(QStringLiteral("Normwerte"));
  normwerte->setToolTipsVisible(true);
  auto* reihen = new QActionGroup(normwerte);
  for (std::size_t i = 0; i < normwerte_.size(); ++i) {
    const int reihe = static_cast<int>(i) * 12;
    QAction* a = normwerte->addAction(QStringLiteral("E%1").arg(reihe));
    if (reihe == 0) beschriften_.text(a, texte::kNormwerteKeine);
    a->setCheckable(true);
    a->setChecked(reihe == 0);
    reihen->addAction(a);
    connect(a, &QAction::triggered, this, [this, reihe] { ausfuehren([this, reihe] { normwerte_waehlen(reihe); }); });
    normwerte_[i] = a;
  }
  ansicht->addSeparator();
  // How the networks are shown, and the lecture hall: choices of the view
  // that are remembered like the layers.
  const auto darstellung = [&](Text text, bool Ansicht::*schalter) {
    QAction* a = new QAction(ansicht);
    beschriften_.text(a, text);
    a->setCheckable(true);
    connect(a, &QAction::toggled, this,
            [this, schalter](bool an) { ausfuehren([this, schalter, an] { s_.ebene_schalten(schalter, an); }); });
    return a;
  };
  darstellung_ = {darstellung(texte::kMenueAlleNetze, &Ansicht::alle_netze),
                  darstellung(texte::kMenueProjektion, &Ansicht::projektion)};
  ansicht->addAction(darstellung_[0]);
  schritt_eintrag_ = ansicht->addAction(QString());
  beschriften_.text(schritt_eintrag_, texte::kMenueSchritte);
  schritt_eintrag_->setCheckable(true);
  connect(schritt_eintrag_, &QAction::toggled, this, [this](bool an) { schritte_schalten(an); });
  // Step by step needs a network's path on the chart.
  connect(ansicht, &QMenu::aboutToShow, this, [this] { schritt_eintrag_->setEnabled(s_.schritte_moeglich()); });
  ansicht->addSeparator();
  QMenu* groesse = untermenue(ansicht, texte::kMenueGroesse);
  groesse->setObjectName(QStringLiteral("Groesse"));
  auto* gruppe = new QActionGroup(groesse);
  for (const char* g : {"1", "1.5", "2", "anpassen"}) {
    QAction* a = groesse->addAction(QString());
    beschriften_([a, g] { a->setText(qs(texte::groesse_name(g))); });
    a->setCheckable(true);
    a->setData(QString::fromUtf8(g));
    a->setChecked(std::string(g) == "1");
    gruppe->addAction(a);
    connect(a, &QAction::triggered, this, [this, g] { ausfuehren([this, g] { groesse_waehlen(g); }); });
  }
  groesse_ = groesse;
  groesse->setToolTipsVisible(true);
  connect(groesse, &QMenu::aboutToShow, this, [this] { groessen_pruefen(); });
  ansicht->addAction(darstellung_[1]);
  // The chart itself, last: the items above keep their places.
  ansicht->addSeparator();
  QMenu* diagramm = untermenue(ansicht, texte::kMenueDiagramm);
  diagramm->setObjectName(QStringLiteral("Diagramm"));
  auto* arten = new QActionGroup(diagramm);
  for (const auto& [text, art] : {std::pair{texte::kMenueImpedanzebene, Diagrammart::Impedanzebene},
                                  std::pair{texte::kMenueSmith, Diagrammart::Smith}}) {
    QAction* a = diagramm->addAction(QString());
    beschriften_.text(a, text);
    a->setCheckable(true);
    a->setChecked(art == Diagrammart::Impedanzebene);
    arten->addAction(a);
    connect(a, &QAction::triggered, this, [this, art] { ausfuehren([this, art] { s_.diagramm_waehlen(art); }); });
    diagramm_[art == Diagrammart::Smith ? 1 : 0] = a;
  }
  diagramm->addSeparator();
  QMenu* ausschnitt = untermenue(diagramm, texte::kMenueAusschnitt);
  ausschnitt->setObjectName(QStringLiteral("Ausschnitt"));
  auto* stufen = new QActionGroup(ausschnitt);
  for (const auto& [text, teil] : {std::pair{texte::kAusschnittGanz, 100}, std::pair{texte::kAusschnittHalb, 50},
                                   std::pair{texte::kAusschnittMitte, 20}}) {
    QAction* a = ausschnitt->addAction(QString());
    beschriften_.text(a, text);
    a->setCheckable(true);
    a->setChecked(teil == 100);
    stufen->addAction(a);
    connect(a, &QAction::triggered, this, [this, teil] { ausfuehren([this, teil] { s_.ausschnitt_waehlen(teil); }); });
    ausschnitt_[teil == 100 ? 0 : teil == 50 ? 1 : 2] = a;
  }
  wellenskala_ = diagramm->addAction(QString());
  beschriften_.text(wellenskala_, texte::kMenueWellenskala);
  wellenskala_->setCheckable(true);
  connect(wellenskala_, &QAction::toggled, this,
          [this](bool an) { ausfuehren([this, an] { s_.ebene_schalten(&Ansicht::wellenskala, an); }); });
  // The zoom and the scales belong to the Smith chart.
  connect(diagramm, &QMenu::aboutToShow, this, [this, ausschnitt] {
    const bool smith = zustand().ansicht.diagramm == Diagrammart::Smith;
    ausschnitt->setEnabled(smith);
    wellenskala_->setEnabled(smith);
  });
  frequenzgang_eintrag_ = eintrag(Aktion::Frequenzgang);
  // The form of network, the L-section first; a practice's tasks are
  // L-sections, so the choice waits while one runs.
  QMenu* formen = untermenue(extras, texte::kMenueNetzform);
  formen->setObjectName(QStringLiteral("Netzform"));
  auto* formgruppe = new QActionGroup(formen);
  for (std::size_t i = 0; i < topologien().size(); ++i) {
    QAction* a = formen->addAction(QString());
    beschriften_.text(a, topologien()[i].name);
    a->setCheckable(true);
    formgruppe->addAction(a);
    const int form = static_cast<int>(i);
    connect(a, &QAction::triggered, this, [this, form] { ausfuehren([this, form] { zeigen(s_.netzform_waehlen(form)); }); });
    netzform_.push_back(a);
  }
  formen->addSeparator();
  leitungsdaten_ = formen->addAction(QString());
  beschriften_.text(leitungsdaten_, texte::kMenueLeitungsdaten);
  connect(leitungsdaten_, &QAction::triggered, this, [this] { ausfuehren([this] { LeitungsdatenClick(); }); });
  connect(formen, &QMenu::aboutToShow, this, [this] {
    for (std::size_t i = 0; i < netzform_.size(); ++i) {
      netzform_[i]->setChecked(s_.netzform() == static_cast<int>(i));
      netzform_[i]->setEnabled(!s_.uebung().aktiv);
    }
    leitungsdaten_->setEnabled(s_.leitungsdaten_moeglich());
  });
  QMenu* uebung = untermenue(extras, texte::kMenueUebung);
  uebung->setObjectName(QStringLiteral("Uebung"));
  eintrag(Aktion::NeueAufgabe, uebung);
  uebungsblatt_eintrag_ = eintrag(Aktion::Uebungsblatt, uebung);
  // Each language named in itself, so a user lost in the other one finds
  // their own.
  QMenu* sprachmenue = untermenue(extras, texte::kMenueSprache);
  sprachmenue->setObjectName(QStringLiteral("Sprache"));
  auto* sprachen = new QActionGroup(sprachmenue);
  for (const auto& [text, spr] :
       {std::pair{texte::kSpracheDeutsch, Sprache::Deutsch}, std::pair{texte::kSpracheEnglisch, Sprache::Englisch}}) {
    QAction* a = sprachmenue->addAction(QString());
    beschriften_.text(a, text);
    a->setCheckable(true);
    sprachen->addAction(a);
    connect(a, &QAction::triggered, this, [this, spr] { ausfuehren([this, spr] { sprache_waehlen(spr); }); });
    sprache_[spr == Sprache::Deutsch ? 0 : 1] = a;
  }
  // The ticked item follows the language, however it was chosen.
  connect(sprachmenue, &QMenu::aboutToShow, this, [this] {
    sprache_[0]->setChecked(sprache() != Sprache::Englisch);
    sprache_[1]->setChecked(sprache() == Sprache::Englisch);
  });
  extras->addSeparator();
  eintrag(Aktion::Ueber);
  aktionen_zeigen();

  // A right click on the chart offers the picture.
  flaeche_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(flaeche_, &QWidget::customContextMenuRequested, this, [this](const QPoint& wo) {
    QMenu menue(this);
    for (const Aktion id : {Aktion::BildKopieren, Aktion::BildSpeichern})
      connect(menue.addAction(qs(aktion_text(aktion(id), s_))), &QAction::triggered, this,
              [this, id] { ausfuehren([this, id] { aktion_ausfuehren(id); }); });
    menue.addSeparator();
    for (QAction* a : ansicht_) menue.addAction(a);
    menue.exec(flaeche_->mapToGlobal(wo));
  });
}

void TForm1::ansicht_laden() {
  QSettings s;
  const QString g = s.value(QStringLiteral("ansicht/groesse"), QStringLiteral("1")).toString();
  for (QAction* a : groesse_->actions()) a->setChecked(a->data().toString() == g);
  // All choices at once: a choice saved before all are read would save a
  // half-read state.
  Ansicht a;
  a.guete = s.value(QStringLiteral("ansicht/guete"), false).toBool();
  a.stehwelle = s.value(QStringLiteral("ansicht/stehwelle"), false).toBool();
  a.anpassung = s.value(QStringLiteral("ansicht/anpassung"), false).toBool();
  a.bereiche = s.value(QStringLiteral("ansicht/bereiche"), false).toBool();
  a.frequenzbahn = s.value(QStringLiteral("ansicht/frequenzbahn"), false).toBool();
  a.messkurve = s.value(QStringLiteral("ansicht/messkurve"), false).toBool();
  a.alle_netze = s.value(QStringLiteral("ansicht/alle_netze"), false).toBool();
  a.projektion = s.value(QStringLiteral("ansicht/projektion"), false).toBool();
  a.diagramm = s.value(QStringLiteral("ansicht/diagramm")).toString() == QStringLiteral("smith")
                   ? Diagrammart::Smith
                   : Diagrammart::Impedanzebene;
  a.ausschnitt = s.value(QStringLiteral("ansicht/ausschnitt"), 100).toInt();
  a.wellenskala = s.value(QStringLiteral("ansicht/wellenskala"), false).toBool();
  const int reihe = s.value(QStringLiteral("ansicht/normwerte"), 0).toInt();
  a.normreihe = reihe == 12 || reihe == 24 ? reihe : 0;
  s_.ansicht_setzen(a);
  ansicht_merken_ = true;
}

// The original caption while the design is neither from a file nor
// changed; else the file's name (or "Unbenannt") before it, with a mark
// while there are unsaved changes.
void TForm1::titel_zeigen() {
  const bool geaendert = s_.geaendert();
  QString t = qs(form1_titel());
  if (!s_.datei().empty() || geaendert)
    t = (geaendert ? QStringLiteral("*") : QString()) +
        (s_.datei().empty() ? qs(texte::kUnbenannt) : QFileInfo(qs(s_.datei())).fileName()) + QStringLiteral(" –") + t;
  if (windowTitle() != t) setWindowTitle(t);
}

// The layers and standard values as the model has them, and remembered if
// the program keeps its settings.
void TForm1::ansicht_zeigen() {
  const Ansicht& a = zustand().ansicht;
  const bool an[] = {a.guete, a.stehwelle, a.anpassung, a.bereiche, a.frequenzbahn, a.messkurve};
  for (std::size_t i = 0; i < ansicht_.size(); ++i) ansicht_[i]->setChecked(an[i]);
  darstellung_[0]->setChecked(a.alle_netze);
  darstellung_[1]->setChecked(a.projektion);
  diagramm_[a.diagramm == Diagrammart::Smith ? 1 : 0]->setChecked(true);
  ausschnitt_[a.ausschnitt == 20 ? 2 : a.ausschnitt == 50 ? 1 : 0]->setChecked(true);
  wellenskala_->setChecked(a.wellenskala);
  {
    const QSignalBlocker still(schritt_eintrag_);
    schritt_eintrag_->setChecked(s_.schritte().has_value());
  }
  if (ablesebox_->font().bold() != a.projektion) ablesung_schrift();
  for (std::size_t i = 0; i < normwerte_.size(); ++i)
    normwerte_[i]->setChecked(static_cast<int>(i) * 12 == s_.normreihe_gewaehlt());
  if (ansicht_merken_) ansicht_merken();
}

void TForm1::ansicht_merken() {
  const Ansicht& a = zustand().ansicht;
  QSettings s;
  s.setValue(QStringLiteral("ansicht/guete"), a.guete);
  s.setValue(QStringLiteral("ansicht/stehwelle"), a.stehwelle);
  s.setValue(QStringLiteral("ansicht/anpassung"), a.anpassung);
  s.setValue(QStringLiteral("ansicht/bereiche"), a.bereiche);
  s.setValue(QStringLiteral("ansicht/frequenzbahn"), a.frequenzbahn);
  s.setValue(QStringLiteral("ansicht/messkurve"), a.messkurve);
  s.setValue(QStringLiteral("ansicht/alle_netze"), a.alle_netze);
  s.setValue(QStringLiteral("ansicht/projektion"), a.projektion);
  s.setValue(QStringLiteral("ansicht/diagramm"),
             a.diagramm == Diagrammart::Smith ? QStringLiteral("smith") : QStringLiteral("impedanz"));
  s.setValue(QStringLiteral("ansicht/ausschnitt"), a.ausschnitt);
  s.setValue(QStringLiteral("ansicht/wellenskala"), a.wellenskala);
  s.setValue(QStringLiteral("ansicht/normwerte"), s_.normreihe_gewaehlt());
}

// A new size applies at once: every window is shown again at the new
// scale, and what is drawn pixel by pixel is drawn anew. Where Qt cannot
// change its scale while it runs, a new start carries everything along: the
// design, the file it belongs to and whether it has unsaved changes, and a
// practice with the design it replaced.
void TForm1::groesse_waehlen(const char* g) {
  if (ansicht_merken_) QSettings().setValue(QStringLiteral("ansicht/groesse"), QString::fromUtf8(g));
  const qreal neu = std::string(g) == "anpassen" ? bildschirm_groesse(screen()) : QString::fromUtf8(g).toDouble();
  if (groesse_live_moeglich()) {
    // After the menu has closed: its window goes too. Where the change has
    // no effect, live changes end and the new start takes over.
    QTimer::singleShot(0, this, [this, g, neu] {
      if (!groesse_setzen(neu, [this] { bilder_neu(); })) groesse_waehlen(g);
    });
    return;
  }
  if (!ansicht_merken_ || qFuzzyCompare(grundskala() * neu, skala_jetzt())) return;
  const std::optional<QStringList> argumente = neustart_argumente();
  if (!argumente) return;
  QProcess neustart;
  neustart.setProgram(QCoreApplication::applicationFilePath());
  neustart.setArguments(*argumente);
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(grundskala() * neu));
  neustart.setProcessEnvironment(umgebung);
  if (!neustart.startDetached()) return;
  neustart_ = true;
  close();
}

void TForm1::bilder_neu() {
  for (CanvasWidget* b : findChildren<CanvasWidget*>()) b->aufloesung_anpassen();
  form2_->flaeche()->aufloesung_anpassen();
  diagramm_neu();
  // Every card drawn before, also those hidden now: the overview shows the
  // last one again as it was.
  for (int k = 1; k <= 4; ++k)
    if (const std::optional<bool> normiert = karte_gemalt_[static_cast<std::size_t>(k)]) karte_malen(k, *normiert);
  form2_->malen();
}

std::optional<QStringList> TForm1::neustart_argumente() {
  QTemporaryFile datei(QDir::temp().filePath(QStringLiteral("zirkulon-neustart-XXXXXX.json")));
  datei.setAutoRemove(false);
  const std::string text = schnappschuss_als_json(s_.schnappschuss());
  if (!datei.open() || datei.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !datei.flush()) {
    datei.remove();
    return std::nullopt;
  }
  // The language as it is now, even where the choice could not be kept.
  return QStringList{QStringLiteral("--neustart"), datei.fileName(), QStringLiteral("--sprache"),
                     sprache() == Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de")};
}

void TForm1::neustart_uebernehmen(const QString& pfad) {
  QFile datei(pfad);
  const std::optional<Schnappschuss> snap =
      datei.open(QIODevice::ReadOnly) ? schnappschuss_aus_json(datei.readAll().toStdString()) : std::nullopt;
  datei.close();
  QFile::remove(pfad);
  if (!snap) return;
  ausfuehren([&] {
    s_.uebernehmen(*snap);
    if (!s_.uebung_aktiv()) return;
    uebung_einrichten();
    uebung_zeigen();
  });
}

qreal groesse_fuer(QSize frei) {
  const qreal f =
      std::min(frei.width() / static_cast<qreal>(kForm1Breite), frei.height() / static_cast<qreal>(kForm1Hoehe));
  return std::max<qreal>(1, std::floor(f * 10 + 1e-9) / 10);
}

qreal skala_jetzt() { return grundskala() * groesse(); }

// The free part of the screen as it is at 100 % (over the user's own
// scale): what the screen reports is already divided by the size the
// program runs at.
QSize freier_bildschirm(const QScreen* s) { return s ? s->availableGeometry().size() * groesse() : QSize(); }

qreal bildschirm_groesse(const QScreen* s) { return s ? groesse_fuer(freier_bildschirm(s)) : 1; }

// Sizes that would make the window larger than the free part of the screen
// cannot be chosen; their tooltip says why.
void TForm1::groessen_pruefen() {
  const qreal passt = bildschirm_groesse(screen());
  // The tooltip gives the screen's own pixels.
  const QSize frei = screen()->availableGeometry().size() * skala_jetzt();
  for (QAction* a : groesse_->actions()) {
    const QString g = a->data().toString();
    const bool moeglich = g == QStringLiteral("anpassen") || g.toDouble() <= passt + 1e-9;
    a->setEnabled(moeglich);
    a->setToolTip(moeglich ? QString() : qs(texte::groesse_passt_nicht(frei.width(), frei.height(), passt)));
  }
}

void TForm1::B_beendenClick() { close(); }

void TForm1::closeEvent(QCloseEvent* e) {
  // Unsaved work is not lost without a word.
  if (!neustart_ && !fragen_beantworten(Vorhaben::Beenden)) {
    e->ignore();
    return;
  }
  // Closing the main window ends the program, also while the overview is open.
  e->accept();
  QCoreApplication::quit();
}

}  // namespace zirkulon
