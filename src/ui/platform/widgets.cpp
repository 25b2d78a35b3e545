/*
 * Sets up fonts, Qt's own translation and widget colours, and supplies a radio group and a drawing
 * surface that lay out and paint themselves. The radio group keeps one selected index: user clicks
 * and program calls change it by separate paths, and only the clicks emit a signal. The drawing
 * surface keeps its picture in an image; a canvas draws into that image and reports the changed
 * part, which triggers a repaint that copies it to the screen. The image's pixel count follows the
 * screen's scale at the time it is made, so a change of scale needs a new image and a fresh
 * drawing.
 */
#include "ui/platform/widgets.h"

#include <algorithm>
#include <vector>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStyleOptionFrame>
#include <QTranslator>

namespace zirkulon {

void schriften_einrichten() {
  static bool fertig = false;
  if (fertig) return;
  fertig = true;
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
}

bool qt_sprache_einrichten(Sprache s) {
  // Loaded at the first request for German and kept from then on, so isEmpty() also tells whether
  // loading has succeeded. A failed load leaves it empty and the next call tries again.
  static QTranslator qt;
  if (s != Sprache::Deutsch) {
    if (!qt.isEmpty()) QCoreApplication::removeTranslator(&qt);
    return true;
  }
  if (qt.isEmpty() && !qt.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  // Installing it twice would keep it installed after one removal.
  QCoreApplication::removeTranslator(&qt);
  return QCoreApplication::installTranslator(&qt);
}

Sprache gemerkte_sprache() {
  // A missing or unknown value gives German; only "en" selects English.
  return QSettings().value(QStringLiteral("ansicht/sprache")).toString() == QStringLiteral("en") ? Sprache::Englisch
                                                                                                 : Sprache::Deutsch;
}

void sprache_merken(Sprache s) {
  QSettings().setValue(QStringLiteral("ansicht/sprache"),
                       s == Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de"));
}

void hintergrund_setzen(QWidget* w, Farbe f) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, qfarbe(f));
  p.setColor(QPalette::Button, qfarbe(f));
  w->setPalette(p);
  // Without this a child widget does not fill its own background, and the Window colour would not
  // show.
  w->setAutoFillBackground(true);
  w->update();
}

Farbe hintergrund(const QWidget* w) {
  const QColor c = w->palette().color(QPalette::Window);
  return farbe_aus_rgb(c.red(), c.green(), c.blue());
}

void schriftfarbe_setzen(QWidget* w, Farbe f, bool eingabetext) {
  // Only for the enabled states: a disabled control keeps the style's grey,
  // so it looks as disabled as it is.
  QPalette p = w->palette();
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::WindowText, qfarbe(f));
    p.setColor(g, QPalette::ButtonText, qfarbe(f));
    if (eingabetext) p.setColor(g, QPalette::Text, qfarbe(f));
  }
  w->setPalette(p);
}

Panel::Panel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

// The column count is raised to at least 1, because anordnen divides by it. Each button's id in
// the group is its item index.
RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QWidget(parent), caption_(caption), columns_(std::max(1, columns)), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    group_->addButton(b, i);
    buttons_.push_back(b);
    // clicked comes from the user (mouse or keyboard) only.
    connect(b, &QRadioButton::clicked, this, [this, i] { gewaehlt(i); });
  }
  anordnen();
}

void RadioGroup::gewaehlt(int i) {
  // A radio button also reports a click when it is already checked; that is no change and emits
  // nothing. The index is stored before the signal, so a receiver reads the new one.
  if (i == index_) return;
  index_ = i;
  emit clicked();
}

void RadioGroup::setItemIndex(int index) {
  if (index < 0 || index >= count()) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_) b->setChecked(false);
    group_->setExclusive(true);
    index_ = -1;
    return;
  }
  // setChecked does not raise the buttons' clicked, so gewaehlt does not run and the index must be
  // stored here.
  buttons_[static_cast<std::size_t>(index)]->setChecked(true);
  index_ = index;
}

void RadioGroup::setItems(const QStringList& items) {
  // Only relabels existing buttons: surplus texts are ignored, buttons without a new text keep the
  // old one, and the selection stays.
  for (int i = 0; i < count() && i < items.size(); ++i) buttons_[static_cast<std::size_t>(i)]->setText(items[i]);
  anordnen();
}

void RadioGroup::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void RadioGroup::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  anordnen();
}

