// The catalogue of user texts: the language switch of a single text, and,
// with the pseudo-language, that every text a picture draws comes from the
// catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "core/export/bildinhalt.h"
#include "core/files/entwurf_json.h"
#include "core/files/touchstone.h"
#include "core/model/sitzung.h"
#include "core/model/steuerelemente.h"
#include "core/overview/texte.h"
#include "core/overview/uebersicht.h"
#include "core/platform/messages.h"
#include "core/platform/sprache.h"
#include "core/practice/uebung.h"
#include "core/response/frequenzgang_bild.h"
#include "core/schematics/schaltbild.h"
#include "support/recording_canvas.h"
#include "support/sprache_pruefen.h"

namespace zirkulon {
namespace {

// The German side comes first, the English second; the tests below read the first as `.de`.
inline constexpr Text kBeispiel{"Speichern unter…", "Save as…"};
// Holds one text for all languages, so it is expected unchanged in English and without marks in
// the pseudo-language.
inline constexpr Text kFest = Text::zeichen("5.000E-001");

TEST(Katalog, ATextFollowsTheLanguage) {
  {
    // German is the literal itself, so German output stays byte-identical.
    InSprache de(Sprache::Deutsch);
    // EXPECT_EQ on two `const char*` compares addresses, not characters. An equal copy of the
    // German text would fail here, while EXPECT_STREQ would let it pass.
    EXPECT_EQ(static_cast<const char*>(kBeispiel), kBeispiel.de);
    EXPECT_EQ(waehle("a", "b"), "a");
  }
  {
    InSprache en(Sprache::Englisch);
    EXPECT_STREQ(kBeispiel, "Save as…");
    EXPECT_EQ(std::string(kBeispiel.str()), "Save as…");
    EXPECT_EQ(waehle("a", "b"), "b");
    EXPECT_STREQ(kFest, "5.000E-001");
  }
  {
    InSprache pseudo(Sprache::Pseudo);
    // The pointer is kept so that the second conversion below can be compared with it by address:
    // it must return the same buffer, not a new one with equal contents.
    const char* p = kBeispiel;
    EXPECT_STREQ(p, "⟦Speichern unter…⟧");
    // The marked text lives on: a widget may keep the pointer.
    EXPECT_EQ(static_cast<const char*>(kBeispiel), p);
    EXPECT_EQ(waehle("a", "b"), "⟦a⟧");
    // Each line gets its own pair of marks and the break stays outside them, for `\n` as well as
    // `\r`. A text split at its breaks therefore still has complete marks on every piece.
    EXPECT_EQ(markiert("R aus und L aus\nR aus und C aus"), "⟦R aus und L aus⟧\n⟦R aus und C aus⟧");
    EXPECT_EQ(markiert("z aus = 1\rz ein = 2"), "⟦z aus = 1⟧\r⟦z ein = 2⟧");
    EXPECT_STREQ(kFest, "5.000E-001");
    EXPECT_STREQ(kKeinText, "");
  }
}

TEST(Katalog, TheMarkFindsUntranslatedWords) {
  // Numbers, units and single-letter quantities outside the marks are not words to translate, so
  // nothing is left of `5.000E-001 Ω 12 nH x 1 = 0.5`.
  EXPECT_EQ(unmarkiert("⟦Lösbar:⟧ 5.000E-001 Ω 12 nH x 1 = 0.5"), "");
  EXPECT_EQ(unmarkiert("⟦NW 1:⟧  x1 = 1.0 Ohm Wert"), "Wert");
  // Several finds are joined by ` | `. Here the single letter z and the colon drop out, and the
  // two words remain.
  EXPECT_EQ(unmarkiert("Zeichenerklärung: z aus"), "Zeichenerklärung | aus");
}

// A session with the start example's networks computed, NW 1 shown and
// every layer of the chart on.
Sitzung volle_sitzung() {
  Sitzung s;
  // The order matters: the kind of entry is chosen first, the values are then entered, and the
  // networks are computed from them before NW 1 is shown.
  s.eingabeart_waehlen(0);
  s.eintragen();
  s.berechnen();
  s.netz_zeigen(1, true);
  // The layers are listed as pointers to the bool members of Ansicht, so a layer added there is
  // drawn by these tests only once it is added here too.
  for (bool Ansicht::*e : {&Ansicht::guete, &Ansicht::stehwelle, &Ansicht::anpassung, &Ansicht::bereiche,
                           &Ansicht::frequenzbahn, &Ansicht::alle_netze})
    s.ebene_schalten(e, true);
  return s;
}

// Every picture, and whether its texts come from the catalogue yet. An area
// still false is what the next session migrates; the test fails once an
// area is done but still listed as open, so the table stays true.
struct Bild {
  const char* name;
  // Chooses which way the pseudo-language test checks: true demands no foreign text, false demands
  // at least one. The English test skips entries that are false.
  bool uebersetzt;
  std::function<void(const Sitzung&, Canvas&)> malen;
};
// Card, overview and captioned picture each appear with their flag both ways, normalised and in
// Ohm, so that the texts of both forms are checked.
const Bild kBilder[] = {
    {"chart with every layer", true, [](const Sitzung& s, Canvas& c) { diagramm_malen(s, c); }},
    {"card", true, [](const Sitzung& s, Canvas& c) { karte_zeichnen(s.zustand(), c, 1, true, 0, 0); }},
    {"card in Ohm", true, [](const Sitzung& s, Canvas& c) { karte_zeichnen(s.zustand(), c, 1, false, 0, 0); }},
    {"overview in Ohm", true,
     [](const Sitzung& s, Canvas& c) { uebersicht_zeichnen(s.zustand(), c, false, [](int) {}); }},
    {"overview", true, [](const Sitzung& s, Canvas& c) { uebersicht_zeichnen(s.zustand(), c, true, [](int) {}); }},
    {"response plot", true,
     [](const Sitzung& s, Canvas& c) {
       frequenzgang_bild_zeichnen(s.zustand(), FrequenzgangArt{}, c, kFrequenzgangBreite, kFrequenzgangBildHoehe);
     }},
    {"picture with caption", true,
     [](const Sitzung& s, Canvas& c) { bild_zeichnen(s.zustand(), c, s.bildinhalt(), true); }},
    {"picture in Ohm", true, [](const Sitzung& s, Canvas& c) { bild_zeichnen(s.zustand(), c, s.bildinhalt(), false); }},
    {"response plot with standard values", true,
     [](const Sitzung& s, Canvas& c) {
       frequenzgang_bild_zeichnen(s.zustand(), FrequenzgangArt{false, true, 12}, c, kFrequenzgangBreite,
                                  kFrequenzgangBildHoehe);
     }},
};

TEST(Katalog, PicturesDrawOnlyCatalogueTexts) {
  // The session is built before the language changes and is not told of the change. The pictures
  // must therefore look up their texts while drawing, not take them from an earlier state.
  const Sitzung s = volle_sitzung();
  InSprache pseudo(Sprache::Pseudo);
  for (const Bild& b : kBilder) {
    RecordingCanvas c;
    b.malen(s, c);
    // Collects every offending text together with the words found in it, so a single failure lists
    // all that is wrong with a picture.
    std::string fremd;
    for (const Operation& o : c.ops_of(Op::TextOut))
      if (const std::string f = unmarkiert(o.text); !f.empty()) fremd += "\n  \"" + o.text + "\": " + f;
    if (b.uebersetzt)
      EXPECT_EQ(fremd, "") << b.name << " draws texts outside the catalogue:";
    else
      EXPECT_NE(fremd, "") << b.name << " is all catalogue texts now: mark it done in the table";
  }
}

// In English no picture keeps a German word: the composed texts take their
// English pattern and their English side names ("z out", "L in/H").
TEST(Katalog, PicturesInEnglishHoldNoGermanWords) {
  // Checks the helper itself first, since one that found nothing would let all the expectations
  // below pass. It reports the word `aus`, only the umlaut of `Länge`, and nothing for `z out`.
  ASSERT_EQ(deutsche_woerter("L aus/H, z out, Länge"), "aus ä");
  const Sitzung s = volle_sitzung();
  InSprache en(Sprache::Englisch);
  for (const Bild& b : kBilder) {
    if (!b.uebersetzt) continue;
    RecordingCanvas c;
    b.malen(s, c);
    for (const Operation& o : c.ops_of(Op::TextOut))
      EXPECT_EQ(deutsche_woerter(o.text), "") << b.name << ": \"" << o.text << "\"";
  }
  // The space keeps the last word of the caption and the first of the items from running together
  // into one.
  for (const Steuerelement& st : form1_steuerelemente())
    EXPECT_EQ(deutsche_woerter(st.caption.str() + " " + st.items.str()), "") << st.name;
}

TEST(Katalog, TheControlTableIsAllCatalogueTexts) {
  InSprache pseudo(Sprache::Pseudo);
  for (const Steuerelement& st : form1_steuerelemente()) {
    EXPECT_EQ(unmarkiert(st.caption.str()), "") << st.name;
    EXPECT_EQ(unmarkiert(st.items.str()), "") << st.name;
  }
}

// English speaks as English RF textbooks do.
TEST(Katalog, EnglishUsesTheTextbooksTerms) {
  InSprache en(Sprache::Englisch);
  // Finds a control by its name. With a string_view on one side, `==` compares the characters, not
  // the addresses.
  const auto control = [](std::string_view name) -> const Steuerelement& {
    const auto t = form1_steuerelemente();
    const auto i = std::find_if(t.begin(), t.end(), [&](const Steuerelement& st) { return name == st.name; });
    EXPECT_NE(i, t.end()) << name;
    return *i;
  };
  EXPECT_EQ(control("RG_z_be").items.str(), "Impedance\nSeries elements\nShunt elements");
  EXPECT_EQ(control("Label13").caption.str(), "Reference resistance Rb");
  // Both files describe a load that gives off power: the first has a reflection coefficient of 2,
  // above 1 in magnitude, the second an impedance with the negative real part -1.
  for (const char* ts : {"# MHz S RI R 50\n1 2 0\n", "# MHz Z RI R 50\n1 -1 0\n"}) {
    const TouchstoneGelesen g = touchstone_lesen(ts, "m.s1p");
    ASSERT_FALSE(g.ok) << ts;
    EXPECT_NE(g.fehler.find("; this is not a passive load."), std::string::npos) << g.fehler;
  }
  // The third argument is the angular frequency, so the 6 must turn up behind ω.
  EXPECT_NE(texte::normierung_fusszeile("5", "1", "6").find("angular frequency  ω = 6 rad/s"), std::string::npos)
      << texte::normierung_fusszeile("5", "1", "6");
}

// Messages of the commands, each from a fresh session in normalised entry.
struct Befehl {
  const char* name;
  std::function<Meldungen(Sitzung&)> ausfuehren;
};
const Befehl kBefehle[] = {
    {"not a number", [](Sitzung& s) { return s.feld_eingeben(Feld::r_aus, "abc").meldungen; }},
    {"stray characters", [](Sitzung& s) { return s.feld_eingeben(Feld::r_aus, "1x").meldungen; }},
    {"outside the general range", [](Sitzung& s) { return s.feld_eingeben(Feld::r_aus, "1e999").meldungen; }},
    {"outside the field's range", [](Sitzung& s) { return s.feld_eingeben(Feld::x_ein, "3").meldungen; }},
    {"ratios before computing", [](Sitzung& s) { return s.verhaeltnisse_zeigen(); }},
    {"tolerances before computing", [](Sitzung& s) { return s.toleranz_beginnen(); }},
    {"overview before computing", [](Sitzung& s) { return s.uebersicht_oeffnen(); }},
    {"equal impedances",
     [](Sitzung& s) {
       // The messages of the two field entries are dropped; only those of berechnen are returned.
       // eintragen has to come between them, so that the computation works with the typed values.
       s.feld_eingeben(Feld::r_ein, "0.7");
       s.feld_eingeben(Feld::x_ein, "0.5");
       s.eintragen();
       return s.berechnen();
     }},
};

TEST(Katalog, MessagesAreCatalogueTexts) {
  InSprache pseudo(Sprache::Pseudo);
  for (const Befehl& b : kBefehle) {
    // A new session for each command keeps the "before computing" cases true, whatever the
    // commands before them did.
    Sitzung s;
    s.eingabeart_waehlen(0);
    const Meldungen m = b.ausfuehren(s);
    // Without a message the loop below would check nothing and the test would pass.
    ASSERT_FALSE(m.empty()) << b.name;
    for (const Meldung& x : m) {
      EXPECT_EQ(unmarkiert(x.text), "") << b.name << ": " << x.text;
      EXPECT_EQ(unmarkiert(titel(x.art)), "") << b.name << ": " << titel(x.art);
    }
  }
}

// The reasons given for refused files, by the design and the Touchstone
// reader.
TEST(Katalog, FileReasonsAreCatalogueTexts) {
  InSprache pseudo(Sprache::Pseudo);
  // In turn: broken JSON, an array instead of an object, and twice a format given as a number
  // where a design names it with a string.
  for (const char* json : {"{", "[]", "{\"format\": 99}", "{\"format\": 1}"}) {
    const EntwurfGelesen g = entwurf_aus_json(json);
    ASSERT_FALSE(g.ok) << json;
    EXPECT_EQ(unmarkiert(g.fehler), "") << json << ": " << g.fehler;
  }
  // In turn: an empty file, a line with one value missing from its pair, frequencies that fall
  // from 2 to 1, the unknown parameter letter Q, and a reflection coefficient of 2.
  for (const char* ts : {"", "# MHz S RI R 50\n1 0.5\n", "# MHz S RI R 50\n2 0 0\n1 0 0\n", "# GHz Q RI R 50\n1 0 0\n",
                         "# MHz S RI R 50\n1 2 0\n"}) {
    const TouchstoneGelesen g = touchstone_lesen(ts, "m.s1p");
    ASSERT_FALSE(g.ok) << ts;
    EXPECT_EQ(unmarkiert(g.fehler), "") << ts << ": " << g.fehler;
  }
}

// The texts the model keeps (the ratio panel, the practice's verdict) are
// written again when the language changes, and every view is told.
TEST(Katalog, TheModelWritesItsKeptTextsAgain) {
  struct Fall {
    const char* name;
    std::function<void(Sitzung&)> tun;
    std::function<std::string(const Sitzung&)> text;
  };
  // Verdict and solution share this reader because the model keeps both in the same field.
  const auto urteil = [](const Sitzung& s) { return s.uebung().urteil; };
  const Fall faelle[] = {
      {"ratio panel",
       [](Sitzung& s) {
         s.verhaeltnisse_zeigen();
         s.verhaeltnis_zeigen(1);
       },
       [](const Sitzung& s) { return s.verhaeltnis_texte()[2]; }},
      {"verdict",
       [](Sitzung& s) {
         s.aufgabe_stellen(7);
         s.antwort_pruefen({1, "1", "1"});
       },
       urteil},
      {"solution",
       [](Sitzung& s) {
         s.aufgabe_stellen(7);
         s.loesung_zeigen();
       },
       urteil},
  };
  for (const Fall& f : faelle) {
    Sitzung s = volle_sitzung();
    f.tun(s);
    const std::string deutsch = f.text(s);
    ASSERT_FALSE(deutsch.empty()) << f.name;
    unsigned gemeldet = 0;
    // The observer is added only after the case has been set up, so it collects nothing but the
    // notices of the language change. They are combined with OR, as there may be more than one.
    s.beobachten([&](unsigned was) { gemeldet |= was; });
    InSprache en(Sprache::Englisch);
    // The new language must be set before this call, because the kept texts are rewritten in the
    // language that is on at that moment.
    s.sprache_gewechselt();
    EXPECT_NE(f.text(s), deutsch) << f.name;
    EXPECT_EQ(deutsche_woerter(f.text(s)), "") << f.name << ": " << f.text(s);
    EXPECT_NE(gemeldet & aenderung::kSpalte, 0u) << f.name;
  }
}

// The exercise sheet's texts around its pictures, for a task with four
// networks, normalised and in parts.
TEST(Katalog, TheSheetsTextsAreCatalogueTexts) {
  // Counts up to the first task for which all four networks are valid, so that the solution page
  // has a text for each of them. The search has no upper limit of its own.
  std::uint32_t nummer = 1;
  while (![&] {
    const Zustand& z = aufgabe_loesen(nummer).loesung;
    return z.netze.gilt(1) && z.netze.gilt(2) && z.netze.gilt(3) && z.netze.gilt(4);
  }())
    ++nummer;
  // Builds both pages anew on each call, so the texts come out in the language set at the call. It
  // must run while the wanted InSprache is alive.
  const auto texte = [&](bool technisch) {
    std::vector<std::string> t;
    for (const Blattseite& b : {aufgabenseite(nummer, technisch), loesungsseite(aufgabe_loesen(nummer), technisch)}) {
      t.push_back(b.titel);
      t.push_back(b.aufgabe);
      t.insert(t.end(), b.zeilen.begin(), b.zeilen.end());
    }
    return t;
  };
  for (const bool technisch : {false, true}) {
    {
      // The block ends the pseudo-language before English is set for the second check.
      InSprache pseudo(Sprache::Pseudo);
      for (const std::string& t : texte(technisch)) EXPECT_EQ(unmarkiert(t), "") << t;
    }
    InSprache en(Sprache::Englisch);
    for (const std::string& t : texte(technisch)) EXPECT_EQ(deutsche_woerter(t), "") << t;
  }
}

}  // namespace
}  // namespace zirkulon
