#include "core/platform/sprache.h"

#include <atomic>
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

}  // namespace zirkulon
