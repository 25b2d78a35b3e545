/*
 * Packs a colour into one integer with red in the lowest byte and blue in the third, the reverse
 * of the usual RRGGBB notation. Named constants and the three channel readers share this layout
 * with farbe_aus_rgb, so a change of byte order must touch them all.
 */
#pragma once

#include <cstdint>

namespace zirkulon {

// Colour value in the form $00BBGGRR.
using Farbe = std::uint32_t;

inline constexpr Farbe clBlack = 0x000000;
inline constexpr Farbe clWhite = 0xFFFFFF;
inline constexpr Farbe clGray = 0x808080;
inline constexpr Farbe clSilver = 0xC0C0C0;
inline constexpr Farbe clRed = 0x0000FF;
inline constexpr Farbe clLime = 0x00FF00;
inline constexpr Farbe clYellow = 0x00FFFF;
inline constexpr Farbe clFuchsia = 0xFF00FF;
inline constexpr Farbe clAqua = 0xFFFF00;
inline constexpr Farbe clBlue = 0xFF0000;
inline constexpr Farbe clMoneyGreen = 0xC0DCC0;
inline constexpr Farbe clSkyBlue = 0xF0CAA6;
inline constexpr Farbe clBtnFace = 0xF0F0F0;

// z aus everywhere: red 255, green 115, blue 59.
inline constexpr Farbe kFarbeZaus = 3896319;    // $003B73FF
inline constexpr Farbe kFarbeRgZbe = 11710463;  // $00B2AFFF
inline constexpr Farbe kFarbeVerh = 16777142;   // $00FFFFB6

// For kFarbeZaus, $003B73FF, the three readers give 0xFF = 255, 0x73 = 115 and 0x3B = 59.
constexpr int rot_anteil(Farbe f) { return static_cast<int>(f & 0xFF); }
constexpr int gruen_anteil(Farbe f) { return static_cast<int>((f >> 8) & 0xFF); }
constexpr int blau_anteil(Farbe f) { return static_cast<int>((f >> 16) & 0xFF); }
constexpr Farbe farbe_aus_rgb(int r, int g, int b) {
  // The masks wrap a channel and do not clamp it: 256 becomes 0.
  return static_cast<Farbe>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

}  // namespace zirkulon
