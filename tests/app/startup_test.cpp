#include "core/state/startup.h"

#include <gtest/gtest.h>

#include "core/platform/number_text.h"

namespace zirkulon {
namespace {

struct ZentrierCase {
  int breite, hoehe;  // screen
  int left, top;
};

// clang-format off
const ZentrierCase kZentrieren[] = {
  {1280, 1024, 128, 123},
  {1920, 1080, 448, 151},
  // Exact fits give 0.
  {1023, 778, 0, 0},
  // Screens smaller than the window: negative, odd differences truncate
  // toward zero (-11 / 2 = -5, -23 / 2 = -11).
  {1024, 767, 0, -5},
  {1000, 700, -11, -39},
};
// clang-format on

TEST(Startup, CentresTheWindowTruncatingTowardZero) {
  for (const ZentrierCase& c : kZentrieren) {
    const Position p = fenster_zentrieren(c.breite, c.hoehe, kForm1Breite, kForm1Hoehe);
    EXPECT_EQ(p.left, c.left) << c.breite << " x " << c.hoehe;
    EXPECT_EQ(p.top, c.top) << c.breite << " x " << c.hoehe;
  }
}

TEST(Startup, StartValuesOfTheCalculationState) {
  Zustand z;
  // Values at load.
  EXPECT_EQ(z.freq, 100);
  EXPECT_EQ(z.Ca_el, 0.00001L);
  EXPECT_TRUE(z.za_with_L && z.ze_with_L && z.series_elements);
  startwerte_setzen(z);
  EXPECT_EQ(z.r_aus, 0.7L);
  EXPECT_EQ(z.x_aus, 0.5L);
  EXPECT_EQ(z.r_ein, 1.0L);
  EXPECT_EQ(z.x_ein, 0.5L);
  // omega from the extended constant, not a double 2*pi.
  EXPECT_EQ(z.omega, 6.283185307179586477L * 100);
  EXPECT_NE(z.omega, static_cast<Extended>(6.283185307179586 * 100));
  EXPECT_EQ(format_f(z.omega, 13), "628.3185307179586");
  EXPECT_EQ(z.netz_gewaehlt, 0);
  EXPECT_FALSE(z.netze_berechnet);
  EXPECT_TRUE(z.norm_input);
  EXPECT_TRUE(z.tol_none);
}

TEST(Startup, InformationMessageEndsWithTheVersionLine) {
  const std::string t = start_information();
  const std::string version = "            Aktuelle Version  02.01       Datum der letzten Änderung   06.09.15";
  ASSERT_GE(t.size(), version.size());
  EXPECT_EQ(t.substr(t.size() - version.size()), version);
  EXPECT_EQ(t[t.size() - version.size() - 1], '\r');
  // The program's name twice in spaced capitals, and two rules of 45 '='.
  const auto zaehlen = [&](const std::string& s) {
    int n = 0;
    for (auto p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(zaehlen("Z I R K U L O N"), 2);
  EXPECT_EQ(zaehlen(std::string(45, '=') + "\r"), 2);
  EXPECT_EQ(zaehlen(std::string(46, '=')), 0);
  EXPECT_EQ(form1_titel(), "    PROGRAMM    ZIRKULON    Version 02.01    Stand 06.09.15");
}

}  // namespace
}  // namespace zirkulon
