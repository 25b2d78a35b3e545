#pragma once

#include <QWidget>
#include <functional>

#include "ui/platform/beschriftung.h"

class QPushButton;

namespace zirkulon {

class Canvas;
class CanvasWidget;
class Sitzung;

// The overview window: created hidden, a view of the model. It shows
// itself while the model has the overview open and paints the model's
// networks when they change; closing it with its button is a command.
class TForm2 : public QWidget {
  Q_OBJECT
 public:
  // Runs a command, reporting what it could not draw.
  using Ausfuehren = std::function<void(const std::function<void()>&)>;
  TForm2(Sitzung& s, Ausfuehren ausfuehren);
  ~TForm2() override;

  Canvas& leinwand();
  CanvasWidget* flaeche() const { return flaeche_; }
  QPushButton* B_ende2() const { return b_ende2_; }

  void B_ende2Click();
  // The overview of the model's networks, drawn anew.
  void malen();
  // Shows the window; from hidden, centred on the screen and wholly on it.
  void oeffnen();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FormCreate();
  void zentrieren();
  void modell_zeigen(unsigned was);

  Sitzung& s_;
  Ausfuehren ausfuehren_;
  int beobachter_ = -1;
  CanvasWidget* flaeche_;
  QPushButton* b_ende2_;
  Beschriftungen beschriften_;
};

}  // namespace zirkulon
