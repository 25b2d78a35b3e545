/*
 * Turns drawing calls into a list of entries that tests can count, filter and print. Each drawing
 * method flattens its coordinates into integers and hands them to log, which adds the canvas's
 * current pen, brush and font. MoveTo and LineTo also share the current position, so the order of
 * calls decides where a line starts.
 */
#include "support/recording_canvas.h"

#include <sstream>

namespace zirkulon {

const char* op_name(Op op) {
  switch (op) {
    case Op::Rectangle: return "Rectangle";
    case Op::Ellipse: return "Ellipse";
    case Op::Polygon: return "Polygon";
    case Op::Arc: return "Arc";
    case Op::MoveTo: return "MoveTo";
    case Op::LineTo: return "LineTo";
    case Op::TextOut: return "TextOut";
    case Op::SetClip: return "SetClip";
    case Op::RemoveClip: return "RemoveClip";
    case Op::KleineMarken: return "KleineMarken";
  }
  return "?";
}

// Gives, for example, TextOut(3, 4, "R") followed by pen and brush. Colours are in hex, and the
// stream is set back to decimal for the pen width. The font is not shown.
std::string beschreiben(const Operation& o) {
  std::ostringstream s;
  s << op_name(o.op) << '(';
  for (std::size_t i = 0; i < o.args.size(); ++i) s << (i ? ", " : "") << o.args[i];
  if (!o.text.empty()) s << (o.args.empty() ? "\"" : ", \"") << o.text << '"';
  s << ") pen " << std::hex << o.pen.color << std::dec << '/' << o.pen.width << " brush " << std::hex << o.brush.color
    << std::dec << (o.brush.style == BrushStyle::Clear ? "/clear" : "/solid");
  return s.str();
}

void RecordingCanvas::log(Op op, std::vector<int> args, std::string text) {
  // The entry holds copies, so later changes to pen, brush or font do not alter it.
  ops_.push_back(Operation{op, std::move(args), std::move(text), pen, brush, font});
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) { log(Op::Rectangle, {x1, y1, x2, y2}); }
void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) { log(Op::Ellipse, {x1, y1, x2, y2}); }
void RecordingCanvas::Polygon(std::span<const Punkt> punkte) {
  std::vector<int> a;
  for (const Punkt& p : punkte) {
    a.push_back(p.x);
    a.push_back(p.y);
  }
  log(Op::Polygon, std::move(a));
}
void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  log(Op::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
}
void RecordingCanvas::MoveTo(int x, int y) {
  // The base call keeps the current position up to date, which the next LineTo reads as its start.
  Canvas::MoveTo(x, y);
  log(Op::MoveTo, {x, y});
}
void RecordingCanvas::LineTo(int x, int y) {
  // Logged before the position moves, or the start would be lost: after MoveTo(0, 0), LineTo(10,
  // 0) and LineTo(10, 5) log {0, 0, 10, 0} and {10, 0, 10, 5}.
  log(Op::LineTo, {pos_.x, pos_.y, x, y});
  pos_ = {x, y};
}
void RecordingCanvas::TextOut(int x, int y, const std::string& text_utf8) { log(Op::TextOut, {x, y}, text_utf8); }
void RecordingCanvas::SetClipRect(int x1, int y1, int x2, int y2) { log(Op::SetClip, {x1, y1, x2, y2}); }
void RecordingCanvas::RemoveClip() { log(Op::RemoveClip, {}); }
void RecordingCanvas::KleineMarken(Farbe farbe, std::span<const Punkt> mitten) {
  pen.color = farbe;
  pen.width = 1;
  brush = {farbe, BrushStyle::Solid};
  std::vector<int> a;
  a.reserve(mitten.size() * 2);
  for (const Punkt& p : mitten) {
    a.push_back(p.x);
    a.push_back(p.y);
  }
  // One entry per call, however many markers it holds. It must be logged before the brush is
  // cleared, so that it shows the solid fill.
  log(Op::KleineMarken, std::move(a));
  brush.style = BrushStyle::Clear;
}

std::vector<Operation> RecordingCanvas::ops_of(Op op) const {
  std::vector<Operation> r;
  for (const Operation& o : ops_)
    if (o.op == op) r.push_back(o);
  return r;
}

}  // namespace zirkulon
