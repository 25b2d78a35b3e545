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
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

#include "core/practice/texte.h"
#include "core/practice/urteil.h"
#include "ui/platform/widgets.h"

namespace zirkulon {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(const Text& t) { return QString::fromUtf8(t.c_str()); }
}  // namespace

TUebung::TUebung(Sitzung& s, Messages& meldungen, Ausfuehren ausfuehren, QWidget* eltern)
    : QWidget(eltern, Qt::Tool), s_(s), meldungen_(meldungen), ausfuehren_(std::move(ausfuehren)) {
  setObjectName(QStringLiteral("Uebung"));
  beschriften_.titel(this, texte::kUebungTitel);
  schriften_einrichten();

  nummer_ = new QSpinBox(this);
  nummer_->setObjectName(QStringLiteral("Aufgabennummer"));
  // A number beyond the tasks can be typed and is refused with a message,
  // not cut to fewer digits.
  nummer_->setRange(0, 9999999);
  auto* laden = new QPushButton(this);
  auto* neu = new QPushButton(this);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("Aufgabentext"));
  // A task in Ohm is longer than the window is wide.
  text_->setWordWrap(true);
  struktur1_ = new QRadioButton(this);
  struktur2_ = new QRadioButton(this);
  struktur1_->setChecked(true);
  normiert_ = new QRadioButton(this);
  technisch_ = new QRadioButton(this);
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
  for (QComboBox* c : {laengs_art_, quer_art_}) {
    c->addItems({QString(), QString()});
    beschriften_([c] {
      c->setItemText(0, qs(texte::kInduktivitaet));
      c->setItemText(1, qs(texte::kKapazitaet));
    });
  }
  laengs_name_ = new QLabel(qs(texte::kLaengs), this);
  quer_name_ = new QLabel(qs(texte::kQuer), this);
  laengs_ = new QLineEdit(this);
  laengs_->setObjectName(QStringLiteral("x"));
  quer_ = new QLineEdit(this);
  quer_->setObjectName(QStringLiteral("b"));
  pruefen_ = new QPushButton(this);
  loesung_ = new QPushButton(this);
  ende_ = new QPushButton(this);
  for (const auto& [knopf, text] : {std::pair<QAbstractButton*, Text>{laden, texte::kAufgabeLaden},
                                    {neu, texte::kNeueAufgabe},
                                    {struktur1_, texte::kStruktur1},
                                    {struktur2_, texte::kStruktur2},
                                    {normiert_, texte::kArtNormiert},
                                    {technisch_, texte::kArtTechnisch},
                                    {pruefen_, texte::kPruefen},
                                    {loesung_, texte::kLoesungZeigen},
                                    {ende_, texte::kSchliessen}})
    beschriften_.text(knopf, text);
  urteil_ = new QLabel(this);
  urteil_->setObjectName(QStringLiteral("Urteil"));
  urteil_->setWordWrap(true);
  urteil_->setMargin(6);
  // Room for the longest verdict and the solution (a head and four
  // networks), so the window does not grow when they appear.
  urteil_->setMinimumHeight(5 * urteil_->fontMetrics().lineSpacing() + 2 * urteil_->margin() + 4);

  auto* kopf = new QHBoxLayout;
  auto* nr = new QLabel(this);
  beschriften_.text(nr, texte::kAufgabeNr);
  kopf->addWidget(nr);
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

  connect(technisch_, &QRadioButton::toggled, this,
          [this](bool an) { ausfuehren_([this, an] { s_.uebung_art_waehlen(an); }); });
  // By keyboard each value is followed by its kind of part.
  setTabOrder(laengs_, laengs_art_);
  setTabOrder(laengs_art_, quer_);
  setTabOrder(quer_, quer_art_);
  setTabOrder(quer_art_, pruefen_);
  connect(laden, &QPushButton::clicked, this, [this] { aufgabe_setzen(static_cast<std::uint32_t>(nummer_->value())); });
  connect(neu, &QPushButton::clicked, this,
          [this] { aufgabe_setzen(QRandomGenerator::global()->bounded(1u, kNeueAufgabeBis + 1)); });
  connect(pruefen_, &QPushButton::clicked, this, &TUebung::pruefen);
  // Keyboard all the way: Return loads the number, moves from x to b, and
  // checks after b.
  connect(nummer_->findChild<QLineEdit*>(), &QLineEdit::returnPressed, this,
          [this] { aufgabe_setzen(static_cast<std::uint32_t>(nummer_->value())); });
  connect(laengs_, &QLineEdit::returnPressed, this, [this] { quer_->setFocus(); });
  connect(quer_, &QLineEdit::returnPressed, this, &TUebung::pruefen);
  connect(loesung_, &QPushButton::clicked, this, &TUebung::loesung_zeigen);
  connect(ende_, &QPushButton::clicked, this, &QWidget::close);
  beobachter_ = s_.beobachten([this](unsigned was) { modell_zeigen(was); });
  modell_zeigen(aenderung::kUebung);
}

