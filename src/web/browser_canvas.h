#pragma once

// The Canvas of the browser page: the drawing code's operations recorded
// as a list of numbers, which the page plays onto an HTML canvas at the
// device's pixel ratio. Pen, brush and font go into the list only where
// they change before an operation that uses them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/canvas.h"

namespace zirkulon {

// The operations as the page reads them: a code, then its numbers.
namespace op {
inline constexpr std::int32_t kStift = 1;      // colour, width, style
inline constexpr std::int32_t kPinsel = 2;     // colour, style
inline constexpr std::int32_t kSchrift = 3;    // name (text index), height, colour, bold
inline constexpr std::int32_t kRechteck = 10;  // x1, y1, x2, y2
inline constexpr std::int32_t kEllipse = 11;   // x1, y1, x2, y2
inline constexpr std::int32_t kPolygon = 12;   // n, then n points
inline constexpr std::int32_t kBogen = 13;     // x1, y1, x2, y2, x3, y3, x4, y4
inline constexpr std::int32_t kLinie = 14;     // x1, y1, x2, y2
inline constexpr std::int32_t kText = 15;      // x, y, text index
inline constexpr std::int32_t kClip = 16;      // x1, y1, x2, y2
inline constexpr std::int32_t kOhneClip = 17;  //
inline constexpr std::int32_t kMarken = 18;    // colour, n, then n centres
inline constexpr std::int32_t kClipRund = 19;  // x1, y1, x2, y2: the ellipse of the box
}  // namespace op

class BrowserCanvas : public Canvas {
 public:
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const Punkt> punkte) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text_utf8) override;
  void SetClipRect(int x1, int y1, int x2, int y2) override;
  void SetClipEllipse(int x1, int y1, int x2, int y2) override;
  void RemoveClip() override;
  void KleineMarken(Farbe farbe, std::span<const Punkt> mitten) override;

  // A new recording; pen, brush and font stay as they are.
  void leeren();
  const std::vector<std::int32_t>& ops() const { return ops_; }
  const std::vector<std::string>& texte() const { return texte_; }

 private:
  void stift();
  void pinsel();
  void schrift();
  std::int32_t text(const std::string& t);
  void folge(std::int32_t code, std::initializer_list<int> zahlen);

  std::vector<std::int32_t> ops_;
  std::vector<std::string> texte_;
  // What the page has in force; nothing before the first operation.
  bool stift_gesetzt_ = false, pinsel_gesetzt_ = false, schrift_gesetzt_ = false;
  Pen stift_;
  Brush pinsel_;
  Font schrift_;
};

}  // namespace zirkulon
