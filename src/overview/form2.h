#pragma once

#include <QWidget>

class QPushButton;

namespace zirkulon {

class Canvas;
class CanvasWidget;
class TForm1;

inline constexpr int kForm2Breite = 1023;
inline constexpr int kForm2Hoehe = 740;

// The overview window: created hidden at start, shown by the main menu.
class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(TForm1& form1);

  Canvas& leinwand();
  CanvasWidget* flaeche() const { return flaeche_; }
  QPushButton* B_ende2() const { return b_ende2_; }

  void B_ende2Click();

 private:
  void FormCreate();

  TForm1& form1_;
  CanvasWidget* flaeche_;
  QPushButton* b_ende2_;
};

}  // namespace zirkulon
