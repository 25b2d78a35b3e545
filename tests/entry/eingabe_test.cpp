/*
 * These tests follow a typed entry from its text to the stored state and on to the impedances
 * derived from it. eingabe_pruefen turns field and text into either a value or one message,
 * speichern puts an accepted value into a Zustand, and feldtext gives the text shown afterwards.
 * The reader zahl_lesen is also tried alone on random text. The last tests let elemente_umrechnen
 * compute impedances from the element values in a Zustand. Fields are set only after
 * startwerte_setzen, because the expected numbers build on its start values.
 */
#include "core/entry/eingabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "core/platform/number_text.h"
#include "core/state/startup.h"

namespace zirkulon {
namespace {

const std::string kZeichen = "enthält unzulässige Zeichen!";

// Builds the whole expected range message. The argument must be the text as the message quotes it,
// so an entry typed with a comma is passed here with a point: 1,5e6000 becomes 1.5e6000.
std::string bereich(const std::string& eingabe) {
  return "Ihre Eingabe   " + eingabe + "   liegt ausserhalb des zulässigen Wertebereiches!\r" + std::string(23, ' ') +
         "-1.000E+099 <= Zahl <= 1.000E+099";
}

struct Angenommen {
  Feld feld;
  const char* eingabe;
  // Compared without tolerance, so fractions need the L suffix: 0.001 as a double literal is a
  // different number from 0.001L, and the row would fail.
  Extended wert;
  const char* text;  // shown after the write-back
};

// clang-format off
const Angenommen kAngenommen[] = {
  // Comma read as point, normalised fields with a leading blank.
  {Feld::r_aus, "0,25", 0.25L, " 2.500E-001"},
  // Boundaries of the own checks are inclusive where the message says so.
  {Feld::r_aus, "2", 2, " 2.000E+000"},
  {Feld::x_aus, "-1", -1, " -1.000E+000"},
  {Feld::x_ein, "1", 1, " 1.000E+000"},
  // Element fields have no sign check.
  {Feld::Ra_el, "-5", -5, "-5.000E+000"},
  {Feld::LCe_el, "0", 0, "0.000E+000"},
  // Syntax: leading blanks, signs, empty digit runs, exponents.
  {Feld::R_aus, "   +1.5e2", 150, "1.500E+002"},
  {Feld::X_aus, ".", 0, "0.000E+000"},
  {Feld::X_aus, "-.e5", 0, "0.000E+000"},
  {Feld::X_aus, "e5", 0, "0.000E+000"},
  {Feld::X_aus, "123.456", 123.456L, "1.235E+002"},
  {Feld::X_aus, "1E-3", 0.001L, "1.000E-003"},
  {Feld::X_aus, "0001.2500", 1.25L, "1.250E+000"},
  {Feld::X_aus, "1e99", 1e99L, "1.000E+099"},
  {Feld::X_aus, "-1e99", -1e99L, "-1.000E+099"},
  // Tiny values: underflow and scaling powers of -5120 or less give 0.
  {Feld::X_aus, "1e-5000", 0, "0.000E+000"},
  {Feld::X_aus, "1e-6000", 0, "0.000E+000"},
  {Feld::X_aus, "1e-4000", 1e-4000L, "1.000E-4000"},
};
// clang-format on

TEST(Eingabe, AcceptedEntries) {
  for (const Angenommen& a : kAngenommen) {
    const Pruefung p = eingabe_pruefen(a.feld, a.eingabe);
    // Leaves the test at the first refused entry, since the checks below store and display p.wert,
    // which they need as an accepted value.
    ASSERT_TRUE(p.ok) << a.eingabe << ": " << p.meldung;
    EXPECT_EQ(p.wert, a.wert) << a.eingabe;
    // A new state for each row keeps a value stored by an earlier row from influencing the text
    // read back.
    Zustand z;
    startwerte_setzen(z);
    speichern(a.feld, p.wert, z);
    // The text is rounded to four digits, so it cannot stand in for the exact check above: 123.456
    // is stored in full but shown as 1.235E+002.
    EXPECT_EQ(feldtext(a.feld, z), a.text) << a.eingabe;
  }
}

struct Abgelehnt {
  Feld feld;
  const char* eingabe;
  MessageKind art;
  // Owns its text, because many rows assemble the message from temporary strings that are gone
  // once the table is built.
  std::string meldung;
};

TEST(Eingabe, RejectedEntriesGiveOneMessageOfTheirKind) {
  const auto w = MessageKind::Warning;
  const auto e = MessageKind::Error;
  // clang-format off
  const Abgelehnt kAbgelehnt[] = {
    // Own checks of the fields.
    {Feld::r_aus, "2.0001", w, "Für den Realteil RE{z aus} der normierten Impedanz am Ausgang sind nur \rWerte im Bereich  0 < RE{z aus} <= 2.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!"},
    {Feld::r_aus, "0", w, "Für den Realteil RE{z aus} der normierten Impedanz am Ausgang sind nur \rWerte im Bereich  0 < RE{z aus} <= 2.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!"},
    {Feld::x_aus, "-1.01", w, "Für den Imaginärteil  IM{z aus}   der normierten Impedanz am Ausgang sind nur \rWerte im Bereich  -1.0 <= IM{z aus} <= 1.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!"},
    {Feld::r_ein, "3", w, "Für den Realteil RE{z ein} der normierten Impedanz am Eingang sind nur \rWerte im Bereich  0 < RE{z ein} <= 2.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!"},
    {Feld::x_ein, "1.5", w, "Für den Imaginärteil   IM{z ein}   der normierten Impedanz am Eingang sind nur \rWerte im Bereich  -1.0 <= IM{z ein} <= 1.0  zulässig, da sonst Teile der\rTransformationswege außerhalb des Bildes liegen können!"},
    {Feld::R_aus, "0", e, "Für den Realteil der Impedanz am Ausgang\rsind nur >>>positive Werte<<<  zulässig !"},
    {Feld::R_ein, "-1", e, "Für den Realteil der Impedanz am Eingang\rsind nur >>>positive Werte<<<  zulässig !"},
    {Feld::Rb, "0", e, "Für den Bezugswiderstand R b\rsind nur >>>positive Werte<<<  zulässig !"},
    {Feld::freq, "0", e, "Für die Frequenz  f  sind nur\r>>>positive Werte<<<  zulässig !"},
    {Feld::omega, "-1", e, "Für die Kreisfrequenz  w  sind nur\r>>>positive Werte<<<  zulässig !"},
    // The range check comes before the own check, in every field.
    {Feld::X_aus, "1e100", e, bereich("1e100")},
    {Feld::r_aus, "-1e100", e, bereich("-1e100")},
    {Feld::Ra_el, "1e6000", e, bereich("1e6000")},          // infinite value
    {Feld::Ra_el, "1,5e6000", e, bereich("1.5e6000")},      // the message quotes the copy
    // Overflow while the value is computed.
    {Feld::Ra_el, "1e5000", e, "Ihre Eingabe   1e5000\rist keine zulässige Zahl!"},
    {Feld::Ra_el, "1e4933", e, "Ihre Eingabe   1e4933\rist keine zulässige Zahl!"},
    // Syntax errors.
    {Feld::Ra_el, "12 ", e, "Ihre Eingabe   12 \r" + kZeichen},
    {Feld::Ra_el, "", e, "Ihre Eingabe   \r" + kZeichen},
    {Feld::Ra_el, "   ", e, "Ihre Eingabe      \r" + kZeichen},
    {Feld::Ra_el, "-", e, "Ihre Eingabe   -\r" + kZeichen},
    {Feld::Ra_el, "abc", e, "Ihre Eingabe   abc\r" + kZeichen},
    {Feld::Ra_el, "1.2.3", e, "Ihre Eingabe   1.2.3\r" + kZeichen},
    {Feld::Ra_el, "1,5,3", e, "Ihre Eingabe   1.5.3\r" + kZeichen},
    {Feld::Ra_el, "1e", e, "Ihre Eingabe   1e\r" + kZeichen},
    {Feld::Ra_el, "1e+", e, "Ihre Eingabe   1e+\r" + kZeichen},
    {Feld::Ra_el, "+-1", e, "Ihre Eingabe   +-1\r" + kZeichen},
    {Feld::Ra_el, "\t1", e, "Ihre Eingabe   \\x091\r" + kZeichen},     // control characters quoted visibly
    {Feld::Ra_el, "\x1B[31m1", e, "Ihre Eingabe   \\x1B[31m1\r" + kZeichen},
    {Feld::Ra_el, "１", e, "Ihre Eingabe   １\r" + kZeichen},
  };
  // clang-format on
  for (const Abgelehnt& a : kAbgelehnt) {
    const Pruefung p = eingabe_pruefen(a.feld, a.eingabe);
    EXPECT_FALSE(p.ok) << a.eingabe;
    // The kind also shows which check spoke. In r_aus, -1e100 breaks both the number range and the
    // field's own limits; Error means the range check answered, where the own check would give
    // Warning.
    EXPECT_EQ(p.art, a.art) << a.eingabe;
    EXPECT_EQ(p.meldung, a.meldung) << a.eingabe;
  }
}

// A very long entry is quoted with its start and end around "…", whole
// characters only, so the message box stays on the screen.
TEST(Eingabe, AVeryLongEntryIsShortenedInTheMessage) {
  // 3000 characters in all. The final x makes the entry a syntax error, and it also shows that the
  // quote keeps the true end of the text.
  const std::string lang = "1" + std::string(2998, '2') + "x";
  // Each side keeps 28 characters: the 1 with 27 twos in front, 27 twos with the x behind.
  EXPECT_EQ(eingabe_pruefen(Feld::Ra_el, lang).meldung,
            "Ihre Eingabe   1" + std::string(27, '2') + "…" + std::string(27, '2') + "x\r" + kZeichen);
  // Each ä takes two bytes in UTF-8, so this entry has 100 characters in 200 bytes. Cutting after
  // 28 bytes instead of 28 characters would leave only 14 of them on a side.
  std::string umlaute;
  for (int i = 0; i < 100; ++i) umlaute += "ä";
  std::string erwartet;
  for (int i = 0; i < 28; ++i) erwartet += "ä";
  EXPECT_EQ(eingabe_pruefen(Feld::Ra_el, umlaute).meldung,
            "Ihre Eingabe   " + erwartet + "…" + erwartet + "\r" + kZeichen);
  // 60 characters are still quoted whole, so the shortening must not begin at this length.
  const std::string genau60 = std::string(59, '9') + "x";
  EXPECT_NE(eingabe_pruefen(Feld::Ra_el, genau60).meldung.find(genau60), std::string::npos);
}

// The third argument carries the full value behind a rounded text. Read from the text, the first
// entry would give 123.5 instead of 123.456, and the second would give 2 and pass the inclusive
// limit, although 2.00001 lies above it.
TEST(Eingabe, AKnownValueIsCheckedInsteadOfTheText) {
  const Pruefung p = eingabe_pruefen(Feld::X_aus, "1.235E+002", 123.456L);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.wert, 123.456L);
  EXPECT_FALSE(eingabe_pruefen(Feld::r_aus, " 2.000E+000", 2.00001L).ok);
}

TEST(Eingabe, FrequencyAndOmegaFollowEachOther) {
  Zustand z;
  startwerte_setzen(z);
  // speichern also returns what has to follow the change: Elementpanels for omega, Normieren for
  // the reference value Rb, Keine for a normalised field.
  EXPECT_EQ(speichern(Feld::omega, 50, z), Folge::Elementpanels);
  EXPECT_EQ(z.freq, 50 / 6.283185307179586477L);
  EXPECT_EQ(format_f(z.freq, 15), "7.957747154594767");
  EXPECT_EQ(feldtext(Feld::freq, z), "7.958E+000");
  speichern(Feld::freq, 100, z);
  EXPECT_EQ(z.omega, 6.283185307179586477L * 100);
  // Element fields store into the value of the kind in use.
  z.za_with_L = false;
  // LCa_el is one field for two stored values. With za_with_L false it writes Ca_el, and La_el
  // must keep its start value 0.1.
  speichern(Feld::LCa_el, 2e-6L, z);
  EXPECT_EQ(z.Ca_el, 2e-6L);
  EXPECT_EQ(z.La_el, 0.1L);
  EXPECT_EQ(speichern(Feld::Rb, 50, z), Folge::Normieren);
  EXPECT_EQ(speichern(Feld::r_aus, 0.3L, z), Folge::Keine);
}

// The reader never fails in any other way than with one of its two errors,
// whatever it gets; numbers it accepts are read as the C library reads them.
TEST(Eingabe, ReaderSurvivesArbitraryText) {
  // The fixed seed repeats the same entries on each run of a build, so a failure can be
  // reproduced.
  std::mt19937 zufall(20261216);
  // Bytes are drawn singly, so the two bytes of ä usually get separated, and 0xff and 0x80 give
  // invalid UTF-8 as well.
  const std::string alphabet = "0123456789.,eE+- \t\xc3\xa4\xff\x80x";
  for (int lauf = 0; lauf < 20000; ++lauf) {
    std::string t;
    // Four kinds of text in turn: 0 uses the alphabet alone, 1 puts up to 5999 equal digits in
    // front, 2 puts a huge exponent in front, and 3 uses arbitrary bytes, including zero bytes.
    const int art = lauf % 4;
    const int laenge = static_cast<int>(zufall() % 40);
    for (int i = 0; i < laenge; ++i) {
      if (art == 3)
        t.push_back(static_cast<char>(zufall() % 256));
      else
        t.push_back(alphabet[zufall() % alphabet.size()]);
    }
    if (art == 1) t = std::string(zufall() % 6000, static_cast<char>('0' + zufall() % 10)) + t;
    // The number after 1e can reach 4294967295 in size, more than a 32-bit int holds, and digits
    // at the start of t lengthen it further. The cast to long long comes first so that the product
    // with -1 is signed.
    if (art == 2) t = "1e" + std::to_string(static_cast<long long>(zufall()) * (zufall() % 2 ? 1 : -1)) + t;
    const Gelesen g = zahl_lesen(t);
    // For a refused text it is enough that the call returns; an accepted one must not yield NaN,
    // which would slip through range comparisons.
    if (g.status == LeseStatus::Ok) {
      EXPECT_FALSE(std::isnan(g.wert)) << t;
    }
  }
  for (int lauf = 0; lauf < 5000; ++lauf) {
    char buf[64];
    // At most 22 characters, such as -4294967295.99999e-300, so buf cannot cut a number short.
    // Exponents run from -300 to 299, well inside the long double range, which is why each text
    // must be accepted.
    std::snprintf(buf, sizeof buf, "%s%u.%ue%d", zufall() % 2 ? "-" : "", static_cast<unsigned>(zufall()),
                  static_cast<unsigned>(zufall() % 100000), static_cast<int>(zufall() % 600) - 300);
    const Gelesen g = zahl_lesen(buf);
    ASSERT_EQ(g.status, LeseStatus::Ok) << buf;
    // Must agree to the last bit. strtold takes its decimal point from the current C locale, so
    // the comparison needs a locale that uses a point.
    EXPECT_EQ(g.wert, std::strtold(buf, nullptr)) << buf;
  }
}

struct UmrechnungsCase {
  bool reihe, aus_L, ein_L;
  const char* R_aus;
  const char* X_aus;
  const char* R_ein;
  const char* X_ein;
};

TEST(Umrechnung, ElementPairsAtTheStartValues) {
  // clang-format off
  const UmrechnungsCase kCases[] = {
    {true, true, true, "5.000E+001", "6.283E+001", "1.000E+002", "1.571E+002"},
    {true, false, false, "5.000E+001", "-1.592E+002", "1.000E+002", "-1.592E+003"},
    {false, true, true, "3.061E+001", "2.436E+001", "7.116E+001", "4.530E+001"},
    {false, false, false, "4.551E+001", "-1.430E+001", "9.961E+001", "-6.258E+000"},
  };
  // clang-format on
  for (const UmrechnungsCase& c : kCases) {
    Zustand z;
    startwerte_setzen(z);
    // Series rows show R and X directly, parallel rows their combination. With R = 50 and X =
    // 62.83, R*X*X / (R*R + X*X) gives 30.61 and R*R*X / (R*R + X*X) gives 24.36, as in the third
    // row.
    z.series_elements = c.reihe;
    z.za_with_L = c.aus_L;
    z.ze_with_L = c.ein_L;
    const Umrechnung u = elemente_umrechnen(z);
    ASSERT_TRUE(u.ok);
    EXPECT_EQ(format_e(u.R_aus, 4), c.R_aus);
    EXPECT_EQ(format_e(u.X_aus, 4), c.X_aus);
    EXPECT_EQ(format_e(u.R_ein, 4), c.R_ein);
    EXPECT_EQ(format_e(u.X_ein, 4), c.X_ein);
  }
  Zustand z;
  startwerte_setzen(z);
  const Umrechnung u = elemente_umrechnen(z);
  // normieren_werte works on the state, so the computed impedance has to be stored there first.
  // The expected 0.5 and 0.628 are 50 and 62.83 divided by the start value 100 of Rb.
  z.R_aus = u.R_aus;
  z.X_aus = u.X_aus;
  normieren_werte(z);
  EXPECT_EQ(z.r_aus, 0.5L);
  EXPECT_EQ(format_f(z.x_aus, 16), "0.6283185307179586");
}

TEST(Umrechnung, ElementsThatGiveNoImpedanceAreNamed) {
  Zustand z;
  startwerte_setzen(z);
  z.za_with_L = false;
  // A series capacitor of zero has the reactance 1 / (omega * C), a division by zero.
  z.Ca_el = 0;
  Umrechnung u = elemente_umrechnen(z);
  EXPECT_FALSE(u.ok);
  EXPECT_NE(u.fehler.find("C aus"), std::string::npos) << u.fehler;

  startwerte_setzen(z);
  // In parallel, R = 0 together with L = 0 makes the denominator R*R + X*X zero. Neither element
  // alone is the cause, so the message has to name both.
  z.series_elements = false;
  z.Re_el = 0;
  z.Le_el = 0;
  u = elemente_umrechnen(z);
  EXPECT_FALSE(u.ok);
  EXPECT_NE(u.fehler.find("R ein"), std::string::npos) << u.fehler;
  EXPECT_NE(u.fehler.find("L ein"), std::string::npos) << u.fehler;

  // Zero elements that do give an impedance are taken as they are.
  z.ze_with_L = false;
  // A parallel capacitor of zero carries no current and leaves the resistor alone. Re_el is still
  // 0 from above, hence R_ein = 0.
  z.Ce_el = 0;
  u = elemente_umrechnen(z);
  ASSERT_TRUE(u.ok);
  EXPECT_EQ(u.R_ein, 0);
  // In series nothing is divided for an inductor, so even Re_el and Le_el, both still 0, give a
  // valid impedance of zero.
  z.series_elements = true;
  z.za_with_L = true;
  z.La_el = 0;
  z.ze_with_L = true;
  EXPECT_TRUE(elemente_umrechnen(z).ok);

  // A reactance that overflows the number range is refused the same way,
  // naming the element, instead of becoming "INF".
  z = Zustand{};
  startwerte_setzen(z);
  // Neither omega nor Ca_el is zero here, yet 1 / (omega * C) is about 1.6e4950, beyond the
  // largest 80-bit long double of about 1.19e4932. A test for zero elements alone would miss this
  // case.
  z.omega = kZweiPi * 1e-4940L;
  z.za_with_L = false;
  z.Ca_el = 1e-11L;
  u = elemente_umrechnen(z);
  EXPECT_FALSE(u.ok);
  EXPECT_NE(u.fehler.find("C aus"), std::string::npos) << u.fehler;
}

}  // namespace
}  // namespace zirkulon
