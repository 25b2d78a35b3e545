#pragma once

#include <QFrame>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/platform/colour.h"
#include "core/platform/sprache.h"
#include "ui/platform/raster_canvas.h"

class QRadioButton;
class QButtonGroup;

namespace zirkulon {

// Font faces of the design, mapped to metric-compatible free faces where the
// originals are missing.
void schriften_einrichten();

// Qt's own texts (file and print dialogs, standard buttons) in the
// language: German from Qt's translations (false if they are not installed),
// English is Qt's own.
bool qt_sprache_einrichten(Sprache s);

// The language last chosen (QSettings "ansicht/sprache"), German if none or
// an unknown one; and remembering a choice.
Sprache gemerkte_sprache();
void sprache_merken(Sprache s);

void hintergrund_setzen(QWidget* w, Farbe f);
// Font colour of a control and its children; eingabetext also for the text
// of edit fields (the Text role, which radio buttons use for their dot).
void schriftfarbe_setzen(QWidget* w, Farbe f, bool eingabetext = true);
Farbe hintergrund(const QWidget* w);

// A raised panel without caption.
class Panel : public QFrame {
  Q_OBJECT
 public:
  explicit Panel(QWidget* parent);
};

// A framed group of radio buttons with a caption, arranged in columns. Its
// clicked signal fires only when the user changes the selection; setting the
// selection in code fires nothing.
class RadioGroup : public QWidget {
  Q_OBJECT
 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int itemIndex() const { return index_; }
  void setItemIndex(int index);  // -1 clears the selection
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  int count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
  // The items' texts, as many as given; the columns follow them.
  void setItems(const QStringList& items);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void anordnen();
  void gewaehlt(int i);

  QString caption_;
  int columns_;
  int index_ = -1;
  std::vector<QRadioButton*> buttons_;
  QButtonGroup* group_;
};

// A widget showing a retained picture that a Canvas draws into; covering and
// uncovering it shows the picture again.
class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  CanvasWidget(QSize bildgroesse, QWidget* parent);
  Canvas& leinwand() { return canvas_; }
  const QImage& bild() const { return image_; }
  // A white picture at the screen's present scale, to be drawn anew.
  void aufloesung_anpassen();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage image_;
  RasterCanvas canvas_;
};

}  // namespace zirkulon
