#include "core/files/entwurf_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/state/startup.h"

namespace zirkulon {
namespace {

std::string datei(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Designs read and written again give, byte for byte, what the program has
// always written: key order, indentation, the exact value texts (also of
// plain JSON numbers and of start values), the closing newline.
TEST(EntwurfJson, WritesFilesByteForByteAsEver) {
  const std::string beispiele = ZIRKULON_BEISPIELE "/";
  const struct {
    const char* name;
    std::string text;
  } kFaelle[] = {
      {"start", datei(beispiele + "start.zirkulon")},
      {"elemente", datei(beispiele + "elemente.zirkulon")},
      {"struktur1", datei(beispiele + "struktur1.zirkulon")},
      {"gleiche_realteile", datei(beispiele + "gleiche_realteile.zirkulon")},
      {"technisch", R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "technisch",
          "werte": {"R_aus": 12.5, "X_aus": "-3.3e-7", "R_ein": "1e5", "X_ein": 123456789012, "Rb": "50", "r_aus": "0.3"},
          "toleranzen": {"f": 1, "R_aus": 2, "X_aus": 5, "X1": 10, "X2": 0},
          "fortschritt": {"normiert": true, "markiert": true, "frequenz": true, "netzwerk": 0, "karte": "technisch"}})"},
      {"parallel", R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "parallelelemente",
          "werte": {"freq": 0.1, "omega": 0.6283185307179586, "Ra_el": 33, "La_el": "2.2e-3", "Ca_el": 1e-9,
                    "Re_el": "75", "Le_el": 0.3, "Ce_el": "4.7e-12", "Rb": "1e3"},
          "elemente": {"z_aus": "L", "z_ein": "C"}, "fortschritt": {"umgerechnet": true}})"},
      {"knapp", R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "normiert"})"},
  };
  for (const auto& f : kFaelle) {
    ASSERT_FALSE(f.text.empty()) << f.name;
    const EntwurfGelesen g = entwurf_aus_json(f.text);
    ASSERT_TRUE(g.ok) << f.name << ": " << g.fehler;
    const std::string geschrieben = entwurf_als_json(g.entwurf);
    EXPECT_EQ(geschrieben, datei(std::string(ZIRKULON_ENTWUERFE "/") + f.name + ".zirkulon")) << f.name;
    // scripts/erwartungen.sh takes the files from here into a folder of its
    // own, shows the difference and only then replaces the expected ones.
    if (const char* neu = std::getenv("ZIRKULON_ERWARTUNGEN_NACH"))
      std::ofstream(std::string(neu) + "/" + f.name + ".zirkulon", std::ios::binary) << geschrieben;
    // And what was written reads back to the very same design.
    const EntwurfGelesen zurueck = entwurf_aus_json(geschrieben);
    ASSERT_TRUE(zurueck.ok) << f.name;
    for (const Entwurfswert& w : entwurfswerte())
      EXPECT_EQ(std::memcmp(&(zurueck.entwurf.werte.*w.wert), &(g.entwurf.werte.*w.wert), 10), 0)
          << f.name << " " << w.schluessel;
  }
}

