/*
 * Feeds Touchstone texts to touchstone_lesen and checks either the load impedances, frequencies
 * and reference that come back, or the exact message of a refusal. One load, 30 + j40 Ohm, is
 * written in each notation by werte, so a single expected impedance serves every combination of
 * version, parameter, format, unit and port. Most other tests walk a table of small texts, where
 * the port count comes from the file name, an argument or the file's own keywords. Impedances are
 * compared through erwarte_nahe with a tolerance, while frequencies, references and messages must
 * match exactly. z_bei, which interpolates between points, is tried on data built by hand and then
 * on the example measurement read from disk.
 */
#include "core/files/touchstone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "support/sprache_pruefen.h"

namespace zirkulon {
namespace {

using Komplex = std::complex<Extended>;

// The distance in the complex plane is held against the size of the whole expected value, so a
// part that should be 0 may be off by as much as the other part may: 5e-11 for 0 + j50. The
// absolute 1e-15 keeps the bound above zero should the expected value itself be 0.
void erwarte_nahe(const Komplex& ist, const Komplex& soll, const std::string& fall) {
  EXPECT_LE(std::abs(ist - soll), 1e-12L * std::abs(soll) + 1e-15L)
      << fall << ": " << static_cast<double>(ist.real()) << " " << static_cast<double>(ist.imag());
}

// The load 30 + j40 Ohm (reflection j0.5 against 50 Ohm) and a second one,
// 75 Ohm, on the other port, in every parameter and format: as version 1
// writes Z and Y (normalised to R = 50) and as 2.0 does (Ohm, Siemens).
// "Null" is the coupling of the two ports (none); -400 dB is as good as
// none.
struct Werte {
  // The three pointers own nothing. They point at literals or at the static strings inside werte,
  // which live until the program ends, so a Werte can be returned and copied by value.
  const char* last;
  const char* andere;
  const char* null;
};
// The angle of 30 + j40 in degrees, atan(40 / 30). Normalising does not change it, and the
// admittance has the same angle with a minus sign, so all MA and DB texts of Z and Y share these
// digits.
constexpr const char* kWinkel = "53.130102354155978703";
// The sign is set directly before the digits of the angle: w("0.02", "-") gives "0.02 -53.13…", a
// magnitude and angle pair as MA and DB write it.
std::string w(const char* betrag, const char* vorzeichen) { return std::string(betrag) + " " + vorzeichen + kWinkel; }

// Picks the texts by parameter, then by format, with DB as what is left after RI and MA. ohm
// chooses between normalised values and Ohm or Siemens; S has no unit, so it is answered before
// ohm is looked at.
Werte werte(char parameter, const std::string& format, bool ohm) {
  // These must be static: the returned Werte holds their c_str(), which would dangle if the
  // strings were local to the call. As constants they are never reallocated, so the pointers stay
  // valid between calls.
  static const std::string z_ma = w("1", ""), z_db = w("0", ""), y_ma = w("1", "-"), y_db = w("0", "-");
  static const std::string zo_ma = w("50", ""), zo_db = w("33.979400086720376", ""), yo_ma = w("0.02", "-"),
                           yo_db = w("-33.979400086720376", "-");
  if (parameter == 'S') {
    if (format == "RI") return {"0 0.5", "0.2 0", "0 0"};
    if (format == "MA") return {"0.5 90", "0.2 0", "0 0"};
    // 20 log10 of the magnitudes above: 0.5 gives -6.02 dB, and 0.2, which is (75 - 50) / (75 +
    // 50), gives -13.98 dB. The angle stays in degrees.
    return {"-6.020599913279624 90", "-13.979400086720376 0", "-400 0"};
  }
  // Divided by R = 50: 30 + j40 becomes 0.6 + j0.8 with magnitude 1, which is 0 dB, and 75 becomes
  // 1.5, which is 3.52 dB.
  if (parameter == 'Z' && !ohm) {
    if (format == "RI") return {"0.6 0.8", "1.5 0", "0 0"};
    if (format == "MA") return {z_ma.c_str(), "1.5 0", "0 0"};
    return {z_db.c_str(), "3.5218251811136247 0", "-400 0"};
  }
  // In Ohm the magnitude of 30 + j40 is 50, which is 33.98 dB.
  if (parameter == 'Z') {
    if (format == "RI") return {"30 40", "75 0", "0 0"};
    if (format == "MA") return {zo_ma.c_str(), "75 0", "0 0"};
    return {zo_db.c_str(), "37.501225267834 0", "-400 0"};
  }
  // Normalised admittance is 50 / Z: 50 / (30 + j40) = 0.6 - j0.8, and 50 / 75 = 0.667. The
  // imaginary part changes its sign against Z.
  if (!ohm) {
    if (format == "RI") return {"0.6 -0.8", "0.66666666666666666667 0", "0 0"};
    if (format == "MA") return {y_ma.c_str(), "0.66666666666666666667 0", "0 0"};
    return {y_db.c_str(), "-3.521825181113625 0", "-400 0"};
  }
  // In Siemens it is 1 / Z: 1 / (30 + j40) = 0.012 - j0.016 with magnitude 0.02, and 1 / 75 =
  // 0.0133.
  if (format == "RI") return {"0.012 -0.016", "0.013333333333333333333 0", "0 0"};
  if (format == "MA") return {yo_ma.c_str(), "0.013333333333333333333 0", "0 0"};
  return {yo_db.c_str(), "-37.501225267834 0", "-400 0"};
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 0x7F can have.
std::string klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Every version, parameter, format, unit and port: the same load at two
// frequencies, each taken with a single rounding (512.625601 MHz is exactly
// 512625601 Hz, which 512.625601 * 1e6 is not).
TEST(Touchstone, ReadsEveryVersionParameterFormatUnitAndPort) {
  const struct {
    const char* name;
    // The power of ten that turns the unit into Hz. It goes into the expected frequency as a
    // decimal exponent, not as a factor.
    int zehner;
  } kEinheiten[] = {{"Hz", 0}, {"kHz", 3}, {"MHz", 6}, {"GHz", 9}};
  int nummer = 0;
  for (const int version : {1, 2})
    for (const char parameter : {'S', 'Z', 'Y'})
      for (const std::string format : {"RI", "MA", "DB"})
        for (const auto& einheit : kEinheiten)
          for (const int port : {1, 11, 22}) {
            // Counts the combinations from 1 to 216, so that spelling and file name vary along
            // with them without a further loop.
            ++nummer;
            // Version 2.0 writes Ohm and Siemens, version 1 normalised values; passing the wrong
            // flag here would scale Z and Y by 50.
            const Werte v = werte(parameter, format, version == 2);
            std::string option = std::string("# ") + einheit.name + " " + parameter + " " + format + " R 50";
            if (nummer % 2) option = klein(option);  // keywords in any case
            // Builds one data line for a frequency. The load sits at 11 or at 22, with the 75 Ohm
            // on the other port, so reading the wrong port gives 75 instead of 30 + j40. Both
            // coupling terms are the same, so their order in the line cannot matter here. The tab,
            // the double blank and the trailing note also test how a line is split.
            const auto zeile = [&](const char* f) {
              if (port == 1) return std::string(f) + " " + v.last + "\n";
              const std::string n11 = port == 11 ? v.last : v.andere, n22 = port == 11 ? v.andere : v.last;
              return std::string(f) + "\t" + n11 + "  " + v.null + " " + v.null + " " + n22 + " ! note\n";
            };
            std::string text = "! measured by hand\n";
            std::string name;
            if (version == 1) {
              // Version 1 has no keyword for the number of ports, so the extension has to give it.
              // Its letter does not have to agree with the option line: for port 22, S and Z data
              // are read from a name ending in Y2p as well.
              name = port == 1 ? (nummer % 3 ? "messung.s1p" : "MESSUNG.Z1P") : (nummer % 3 ? "m.s2p" : "m.Y2p");
              text += option + "\n" + zeile("512.625601") + zeile("2400.5");
            } else {
              // The extension .ts gives no port count, so it must come from [Number of Ports]. The
              // data order is written for two-ports only, where it is required before the data.
              name = "messung.ts";
              text += "[Version] 2.0\n" + option + "\n[Number of Ports] " + (port == 1 ? "1" : "2") + "\n" +
                      (port == 1 ? "" : "[Two-Port Data Order] 21_12\n") +
                      "[Number of Frequencies] 2\n[Network Data]\n" + zeile("512.625601") + zeile("2400.5") + "[End]\n";
            }
            const std::string fall = text + " as " + name;
            // The port asked for matters only in a two-port; for a one-port the test passes S11.
            const TouchstoneGelesen g = touchstone_lesen(text, name, port == 22 ? Tor::S22 : Tor::S11);
            ASSERT_TRUE(g.ok) << fall << "\n" << g.fehler;
            ASSERT_EQ(g.daten.punkte.size(), 2u) << fall;
            EXPECT_EQ(g.daten.rb, 50) << fall;
            EXPECT_EQ(g.daten.name, name);
            // The exponent is appended to the decimal text, giving "512.625601e6", so strtold
            // rounds the scaled value just once. The frequencies are then compared for equality,
            // without a tolerance.
            const std::string exp = "e" + std::to_string(einheit.zehner);
            EXPECT_EQ(g.daten.punkte[0].f, std::strtold(("512.625601" + exp).c_str(), nullptr)) << fall;
            EXPECT_EQ(g.daten.punkte[1].f, std::strtold(("2400.5" + exp).c_str(), nullptr)) << fall;
            for (const Messpunkt& p : g.daten.punkte) erwarte_nahe(p.z, {30, 40}, fall);
          }
}

// A T-network (10 Ohm, 30 Ohm across, 20 Ohm) as Z and Y parameters: the
// load is the input impedance with the other port ended in its reference
// (as S11 and S22 are measured), 10 + 30 || 70 = 31 Ohm at port 1 and
// 20 + 30 || 60 = 40 Ohm at port 2; and per-port references of 2.0.
TEST(Touchstone, TwoPortEndsTheOtherPortInItsReference) {
  // The network has Z11 = 10 + 30 = 40, Z12 = Z21 = 30 and Z22 = 20 + 30 = 50 Ohm, or 0.8, 0.6 and
  // 1 when normalised. Port 1 then sees 40 - 30 * 30 / (50 + 50) = 31 Ohm, and port 2 sees 50 - 30
  // * 30 / (40 + 50) = 40 Ohm. For Y the determinant is 1100, so Y11 = 50 / 1100 = 0.04545
  // Siemens, or 2.2727 when normalised. If the lower half were read without mirroring Y21 into
  // Y12, port 1 would come out as 22 Ohm.
  const std::string v2 = "[Version] 2.0\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n";
  const struct {
    const char* fall;
    std::string text;
    Tor tor;
    Komplex z;
    // The reference of the port that is read, not that of the port it is ended in: in the last
    // case port 2 is read and 75 is expected, although port 1 has 50.
    Extended rb;
  } kFaelle[] = {
      {"Z normalised", "# Hz Z RI R 50\n1 0.8 0 0.6 0 0.6 0 1 0\n", Tor::S11, {31, 0}, 50},
      {"Z normalised, port 2", "# Hz Z RI R 50\n1 0.8 0 0.6 0 0.6 0 1 0\n", Tor::S22, {40, 0}, 50},
      {"Y normalised",
       "# Hz Y RI R 50\n1 2.2727272727272727273 0 -1.3636363636363636364 0 -1.3636363636363636364 0 "
       "1.8181818181818181818 0\n",
       Tor::S11,
       {31, 0},
       50},
      {"Z in Ohm",
       v2 + "# Hz Z RI\n[Number of Frequencies] 1\n[Network Data]\n1 40 0 30 0 30 0 50 0\n[End]\n",
       Tor::S22,
       {40, 0},
       50},
      {"Y in Siemens, lower half",
       v2 + "# Hz Y RI\n[Number of Frequencies] 1\n[Matrix Format] Lower\n[Network Data]\n"
            "1 0.045454545454545454545 0 -0.027272727272727272727 0 0.036363636363636363636 0\n[End]\n",
       Tor::S11,
       {31, 0},
       50},
      // Port 2's reference, on the line after the keyword: S22 = 0.2
      // against 75 Ohm is 112.5 Ohm.
      {"references per port",
       v2 + "# Hz S RI R 50\n[Reference] 50\n75\n[Number of Frequencies] 1\n[Network Data]\n"
            "1 0 0 0 0 0 0 0.2 0\n[End]\n",
       Tor::S22,
       {112.5L, 0},
       75},
  };
  for (const auto& f : kFaelle) {
    const TouchstoneGelesen g = touchstone_lesen(f.text, "t.s2p", f.tor);
    ASSERT_TRUE(g.ok) << f.fall << ": " << g.fehler;
    erwarte_nahe(g.daten.punkte.at(0).z, f.z, f.fall);
    EXPECT_EQ(g.daten.rb, f.rb) << f.fall;
  }
}

// What the format allows beside the data is passed over, and nothing of
// the data is lost: noise parameters after a version 1 two-port, 2.0's
// information and noise blocks, text after [End], \r\n and lone \r line
// ends, a byte order mark, and a pure reactance written at 90 degrees
// (its real part exactly 0, not a stray negative).
TEST(Touchstone, PassesOverWhatIsNotTheLoad) {
  const struct {
    const char* fall;
    std::string text;
    // The number of ports, passed because the name "messung" has no extension to take it from; 0
    // leaves it to the file's own [Number of Ports].
    int tore;
    // The count shows where the data ended. In the first case four lines follow the option line,
    // but the frequency falls back from 2 to 1 at the third, which starts the noise of a two-port,
    // so 2 points remain. In a one-port the same step back is refused as an error.
    std::size_t punkte;
    Komplex erstes;
  } kFaelle[] = {
      {"noise after a two-port",
       "# MHz S RI\n1 0 0.5 0 0 0 0 0 0\n2 0 0.5 0 0 0 0 0 0\n1 2 0.5 30 0.3\n2 2 0.5 30 0.3\n",
       2,
       2,
       {30, 40}},
      {"2.0 blocks",
       "[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n"
       "[Number of Noise Frequencies] 1\n[Begin Information]\nanything [at all]\n[End Information]\n"
       "[Network Data]\n1 0 0.5 0 0 0 0 0 0\n[Noise Data]\n1 2 0.5 30 0.3\n[End]\nwhatever follows\n",
       0,
       1,
       {30, 40}},
      {"line ends", "\xEF\xBB\xBF! x\r\n# MHz S RI\r1 0 0.5\r\n2 0 0.5\r3 0 0.5", 1, 3, {30, 40}},
      {"pure reactance", "# MHz Z MA R 50\n1 1 90\n2 1 -90\n3 1 270\n", 1, 3, {0, 50}},
      {"defaults: GHz, S, MA, R 50", "1 0.5 90\n", 1, 1, {30, 40}},
  };
  for (const auto& f : kFaelle) {
    // An int as third argument is the port count, where the tests above pass a Tor to choose the
    // port.
    const TouchstoneGelesen g = touchstone_lesen(f.text, "messung", f.tore);
    ASSERT_TRUE(g.ok) << f.fall << ": " << g.fehler;
    ASSERT_EQ(g.daten.punkte.size(), f.punkte) << f.fall;
    erwarte_nahe(g.daten.punkte[0].z, f.erstes, f.fall);
    // The first letter 'd' singles out the case of the defaults, whose 1 is in GHz; the others
    // begin at 1 MHz. A new case whose name begins with 'd' would have to start at 1 GHz too.
    EXPECT_EQ(g.daten.punkte[0].f, f.fall[0] == 'd' ? 1e9L : 1e6L) << f.fall;
  }
  // Checked for equality, because the tolerance above would hide a tiny real part. Computing the
  // cosine of 90 degrees with a rounded pi does not give exactly 0, and a result just below 0
  // would count as a negative real part, which is refused.
  const TouchstoneGelesen rein = touchstone_lesen("# MHz Z MA R 50\n1 1 90\n2 1 -90\n", "x.z1p");
  ASSERT_TRUE(rein.ok);
  EXPECT_EQ(rein.daten.punkte[0].z, Komplex(0, 50));
  EXPECT_EQ(rein.daten.punkte[1].z, Komplex(0, -50));
}

// Every kind of refused file names the line and what is wrong, in the
// program's words; the values are quoted as the file writes them.
TEST(Touchstone, RefusesWithTheLineAndWhatIsWrong) {
  const std::string v2 = "[Version] 2.0\n[Number of Ports] 1\n";
  const struct {
    std::string text;
    // The name matters as much as the text: it sets how many numbers a line needs, 3 for .s1p and
    // 9 for .s2p, and some cases are refused because of the extension alone.
    const char* name;
    // Compared in full. Blank lines and comments count towards the line number, and a message
    // about the file as a whole has no line. The limits apply after scaling: 1e94 MHz is 1e100 Hz,
    // and a normalised 1e98 against 50 Ohm is 5e99 Ohm, both beyond 1e99. 1e400 still fits an
    // Extended and is called too large, while 1e99999 does not fit and is called out of range.
    const char* meldung;
  } kFaelle[] = {
      {"# MHz S RI\n1 0 0\n\n2.0 0 0\n2 0 0\n", "a.s1p",
       "Zeile 5: Die Frequenz  2  ist nicht größer als die vorige (2.0)."},
      {"# MHz S RI\n1 0 0\n0.5 0 0\n", "a.s1p", "Zeile 3: Die Frequenz  0.5  ist nicht größer als die vorige (1)."},
      {"# MHz S RI\n0 0 0\n", "a.s1p", "Zeile 2: Die Frequenz  0  ist nicht größer als 0."},
      {"# MHz S RI\n1 0 0\n2 0.5\n", "a.s1p", "Zeile 3: Es fehlen Werte: 3 Zahlen erwartet, 2 gefunden."},
      {"# MHz S RI\n1 0 0 0 0 0 0 0\n", "a.s2p", "Zeile 2: Es fehlen Werte: 9 Zahlen erwartet, 8 gefunden."},
      {"# MHz S RI\n1 0 0 0\n", "a.s1p", "Zeile 2: Zu viele Werte: 3 Zahlen erwartet, 4 gefunden."},
      {"# MHz S RI\n1 nan 0\n", "a.s1p", "Zeile 2: Ein Wert ist NaN (keine Zahl)."},
      {"# MHz S RI\n1 0,5 0\n", "a.s1p", "Zeile 2:   0,5  ist keine Zahl: Das Dezimalzeichen ist ein Punkt, also  0.5 ."},
      {"# MHz S RI\n1 1e99999 0\n", "a.s1p", "Zeile 2: Der Wert  1e99999  liegt außerhalb des Zahlenbereichs."},
      // Beyond what the entry takes: refused at the line, not later.
      {"# GHz S RI\n1 0 0\n1e308 0 0\n", "a.s1p",
       "Zeile 3: Die Frequenz  1e308  ist zu groß: Zirkulon rechnet mit Frequenzen bis 1e99 Hz."},
      {"# MHz S RI\n1e94 0 0\n", "a.s1p",
       "Zeile 2: Die Frequenz  1e94  ist zu groß: Zirkulon rechnet mit Frequenzen bis 1e99 Hz."},
      {"# MHz Z RI R 50\n1 1e400 0\n", "a.z1p",
       "Zeile 2: Der Wert  1e400  ist zu groß: Zirkulon rechnet mit Beträgen bis 1e99."},
      {"# MHz Z RI R 50\n1 1 -1e400\n", "a.z1p",
       "Zeile 2: Der Wert  -1e400  ist zu groß: Zirkulon rechnet mit Beträgen bis 1e99."},
      {"# MHz Z RI R 50\n1 1e98 0\n", "a.z1p",
       "Zeile 2: Die Impedanz ist zu groß: Zirkulon rechnet mit Widerständen und Reaktanzen bis 1e99 Ohm."},
      {"# MHz Y RI R 50\n1 1e-98 0\n", "a.y1p",
       "Zeile 2: Die Impedanz ist zu groß: Zirkulon rechnet mit Widerständen und Reaktanzen bis 1e99 Ohm."},
      {"# MHz S RI R 1e100\n", "a.s1p", "Zeile 1: Der Wert  1e100  ist zu groß: Zirkulon rechnet mit Beträgen bis 1e99."},
      {"# MHz S MA\n1 -0.5 0\n", "a.s1p", "Zeile 2: Der Wert  -0.5  liegt außerhalb des Zahlenbereichs."},
      {"# MHz S MA\n1 1.01 0\n", "a.s1p",
       "Zeile 2: Der Betrag des Reflexionsfaktors ist größer als 1; das ist keine passive Last."},
      {"# MHz S DB\n1 0.1 0\n", "a.s1p",
       "Zeile 2: Der Betrag des Reflexionsfaktors ist größer als 1; das ist keine passive Last."},
      {"# MHz S RI\n1 1 0\n", "a.s1p", "Zeile 2: Die Impedanz ist unendlich (Leerlauf)."},
      {"# MHz Y RI\n1 0 0\n", "a.y1p", "Zeile 2: Die Impedanz ist unendlich (Leerlauf)."},
      {"# MHz Z RI\n1 -0.1 1\n", "a.z1p",
       "Zeile 2: Der Realteil der Impedanz ist negativ; das ist keine passive Last."},
      {"# MHz Y MA\n1 1 91\n", "a.y1p", "Zeile 2: Der Realteil der Impedanz ist negativ; das ist keine passive Last."},
      {"# MHz S RI PF\n", "a.s1p",
       "Zeile 1: Die Optionszeile enthält  PF ; erlaubt sind Hz, kHz, MHz, GHz, S, Y, Z, DB, MA, RI und R mit einem "
       "Wert."},
      {"# MHz H RI\n", "a.s2p", "Zeile 1: H-Parameter werden nicht gelesen, nur S, Z und Y."},
      {"# MHz S RI R\n", "a.s1p", "Zeile 1: Nach R fehlt der Bezugswiderstand."},
      {"! a\r\n# MHz S RI R 0\r\n", "a.s1p", "Zeile 2: Der Bezugswiderstand  0  ist nicht größer als 0."},
      {"! nothing\n# MHz S RI\n", "a.s1p", "Sie enthält keine Messpunkte."},
      {"1 0 0\n# MHz S RI\n", "a.s1p", "Zeile 2: Die Optionszeile muss vor den Messwerten stehen."},
      {"1 0 0\n", "a.s4p", "Dateien mit 4 Toren werden nicht gelesen, nur Ein- und Zweitore."},
      {"1 0 0\n", "messung.txt",
       "Die Endung  .txt  nennt keine Zahl der Tore; erwartet wird eine Touchstone-Endung wie .s1p, .s2p, .z1p oder "
       ".y1p."},
      {"1 0 0\n[Version] 2.0\n", "a.s1p", "Zeile 2: [Version] muss vor allen anderen Angaben stehen."},
      {"1 0 0\n[Network Data]\n", "a.s1p", "Zeile 2: Das Schlüsselwort  [Network Data]  ist unbekannt."},
      {"[Version] 2.1\n", "a.ts", "Zeile 1: Touchstone-Version  2.1  wird nicht gelesen, nur 1 und 2.0."},
      {v2 + "[Number of Frequencies] 1\n[Reference] 50 60\n", "a.ts",
       "Zeile 4: Zu viele Werte: 1 Zahlen erwartet, 2 gefunden."},
      {"[Version] 2.0\n[Number of Ports] 2\n[Reference] 50\n[Number of Frequencies] 1\n", "a.ts",
       "Zeile 4: Es fehlen Werte: 2 Zahlen erwartet, 1 gefunden."},
      {"[Version] 2.0\n[Number of Ports] 4\n", "a.ts",
       "Zeile 2: Dateien mit 4 Toren werden nicht gelesen, nur Ein- und Zweitore."},
      {"[Version] 2.0\n[Number of Ports] zwei\n", "a.ts",
       "Zeile 2: [Number of Ports]  hat den unzulässigen Wert  zwei ."},
      {"[Version] 2.0\n[Number of Ports] 2\n[Number of Frequencies] 1\n[Network Data]\n", "a.ts",
       "Zeile 4: Vor den Messwerten fehlt  [Two-Port Data Order] ."},
      {v2 + "[Network Data]\n", "a.ts", "Zeile 3: Vor den Messwerten fehlt  [Number of Frequencies] ."},
      {v2 + "[Number of Frequencies] 2\n[Network Data]\n1 0 0\n[End]\n", "a.ts",
       "Zeile 6: [Number of Frequencies] nennt 2, die Datei enthält 1 Frequenzen."},
      {v2 + "[Number of Frequencies] 1\n[Network Data]\n1 0 0\n2 0 0\n", "a.ts",
       "Zeile 6: [Number of Frequencies] nennt 1, die Datei enthält 2 Frequenzen."},
      {v2 + "[Number of Frequencies] 1\n1 0 0\n", "a.ts", "Zeile 4: Messwerte stehen vor [Network Data]."},
      {v2 + "[Mixed-Mode Order] D2,1 C2,1\n", "a.ts", "Zeile 3: Mixed-Mode-Parameter werden nicht gelesen."},
      {v2 + "[Frequenzen] 1\n", "a.ts", "Zeile 3: Das Schlüsselwort  [Frequenzen]  ist unbekannt."},
      {v2 + "[Number of Ports] 1\n", "a.ts", "Zeile 3: [Number of Ports]  steht mehr als einmal in der Datei."},
      {std::string(kHoechsteMessdateigroesse + 1, ' '), "a.s1p",
       "Sie ist größer als 16 MB; so große Messdateien werden nicht gelesen."},
  };
  for (const auto& f : kFaelle) {
    const TouchstoneGelesen g = touchstone_lesen(f.text, f.name);
    EXPECT_FALSE(g.ok) << f.meldung;
    EXPECT_EQ(g.fehler, f.meldung);
    // A refusal must not hand over the points read before the faulty line.
    EXPECT_TRUE(g.daten.punkte.empty()) << f.meldung;
  }
}

// A bad token is quoted as printable text: a NUL does not cut the message
// short, escape codes do not reach a terminal, invalid UTF-8 does not reach
// the page's JSON. Valid UTF-8 stays as it is.
TEST(Touchstone, QuotesABadTokenAsPrintableText) {
  const struct {
    // A std::string, so that a token can hold a NUL; that case gives its length, since a literal
    // alone would end at the NUL. Where a hex digit follows a \x escape, as in the C1 case, the
    // literal is split in two, or the digit would become part of the escape.
    std::string token;
    const char* gezeigt;
  } kFaelle[] = {
      {std::string("0.1\0", 4), "0.1\\x00"},
      {"\033[31mROT\033[0m", "\\x1B[31mROT\\x1B[0m"},
      {"a\x7F\x01", "a\\x7F\\x01"},
      {"\xFF\xFEz", "\\xFF\\xFEz"},
      {"\xC3(", "\\xC3("},                   // a lead byte without its continuation
      {"\xC0\xAF", "\\xC0\\xAF"},             // overlong "/"
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},    // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
      {"x\xE2\x82", "x\\xE2\\x82"},           // cut short at the end
      {"\xC2\x9B" "2J", "\\u009B2J"},           // C1 control (CSI)
      {"Grün°Ω€😀", "Grün°Ω€😀"},
  };
  for (const auto& f : kFaelle) {
    const std::string text = "# MHz S RI R 50\n100 0.1 0.2\n101 " + f.token + " 0.2\n";
    const TouchstoneGelesen g = touchstone_lesen(text, "a.s1p");
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(g.fehler, std::string("Zeile 3:   ") + f.gezeigt + "  ist keine Zahl.");
  }
  // The same in every message that quotes the file.
  const struct {
    std::string text;
    const char* meldung;
  } kStellen[] = {
      {"# MHz S RI \x1B[2J\n", "Zeile 1: Die Optionszeile enthält  \\x1B[2J ; erlaubt sind Hz, kHz, MHz, GHz, S, Y, "
                                "Z, DB, MA, RI und R mit einem Wert."},
      {"[Version] 2.0\n[Number of Ports] 1\x07\n", "Zeile 2: [Number of Ports]  hat den unzulässigen Wert  1\\x07 ."},
      {"[Version] 2.0\n[Ports\x01]\n", "Zeile 2: Das Schlüsselwort  [Ports\\x01]  ist unbekannt."},
      {"[Version] \xFF\n", "Zeile 1: Touchstone-Version  \\xFF  wird nicht gelesen, nur 1 und 2.0."},
      {"# MHz S RI\n2\x1B 0 0\n1 0 0\n", "Zeile 2:   2\\x1B  ist keine Zahl."},
  };
  for (const auto& f : kStellen) EXPECT_EQ(touchstone_lesen(f.text, "a.ts", 1).fehler, f.meldung);
  EXPECT_EQ(touchstone_lesen("1 0 0\n", "a.s\x1B").fehler,
            "Die Endung  .s\\x1B  nennt keine Zahl der Tore; erwartet wird eine Touchstone-Endung wie .s1p, .s2p, .z1p "
            "oder .y1p.");
}

// A number written with a unit or a decimal comma is refused with what the
// file should say instead, in either language: frequencies in the option
// line's unit (the default GHz), magnitudes in dB as a number with DB.
TEST(Touchstone, SaysWhatANumberShouldLookLike) {
  const struct {
    std::string text;
    // The proposed number keeps the digits as written and changes only the exponent, by the
    // distance between the two units: 2.45 GHz in Hz is 2.45e9, 1.5e3 MHz in kHz is 1.5e6, and
    // 2.45e-3ghz in GHz stays 2.45e-3. A unit set apart by a blank is quoted together with its
    // number.
    const char* de;
    const char* en;
  } kFaelle[] = {
      {"# Hz S DB R 50\n2.45 GHz -15 90\n",
       "Zeile 2:   2.45 GHz  ist keine Zahl: Frequenzen stehen ohne Einheit, in der Einheit der Optionszeile (hier "
       "Hz), also  2.45e9 .",
       "Line 2:   2.45 GHz  is not a number: frequencies are written without a unit, in the unit of the option line "
       "(here Hz), so  2.45e9 ."},
      {"# MHz S DB R 50\n2.45GHz -15 90\n",
       "Zeile 2:   2.45GHz  ist keine Zahl: Frequenzen stehen ohne Einheit, in der Einheit der Optionszeile (hier "
       "MHz), also  2.45e3 .",
       "Line 2:   2.45GHz  is not a number: frequencies are written without a unit, in the unit of the option line "
       "(here MHz), so  2.45e3 ."},
      {"1 0.5 90\n2.45e-3ghz 0.5 90\n",
       "Zeile 2:   2.45e-3ghz  ist keine Zahl: Frequenzen stehen ohne Einheit, in der Einheit der Optionszeile (hier "
       "GHz), also  2.45e-3 .",
       "Line 2:   2.45e-3ghz  is not a number: frequencies are written without a unit, in the unit of the option line "
       "(here GHz), so  2.45e-3 ."},
      {"# kHz S DB R 50\n1.5e3 MHz -15 90\n",
       "Zeile 2:   1.5e3 MHz  ist keine Zahl: Frequenzen stehen ohne Einheit, in der Einheit der Optionszeile (hier "
       "kHz), also  1.5e6 .",
       "Line 2:   1.5e3 MHz  is not a number: frequencies are written without a unit, in the unit of the option line "
       "(here kHz), so  1.5e6 ."},
      {"# MHz S DB R 50\n100 15 dB 90\n",
       "Zeile 2:   15 dB  ist keine Zahl: Werte stehen ohne Einheit; Beträge in dB stehen als Zahl (  15  ) mit DB in "
       "der Optionszeile.",
       "Line 2:   15 dB  is not a number: values are written without a unit; magnitudes in dB are written as a number "
       "(  15  ) with DB in the option line."},
      {"# MHz S MA R 50\n100 -15dB 90\n",
       "Zeile 2:   -15dB  ist keine Zahl: Werte stehen ohne Einheit; Beträge in dB stehen als Zahl (  -15  ) mit DB "
       "in der Optionszeile.",
       "Line 2:   -15dB  is not a number: values are written without a unit; magnitudes in dB are written as a number "
       "(  -15  ) with DB in the option line."},
      {"# MHz S RI R 50\n100 2,3000 0\n",
       "Zeile 2:   2,3000  ist keine Zahl: Das Dezimalzeichen ist ein Punkt, also  2.3000 .",
       "Line 2:   2,3000  is not a number: the decimal separator is a point, so  2.3000 ."},
      {"# MHz S MA R 50Ohm\n", "Zeile 1:   50Ohm  ist keine Zahl: Werte stehen ohne Einheit, also  50 .",
       "Line 1:   50Ohm  is not a number: values are written without a unit, so  50 ."},
      {"# MHz S MA R 50\n100 0.5 90°\n", "Zeile 2:   90°  ist keine Zahl: Werte stehen ohne Einheit, also  90 .",
       "Line 2:   90°  is not a number: values are written without a unit, so  90 ."},
      // Not a known mistake: no guess.
      {"# MHz S RI R 50\n100 0.5 0.1x\n", "Zeile 2:   0.1x  ist keine Zahl.", "Line 2:   0.1x  is not a number."},
      {"# MHz S RI R 50\n100 1,000,000 0\n", "Zeile 2:   1,000,000  ist keine Zahl.",
       "Line 2:   1,000,000  is not a number."},
  };
  for (const auto& f : kFaelle) {
    EXPECT_EQ(touchstone_lesen(f.text, "a.s1p").fehler, f.de);
    // English holds until en goes out of scope at the end of this pass, so the next case is read
    // in German again. The text is read a second time because the message is worded while reading.
    InSprache en(Sprache::Englisch);
    EXPECT_EQ(touchstone_lesen(f.text, "a.s1p").fehler, f.en);
  }
}

// 0 means that the name gives no port count. Either case is accepted and all digits are read, so
// s12p gives 12; refusing more than two ports is left to the reader. A dot in a directory name
// does not count as an extension.
TEST(Touchstone, PortCountFromTheExtension) {
  const struct {
    const char* name;
    int tore;
  } kFaelle[] = {{"a.s1p", 1}, {"/x/b.S2P", 2}, {"c.Z1p", 1}, {"d.y2P", 2}, {"e.s12p", 12},
                 {"f.ts", 0},  {"g.sp", 0},     {"h.x1p", 0}, {"s1p", 0},   {"dir.s1p/datei", 0}};
  for (const auto& f : kFaelle) EXPECT_EQ(tore_aus_dateiname(f.name), f.tore) << f.name;
}

// Between two points the reflection coefficient against rb goes linearly
// with frequency: 50 Ohm (G = 0) and 150 Ohm (G = 0.5) give G = 0.25,
// 83.33 Ohm, halfway (linear in Z would give 100); j50 and -j50 (G = j and
// -j) give 50 Ohm. A measured frequency gives the measured value bit for
// bit; outside the range, nothing.
TEST(Touchstone, InterpolatesInTheReflectionCoefficient) {
  // Filled by hand rather than read from a text, so that z_bei is tested apart from the parser.
  // The last point has uneven digits, which a detour through the reflection coefficient and back
  // could round.
  Messdaten m;
  m.rb = 50;
  m.punkte = {{1e6L, {50, 0}}, {2e6L, {150, 0}}, {3e6L, {0, 50}}, {5e6L, {0, -50}}, {6e6L, {12.3456789L, -7.654321L}}};
  const struct {
    // The expected values are 50 * (1 + G) / (1 - G): a quarter of the way from G = 0 to G = 0.5
    // is G = 0.125, hence 1.125 / 0.875. At 4 MHz, halfway from j to -j, G is 0 and leaves 50 Ohm.
    Extended f;
    Komplex z;
  } kZwischen[] = {
      {1.5e6L, {50 * 1.25L / 0.75L, 0}},
      {1.25e6L, {50 * 1.125L / 0.875L, 0}},
      {4e6L, {50, 0}},
  };
  for (const auto& f : kZwischen) {
    const std::optional<Komplex> z = z_bei(m, f.f);
    ASSERT_TRUE(z.has_value()) << static_cast<double>(f.f);
    erwarte_nahe(*z, f.z, std::to_string(static_cast<double>(f.f)));
  }
  for (const Messpunkt& p : m.punkte) {
    const std::optional<Komplex> z = z_bei(m, p.f);
    ASSERT_TRUE(z.has_value());
    // Copied into arrays because real() and imag() return values without an address to compare at.
    // Only 10 bytes are compared, the 80 bits of the number; the padding behind them may hold
    // anything.
    const Extended ist[2] = {z->real(), z->imag()}, soll[2] = {p.z.real(), p.z.imag()};
    EXPECT_EQ(std::memcmp(&ist[0], &soll[0], 10), 0);
    EXPECT_EQ(std::memcmp(&ist[1], &soll[1], 10), 0);
  }
  // NaN belongs here because each comparison with it is false: a check that only looks for "below
  // the first" or "above the last" would let it through.
  for (const Extended f : {0.999999e6L, 6.000001e6L, static_cast<Extended>(NAN), -1.0L})
    EXPECT_FALSE(z_bei(m, f).has_value()) << static_cast<double>(f);
  // Without points there is no first or last frequency to look at, and the answer must still be
  // empty.
  EXPECT_FALSE(z_bei(Messdaten{}, 1e6L).has_value());
}

// The example measurement reads as its header says: 101 points from 400 to
// 500 MHz, at the resonance (470 MHz) 15 + 3 Ohm and no reactance, to the
// six decimals the file holds.
TEST(Touchstone, ReadsTheExampleMeasurement) {
  // Opened as binary so that the reader gets the line ends just as the file holds them. If the
  // file cannot be opened, the text stays empty and the checks below fail.
  std::ifstream datei(ZIRKULON_BEISPIELE "/antenne.s1p", std::ios::binary);
  std::ostringstream text;
  text << datei.rdbuf();
  const TouchstoneGelesen g = touchstone_lesen(text.str(), "antenne.s1p");
  ASSERT_TRUE(g.ok) << g.fehler;
  ASSERT_EQ(g.daten.punkte.size(), 101u);
  EXPECT_EQ(g.daten.punkte.front().f, 400e6L);
  EXPECT_EQ(g.daten.punkte.back().f, 500e6L);
  const std::optional<Komplex> z = z_bei(g.daten, 470e6L);
  ASSERT_TRUE(z.has_value());
  // The tolerance is far wider than that of erwarte_nahe, because the rounding to six decimals in
  // the file carries over into the impedance.
  EXPECT_NEAR(static_cast<double>(z->real()), 18, 1e-3);
  EXPECT_NEAR(static_cast<double>(z->imag()), 0, 1e-3);
}

}  // namespace
}  // namespace zirkulon
