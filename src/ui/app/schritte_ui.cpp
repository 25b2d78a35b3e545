// The path step by step: while a network's path is shown, "Schritt für
// Schritt" in "Ansicht" shows z aus and z ein alone; the right arrow on the
// chart lets the first element's step grow in about 1.5 s, then the
// second's; the left arrow goes back one stage. A timer drives the growth,
// so the window never waits for it.
#include <QKeyEvent>
#include <QTimer>

#include "ui/app/form1.h"
#include "ui/platform/widgets.h"

namespace zirkulon {

namespace {
constexpr int kTaktMs = 30;
}  // namespace

void TForm1::schritte_einrichten() {
  schritt_uhr_ = new QTimer(this);
  schritt_uhr_->setInterval(kTaktMs);
  connect(schritt_uhr_, &QTimer::timeout, this, [this] { schritt_ticken(); });
}

void TForm1::schritte_schalten(bool an) {
  ausfuehren([this, an] { an ? s_.schritte_beginnen() : s_.schritte_beenden(); });
  // The keys go to the chart.
  if (s_.schritte()) flaeche_->setFocus(Qt::OtherFocusReason);
}

bool TForm1::schritt_taste(int taste) {
  if (!s_.schritte() || (taste != Qt::Key_Right && taste != Qt::Key_Left)) return false;
  ausfuehren([this, taste] {
    if (taste == Qt::Key_Left)
      s_.schritt_zurueck();
    else if (s_.schritt_vor() && s_.schritt_waechst())
      schritt_zeit_.start();
  });
  if (s_.schritt_waechst()) schritt_uhr_->start();
  return true;
}

void TForm1::schritt_ticken() {
  const double anteil = static_cast<double>(schritt_zeit_.elapsed()) / kSchrittWachsenMs;
  ausfuehren_ohne_felder([this, anteil] { s_.schritt_wachsen(anteil); });
}

// The timer runs only while a step grows; the chart takes the arrow keys
// only while the steps are shown.
void TForm1::schritte_zeigen() {
  if (!s_.schritt_waechst()) schritt_uhr_->stop();
  flaeche_->setFocusPolicy(s_.schritte() ? Qt::ClickFocus : Qt::NoFocus);
}

}  // namespace zirkulon
