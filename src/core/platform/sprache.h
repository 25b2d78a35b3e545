#pragma once

// The language of every user text. Each text is written once with its German
// and its English; the German one is the program's own and shows unless a
// test or a later switch chooses another language. Numbers and units are
// never translated.
#include <string>
#include <string_view>
#include <utility>

namespace zirkulon {

// Pseudo shows the German text marked as ⟦…⟧, each line on its own, so that
// a test finds every text that does not come from the catalogue.
enum class Sprache { Deutsch, Englisch, Pseudo };

Sprache sprache();
void sprache_setzen(Sprache s);

inline constexpr std::string_view kMarkeAuf = "⟦";
inline constexpr std::string_view kMarkeZu = "⟧";
std::string markiert(std::string_view s);

// A text of the catalogue. It converts to the current language's
// const char*, so a use site reads as it did with a plain literal. Both
// languages are required: a text without its English does not compile.
struct Text {
  const char* de;
  const char* en;
  bool fest = false;  // numbers, units, symbols: the same in every language, never marked

  consteval Text(const char* d, const char* e) : de(d), en(e) {
    if (d == nullptr || e == nullptr || (*d != '\0' && *e == '\0')) throw "a text needs its German and its English";
  }
  // A text that is the same in every language ("0.5", "NW 1", "f/Hz").
  static consteval Text zeichen(const char* s) {
    Text t(s, s);
    t.fest = true;
    return t;
  }

  const char* c_str() const;
  operator const char*() const { return c_str(); }
  operator std::string() const { return c_str(); }
  std::string str() const { return c_str(); }
};

// A text joins strings as a literal does.
inline std::string operator+(const std::string& a, const Text& b) { return a + b.c_str(); }
inline std::string operator+(std::string&& a, const Text& b) { return std::move(a) + b.c_str(); }
inline std::string operator+(const Text& a, const std::string& b) { return a.c_str() + b; }
inline std::string operator+(const char* a, const Text& b) { return std::string(a) + b.c_str(); }
inline std::string operator+(const Text& a, const char* b) { return std::string(a.c_str()) + b; }
inline bool operator==(const Text& a, const std::string& b) { return b == a.c_str(); }
inline std::string& operator+=(std::string& a, const Text& b) { return a += b.c_str(); }

inline constexpr Text kKeinText = Text::zeichen("");

// A composed text: the German and the English built from the same values.
// In Pseudo the German result is marked.
std::string waehle(std::string de, std::string en);

// Text from outside (a file's token, a typed entry) as a message may quote
// it: control characters (C0, DEL, C1) and bytes that are no valid UTF-8
// written visibly as \x1B or \u009B, so that nothing cuts the message
// short, colours a terminal or breaks the page's JSON.
std::string zitat(std::string_view roh);

}  // namespace zirkulon
