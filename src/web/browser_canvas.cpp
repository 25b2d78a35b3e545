/*
 * Turns drawing calls into one flat list of numbers, with the texts in a second list that the
 * numbers refer to by index. Before a shape is recorded, stift(), pinsel() and schrift() compare
 * the tools with what the list last set and add an operation only for a difference. The shape then
 * follows as its code and its numbers. Since later entries rely on tools set earlier, a recording
 * has to be played from its start.
 */
#include "web/browser_canvas.h"

#include <algorithm>

namespace zirkulon {

namespace {

// Coordinates reach the page as 32-bit numbers as they are; the page
// clips, as the desktop's canvas does.
std::int32_t farbe(Farbe f) { return static_cast<std::int32_t>(f); }

}  // namespace

void BrowserCanvas::leeren() {
  ops_.clear();
  texte_.clear();
  stift_gesetzt_ = pinsel_gesetzt_ = schrift_gesetzt_ = false;
}

void BrowserCanvas::stift() {
  // The flag is needed besides the comparison: a pen equal to the initial stift_ would otherwise
  // not be recorded at all.
  if (stift_gesetzt_ && stift_ == pen) return;
  folge(op::kStift, {farbe(pen.color), pen.width, static_cast<int>(pen.style)});
  stift_ = pen;
  stift_gesetzt_ = true;
}

void BrowserCanvas::pinsel() {
  if (pinsel_gesetzt_ && pinsel_ == brush) return;
  folge(op::kPinsel, {farbe(brush.color), static_cast<int>(brush.style)});
  pinsel_ = brush;
  pinsel_gesetzt_ = true;
}

void BrowserCanvas::schrift() {
  if (schrift_gesetzt_ && schrift_ == font) return;
  folge(op::kSchrift, {text(font.name), font.height, farbe(font.color), font.bold ? 1 : 0});
  schrift_ = font;
  schrift_gesetzt_ = true;
}

std::int32_t BrowserCanvas::text(const std::string& t) {
  // Equal texts are not merged, so the index is simply the position in texte_.
  texte_.push_back(t);
  return static_cast<std::int32_t>(texte_.size() - 1);
}

void BrowserCanvas::folge(std::int32_t code, std::initializer_list<int> zahlen) {
  ops_.push_back(code);
  ops_.insert(ops_.end(), zahlen.begin(), zahlen.end());
}

void BrowserCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  stift();
  pinsel();
  folge(op::kRechteck, {x1, y1, x2, y2});
}

void BrowserCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  stift();
  pinsel();
  folge(op::kEllipse, {x1, y1, x2, y2});
}

void BrowserCanvas::Polygon(std::span<const Punkt> punkte) {
  if (punkte.empty()) return;
  stift();
  pinsel();
  ops_.push_back(op::kPolygon);
  // The count goes first, as a polygon has no fixed length: three points take 8 numbers.
  ops_.push_back(static_cast<std::int32_t>(punkte.size()));
  for (const Punkt& p : punkte) {
    ops_.push_back(p.x);
    ops_.push_back(p.y);
  }
}

void BrowserCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  stift();
  folge(op::kBogen, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void BrowserCanvas::LineTo(int x, int y) {
  stift();
  // Both ends are recorded, so the page need not track a current position.
  folge(op::kLinie, {pos_.x, pos_.y, x, y});
  pos_ = {x, y};
}

void BrowserCanvas::TextOut(int x, int y, const std::string& text_utf8) {
  pinsel();
  schrift();
  folge(op::kText, {x, y, text(text_utf8)});
}

void BrowserCanvas::SetClipRect(int x1, int y1, int x2, int y2) { folge(op::kClip, {x1, y1, x2, y2}); }

void BrowserCanvas::SetClipEllipse(int x1, int y1, int x2, int y2) { folge(op::kClipRund, {x1, y1, x2, y2}); }

void BrowserCanvas::RemoveClip() { folge(op::kOhneClip, {}); }

// One operation for a whole cloud: the page draws each marker's shape
// itself, as the default would with one shape per marker.
void BrowserCanvas::KleineMarken(Farbe f, std::span<const Punkt> mitten) {
  pen = {f, 1, PenStyle::Solid};
  brush = {f, BrushStyle::Solid};
  stift();
  pinsel();
  ops_.push_back(op::kMarken);
  ops_.push_back(farbe(f));
  ops_.push_back(static_cast<std::int32_t>(mitten.size()));
  for (const Punkt& p : mitten) {
    ops_.push_back(p.x);
    ops_.push_back(p.y);
  }
  // The caller's pen and brush are not restored: the pen keeps the markers' colour and the brush
  // ends up clear.
  brush.style = BrushStyle::Clear;
}

}  // namespace zirkulon
