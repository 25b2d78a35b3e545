#include "ui/platform/skalierung.h"

#include <dlfcn.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zirkulon {

namespace {

qreal grund_ = 1;
qreal groesse_ = 1;

// QHighDpiScaling::setGlobalFactor(qreal), exported by QtGui but private.
using FaktorSetzen = void (*)(double);
FaktorSetzen ersatz_ = nullptr;
// Set once the setter did not give the pixel ratio asked for; a new start
// of the program inherits it.
bool wirkungslos_ = false;
constexpr char kOhneLive[] = "ZIRKULON_GROESSE_OHNE_LIVE";
FaktorSetzen faktor_setzen() {
  static const auto f = reinterpret_cast<FaktorSetzen>(dlsym(RTLD_DEFAULT, "_ZN15QHighDpiScaling15setGlobalFactorEd"));
  if (wirkungslos_ || qEnvironmentVariableIsSet(kOhneLive)) return nullptr;
  return ersatz_ ? ersatz_ : f;
}

// The pixel ratio a new native window gets on the primary screen.
qreal bildschirm_verhaeltnis() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->devicePixelRatio() : 1;
}

bool gleich(qreal a, qreal b) { return std::abs(a - b) <= 1e-6 * std::max<qreal>(1, std::abs(b)); }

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
  const auto faktor = [setzen](qreal f) {
    // A desktop widget (Qt makes one for some dialogs) keeps its window, as
    // it has no native window of its own; Qt's warning about it is void.
    static QtMessageHandler vorher = nullptr;
    vorher = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
      if (!text.startsWith(QStringLiteral("QHighDpiScaling::setFactor"))) vorher(typ, ort, text);
    });
    setzen(f);
    qInstallMessageHandler(vorher);
  };
  // The setter is not public: what it does is checked, not trusted. A Qt
  // that keeps its name but not its effect gets the new start instead.
  const qreal verhaeltnis = bildschirm_verhaeltnis();
  faktor(grund_ * g);
  const bool wirkt = gleich(bildschirm_verhaeltnis(), verhaeltnis * g / groesse_);
  if (wirkt) {
    groesse_ = g;
  } else {
    wirkungslos_ = true;
    qputenv(kOhneLive, "1");
    faktor(alt);
  }
  // The style's cached pieces were drawn at the old scale.
  QPixmapCache::clear();
  if (wirkt && neu_zeichnen) neu_zeichnen();
  const qreal neu = grund_ * groesse_;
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
  return wirkt;
}

void faktor_setzen_ersetzen(void (*setzen)(double)) {
  ersatz_ = setzen;
  wirkungslos_ = false;
  qunsetenv(kOhneLive);
}

QMargins fensterrahmen(const QWidget* w) {
  const auto von = [](const QWidget* f) {
    const QRect a = f->frameGeometry(), i = f->geometry();
    return QMargins(i.left() - a.left(), i.top() - a.top(), a.right() - i.right(), a.bottom() - i.bottom());
  };
  const QMargins eigen = von(w);
  if (!eigen.isNull()) return eigen;
  for (const QWidget* f : QApplication::topLevelWidgets())
    if (f != w && f->isVisible() && oben_auf(f))
      if (const QMargins m = von(f); !m.isNull()) return m;
  return {};
}

namespace {

constexpr char kRahmenOffen[] = "zirkulon_rahmen_offen";

// Keeps windows on the screen when they come up or grow, and once more when
// the window manager has put its frame around them.
class Bildschirmwaechter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    // The first exposure of a window comes after the window manager has
    // framed it, also where the frame did not move the window (a frame
    // put above a window at the top of the screen).
    if (t == QEvent::Expose && o->isWindowType()) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == o && w->property(kErstesBild).toBool()) {
          w->setProperty(kErstesBild, false);
          if (betroffen(w)) auf_bildschirm_halten(w);
        }
      return false;
    }
    if (t != QEvent::Show && t != QEvent::Resize && t != QEvent::Move && t != QEvent::LayoutRequest) return false;
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!betroffen(w)) return false;
    // Content that needs more room than before: the window grows at most
    // to the screen (before its layout makes it grow).
    if (t == QEvent::LayoutRequest) {
      auf_bildschirm_halten(w);
      return false;
    }
    if (t == QEvent::Show) w->setProperty(kErstesBild, true);
    const bool offen = w->property(kRahmenOffen).toBool();
    if (t == QEvent::Move && !offen) return false;
    const bool rahmen_bekannt = w->frameGeometry() != w->geometry();
    if (offen == rahmen_bekannt) w->setProperty(kRahmenOffen, !rahmen_bekannt);
    auf_bildschirm_halten(w);
    return false;
  }

 private:
  static constexpr char kErstesBild[] = "zirkulon_erstes_bild";

  // The program's own windows. Dialogs and message boxes are centred on
  // their window by Qt and the window manager, and at 100 % the main
  // window keeps its place as the original has it.
  static bool betroffen(const QWidget* w) {
    if (!w->isWindow() || !oben_auf(w) || !w->isVisible() || qobject_cast<const QDialog*>(w)) return false;
    return !(w->inherits("QMainWindow") && qFuzzyCompare(grund_ * groesse_, 1));
  }
};

}  // namespace

