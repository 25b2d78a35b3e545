#pragma once

#include <string>
#include <vector>

#include "core/platform/canvas.h"

namespace zirkulon {

enum class Op { Rectangle, Ellipse, Polygon, Arc, MoveTo, LineTo, TextOut, SetClip, RemoveClip, KleineMarken };

const char* op_name(Op op);

// One drawing operation with its arguments and the pen, brush and font in
// force when it ran. LineTo records from and to: {x0, y0, x1, y1}; Polygon
// and KleineMarken their points flattened.
struct Operation {
  Op op;
  std::vector<int> args;
  std::string text;
  Pen pen;
  Brush brush;
  Font font;
};

std::string beschreiben(const Operation& o);

// A canvas that draws nothing and logs every operation, for tests.
class RecordingCanvas : public Canvas {
 public:
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const Punkt> punkte) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text_utf8) override;
  void SetClipRect(int x1, int y1, int x2, int y2) override;
  void RemoveClip() override;
  void KleineMarken(Farbe farbe, std::span<const Punkt> mitten) override;

  const std::vector<Operation>& ops() const { return ops_; }
  std::vector<Operation> ops_of(Op op) const;
  void clear() { ops_.clear(); }

 private:
  void log(Op op, std::vector<int> args, std::string text = {});
  std::vector<Operation> ops_;
};

}  // namespace zirkulon
