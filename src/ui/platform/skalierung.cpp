#include "ui/platform/skalierung.h"

#include <dlfcn.h>

#include <QApplication>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zirkulon {

namespace {

qreal grund_ = 1;
qreal groesse_ = 1;

// QHighDpiScaling::setGlobalFactor(qreal), exported by QtGui but private.
using FaktorSetzen = void (*)(double);
FaktorSetzen faktor_setzen() {
  static const auto f = reinterpret_cast<FaktorSetzen>(dlsym(RTLD_DEFAULT, "_ZN15QHighDpiScaling15setGlobalFactorEd"));
  return f;
}

// QWidget::destroy() drops the native window and the backing store with it
// (the backing store keeps its pixel size otherwise); it is protected.
struct Fensterzugang : QWidget {
  static void nativ_weg(QWidget* w) { (w->*&Fensterzugang::destroy)(true, true); }
};

bool oben_auf(const QWidget* w) {
  const Qt::WindowType t = w->windowType();
  return t != Qt::Popup && t != Qt::ToolTip && t != Qt::Desktop;
}

}  // namespace

void grundskala_lesen() {
  bool ok = false;
  const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  // Without the live change a size came by QT_SCALE_FACTOR on a new start.
  (groesse_live_moeglich() ? grund_ : groesse_) = ok && f > 0 ? f : 1;
}

qreal grundskala() { return grund_; }
qreal groesse() { return groesse_; }
bool groesse_live_moeglich() { return faktor_setzen() != nullptr; }

bool groesse_setzen(qreal g, const std::function<void()>& neu_zeichnen) {
  const FaktorSetzen setzen = faktor_setzen();
  if (!setzen) return false;
  if (qFuzzyCompare(g, groesse_)) return true;
  struct Fenster {
    QPointer<QWidget> w;
    QPoint ort;  // on the screen, in device pixels
  };
  std::vector<Fenster> offen;
  const QPointer<QWidget> aktiv = QApplication::activeWindow();
  const QPointer<QWidget> fokus = QApplication::focusWidget();
  const qreal alt = grund_ * groesse_;
  const QWidgetList alle = QApplication::topLevelWidgets();
  for (QWidget* w : alle)
    if (w->isVisible() && oben_auf(w)) offen.push_back({w, w->pos() * alt});
  // The main window first, so the others come up above it.
  std::stable_sort(offen.begin(), offen.end(), [](const Fenster& a, const Fenster& b) {
    return a.w->inherits("QMainWindow") && !b.w->inherits("QMainWindow");
  });
  for (QWidget* w : alle) {
    if (w->isVisible()) w->hide();
    // A menu that was open keeps its window without being marked created.
    if (w->testAttribute(Qt::WA_WState_Created) || w->windowHandle()) Fensterzugang::nativ_weg(w);
  }
  groesse_ = g;
  {
    // A desktop widget (Qt makes one for some dialogs) keeps its window, as
    // it has no native window of its own; Qt's warning about it is void.
    static QtMessageHandler vorher = nullptr;
    vorher = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
      if (!text.startsWith(QStringLiteral("QHighDpiScaling::setFactor"))) vorher(typ, ort, text);
    });
    setzen(grund_ * g);
    qInstallMessageHandler(vorher);
  }
  // The style's cached pieces were drawn at the old scale.
  QPixmapCache::clear();
  if (neu_zeichnen) neu_zeichnen();
  const qreal neu = grund_ * g;
  for (const Fenster& f : offen) {
    if (!f.w) continue;
    f.w->move(f.ort / neu);
    f.w->show();
    auf_bildschirm_halten(f.w);
  }
  if (aktiv) {
    aktiv->raise();
    aktiv->activateWindow();
  }
  if (fokus) fokus->setFocus();
  return true;
}

void auf_bildschirm_halten(QWidget* w) {
  const QScreen* s = w->screen();
  if (!s) return;
  const QRect frei = s->availableGeometry();
  const QRect aussen = w->frameGeometry();
  // At a fractional scale the edges round to device pixels: one logical
  // pixel to spare.
  const qreal f = grund_ * groesse_;
  const int rand = qFuzzyCompare(f, std::round(f)) ? 0 : 1;
  QPoint p = aussen.topLeft();
  p.setX(std::max(frei.left(), std::min(p.x(), frei.right() + 1 - aussen.width() - rand)));
  p.setY(std::max(frei.top(), std::min(p.y(), frei.bottom() + 1 - aussen.height() - rand)));
  if (p != aussen.topLeft()) w->move(p);
}

}  // namespace zirkulon
