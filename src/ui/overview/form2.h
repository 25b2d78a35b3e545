#pragma once

#include <QWidget>

class QPushButton;

namespace zirkulon {

class Canvas;
class CanvasWidget;

inline constexpr int kForm2Breite = 1023;
inline constexpr int kForm2Hoehe = 740;

// The overview window: created hidden, shown by the main menu. It knows
// nothing of the main window; closing it with its button or Escape emits
// geschlossen.
class TForm2 : public QWidget {
  Q_OBJECT
 public:
  TForm2();

  Canvas& leinwand();
  CanvasWidget* flaeche() const { return flaeche_; }
  QPushButton* B_ende2() const { return b_ende2_; }

  void B_ende2Click();
  // Shows the window; from hidden, centred on the screen and wholly on it.
  void oeffnen();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 signals:
  // The user closed the window with "Anzeige schließen".
  void geschlossen();

 private:
  void FormCreate();
  void zentrieren();

  CanvasWidget* flaeche_;
  QPushButton* b_ende2_;
};

}  // namespace zirkulon
