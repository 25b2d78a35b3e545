#include "ui/overview/form2.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/model/sitzung.h"
#include "core/overview/texte.h"
#include "core/overview/uebersicht.h"
#include "core/state/startup.h"
#include "ui/platform/skalierung.h"
#include "ui/platform/widgets.h"

namespace zirkulon {

TForm2::TForm2(Sitzung& s, Ausfuehren ausfuehren) : QWidget(nullptr), s_(s), ausfuehren_(std::move(ausfuehren)) {
  setObjectName(QStringLiteral("Form2"));
  flaeche_ = new CanvasWidget(QSize(1024, 768), this);
  flaeche_->setObjectName(QStringLiteral("Form2_flaeche"));
  hintergrund_setzen(flaeche_, clWhite);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(flaeche_);
  b_ende2_ = new QPushButton(flaeche_);
  beschriften_.text(b_ende2_, texte::kAnzeigeSchliessen);
  b_ende2_->setObjectName(QStringLiteral("B_ende2"));
  b_ende2_->setGeometry(671, 670, 327, 21);
  connect(b_ende2_, &QPushButton::clicked, this, &TForm2::B_ende2Click);
  FormCreate();
  beobachter_ = s_.beobachten([this](unsigned was) { modell_zeigen(was); });
}

TForm2::~TForm2() { s_.nicht_mehr_beobachten(beobachter_); }

void TForm2::modell_zeigen(unsigned was) {
  if (was & aenderung::kSprache) beschriften_.erneuern();
  if (!s_.uebersicht_offen()) {
    if (isVisible()) hide();
    return;
  }
  if (was & aenderung::kUebersichtOeffnen) oeffnen();
  if (was & (aenderung::kUebersicht | aenderung::kUebersichtOeffnen)) malen();
}

void TForm2::malen() {
  if (!s_.uebersicht_offen()) return;
  // Every drawing starts from a white window, so a network without a
  // solution leaves its quarter empty.
  Canvas& c = leinwand();
  c.brush = {clWhite, BrushStyle::Solid};
  c.pen = {clWhite, 1, PenStyle::Solid};
  c.Rectangle(0, 0, flaeche_->bild().width(), flaeche_->bild().height());
  uebersicht_zeichnen(s_.zustand(), c, s_.ausgabe_normiert(), {});
}

void TForm2::FormCreate() {
  resize(kForm2Breite, kForm2Hoehe);
  zentrieren();
  beschriften_.titel(this, texte::kForm2Titel);
  hintergrund_setzen(this, clWhite);
  schriften_einrichten();
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(11);
  setFont(f);
  leinwand().font.name = "Tahoma";
  leinwand().font.height = -11;
}

void TForm2::zentrieren() {
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const Position p = fenster_zentrieren(s->geometry().width(), s->geometry().height(), kForm2Breite, kForm2Hoehe);
    move(p.left, p.top);
  }
}

// Centred on the screen as it is now (the size may have changed since it
// was last open), and wholly on its free part.
void TForm2::oeffnen() {
  if (isHidden()) {
    zentrieren();
    auf_bildschirm_halten(this);
  }
  show();
  raise();
}

// Without a window manager the window has no close button of its own:
// Escape does what "Anzeige schließen" does.
void TForm2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    B_ende2Click();
    return;
  }
  QWidget::keyPressEvent(e);
}

Canvas& TForm2::leinwand() { return flaeche_->leinwand(); }

void TForm2::B_ende2Click() {
  hide();
  ausfuehren_([this] { s_.uebersicht_geschlossen(); });
}

}  // namespace zirkulon