// Every refusal says exactly what it always said: the kind of JSON error
// and its byte position as the first reader counted them, a newer version
// as the file writes it, the entry that is wrong, the field's own message.
TEST(EntwurfJson, RefusesWithTheMessagesAsEver) {
  const std::string k = R"({"format": "zirkulon-entwurf", "version": 1, )";
  const struct {
    std::string text;
    const char* meldung;
  } kFaelle[] = {
      {"", "Sie enthält kein gültiges JSON (ein unzulässiger Wert an Stelle 0)."},
      {"   ", "Sie enthält kein gültiges JSON (ein unzulässiger Wert an Stelle 3)."},
      {R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "nor)",
       "Sie enthält kein gültiges JSON (eine Zeichenkette ist nicht geschlossen an Stelle 61)."},
      {R"({"a" 1})", "Sie enthält kein gültiges JSON (ein Doppelpunkt fehlt an Stelle 6)."},
      {R"({"a": 1 "b": 2})", "Sie enthält kein gültiges JSON (ein Objekt ist nicht geschlossen an Stelle 9)."},
      {R"([1 2])", "Sie enthält kein gültiges JSON (ein Komma fehlt an Stelle 4)."},
      {R"([1, 2)", "Sie enthält kein gültiges JSON (die Datei endet mitten in einer Zahl an Stelle 5)."},
      {R"({"a": 1,})", "Sie enthält kein gültiges JSON (ein Objekt wurde erwartet an Stelle 9)."},
      {R"([1,])", "Sie enthält kein gültiges JSON (ein Objekt wurde erwartet an Stelle 4)."},
      {R"({"a": nul})", "Sie enthält kein gültiges JSON (ein unzulässiger Wert an Stelle 7)."},
      {R"({"a": 1e400})", "Sie enthält kein gültiges JSON (eine unzulässige Zahl an Stelle 11)."},
      {R"({"a": 2.4e-324})", "Sie enthält kein gültiges JSON (eine unzulässige Zahl an Stelle 14)."},
      {R"({"a": -})", "Sie enthält kein gültiges JSON (eine unzulässige Zahl an Stelle 7)."},
      {R"({"a": "\x"} )", "Sie ist kein Zirkulon-Entwurf."},
      {R"({"a": "\u12G4"})", "Sie enthält kein gültiges JSON (eine unzulässige Escape-Folge an Stelle 11)."},
      {"{\"a\": \"\xC3\x28\"}", "Sie enthält kein gültiges JSON (unzulässiges UTF-8 an Stelle 7)."},
      {R"({"a": 1)", "Sie enthält kein gültiges JSON (die Datei endet mitten in einer Zahl an Stelle 7)."},
      {R"({} x)", "Sie enthält kein gültiges JSON (Zeichen nach dem Ende an Stelle 3)."},
      {std::string(2000, '[') + std::string(2000, ']'),
       "Sie enthält kein gültiges JSON (zu tief verschachtelt an Stelle 1025)."},
      {"\"text\"", "Sie enthält kein gültiges JSON (ein unzulässiger Wert an Stelle 1)."},
      {"[]", "Sie ist kein Zirkulon-Entwurf."},
      {R"({"format": "zirkulon-entwurf", "version": 1.5})",
       "Der Eintrag  version  fehlt oder hat einen unzulässigen Wert."},
      {R"({"format": "zirkulon-entwurf", "version": 0})",
       "Der Eintrag  version  fehlt oder hat einen unzulässigen Wert."},
      {R"({"format": "zirkulon-entwurf", "version": 4})",
       "Sie wurde mit einer neueren Version von Zirkulon gespeichert (Dateiformat 4);\rdiese Version liest Dateiformat "
       "3."},
      {"{\"format\": \"zirkulon-entwurf\", \"version\" :\t12.0e0}",
       "Sie wurde mit einer neueren Version von Zirkulon gespeichert (Dateiformat 12.0e0);\rdiese Version liest "
       "Dateiformat 3."},
      {R"({"format": "zirkulon-entwurf", "vers\u0069on": 4})",
       "Sie wurde mit einer neueren Version von Zirkulon gespeichert (Dateiformat 4);\rdiese Version liest Dateiformat "
       "3."},
      {R"({"format": "zirkulon-entwurf", "version": null})",
       "Der Eintrag  version  fehlt oder hat einen unzulässigen Wert."},
      {k + R"("eingabe": "normiert", "werte": {"r_aus": "\ud800"}})",
       "r aus: Ihre Eingabe   ?\renthält unzulässige Zeichen!"},
      {k + R"("eingabe": "normiert", "werte": {"x_aus": 1e300}})",
       "x aus: Ihre Eingabe   1.0000000000000000525e+300   liegt ausserhalb des zulässigen Wertebereiches!\r           "
       "            -1.000E+099 <= Zahl <= 1.000E+099"},
      {k + R"("eingabe": "normiert", "werte": [1]})", "Der Eintrag  werte  fehlt oder hat einen unzulässigen Wert."},
      {k + R"("eingabe": "normiert", "elemente": {"z_ein": "l"}})",
       "Der Eintrag  elemente.z_ein  fehlt oder hat einen unzulässigen Wert."},
      {k + R"("eingabe": "normiert", "toleranzen": {"X2": "5"}})",
       "Der Eintrag  toleranzen.X2  fehlt oder hat einen unzulässigen Wert."},
      {k + R"("eingabe": "normiert", "fortschritt": {"netzwerk": 1.5}})",
       "Der Eintrag  fortschritt.netzwerk  fehlt oder hat einen unzulässigen Wert."},
      {k + R"("eingabe": "normiert", "fortschritt": {"berechnet": 1}})",
       "Der Eintrag  fortschritt.berechnet  fehlt oder hat einen unzulässigen Wert."},
      {k + R"("eingabe": "normiert", "fortschritt": {"karte": "beides"}})",
       "Der Eintrag  fortschritt.karte  fehlt oder hat einen unzulässigen Wert."},
      {k + R"("eingabe": 3})", "Der Eintrag  eingabe  fehlt oder hat einen unzulässigen Wert."},
  };
  for (const auto& f : kFaelle) {
    const EntwurfGelesen g = entwurf_aus_json(f.text);
    EXPECT_FALSE(g.ok) << f.text;
    EXPECT_EQ(g.fehler, f.meldung) << f.text;
  }
}

