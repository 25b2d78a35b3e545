#include "core/files/link.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/files/entwurf_json.h"
#include "core/platform/sprache.h"
#include "core/state/startup.h"

namespace zirkulon {
namespace {

std::string datei(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

Entwurf gelesen(const std::string& text) {
  const EntwurfGelesen g = entwurf_aus_json(text);
  EXPECT_TRUE(g.ok) << g.fehler;
  return g.entwurf;
}

// A design with a measurement whose name has blanks, quotes and an umlaut:
// what the shortened text must keep inside its strings.
Entwurf gemessen() {
  Entwurf e;
  e.art = Eingabeart::Technisch;
  startwerte_setzen(e.werte);
  Messdaten d;
  d.name = "quelle \"Ä\" #1 & 100%.s2p";
  d.rb = 75.000000000000000001L;
  d.punkte = {{4e8L, {12.5L, -1.0L / 3}}, {5e8L, {1e-30L, 7e20L}}};
  e.messung = std::make_shared<const Messung>(messung_fuer(d, Messseite::Ein));
  return e;
}

// A design travels through its link and comes back as the same file, byte
// for byte; the link holds nothing a chat or an address bar would change
// or cut at.
TEST(Link, CarriesADesignToTheSameFile) {
  const std::string beispiele = ZIRKULON_BEISPIELE "/";
  for (const Entwurf& e : {gelesen(datei(beispiele + "start.zirkulon")), gelesen(datei(beispiele + "elemente.zirkulon")),
                           gelesen(datei(beispiele + "struktur1.zirkulon")), gemessen()}) {
    const std::string link = entwurf_als_link(e);
    ASSERT_TRUE(link.starts_with("entwurf=%7B%22format%22:%22zirkulon-entwurf%22")) << link;
    EXPECT_EQ(link.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:,%=", 8),
              std::string::npos)
        << link;
    for (const std::string& vor : {std::string(), std::string("#"), std::string("file:///tmp/zirkulon.html#"),
                                   std::string("  https://kurs.example/z.html?x=1#")}) {
      const LinkGelesen g = link_lesen(vor + link + "\n");
      ASSERT_TRUE(g.ok) << vor << ": " << g.fehler;
      ASSERT_TRUE(g.entwurf);
      EXPECT_FALSE(g.aufgabe);
      EXPECT_EQ(entwurf_als_json(*g.entwurf), entwurf_als_json(e)) << vor;
    }
  }
}

// By hand: what a browser may show instead of our own encoding.
TEST(Link, ReadsADesignAsABrowserMayShowIt) {
  const struct {
    const char* link;
    const char* r_aus;
  } kFaelle[] = {
      // Not encoded at all, and with lower-case hex digits and blanks.
      {R"(#entwurf={"format":"zirkulon-entwurf","version":1,"eingabe":"normiert","werte":{"r_aus":"0.25"}})", "0.25"},
      {"#entwurf=%7b%22format%22:%20%22zirkulon-entwurf%22,%22version%22:1,%22eingabe%22:%22normiert%22,"
       "%22werte%22:{%22r_aus%22:%221.5%22}}",
       "1.5"},
  };
  for (const auto& f : kFaelle) {
    const LinkGelesen g = link_lesen(f.link);
    ASSERT_TRUE(g.ok) << f.link << ": " << g.fehler;
    EXPECT_EQ(exakter_text(g.entwurf->werte.r_aus), f.r_aus);
  }
}

TEST(Link, CarriesATaskWithItsKind) {
  EXPECT_EQ(aufgabe_als_link(4711, true), "aufgabe=4711&technisch");
  EXPECT_EQ(aufgabe_als_link(0, false), "aufgabe=0");
  const struct {
    const char* link;
    std::uint32_t nummer;
    bool technisch;
  } kFaelle[] = {
      {"aufgabe=4711&technisch", 4711, true},
      {"#aufgabe=0", 0, false},
      {"file:///home/a/zirkulon.html#aufgabe=999999&normiert", 999999, false},
      // Beyond the tasks is the practice's to refuse, with its own message.
      {"#aufgabe=123456789", 123456789, false},
  };
  for (const auto& f : kFaelle) {
    const LinkGelesen g = link_lesen(f.link);
    ASSERT_TRUE(g.ok) << f.link << ": " << g.fehler;
    EXPECT_FALSE(g.entwurf);
    EXPECT_EQ(g.aufgabe, f.nummer) << f.link;
    EXPECT_EQ(g.technisch, f.technisch) << f.link;
  }
}

// Broken or hostile fragments are refused whole, each with the message
// that says why: the design file's own where the design is at fault.
TEST(Link, RefusesBrokenAndHostileFragments) {
  const std::string gross(kHoechsteLinklaenge + 1, 'a');
  const std::string tief = "#entwurf=" + std::string(5000, '[');
  const struct {
    std::string link;
    const char* meldung;
  } kFaelle[] = {
      // Nothing to open.
      {"", "Der Link enthält weder einen Entwurf (#entwurf=…) noch eine Aufgabe (#aufgabe=…)."},
      {"file:///tmp/zirkulon.html", "Der Link enthält weder einen Entwurf (#entwurf=…) noch eine Aufgabe (#aufgabe=…)."},
      {"#zeige=1", "Der Link enthält die unbekannte Angabe  zeige ."},
      // A control character is shown, never passed on to a terminal.
      {"#\x1b[31m=1", "Der Link enthält die unbekannte Angabe  \\x1B[31m ."},
      // Task numbers: digits only, no sign, no overflow; the kind or nothing.
      {"#aufgabe=", "Die Aufgabe im Link    ist keine Nummer."},
      {"#aufgabe=12x", "Die Aufgabe im Link  12x  ist keine Nummer."},
      {"#aufgabe=-1", "Die Aufgabe im Link  -1  ist keine Nummer."},
      {"#aufgabe=4294967297", "Die Aufgabe im Link  4294967297  ist keine Nummer."},
      {"#aufgabe=5&technisch&x", "Der Link enthält die unbekannte Angabe  technisch&x ."},
      // Only so much is quoted.
      {"#aufgabe=" + std::string(60, '7'),
       "Die Aufgabe im Link  7777777777777777777777777777777777777777…  ist keine Nummer."},
      // The encoding.
      {"#entwurf=%7B%2", "Der Entwurf im Link ist falsch kodiert (ein %-Zeichen ohne zwei Hex-Ziffern an Stelle 4)."},
      {"#entwurf=%ZZ", "Der Entwurf im Link ist falsch kodiert (ein %-Zeichen ohne zwei Hex-Ziffern an Stelle 1)."},
      // The design file's checks.
      {"#entwurf=abc", "Die Entwurfsdatei im Link kann nicht geöffnet werden:\r"
                       "Sie enthält kein gültiges JSON (ein unzulässiger Wert an Stelle 1)."},
      {"#entwurf=[]", "Die Entwurfsdatei im Link kann nicht geöffnet werden:\rSie ist kein Zirkulon-Entwurf."},
      {tief, "Die Entwurfsdatei im Link kann nicht geöffnet werden:\r"
             "Sie enthält kein gültiges JSON (zu tief verschachtelt an Stelle 1025)."},
      {R"(#entwurf={"format":"zirkulon-entwurf","version":9})",
       "Die Entwurfsdatei im Link kann nicht geöffnet werden:\rSie wurde mit einer neueren Version von Zirkulon "
       "gespeichert (Dateiformat 9);\rdiese Version liest Dateiformat 3."},
      {R"(#entwurf={"format":"zirkulon-entwurf","version":1,"eingabe":"normiert","werte":{"r_aus":"%FF"}})",
       "Die Entwurfsdatei im Link kann nicht geöffnet werden:\r"
       "Sie enthält kein gültiges JSON (unzulässiges UTF-8 an Stelle 80)."},
      {gross, "Der Link ist länger als 1 MB und wird nicht geöffnet."},
  };
  for (const auto& f : kFaelle) {
    const LinkGelesen g = link_lesen(f.link);
    EXPECT_FALSE(g.ok) << f.link.substr(0, 80);
    EXPECT_FALSE(g.entwurf);
    EXPECT_FALSE(g.aufgabe);
    EXPECT_EQ(g.fehler, f.meldung) << f.link.substr(0, 80);
  }
}

// A value a field would refuse is refused as the file's would be, and
// markup in it stays text of the message, never the page's.
TEST(Link, RefusesAValueTheFieldRefuses) {
  const std::string json = R"({"format":"zirkulon-entwurf","version":1,"eingabe":"normiert","werte":{"r_aus":")";
  for (const char* wert : {"5", "<img src=x onerror=alert(1)>"}) {
    const LinkGelesen datei_art = link_lesen("#entwurf=" + json + wert + "\"}}");
    const EntwurfGelesen direkt = entwurf_aus_json(json + wert + "\"}}");
    ASSERT_FALSE(direkt.ok);
    EXPECT_FALSE(datei_art.ok);
    EXPECT_EQ(datei_art.fehler, "Die Entwurfsdatei im Link kann nicht geöffnet werden:\r" + direkt.fehler);
  }
}

}  // namespace
}  // namespace zirkulon
