#pragma once

// Checks of the catalogue of user texts with the pseudo-language, shared by
// the core and the window tests.
#include <cctype>
#include <set>
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon {

// Sets a language for one test and restores German, the program's own.
class InSprache {
 public:
  explicit InSprache(Sprache s) { sprache_setzen(s); }
  ~InSprache() { sprache_setzen(Sprache::Deutsch); }
  InSprache(const InSprache&) = delete;
  InSprache& operator=(const InSprache&) = delete;
};

// The words a text may hold outside the catalogue: numbers, units, symbols
// ("NW 1" names a network in both languages).
inline bool zeichen_wort(const std::string& w) {
  static const std::set<std::string> erlaubt{"Hz",  "kHz", "MHz", "GHz", "nH", "pH", "mH", "µH", "pF", "nF",
                                             "µF",  "mF",  "dB",  "Ohm", "Ω",  "Γ",  "ω",  "°",  "λ",  "mm",
                                             "sec", "Rb",  "NW",  "jIM", "RE", "IM", "–",  "…"};
  return w.size() <= 1 || erlaubt.contains(w);
}

// The words of s outside its marked parts that are not numbers, units or
// symbols: what a picture would show untranslated.
inline std::string unmarkiert(const std::string& s) {
  std::string rest, fremd;
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, kMarkeAuf.size(), kMarkeAuf) == 0) {
      int tiefe = 0;
      do {
        if (s.compare(i, kMarkeAuf.size(), kMarkeAuf) == 0)
          ++tiefe, i += kMarkeAuf.size();
        else if (s.compare(i, kMarkeZu.size(), kMarkeZu) == 0)
          --tiefe, i += kMarkeZu.size();
        else
          ++i;
      } while (tiefe > 0 && i < s.size());
      rest += ' ';
    } else {
      rest += s[i++];
    }
  }
  // The middle dot joins units ("w·sec").
  for (std::size_t p; (p = rest.find("·")) != std::string::npos;) rest.replace(p, std::string("·").size(), " ");
  std::string wort;
  const auto ende = [&] {
    if (!zeichen_wort(wort)) fremd += (fremd.empty() ? "" : " | ") + wort;
    wort.clear();
  };
  for (char ch : rest) {
    const unsigned char u = static_cast<unsigned char>(ch);
    if (std::isalpha(u) || u >= 0x80)
      wort += ch;
    else
      ende();
  }
  ende();
  return fremd;
}

// The German words and letters in an English text: common short words and
// umlauts.
inline std::string deutsche_woerter(const std::string& t) {
  static const std::set<std::string> deutsch{"aus", "ein", "und", "der", "die", "das", "von", "nicht", "ist", "mit"};
  std::string gefunden, wort;
  for (std::size_t i = 0; i <= t.size(); ++i) {
    const unsigned char u = i < t.size() ? static_cast<unsigned char>(t[i]) : ' ';
    if (std::isalpha(u)) {
      wort += static_cast<char>(u);
      continue;
    }
    if (deutsch.contains(wort)) gefunden += wort + " ";
    wort.clear();
  }
  for (const char* umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"})
    if (t.find(umlaut) != std::string::npos) gefunden += umlaut;
  return gefunden;
}

}  // namespace zirkulon
