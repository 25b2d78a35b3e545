#include "core/files/entwurf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace zirkulon {
namespace {

// The shortest text of a value reads back to the very same 80 bits.
TEST(Entwurf, ExactTextReadsBackBitIdentical) {
  std::mt19937_64 zufall(2718);
  std::uniform_int_distribution<int> exponent(-4900, 4900);
  std::uniform_real_distribution<long double> mantisse(1.0L, 10.0L);
  for (int i = 0; i < 20000; ++i) {
    const Extended v = (i % 2 ? -1 : 1) * mantisse(zufall) * std::pow(10.0L, exponent(zufall));
    const Gelesen g = zahl_lesen(exakter_text(v));
    ASSERT_EQ(g.status, LeseStatus::Ok) << exakter_text(v);
    ASSERT_EQ(std::memcmp(&g.wert, &v, 10), 0) << exakter_text(v);
  }
  EXPECT_EQ(exakter_text(0.7L), "0.7");
}

TEST(Entwurf, TheModeDecidesWhichValuesAreDerived) {
  int normiert = 0, technisch = 0, elemente = 0;
  for (const Entwurfswert& w : entwurfswerte()) {
    normiert += abgeleitet(Eingabeart::Normiert, w);
    technisch += abgeleitet(Eingabeart::Technisch, w);
    elemente += abgeleitet(Eingabeart::Reihe, w);
  }
  EXPECT_EQ(normiert, 0);
  EXPECT_EQ(technisch, 4);  // r and x of z aus and z ein
  EXPECT_EQ(elemente, 8);   // and R and X
}

}  // namespace
}  // namespace zirkulon