// Buttons in columns of equal width below the caption, as a classic radio
// group arranges them.
void RadioGroup::anordnen() {
  if (buttons_.empty()) return;
  const int n = count();
  // Rounded up, filling column by column: 5 items in 2 columns give 3 per column, items 0 to 2 on
  // the left, 3 and 4 on the right.
  const int pro_spalte = (n + columns_ - 1) / columns_;
  const int breite = (width() - 10) / columns_;
  const int zeile = QFontMetrics(font()).height();
  const int rest = height() - zeile - 5;
  int hoehe = std::max(1, rest / pro_spalte);
  // The pixels left over by the division are split above and below. With height 100, a 15 pixel
  // line and 3 rows, rest is 80, each row gets 26 and the first starts at 17.
  int oben = zeile + 1 + (rest % pro_spalte) / 2;
  // Low groups would cut their items; use the whole height below the caption.
  if (hoehe < zeile - 2) {
    hoehe = std::max(1, (height() - zeile) / pro_spalte);
    oben = std::max(0, height() - pro_spalte * hoehe - 1);
  }
  // A column whose longest item needs more than its share takes room from
  // columns that need less, if together they fit (a longer translation).
  std::vector<int> spalten(static_cast<std::size_t>(columns_), breite);
  std::vector<int> bedarf(static_cast<std::size_t>(columns_), 0);
  const int zeichen = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                      style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  for (int i = 0; i < n; ++i) {
    const QRadioButton* k = buttons_[static_cast<std::size_t>(i)];
    int& b = bedarf[static_cast<std::size_t>(i / pro_spalte)];
    b = std::max(b, zeichen + QFontMetrics(k->font()).horizontalAdvance(k->text()));
  }
  int summe = 0;
  for (const int b : bedarf) summe += b;
  const bool eng = std::any_of(bedarf.begin(), bedarf.end(), [&](int b) { return b > breite; });
  // The spare room is shared equally. With two columns of 100 needing 130 and 50, 20 pixels
  // remain, so they become 140 and 60. If the sum does not fit, the equal widths stay.
  if (eng && summe <= breite * columns_)
    for (std::size_t k = 0; k < spalten.size(); ++k) spalten[k] = bedarf[k] + (breite * columns_ - summe) / columns_;
  int links = 8;
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i / pro_spalte);
    if (i > 0 && i % pro_spalte == 0) links += spalten[k - 1];
    buttons_[static_cast<std::size_t>(i)]->setGeometry(links, (i % pro_spalte) * hoehe + oben, spalten[k], hoehe);
  }
}

void RadioGroup::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics m(font());
  const int mitte = m.height() / 2;
  QStyleOptionFrame opt;
  opt.initFrom(this);
  // The frame starts at half the caption's height, so its top line runs through the middle of the
  // text.
  opt.rect = rect().adjusted(0, mitte, 0, 0);
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.frameShape = QFrame::StyledPanel;
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(opt.rect.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(opt.rect.adjusted(1, 1, -2, -2));
  if (!caption_.isEmpty()) {
    const QRect text(8, 0, m.horizontalAdvance(caption_), m.height());
    // Erases the frame lines behind the caption, so it must come after both rectangles.
    p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption_);
  }
}

namespace {

// On a scaled or high-density screen the picture has that many pixels per
// logical pixel, so lines and text are drawn sharp instead of enlarged.
QImage bild_fuer_bildschirm(QSize groesse) {
  const QScreen* s = QGuiApplication::primaryScreen();
  const qreal dpr = s ? s->devicePixelRatio() : 1;
  if (dpr == 1) return QImage(groesse, QImage::Format_RGB32);
  // 200 by 100 at a ratio of 1.5 gives 300 by 150 pixels. With the ratio set on the image, a
  // painter still works in the 200 by 100 coordinates.
  QImage bild((QSizeF(groesse) * dpr).toSize(), QImage::Format_RGB32);
  bild.setDevicePixelRatio(dpr);
  return bild;
}

}  // namespace

CanvasWidget::CanvasWidget(QSize bildgroesse, QWidget* parent)
    : QWidget(parent),
      image_(bild_fuer_bildschirm(bildgroesse)),
      canvas_(&image_, [this](const QRect& r) { update(r); }) {
  image_.fill(Qt::white);
  // Qt no longer clears the widget before painting, so paintEvent has to cover the whole exposed
  // area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::aufloesung_anpassen() {
  // Assigned into the same object, because canvas_ holds its address. The old drawing is lost, so
  // the content must be drawn again afterwards.
  image_ = bild_fuer_bildschirm(image_.deviceIndependentSize().toSize());
  image_.fill(Qt::white);
  update();
}

void CanvasWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // Covers what lies beyond the image when the widget is larger than it.
  p.fillRect(e->rect(), palette().color(QPalette::Window));
  // The source rectangle counts image pixels, the target logical ones: at 1.5, an exposed 40 by 30
  // at (10, 20) is read from (15, 30) as 60 by 45.
  const qreal dpr = image_.devicePixelRatio();
  if (dpr == 1)
    p.drawImage(e->rect().topLeft(), image_, e->rect());
  else
    p.drawImage(QRectF(e->rect()), image_, QRectF(QPointF(e->rect().topLeft()) * dpr, QSizeF(e->rect().size()) * dpr));
}

}  // namespace zirkulon
