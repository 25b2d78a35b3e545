// The practice mode on the main window: the task on the chart, the
// student's attempt, the solution, and the way back.
#include <QFileDialog>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScreen>

#include "core/chart/diagramm.h"
#include "core/practice/texte.h"
#include "ui/app/form1.h"
#include "ui/files/entwurfsdatei.h"
#include "ui/platform/skalierung.h"
#include "ui/practice/blatt.h"
#include "ui/practice/uebungsfenster.h"

namespace zirkulon {

namespace {

// The chart's mapping to pixels, as drawing sets it.
Zustand abbildung(const Aufgabe& a, const Ansicht& ansicht) {
  Zustand z = aufgabe_zustand(a);
  z.ansicht.diagramm = ansicht.diagramm;
  z.ansicht.ausschnitt = ansicht.ausschnitt;
  geometrie_setzen(z);
  return z;
}

// The task's markers on the screen, with the labels around them.
std::vector<QRect> aufgabe_marken(const QWidget* flaeche, const Aufgabe& a, const Ansicht& ansicht) {
  const Zustand z = abbildung(a, ansicht);
  const QPoint null = flaeche->mapToGlobal(QPoint(0, 0));
  std::vector<QRect> marken;
  for (const auto& [r, x] : {std::pair{a.r_aus, a.x_aus}, std::pair{a.r_ein, a.x_ein}}) try {
      const Punkt p = diagramm_punkt(z, r, x);
      marken.push_back(QRect(null.x() + p.x - 30, null.y() + p.y - 30, 61, 61));
    } catch (const PixelBereichsfehler&) {
    }
  return marken;
}

// Where the practice window goes: never over the task's markers where it
// can help it, then not over the legend that names them, then beside the
// chart where the screen has room, else over as little of it as it can;
// near the top of the panel column.
QPoint uebung_platz(const QWidget* haupt, const QWidget* flaeche, const QWidget* fenster, const Aufgabe& a,
                    const Ansicht& ansicht) {
  const QScreen* s = haupt->screen();
  if (!s) return fenster->pos();
  const Zustand z = abbildung(a, ansicht);
  const QPoint null = flaeche->mapToGlobal(QPoint(0, 0));
  const auto auf_schirm = [null](const Bereich& b) {
    return QRect(QPoint(b.links, b.oben), QPoint(b.rechts - 1, b.unten - 1)).translated(null);
  };
  // The chart's label boxes end with its legend.
  std::vector<Freihalten> freihalten{{auf_schirm(diagramm_bereich(z)), 16},
                                     {auf_schirm(beschriftungskaesten(z).back()), 1'000}};
  for (const QRect& m : aufgabe_marken(flaeche, a, ansicht)) freihalten.push_back({m, 1'000'000});
  const QSize groesse = fenster->geometry().marginsAdded(fensterrahmen(fenster)).size();
  const QPoint wunsch(haupt->geometry().left() + 648, haupt->geometry().top() + 30);
  return freier_platz(s->availableGeometry(), groesse, wunsch, freihalten);
}

}  // namespace

// The practice window is a view of the model's practice; it sends its
// commands through the main window's runner, which reports drawing faults.
void TForm1::uebung_einrichten() {
  if (uebung_) return;
  uebung_ = std::make_unique<TUebung>(
      s_, meldungen_, [this](const std::function<void()>& f) { ausfuehren(f); }, this);
}

// Nothing to ask: the practice keeps the design on screen and brings it
// back when it ends; ending the program during it asks for that design.
void TForm1::NeueAufgabeClick() { uebung_fortsetzen(QRandomGenerator::global()->bounded(1u, kNeueAufgabeBis + 1)); }

void TForm1::uebung_fortsetzen(std::uint32_t nummer) {
  uebung_einrichten();
  // The design on screen comes back when the practice ends.
  zeigen(s_.aufgabe_stellen(nummer));
  uebung_zeigen();
}

// Beside the chart, so the task stays in view, and on the screen.
void TForm1::uebung_zeigen() {
  if (!s_.uebung_aktiv()) return;
  const Aufgabe& a = s_.uebung().aufgabe->aufgabe.aufgabe;
  if (uebung_->isHidden()) uebung_->move(uebung_platz(this, flaeche_, uebung_.get(), a, zustand().ansicht));
  uebung_->show();
  uebung_->raise();
  uebung_->activateWindow();
}

// A new task whose markers the window covers moves the window.
void TForm1::uebung_platz_pruefen() {
  if (!uebung_ || !uebung_->isVisible() || !s_.uebung_aktiv()) return;
  const Aufgabe& a = s_.uebung().aufgabe->aufgabe.aufgabe;
  bool verdeckt = false;
  for (const QRect& m : aufgabe_marken(flaeche_, a, zustand().ansicht))
    verdeckt = verdeckt || uebung_->frameGeometry().intersects(m);
  if (verdeckt) uebung_->move(uebung_platz(this, flaeche_, uebung_.get(), a, zustand().ansicht));
}

void TForm1::UebungsblattClick() {
  // Its solutions would give a practice's answer away.
  if (!s_.bedienbar(Teil::MenueUebungsblatt)) return;
  TBlattDialog wahl(meldungen_, QRandomGenerator::global()->bounded(1u, kNeueAufgabeBis + 1), this);
  if (wahl.exec() != QDialog::Accepted) return;
  QString pfad = QFileDialog::getSaveFileName(this, QString::fromUtf8(texte::kBlattTitel.c_str()), letzter_ordner(),
                                              QString::fromUtf8(texte::kBlattFilter.c_str()));
  if (pfad.isEmpty()) return;
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
  ordner_merken(pfad);
  uebungsblatt_speichern(pfad, wahl.start(), wahl.anzahl(), wahl.technisch());
}

bool TForm1::uebungsblatt_speichern(const QString& pfad, std::uint32_t start, int anzahl, bool technisch) {
  const Ansicht& a = zustand().ansicht;
  const Geschrieben g = uebungsblatt_schreiben(pfad, start, anzahl, technisch, a.diagramm, a.ausschnitt);
  if (g)
    meldungen_.show(MessageKind::Information,
                    texte::blatt_gespeichert(QFileInfo(pfad).fileName().toStdString(), start, anzahl));
  else
    meldungen_.show(MessageKind::Error, g.fehler);
  return static_cast<bool>(g);
}

}  // namespace zirkulon