TUebung::~TUebung() { s_.nicht_mehr_beobachten(beobachter_); }

void TUebung::aufgabe_setzen(std::uint32_t nummer) {
  ausfuehren_([this, nummer] {
    const Meldungen m = s_.aufgabe_stellen(nummer);
    for (const Meldung& x : m) meldungen_.show(x.art, x.text);
    if (m.empty()) return;
    nummer_->setFocus();
    nummer_->selectAll();
  });
}

void TUebung::modell_zeigen(unsigned was) {
  if (was & aenderung::kSprache) beschriften_.erneuern();
  if (!(was & aenderung::kUebung)) return;
  const Uebungsstand& u = s_.uebung();
  if (!u.aktiv || !u.aufgabe) return;
  const bool t = u.technisch;
  if (technisch_->isChecked() != t) {
    const QSignalBlocker still(technisch_);
    technisch_->setChecked(t);
    normiert_->setChecked(!t);
  }
  // The task's text and the fields for its quantities: x and b, or parts.
  laengs_art_->setVisible(t);
  quer_art_->setVisible(t);
  laengs_name_->setText(qs(t ? texte::kLaengsTeil : texte::kLaengs));
  quer_name_->setText(qs(t ? texte::kQuerTeil : texte::kQuer));
  text_->setText(qs(s_.aufgabe_text()));
  const std::pair<std::uint32_t, bool> aufgabe{u.aufgabe->aufgabe.aufgabe.nummer, t};
  if (gezeigt_ != aufgabe) {
    gezeigt_ = aufgabe;
    if (!nummer_->hasFocus() || nummer_->value() != static_cast<int>(aufgabe.first))
      nummer_->setValue(static_cast<int>(aufgabe.first));
    laengs_->clear();
    quer_->clear();
    laengs_->setFocus();
  }
  urteil_->setText(qs(u.urteil));
  // Only a grade has a colour; the solution stands on the window's own.
  if (u.ergebnis && !u.geloest)
    hintergrund_setzen(urteil_, notenfarbe(u.ergebnis->note));
  else
    urteil_->setAutoFillBackground(false);
}

void TUebung::pruefen() {
  Antwortfelder f;
  f.struktur = struktur2_->isChecked() ? 2 : 1;
  f.laengs = laengs_->text().toStdString();
  f.quer = quer_->text().toStdString();
  const auto art = [](QComboBox* c) { return c->currentIndex() == 0 ? Bauart::Induktivitaet : Bauart::Kapazitaet; };
  f.laengs_art = art(laengs_art_);
  f.quer_art = art(quer_art_);
  ausfuehren_([this, &f] {
    const Sitzung::Antwortpruefung p = s_.antwort_pruefen(f);
    for (const Meldung& x : p.meldungen) meldungen_.show(x.art, x.text);
    if (p.feld < 0) return;
    QLineEdit* feld = p.feld == 0 ? laengs_ : quer_;
    feld->setFocus();
    feld->selectAll();
  });
}

void TUebung::loesung_zeigen() {
  ausfuehren_([this] { s_.loesung_zeigen(); });
}

void TUebung::closeEvent(QCloseEvent* e) {
  e->accept();
  ausfuehren_([this] { s_.uebung_beenden(); });
}

}  // namespace zirkulon
