/*
 * Builds the main window and leads its events to the handlers. The constructor creates the widgets
 * from the table form1_steuerelemente() and enters them in controls_, where later code finds them
 * by name, so a name in the table and in a lookup must agree. Clicks and field events run through
 * ausfuehren, which turns a pixel range error into a message. The handlers work on the shared
 * state z_; feld_schreiben carries its values into the entry fields. starten is called after
 * construction and shows the window, then the information message, then the first chart.
 */
#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/startup.h"
#include "app/steuerelemente.h"
#include "app/widgets.h"
#include "chart/diagramm.h"
#include "overview/form2.h"
#include "platform/number_text.h"

namespace zirkulon {

namespace {

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }
QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// The static flag makes the substitutions a matter of once per process, however many windows are
// built. The constructor calls this before it makes its first font, so that "Courier New" can
// already resolve to its substitute.
void schriften_einrichten() {
  static bool fertig = false;
  if (fertig) return;
  fertig = true;
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
}

TForm1::TForm1(Messages& meldungen, QWidget* parent) : QMainWindow(parent), meldungen_(meldungen) {
  schriften_einrichten();
  setObjectName(QStringLiteral("Form1"));
  QFont f(QStringLiteral("Courier New"));
  // The style hint and the fixed pitch guide Qt's choice if the family is not found. The size is
  // in pixels, like the geometry in the table, so the text does not grow with the screen's
  // resolution while the controls stay the same.
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPixelSize(13);
  setFont(f);

  flaeche_ = new CanvasWidget(QSize(1024, 768), this);
  flaeche_->setObjectName(QStringLiteral("Form1_flaeche"));
  hintergrund_setzen(flaeche_, clWhite);
  setCentralWidget(flaeche_);

  auto* menue = menuBar();
  // Enters the action in menu_ under its object name, the key by which menu_item finds it.
  const auto eintrag = [&](const char* name, const char* text) {
    QAction* a = menue->addAction(qs(text));
    a->setObjectName(qs(name));
    menu_[name] = a;
    return a;
  };
  eintrag("Signalverhaeltnisse", "   Strom- und Spannungsverhältnisse  berechnen ");
  eintrag("Toleranzauswirkungen", "   Toleranz-Auswirkungen   ");
  eintrag("est1", "  Alle Transformations-Netzwerke darstellen");

  // The order matters: the tab order and the event connections look their widgets up in controls_,
  // which the first call fills, and the start layout moves and hides these same widgets.
  steuerelemente_bauen();
  tabfolge_setzen();
  ereignisse_verbinden();
  startaufbau();
}

// Defined here, where TForm2 is a complete type, as the unique_ptr that holds the overview needs
// for deleting it.
TForm1::~TForm1() = default;

Canvas& TForm1::leinwand() { return flaeche_->leinwand(); }

// A parent must stand before its children in the table: controls_.at(s.parent) throws if the
// parent has not been built yet. The name "Form1" is no entry of its own but means the drawing
// surface. Each widget is owned by its Qt parent; controls_ only refers to it.
void TForm1::steuerelemente_bauen() {
  for (const Steuerelement& s : form1_steuerelemente()) {
    QWidget* eltern = std::string(s.parent) == "Form1" ? flaeche_ : controls_.at(s.parent);
    QWidget* w = nullptr;
    switch (s.art) {
      case Art::Image: {
        auto* bild = new CanvasWidget(QSize(s.width, s.height), eltern);
        // The cards use the small canvas face, as the overview does.
        bild->leinwand().font = Font{"Tahoma", -11, clBlack, false};
        w = bild;
        break;
      }
      case Art::Button: w = new QPushButton(qs(s.caption), eltern); break;
      case Art::Edit: w = new QLineEdit(qs(s.caption), eltern); break;
      case Art::Label: {
        auto* l = new QLabel(qs(s.caption), eltern);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        break;
      }
      case Art::Panel: w = new Panel(eltern); break;
      case Art::RadioGroup: {
        // The items are one string with a line break between them, so "a\nb" gives two radio
        // buttons. Each button gets the group's name and its index as object name, such as
        // RG_z_be_0 for the first one.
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
    // Without a colour of their own, only panels and radio groups are given the button face; the
    // other kinds keep their default background.
    if (s.colour != kKeineFarbe)
      hintergrund_setzen(w, s.colour);
    else if (s.art == Art::Panel || s.art == Art::RadioGroup)
      hintergrund_setzen(w, clBtnFace);
    controls_[s.name] = w;
  }

  // Font notes of the design.
  for (const char* p : {"P_zen", "P_zet", "P_re", "P_lece"}) {
    // White is for the panel's own text. Its direct children are set to black afterwards; widgets
    // nested deeper are not touched.
    schriftfarbe_setzen(controls_.at(p), clWhite);
    for (QWidget* kind : controls_.at(p)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      schriftfarbe_setzen(kind, clBlack);
  }
  // This font has to be set before the labels are sized below, because adjustSize measures the
  // text in the font the label has at that moment.
  QFont fett = font();
  fett.setBold(true);
  fett.setPixelSize(14);
  controls_.at("Label10")->setFont(fett);
  // Labels size themselves to their text.
  for (const Steuerelement& s : form1_steuerelemente())
    if (s.art == Art::Label) controls_.at(s.name)->adjustSize();
  schriftfarbe_setzen(controls_.at("RG_ze_sp"), clBlue);
}

// Tab order within each parent follows the table's Tab column; a container
// is entered where it stands in its parent's order.
void TForm1::tabfolge_setzen() {
  std::vector<QWidget*> folge;
  const auto kinder = [](const std::string& eltern) {
    std::vector<const Steuerelement*> k;
    // A negative tab value keeps a control out of the tab order.
    for (const Steuerelement& s : form1_steuerelemente())
      if (eltern == s.parent && s.tab >= 0) k.push_back(&s);
    // Controls with equal tab values keep their order in the table, since the sort is stable.
    std::stable_sort(k.begin(), k.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    return k;
  };
  // A lambda cannot name itself, so it is handed itself as the first argument to descend into
  // panels. A panel adds no entry but is replaced by its children: button A (tab 0), a panel (tab
  // 1) with fields B and C, and button D (tab 2) give A, B, C, D.
  const auto besuchen = [&](const auto& selbst, const std::string& eltern) -> void {
    for (const Steuerelement* s : kinder(eltern)) {
      QWidget* w = controls_.at(s->name);
      switch (s->art) {
        case Art::Panel: selbst(selbst, s->name); break;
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
  besuchen(besuchen, "Form1");
  // Links neighbours in pairs: A, B, C gives (A, B) and (B, C). Writing i + 1 < size() instead of
  // i < size() - 1 keeps an empty list from wrapping round to a huge bound.
  for (std::size_t i = 0; i + 1 < folge.size(); ++i) QWidget::setTabOrder(folge[i], folge[i + 1]);
}

// The three helpers wrap each handler in ausfuehren, and the connections written out below do the
// same. A new connection needs it too, or a pixel range error would leave the slot uncaught. With
// this as context object, Qt drops the connections when the window is destroyed.
void TForm1::ereignisse_verbinden() {
  const auto klick = [this](const char* name, void (TForm1::*h)()) {
    connect(button(name), &QPushButton::clicked, this, [this, h] { ausfuehren([this, h] { (this->*h)(); }); });
  };
  const auto gruppe = [this](const char* name, std::function<void()> h) {
    connect(radio_group(name), &RadioGroup::clicked, this, [this, h] { ausfuehren(h); });
  };
  const auto menue = [this](const char* name, void (TForm1::*h)()) {
    connect(menu_item(name), &QAction::triggered, this, [this, h] { ausfuehren([this, h] { (this->*h)(); }); });
  };

  klick("B_beenden", &TForm1::B_beendenClick);
  klick("B_ein", &TForm1::za_ze_zeichnen);
  klick("B_nw_rechnen", &TForm1::B_rechnenClick);
  klick("B_norm", &TForm1::B_normClick);
  klick("B_rechne_t_impedanz", &TForm1::B_rechne_t_impedanzClick);
  klick("B_verh_ende", &TForm1::B_verh_endeClick);
  klick("B_ende_tol", &TForm1::B_ende_tolClick);
  // k is captured by value because the lambdas run long after the loop has ended.
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    connect(button("B_norm_nw" + n), &QPushButton::clicked, this,
            [this, k] { ausfuehren([this, k] { nw_button_click(k, true); }); });
    connect(button("B_tech_nw" + n), &QPushButton::clicked, this,
            [this, k] { ausfuehren([this, k] { nw_button_click(k, false); }); });
    connect(button("B_verh" + n), &QPushButton::clicked, this,
            [this, k] { ausfuehren([this, k] { verh_button_click(k); }); });
    connect(button("B_tol_nw" + n), &QPushButton::clicked, this,
            [this, k] { ausfuehren([this, k] { B_tolClick(k); }); });
  }
  gruppe("RG_z_be", [this] { RG_z_beClick(); });
  gruppe("RG_imped", [this] { RG_impedClick(); });
  gruppe("RG_za_sp", [this] { RG_za_spClick(); });
  gruppe("RG_ze_sp", [this] { RG_ze_spClick(); });
  // The position in this list is the group number passed to toleranz_gruppe_click, whose table
  // must keep the same order.
  const char* const toleranzgruppen[] = {"rg_f", "rg_ra", "rg_xa", "rg_x1", "rg_x2"};
  for (int g = 0; g < 5; ++g) gruppe(toleranzgruppen[g], [this, g] { toleranz_gruppe_click(g); });
  menue("Signalverhaeltnisse", &TForm1::SignalverhaeltnisseClick);
  menue("Toleranzauswirkungen", &TForm1::Toleranzauswirkungen1Click);
  menue("est1", &TForm1::Trafo_NW);
  // The entry fields have no signal connections here; their events arrive through eventFilter.
  for (int i = 0; i < kAnzahlFelder; ++i) edit(feld_name(static_cast<Feld>(i)))->installEventFilter(this);
}

// The three events of the entry fields: leaving (not because a message box
// or another window took the focus), Enter, and a click.
bool TForm1::eventFilter(QObject* obj, QEvent* e) {
  // Objects that are not line edits go straight to the base class.
  auto* feld = qobject_cast<QLineEdit*>(obj);
  if (!feld) return QMainWindow::eventFilter(obj, e);
  switch (e->type()) {
    case QEvent::FocusOut: {
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
      // While fokus_wird_zurueckgesetzt_ is set, a loss of focus does not count as leaving the
      // field, and E_exit is not called.
      if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && !fokus_wird_zurueckgesetzt_)
        ausfuehren([this, feld] { E_exit(feld); });
      break;
    }
    case QEvent::KeyPress: {
      const int taste = static_cast<QKeyEvent*>(e)->key();
      // Qt has two codes, Key_Return for the main key and Key_Enter for the one on the keypad.
      // Returning true ends the event here, so the line edit does not handle the key itself; the
      // other events handled here still reach it.
      if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        ausfuehren([this, feld] { E_key(feld); });
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      // A click counts only if the field holds the focus: a rejected entry
      // elsewhere may have taken it back during the press.
      if (feld->hasFocus() && feld->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
        ausfuehren([this, feld] { E_clickfocus(feld); });
      break;
    default: break;
  }
  return QMainWindow::eventFilter(obj, e);
}

// Catches only PixelBereichsfehler; other exceptions pass through. Nothing is rolled back: what f
// changed in z_ or in the widgets before the throw stays changed.
void TForm1::ausfuehren(const std::function<void()>& f) {
  try {
    f();
  } catch (const PixelBereichsfehler&) {
    meldungen_.show(MessageKind::Error, pixel_bereich_meldung());
  }
}

void TForm1::startaufbau() {
  // 1-2: outer size, centred on the primary screen.
  resize(kForm1Breite, kForm1Hoehe);
  // primaryScreen() is null when there is no screen; the position is then left as it is.
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const Position p = fenster_zentrieren(s->geometry().width(), s->geometry().height(), kForm1Breite, kForm1Hoehe);
    move(p.left, p.top);
  }
  // 3: caption.
  setWindowTitle(qs(form1_titel()));
  // 4: the panel column at x = 648.
  const std::pair<const char*, int> spalte[] = {{"P_norm", 170},         {"P_techn", 35},    {"p_verh", 492},
                                                {"P_toleranz", 317},     {"p_elemente", 35}, {"P_freq", 178},
                                                {"P_verh_anzeigen", 382}};
  // Several panels share this column and are shown in turn, as P_techn and p_elemente, which both
  // start at 35. zeigen later changes only the height, for instance from 170 to 70 for P_norm, and
  // so depends on the x set here.
  for (const auto& [name, top] : spalte) control(name)->move(648, top);
  // 5: colours of the z aus and z ein controls.
  for (const char* n : {"P_zan", "P_zat", "P_ra", "P_laca", "rg_ra", "rg_xa", "RG_za_sp"})
    hintergrund_setzen(control(n), kFarbeZaus);
  for (const char* n : {"P_zen", "P_zet", "P_re", "P_lece", "RG_ze_sp"}) hintergrund_setzen(control(n), clLime);
  hintergrund_setzen(control("RG_z_be"), kFarbeRgZbe);
  hintergrund_setzen(control("P_verh_anzeigen"), kFarbeVerh);
  hintergrund_setzen(control("p_verh"), kFarbeVerh);
  schriftfarbe_setzen(control("RG_ze_sp"), clWhite);
  // 6: number text always uses '.', whatever the locale (see number_text.h).
  // 7-11: start values.
  startwerte_setzen(z_);
  // 12: entry fields.
  werte_anzeigen();
  // 13: start layout.
  control("RG_z_be")->move(648, 0);
  // No input kind is chosen at the start, and the other panels are hidden below, so the user's
  // first step is a choice in RG_z_be.
  radio_group("RG_z_be")->setItemIndex(-1);
  control("RG_z_be")->show();
  for (const char* n :
       {"RG_imped", "P_norm",          "P_techn",          "p_elemente", "P_freq",   "P_toleranz", "P_verh_anzeigen",
        "p_verh",   "P_norm_anzeigen", "P_techn_anzeigen", "RG_za_sp",   "RG_ze_sp", "P_ra",       "P_laca",
        "P_re",     "P_lece",          "Image1",           "Image2",     "Image3",   "Image4",     "Image5"})
    control(n)->hide();
  // The network buttons stay disabled until there are results. Those for the ratios are hidden
  // too; verhaeltnisse_berechnen shows them.
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    button("B_norm_nw" + n)->setEnabled(false);
    button("B_tech_nw" + n)->setEnabled(false);
    button("B_verh" + n)->setEnabled(false);
    button("B_verh" + n)->hide();
  }
}

void TForm1::starten() {
  // 14: show; the outer size includes the frame of the window manager.
  show();
  // resize sets the inner size, while the constants mean the outer one. If the frame adds 8 pixels
  // to the width, the window is resized to kForm1Breite - 8, which makes the outer width
  // kForm1Breite. Without a frame both sizes are equal and nothing changes.
  const QRect aussen = frameGeometry();
  const QRect innen = geometry();
  if (aussen.size() != innen.size())
    resize(kForm1Breite - (aussen.width() - innen.width()), kForm1Hoehe - (aussen.height() - innen.height()));
  // 15: the information message; the chart area stays white until OK.
  meldungen_.show(MessageKind::Information, start_information());
  // 16-17: the chart, painted at once.
  diagramm_neu();
  repaint();
}

void TForm1::werte_anzeigen() {
  for (const Feld f :
       {Feld::E_rezat, Feld::E_imzat, Feld::E_rezet, Feld::E_imzet, Feld::E_rezan, Feld::E_imzan, Feld::E_rezen,
        Feld::E_imzen, Feld::E_rb, Feld::E_freq, Feld::E_omeg, Feld::E_ra, Feld::E_laca, Feld::E_re, Feld::E_lece})
    feld_schreiben(f);
}

// Keeps the text together with its value in zurueck_, at the position of the Feld, so the last
// state written by the program is on record beside what the user types. setText raises none of the
// events eventFilter acts on, so writing a field does not start its entry handlers.
void TForm1::feld_schreiben(Feld f) {
  const std::string text = feldtext(f, z_);
  zurueck_[static_cast<std::size_t>(f)] = {text, feldwert(f, z_)};
  edit(feld_name(f))->setText(qs(text));
}

void TForm1::diagramm_neu() { diagramm_zeichnen(z_, leinwand()); }

// An unknown name is a programming error and ends the program with a message, so callers need not
// test for null.
QWidget* TForm1::control(const std::string& name) const {
  const auto it = controls_.find(name);
  if (it == controls_.end()) {
    std::fprintf(stderr, "zirkulon: no control named %s\n", name.c_str());
    std::abort();
  }
  return it->second;
}
// These typed lookups give null if the control exists but is of another class. The callers use the
// result unchecked, so the name must belong to a control of the right kind.
QLineEdit* TForm1::edit(const std::string& name) const { return qobject_cast<QLineEdit*>(control(name)); }
QPushButton* TForm1::button(const std::string& name) const { return qobject_cast<QPushButton*>(control(name)); }
QLabel* TForm1::label(const std::string& name) const { return qobject_cast<QLabel*>(control(name)); }
Panel* TForm1::panel(const std::string& name) const { return qobject_cast<Panel*>(control(name)); }
RadioGroup* TForm1::radio_group(const std::string& name) const { return qobject_cast<RadioGroup*>(control(name)); }
CanvasWidget* TForm1::image(const std::string& name) const { return qobject_cast<CanvasWidget*>(control(name)); }
// Unlike control(), an unknown name throws std::out_of_range here.
QAction* TForm1::menu_item(const std::string& name) const { return menu_.at(name); }

// Goes through closeEvent, as closing by the window frame does, so both ways end the program
// alike.
void TForm1::B_beendenClick() { close(); }

// Creates the overview on first use. If form2_ already points to one, that one is returned and
// eigenes_form2_ stays untouched; it owns only the overview made here.
TForm2* TForm1::form2() {
  if (!form2_) {
    eigenes_form2_ = std::make_unique<TForm2>(*this);
    form2_ = eigenes_form2_.get();
  }
  return form2_;
}

// A label does not follow its text by itself: without adjustSize a longer text would be cut off at
// the old size.
void TForm1::beschriften(const char* name, const std::string& text) {
  QLabel* l = label(name);
  l->setText(qs(text));
  l->adjustSize();
}

void TForm1::closeEvent(QCloseEvent* e) {
  // Closing the main window ends the program, also while the overview is open.
  e->accept();
  // Qt by itself ends the program only when the last window has closed, so an open overview would
  // keep it running without this call.
  QCoreApplication::quit();
}

}  // namespace zirkulon
