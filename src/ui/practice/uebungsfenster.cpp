#include "ui/practice/uebungsfenster.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

#include "core/entry/eingabe.h"
#include "core/platform/number_text.h"
#include "core/practice/texte.h"
#include "core/response/frequenzgang.h"
#include "ui/platform/widgets.h"

namespace zirkulon {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(const char* s) { return QString::fromUtf8(s); }
}  // namespace

Farbe notenfarbe(Note n) {
  switch (n) {
    case Note::Richtig: return clLime;
    case Note::GutAbgelesen: return clYellow;
    case Note::Falsch: break;
  }
  return kFarbeZaus;
}

TUebung::TUebung(Messages& meldungen, QWidget* eltern) : QWidget(eltern, Qt::Tool), meldungen_(meldungen) {
  setObjectName(QStringLiteral("Uebung"));
  setWindowTitle(qs(texte::kUebungTitel));
  schriften_einrichten();

  nummer_ = new QSpinBox(this);
  nummer_->setObjectName(QStringLiteral("Aufgabennummer"));
  // A number beyond the tasks can be typed and is refused with a message,
  // not cut to fewer digits.
  nummer_->setRange(0, 9999999);
  auto* laden = new QPushButton(qs(texte::kAufgabeLaden), this);
  auto* neu = new QPushButton(qs(texte::kNeueAufgabe), this);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("Aufgabentext"));
  // A task in Ohm is longer than the window is wide.
  text_->setWordWrap(true);
  struktur1_ = new QRadioButton(qs(texte::kStruktur1), this);
  struktur2_ = new QRadioButton(qs(texte::kStruktur2), this);
  struktur1_->setChecked(true);
  normiert_ = new QRadioButton(qs(texte::kArtNormiert), this);
  technisch_ = new QRadioButton(qs(texte::kArtTechnisch), this);
  // Two choices side by side: each pair excludes only itself.
  for (auto [a, b] : {std::pair{struktur1_, struktur2_}, std::pair{normiert_, technisch_}}) {
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(a);
    gruppe->addButton(b);
  }
  struktur1_->setChecked(true);
  normiert_->setChecked(true);
  laengs_art_ = new QComboBox(this);
  quer_art_ = new QComboBox(this);
  for (QComboBox* c : {laengs_art_, quer_art_}) c->addItems({qs(texte::kInduktivitaet), qs(texte::kKapazitaet)});
  laengs_name_ = new QLabel(qs(texte::kLaengs), this);
  quer_name_ = new QLabel(qs(texte::kQuer), this);
  laengs_ = new QLineEdit(this);
  laengs_->setObjectName(QStringLiteral("x"));
  quer_ = new QLineEdit(this);
  quer_->setObjectName(QStringLiteral("b"));
  pruefen_ = new QPushButton(qs(texte::kPruefen), this);
  loesung_ = new QPushButton(qs(texte::kLoesungZeigen), this);
  ende_ = new QPushButton(qs(texte::kSchliessen), this);
  urteil_ = new QLabel(this);
  urteil_->setObjectName(QStringLiteral("Urteil"));
  urteil_->setWordWrap(true);
  urteil_->setMargin(6);
  // Room for the longest verdict and the solution (a head and four
  // networks), so the window does not grow when they appear.
  urteil_->setMinimumHeight(5 * urteil_->fontMetrics().lineSpacing() + 2 * urteil_->margin() + 4);

  auto* kopf = new QHBoxLayout;
  kopf->addWidget(new QLabel(qs(texte::kAufgabeNr), this));
  kopf->addWidget(nummer_);
  kopf->addWidget(laden);
  kopf->addWidget(neu);
  kopf->addStretch();
  kopf->addWidget(normiert_);
  kopf->addWidget(technisch_);
  auto* werte = new QFormLayout;
  for (auto [name, feld, art] :
       {std::tuple{laengs_name_, laengs_, laengs_art_}, std::tuple{quer_name_, quer_, quer_art_}}) {
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(feld);
    zeile->addWidget(art);
    werte->addRow(name, zeile);
  }
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(pruefen_);
  knoepfe->addWidget(loesung_);
  knoepfe->addStretch();
  knoepfe->addWidget(ende_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addWidget(text_);
  layout->addWidget(struktur1_);
  layout->addWidget(struktur2_);
  layout->addLayout(werte);
  layout->addLayout(knoepfe);
  // Only the verdict takes spare height: the rows above it, the buttons
  // among them, stay where they are whatever it shows.
  layout->addWidget(urteil_, 1);
  // At least as wide as its rows, so that placing it knows its width.
  resize(QSize(500, 300).expandedTo(sizeHint()));

  connect(technisch_, &QRadioButton::toggled, this, [this] { aufgabe_setzen(aufgabe_.nummer); });
  // By keyboard each value is followed by its kind of part.
  setTabOrder(laengs_, laengs_art_);
  setTabOrder(laengs_art_, quer_);
  setTabOrder(quer_, quer_art_);
  setTabOrder(quer_art_, pruefen_);
  art_zeigen();
  connect(laden, &QPushButton::clicked, this, [this] { aufgabe_setzen(static_cast<std::uint32_t>(nummer_->value())); });
  connect(neu, &QPushButton::clicked, this,
          [this] { aufgabe_setzen(QRandomGenerator::global()->bounded(1u, 100000u)); });
  connect(pruefen_, &QPushButton::clicked, this, &TUebung::pruefen);
  // Keyboard all the way: Return loads the number, moves from x to b, and
  // checks after b.
  connect(nummer_->findChild<QLineEdit*>(), &QLineEdit::returnPressed, this,
          [this] { aufgabe_setzen(static_cast<std::uint32_t>(nummer_->value())); });
  connect(laengs_, &QLineEdit::returnPressed, this, [this] { quer_->setFocus(); });
  connect(quer_, &QLineEdit::returnPressed, this, &TUebung::pruefen);
  connect(loesung_, &QPushButton::clicked, this, &TUebung::loesung_zeigen);
  connect(ende_, &QPushButton::clicked, this, &QWidget::close);
}

