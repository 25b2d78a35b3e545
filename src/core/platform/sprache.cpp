#include "core/platform/sprache.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace zirkulon {

namespace {
std::atomic<Sprache> g_sprache{Sprache::Deutsch};
}

Sprache sprache() { return g_sprache.load(std::memory_order_relaxed); }
void sprache_setzen(Sprache s) { g_sprache.store(s, std::memory_order_relaxed); }

std::string markiert(std::string_view s) {
  // Each line on its own: a radio group splits its items at '\n', a
  // picture's caption and a message their lines at '\r'.
  std::string m;
  for (std::size_t anfang = 0;;) {
    const std::size_t ende = s.find_first_of("\n\r", anfang);
    m += kMarkeAuf;
    m += s.substr(anfang, ende - anfang);
    m += kMarkeZu;
    if (ende == std::string_view::npos) return m;
    m += s[ende];
    anfang = ende + 1;
  }
}

const char* Text::c_str() const {
  const Sprache s = sprache();
  if (s == Sprache::Deutsch || fest) return de;
  if (s == Sprache::Englisch) return en;
  if (*de == '\0') return de;
  // The marked form lives as long as the program, so the pointer stays
  // valid like the literal's.
  static std::mutex m;
  static std::unordered_map<const char*, std::string> marken;
  const std::lock_guard<std::mutex> lock(m);
  auto [it, neu] = marken.try_emplace(de);
  if (neu) it->second = markiert(de);
  return it->second.c_str();
}

std::string waehle(std::string de, std::string en) {
  switch (sprache()) {
    case Sprache::Deutsch: return de;
    case Sprache::Englisch: return en;
    case Sprache::Pseudo: return markiert(de);
  }
  return de;
}

std::string zitat(std::string_view roh) {
  std::string z;
  z.reserve(roh.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(roh[i]); };
  const auto escape = [&](const char* form, unsigned wert) {
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, form, wert);
    z += puffer;
  };
  for (std::size_t i = 0; i < roh.size();) {
    const unsigned b = byte(i);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7F)
        escape("\\x%02X", b);
      else
        z += static_cast<char>(b);
      ++i;
      continue;
    }
    // The length of a well-formed sequence from its lead byte, and the
    // least code point of that length (shorter forms are overlong).
    const int laenge = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    unsigned punkt = laenge == 2 ? b & 0x1F : laenge == 3 ? b & 0x0F : b & 0x07;
    bool gut = laenge != 0 && i + laenge <= roh.size();
    for (int k = 1; gut && k < laenge; ++k) {
      gut = (byte(i + k) & 0xC0) == 0x80;
      punkt = punkt << 6 | (byte(i + k) & 0x3F);
    }
    const unsigned kleinster = laenge == 3 ? 0x800 : 0x10000;
    if (gut && laenge > 2) gut = punkt >= kleinster && punkt <= 0x10FFFF && (punkt < 0xD800 || punkt > 0xDFFF);
    if (!gut) {
      escape("\\x%02X", b);
      ++i;
    } else if (punkt >= 0x80 && punkt <= 0x9F) {
      escape("\\u%04X", punkt);
      i += 2;
    } else {
      z.append(roh.substr(i, laenge));
      i += laenge;
    }
  }
  return z;
}

}  // namespace zirkulon
