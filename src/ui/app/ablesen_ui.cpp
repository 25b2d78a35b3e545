// The chart under the mouse: the readout box that follows the cursor, and
// dragging z aus and z ein in normalised entry.
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/chart/ablesen.h"
#include "core/chart/diagramm.h"
#include "core/chart/markieren.h"
#include "ui/app/form1.h"

namespace zirkulon {

using namespace form1;

// Larger and bold in projection, to be read from the back of the room.
void TForm1::ablesung_schrift() {
  const bool gross = zustand().ansicht.projektion;
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(gross ? 17 : 11);
  f.setBold(gross);
  // Without kerning a line is as wide as its characters: see ablese_groesse.
  f.setKerning(false);
  ablesebox_->setFont(f);
  ablese_zeichen_.clear();
  ablese_hoehen_.clear();
  ablese_rand_ = -1;
  ablesebox_->adjustSize();
}

// The size the label takes for these lines, without laying them out: the
// text's width from the widths of its characters (kept per font), the
// height and the label's own frame, margin and indent measured once.
QSize TForm1::ablese_groesse(const QStringList& zeilen) {
  const QFontMetricsF fm(ablesebox_->font());
  const auto breite = [&](const QString& zeile) {
    qreal b = 0;
    for (const QChar ch : zeile) {
      auto it = ablese_zeichen_.find(ch.unicode());
      if (it == ablese_zeichen_.end()) it = ablese_zeichen_.emplace(ch.unicode(), fm.horizontalAdvance(ch)).first;
      b += it->second;
    }
    return static_cast<int>(std::ceil(b));
  };
  if (ablese_rand_ < 0) {
    ablesebox_->setText(QStringLiteral("0"));
    ablese_rand_ = ablesebox_->sizeHint().width() - breite(QStringLiteral("0"));
  }
  // The height depends on the lines and the fonts their characters come
  // from (a fallback face for a Greek letter is taller), never on digits.
  QString form = zeilen.join(QChar('\n'));
  for (QChar& ch : form)
    if (ch.isDigit()) ch = QChar('0');
  auto h = ablese_hoehen_.find(form);
  if (h == ablese_hoehen_.end()) {
    if (ablese_hoehen_.size() > 256) ablese_hoehen_.clear();
    ablesebox_->setText(form);
    h = ablese_hoehen_.emplace(form, ablesebox_->sizeHint().height()).first;
  }
  int b = 0;
  for (const QString& zeile : zeilen) b = std::max(b, breite(zeile));
  return {b + ablese_rand_, h->second};
}

void TForm1::ablesen_einrichten() {
  ablesebox_ = new QLabel(flaeche_);
  ablesebox_->setObjectName(QStringLiteral("Ablesung"));
  ablesebox_->setAttribute(Qt::WA_TransparentForMouseEvents);
  ablesebox_->setFrameStyle(QFrame::Box | QFrame::Plain);
  ablesebox_->setMargin(3);
  ablesung_schrift();
  hintergrund_setzen(ablesebox_, 0xE1FFFF);  // light yellow
  ablesebox_->hide();
  flaeche_->setMouseTracking(true);
  flaeche_->installEventFilter(this);
  // Entering a control over the window leaves the chart, but the chart's
  // own widget hears of it only from the control.
  for (QWidget* kind : flaeche_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (kind != ablesebox_) kind->installEventFilter(this);
}

int TForm1::marker_bei(QPoint p) const { return zirkulon::marker_bei(s_, {p.x(), p.y()}); }

void TForm1::ablesung_zeigen(QPoint p) {
  const Zustand& z = zustand();
  if (!gestartet_ || !im_diagramm(z, p.x(), p.y())) {
    ablesebox_->hide();
    return;
  }
  QStringList zeilen;
  for (const std::string& zeile : ablesung(z, p.x(), p.y(), !ausgabe_normiert()))
    zeilen.append(QString::fromStdString(zeile));
  // Below right of the cursor, or on the other side where it would leave
  // the window; never over the point under the cursor.
  const QSize g = ablese_groesse(zeilen);
  ablesebox_->setText(zeilen.join(QChar('\n')));
  int x = p.x() + 16, y = p.y() + 16;
  if (x + g.width() > flaeche_->width()) x = p.x() - 12 - g.width();
  if (y + g.height() > flaeche_->height()) y = p.y() - 12 - g.height();
  ablesebox_->setGeometry(x, y, g.width(), g.height());
  if (ablesebox_->isHidden()) {
    ablesebox_->show();
    ablesebox_->raise();
  }
}

// One step of a drag to pixel p: the value under it goes to the model,
// which takes it to a thousandth within the fields' range and shows it as
// the buttons pressed so far would. On release the hints of marking come
// once, as after typing and pressing "eintragen".
void TForm1::ziehen_schritt(QPoint p, bool loslassen) {
  const auto [r, x] = pixel_zu_z(zustand(), p.x(), p.y());
  zeigen(s_.ziehen(gezogen_, r, x, loslassen));
}

// One notch in toward the centre or back out; a touchpad's small steps
// add up to a notch.
void TForm1::ausschnitt_drehen(int winkel) {
  static constexpr int kStufen[] = {100, 50, 20};
  rad_rest_ += winkel;
  if (std::abs(rad_rest_) < 120) return;
  const int richtung = rad_rest_ > 0 ? 1 : -1;
  rad_rest_ = 0;
  int i = 0;
  while (i < 2 && kStufen[i] != zustand().ansicht.ausschnitt) ++i;
  const int neu = kStufen[std::clamp(i + richtung, 0, 2)];
  ausfuehren([this, neu] { s_.ausschnitt_waehlen(neu); });
}

bool TForm1::diagramm_maus(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseMove: {
      const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
      if (gezogen_) {
        ausfuehren([this, p] { ziehen_schritt(p, false); });
      } else {
        flaeche_->setCursor(marker_bei(p) ? Qt::SizeAllCursor : Qt::ArrowCursor);
      }
      ablesung_zeigen(p);
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) return false;
      gezogen_ = marker_bei(m->position().toPoint());
      return gezogen_ != 0;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton || !gezogen_) return false;
      const QPoint p = m->position().toPoint();
      ausfuehren([this, p] { ziehen_schritt(p, true); });
      gezogen_ = 0;
      return true;
    }
    case QEvent::Wheel: {
      // Over the Smith chart the wheel zooms toward its centre and back.
      auto* w = static_cast<QWheelEvent*>(e);
      const QPoint p = w->position().toPoint();
      if (zustand().ansicht.diagramm != Diagrammart::Smith || !diagramm_bereich(zustand()).enthaelt(p.x(), p.y()))
        return false;
      ausschnitt_drehen(w->angleDelta().y());
      ablesung_zeigen(p);
      return true;
    }
    case QEvent::Leave: ablesebox_->hide(); return false;
    default: return false;
  }
}

}  // namespace zirkulon
