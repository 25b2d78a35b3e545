#pragma once

// The response plot as the core draws it on a Canvas, at the widget's size:
// the same drawing the page shows. Kept as an image for the screen (drawn
// anew after a change, at a new size or scale, not on every repaint, for a
// moving readout repaints often); on any other device (SVG, PDF, a
// printer) drawn as vectors. The readout's line is laid over it.
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

namespace zirkulon {

class Canvas;

class Frequenzplot : public QWidget {
  Q_OBJECT
 public:
  using Zeichnen = std::function<void(Canvas&, int breite, int hoehe)>;
  Frequenzplot(Zeichnen zeichnen, QWidget* eltern);

  // What the plot shows changed: drawn anew before it is shown next.
  void veraltet();
  // The plot as the screen shows it, without the readout's line; drawn
  // first where it is out of date.
  const QImage& bild();
  // Draws the plot on c at the widget's size, as the screen has it, or at
  // another.
  void zeichnen(Canvas& c) const;
  void zeichnen(Canvas& c, int breite, int hoehe) const { zeichnen_(c, breite, hoehe); }

  // The readout's line: a column from oben to unten, or none.
  struct Zeiger {
    int x, oben, unten;
    friend bool operator==(const Zeiger&, const Zeiger&) = default;
  };
  void zeiger_setzen(std::optional<Zeiger> z);
  const std::optional<Zeiger>& zeiger() const { return zeiger_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  Zeichnen zeichnen_;
  QImage bild_;
  bool veraltet_ = true;
  std::optional<Zeiger> zeiger_;
};

}  // namespace zirkulon
