#pragma once

#include <span>
#include <string>

#include "core/platform/colour.h"

namespace zirkulon {

struct Punkt {
  int x = 0;
  int y = 0;
  friend bool operator==(const Punkt&, const Punkt&) = default;
};

enum class PenStyle { Solid, Clear, Dash };
enum class BrushStyle { Solid, Clear };

struct Pen {
  Farbe color = clBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  Farbe color = clWhite;
  BrushStyle style = BrushStyle::Solid;
  friend bool operator==(const Brush&, const Brush&) = default;
};

// height < 0: character (em) height in pixels; height > 0: cell height
// including the internal leading, as the GDI font height works.
struct Font {
  std::string name = "Courier New";
  int height = -13;
  Farbe color = clBlack;
  bool bold = false;

  // Point size at 96 dots per inch: height = -MulDiv(size, 96, 72).
  void set_size(int points);
  friend bool operator==(const Font&, const Font&) = default;
};

// A drawing surface with the semantics of the classic GDI canvas the drawing
// code is written against: integer pixels, origin top left, y downwards;
// Rectangle, Ellipse and Polygon filled with the brush and outlined with the
// pen, the right and bottom edge of a bounding box excluded; Arc drawn
// counterclockwise on screen; texts placed by their top-left corner with a
// transparent background while the brush is clear. Coordinates far outside
// the surface are accepted and clipped.
class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;

  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void Polygon(std::span<const Punkt> punkte) = 0;
  // The ellipse of the box (x1,y1)-(x2,y2) from the ray through (x3,y3) to
  // the ray through (x4,y4), counterclockwise on screen.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void MoveTo(int x, int y) { pos_ = {x, y}; }
  // Line from the current position; the end pixel is not drawn.
  virtual void LineTo(int x, int y) = 0;
  virtual void TextOut(int x, int y, const std::string& text_utf8) = 0;
  // Clip to (x1,y1)-(x2,y2), right and bottom edge excluded.
  virtual void SetClipRect(int x1, int y1, int x2, int y2) = 0;
  // Clip to the ellipse of the box (the Smith chart's rim). A canvas that
  // cannot clip to an ellipse clips to its box, which this default does.
  virtual void SetClipEllipse(int x1, int y1, int x2, int y2) { SetClipRect(x1, y1, x2, y2); }
  virtual void RemoveClip() = 0;

  // Small markers centred on the given pixels, in farbe (pen width 1 and
  // solid brush): a diamond of half-width 2 for the z aus colour, a 5 x 5
  // square for clLime, a one-pixel circle otherwise; the brush is clear
  // afterwards. The same picture as one Polygon, Rectangle or Ellipse per
  // marker, which is what this default does; a canvas may do it faster.
  // Every centre must lie at least 3 pixels inside the int range.
  virtual void KleineMarken(Farbe farbe, std::span<const Punkt> mitten);

  // Pictures of a drawing's fixed part, kept by canvases that can keep them.
  // Abrufen puts back what was kept under schluessel (the pixels of its box
  // and the pen, brush, font, clip and pen position after it) and returns
  // true; otherwise it returns false and the caller draws the part and then
  // calls Merken with the box the part fills. The key must name everything
  // the part depends on except the surface's size and scale, which the
  // canvas checks. This default keeps nothing.
  virtual bool Abrufen(const std::string& schluessel);
  virtual void Merken(const std::string& schluessel, int x1, int y1, int x2, int y2);

  Punkt PenPos() const { return pos_; }

 protected:
  Punkt pos_;
};

}  // namespace zirkulon