void TUebung::aufgabe_setzen(std::uint32_t nummer) {
  if (nummer > kHoechsteAufgabe) {
    meldungen_.show(MessageKind::Error, texte::aufgabe_ausserhalb());
    nummer_->setFocus();
    nummer_->selectAll();
    return;
  }
  aufgabe_ = aufgabe_erzeugen(nummer);
  technische_ = technische_aufgabe(nummer);
  nummer_->setValue(static_cast<int>(nummer));
  art_zeigen();
  laengs_->clear();
  quer_->clear();
  urteil_->clear();
  urteil_->setAutoFillBackground(false);
  laengs_->setFocus();
  emit aufgabe_geaendert(aufgabe_);
}

// The task's text and the fields for its quantities: x and b, or parts.
void TUebung::art_zeigen() {
  const bool t = technisch_->isChecked();
  laengs_art_->setVisible(t);
  quer_art_->setVisible(t);
  laengs_name_->setText(qs(t ? texte::kLaengsTeil : texte::kLaengs));
  quer_name_->setText(qs(t ? texte::kQuerTeil : texte::kQuer));
  text_->setText(qs(aufgabe_beschreibung(technische_, t)));
}

void TUebung::pruefen() {
  // The values are read and checked as every entry field of the program;
  // parts as the element fields read them.
  const bool technisch = technisch_->isChecked();
  Antwort w;
  w.struktur = struktur2_->isChecked() ? 2 : 1;
  for (auto [feld, ziel, name] : {std::tuple{laengs_, &w.x, technisch ? "Längselement" : "x"},
                                  std::tuple{quer_, &w.b, technisch ? "Querelement" : "b"}}) {
    const Pruefung p = eingabe_pruefen(technisch ? Feld::LCa_el : Feld::Ra_el, feld->text().toStdString());
    if (!p.ok) {
      // Which of the two fields, as the main window's messages say.
      meldungen_.show(p.art, texte::feld_meldung(name, p.meldung));
      feld->setFocus();
      feld->selectAll();
      return;
    }
    *ziel = p.wert;
  }
  const auto teil = [](QComboBox* art, Extended wert) {
    return Bauteil{art->currentIndex() == 0 ? Bauart::Induktivitaet : Bauart::Kapazitaet, wert};
  };
  const TeileAntwort teile{w.struktur, teil(laengs_art_, w.x), teil(quer_art_, w.b)};
  if (technisch) w = normiert(technische_, teile);
  const Pruefergebnis p = technisch ? teile_pruefen(technische_, teile) : antwort_pruefen(aufgabe_, w);
  // The remaining mismatch in every grade; a return loss beyond 99.9 dB
  // is a perfect match to the digits shown.
  const std::string rest = texte::rest(
      format_f(p.gamma, 4), p.gamma > 1e-5L ? format_f(-20 * std::log10(p.gamma), 1) : std::string("> 99.9"));
  std::string urteil;
  if (p.note == Note::Richtig) {
    urteil = texte::richtig(p.netzwerk, rest);
  } else if (p.note == Note::GutAbgelesen) {
    urteil = texte::gut_abgelesen(p.netzwerk, rest, loesung_text(p.netzwerk));
  } else if (!antwort_weg(aufgabe_, w).endlich) {
    urteil = texte::kKeinEnde;
  } else {
    urteil = texte::falsch(rest) + "\n" + (p.fehler ? texte::fehler_satz(*p.fehler) : texte::kKeinFehlerErkannt);
  }
  urteil_->setText(qs(urteil));
  hintergrund_setzen(urteil_, notenfarbe(p.note));
  emit versucht(aufgabe_, w, p);
}

// Network k in the quantities the task asks for: x and b, or the parts
// with three significant digits.
std::string TUebung::loesung_text(int k) const { return loesung_beschreibung(technische_, k, technisch_->isChecked()); }

// The solution in the quantities the task asks for, in place of the last
// verdict.
void TUebung::loesung_zeigen() {
  const Zustand z = aufgabe_zustand(aufgabe_);
  std::string text = texte::kLoesungKopf;
  for (int k = 1; k <= 4; ++k) {
    if (!z.nw_valid[k]) continue;
    text += "\n" + texte::loesung_zeile(k, zirkulon::struktur(k), loesung_text(k));
  }
  urteil_->setText(qs(text));
  urteil_->setAutoFillBackground(false);
  emit loesung_verlangt(aufgabe_);
}

void TUebung::closeEvent(QCloseEvent* e) {
  e->accept();
  emit beendet();
}

}  // namespace zirkulon