namespace {

constexpr char kMindestBegrenzt[] = "zirkulon_mindest_begrenzt";

// A layout makes its window at least as large as its content needs. Where
// that is more than the screen holds, the window's minimum is set to the
// screen (a minimum set on the window holds over the layout's) and the
// content shares the room; once it fits again, the layout's own minimum
// comes back.
void mindestgroesse_begrenzen(QWidget* w, const QSize& platz) {
  QLayout* l = w->layout();
  if (!l || l->sizeConstraint() != QLayout::SetDefaultConstraint) return;
  const QSize noetig = l->totalMinimumSize();
  const bool begrenzt = w->property(kMindestBegrenzt).toBool();
  if (noetig.width() <= platz.width() && noetig.height() <= platz.height()) {
    if (!begrenzt) return;
    w->setProperty(kMindestBegrenzt, false);
    w->setMinimumSize(0, 0);
    l->invalidate();
    l->activate();
    return;
  }
  w->setProperty(kMindestBegrenzt, true);
  if (w->minimumSize() != noetig.boundedTo(platz)) w->setMinimumSize(noetig.boundedTo(platz));
}

}  // namespace

void auf_bildschirm_halten(QWidget* w) {
  const QScreen* s = w->screen();
  if (!s) return;
  const QRect frei = s->availableGeometry();
  const QMargins rahmen = fensterrahmen(w);
  // At a fractional scale the edges round to device pixels: one logical
  // pixel to spare.
  const qreal f = grund_ * groesse_;
  const int rand = qFuzzyCompare(f, std::round(f)) ? 0 : 1;
  // The main window keeps its designed size; the sizes offered fit it.
  if (!w->inherits("QMainWindow")) {
    const QSize platz = frei.size().shrunkBy(rahmen) - QSize(rand, rand);
    mindestgroesse_begrenzen(w, platz);
    if (const QSize g = w->size().boundedTo(platz).expandedTo(w->minimumSize()); g != w->size()) w->resize(g);
  }
  const QRect aussen = w->geometry().marginsAdded(rahmen);
  QPoint p = aussen.topLeft();
  p.setX(std::max(frei.left(), std::min(p.x(), frei.right() + 1 - aussen.width() - rand)));
  p.setY(std::max(frei.top(), std::min(p.y(), frei.bottom() + 1 - aussen.height() - rand)));
  // move() places the frame, also of a window not framed yet: the window
  // manager puts the frame where the window was asked to go.
  if (p != aussen.topLeft()) w->move(p);
}

namespace {

// Raises a window of the program that is clicked while another one lies
// over it, and above it again the windows that belong to it (the practice
// beside the main window): without a window manager nothing else does, and
// a window once covered could not be reached again.
class Klickheber : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress || !o->isWindowType()) return false;
    const QWidgetList alle = QApplication::topLevelWidgets();
    for (QWidget* w : alle)
      if (w->windowHandle() == o) {
        if (verdeckt(w, alle)) heben(w, alle);
        break;
      }
    return false;
  }

 private:
  static bool sichtbar(const QWidget* w) { return w->isVisible() && oben_auf(w); }
  static bool verdeckt(const QWidget* w, const QWidgetList& alle) {
    if (!sichtbar(w)) return false;
    for (const QWidget* a : alle)
      if (a != w && a->parentWidget() != w && sichtbar(a) && a->frameGeometry().intersects(w->frameGeometry()))
        return true;
    return false;
  }
  static void heben(QWidget* w, const QWidgetList& alle) {
    w->raise();
    for (QWidget* a : alle)
      if (a->parentWidget() == w && sichtbar(a)) a->raise();
  }
};

}  // namespace

void fenster_beim_klick_heben() {
  static Klickheber* heber = nullptr;
  if (!heber) {
    heber = new Klickheber(qApp);
    qApp->installEventFilter(heber);
  }
}

void fenster_auf_bildschirm_halten() {
  static Bildschirmwaechter* waechter = nullptr;
  if (!waechter) {
    waechter = new Bildschirmwaechter(qApp);
    qApp->installEventFilter(waechter);
  }
}

QPoint freier_platz(const QRect& frei, const QSize& groesse, const QPoint& wunsch,
                    const std::vector<Freihalten>& freihalten) {
  const int x_max = std::max(frei.left(), frei.right() + 1 - groesse.width());
  const int y_max = std::max(frei.top(), frei.bottom() + 1 - groesse.height());
  QPoint bester = wunsch;
  qint64 beste_note = -1;
  // Every fourth pixel, and the screen's far edges.
  constexpr int kSchritt = 4;
  for (int y = frei.top(); y <= y_max + kSchritt - 1; y += kSchritt)
    for (int x = frei.left(); x <= x_max + kSchritt - 1; x += kSchritt) {
      const QPoint p(std::min(x, x_max), std::min(y, y_max));
      const QRect r(p, groesse);
      qint64 note = (p - wunsch).manhattanLength();
      for (const Freihalten& f : freihalten)
        if (const QRect u = r.intersected(f.flaeche); !u.isEmpty()) note += qint64{u.width()} * u.height() * f.gewicht;
      if (beste_note < 0 || note < beste_note) {
        beste_note = note;
        bester = p;
      }
    }
  return bester;
}

}  // namespace zirkulon