// What the first reader took beyond strict JSON still opens: a byte order
// mark before the text and at the start of a value without escapes (not
// of a key), any character after a backslash, "1." and ".5", repeated keys
// (the last holds), -0 as 0, unknown keys of every kind.
TEST(EntwurfJson, ReadsWhatItAlwaysRead) {
  const EntwurfGelesen g = entwurf_aus_json(
      "\xEF\xBB\xBF"
      R"({"format": "zirkulon-entwurf", "version": 1., "eingabe": ")"
      "\xEF\xBB\xBF"
      R"(normiert", ")"
      "\xEF\xBB\xBF"
      R"(eingabe": 5, "zukunft": [null, {}, -0.0],
          "werte": {"r_aus": .5, "x_aus": "0.1", "x_aus": -0.0, "r_ein": "\u0031.2\5"},
          "elemente": {"z_\aus": "\C"}, "toleranzen": {"X1": 1e1}, "fortschritt": {"netzwerk": 2e0}})");
  ASSERT_TRUE(g.ok) << g.fehler;
  EXPECT_EQ(g.entwurf.werte.r_aus, 0.5L);
  EXPECT_EQ(g.entwurf.werte.x_aus, 0.0L);
  EXPECT_FALSE(std::signbit(g.entwurf.werte.x_aus));
  EXPECT_EQ(g.entwurf.werte.r_ein, 1.25L);
  EXPECT_FALSE(g.entwurf.werte.za_with_L);
  EXPECT_EQ(g.entwurf.toleranzen[3], 4);
  EXPECT_EQ(g.entwurf.netzwerk, 2);
}

// A design keeps its measurement: written as format 2, one point a line,
// every value read back to the same bit; the same design without it is
// still format 1.
TEST(EntwurfJson, KeepsItsMeasurementExactly) {
  Entwurf e;
  e.art = Eingabeart::Technisch;
  startwerte_setzen(e.werte);
  e.frequenz_gegeben = true;
  Messdaten d;
  d.name = "quelle \"Ä\".s2p";
  d.rb = 75.000000000000000001L;
  d.punkte = {{4e8L, {12.5L, -1.0L / 3}}, {4.5e8L + 0.1L, {1e-30L, 7e20L}}, {5e8L, {49.999999999999999999L, 0}}};
  e.messung = std::make_shared<const Messung>(messung_fuer(d, Messseite::Ein));
  const std::string text = entwurf_als_json(e);
  EXPECT_NE(text.find("\"version\": 2,"), std::string::npos);
  EXPECT_NE(text.find("\n            [\"4e+08\",\"12.5\",\"0.33333333333333333334\"],\n"), std::string::npos) << text;
  const EntwurfGelesen g = entwurf_aus_json(text);
  ASSERT_TRUE(g.ok) << g.fehler;
  ASSERT_TRUE(g.entwurf.messung);
  EXPECT_EQ(*g.entwurf.messung, *e.messung);
  EXPECT_EQ(entwurf_als_json(g.entwurf), text);
  e.messung.reset();
  EXPECT_NE(entwurf_als_json(e).find("\"version\": 1,"), std::string::npos);
}

// A measurement that could not have been read from a file is refused with
// the entry that is wrong; the rest of the design is never half taken.
TEST(EntwurfJson, RefusesABrokenMeasurement) {
  const std::string k = R"({"format": "zirkulon-entwurf", "version": 2, "eingabe": "technisch", "messung": )";
  const struct {
    std::string messung;
    const char* eintrag;
  } kFaelle[] = {
      {"[]", "messung"},
      {R"({"seite": "z_mitte", "rb": "50", "punkte": [["1", "1", "0"]]})", "messung.seite"},
      {R"({"seite": "z_aus", "rb": "0", "punkte": [["1", "1", "0"]]})", "messung.rb"},
      {R"({"seite": "z_aus", "rb": "50", "punkte": []})", "messung.punkte"},
      {R"({"seite": "z_aus", "rb": "50", "punkte": [["1", "1", "0"], ["1", "2", "0"]]})", "messung.punkte[1]"},
      {R"({"seite": "z_aus", "rb": "50", "punkte": [["1", "1"]]})", "messung.punkte[0]"},
      {R"({"seite": "z_aus", "rb": "50", "punkte": [["1", "1e99999", "0"]]})", "messung.punkte[0]"},
      {R"({"seite": "z_aus", "rb": "50", "punkte": [["-1", "1", "0"]]})", "messung.punkte[0]"},
      {R"({"name": 5, "seite": "z_aus", "rb": "50", "punkte": [["1", "1", "0"]]})", "messung.name"},
  };
  for (const auto& f : kFaelle) {
    const EntwurfGelesen g = entwurf_aus_json(k + f.messung + "}");
    EXPECT_FALSE(g.ok) << f.messung;
    EXPECT_EQ(g.fehler, std::string("Der Eintrag  ") + f.eintrag + "  fehlt oder hat einen unzulässigen Wert.")
        << f.messung;
  }
}

}  // namespace
}  // namespace zirkulon
