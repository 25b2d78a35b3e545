#include "core/files/link.h"

#include "core/files/entwurf_json.h"
#include "core/files/texte.h"

namespace zirkulon {

namespace {

constexpr std::string_view kEntwurf = "entwurf=";
constexpr std::string_view kAufgabe = "aufgabe=";
constexpr std::string_view kTechnisch = "technisch";
constexpr std::string_view kNormiert = "normiert";

// Only what no chat program or address bar changes stays as it is; the
// rest (quotes, braces, blanks, '#', '&', '%', every byte above ASCII) is
// written %XX.
bool bleibt(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == ':' || c == ',';
}

std::string kodieren(std::string_view t) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string aus;
  aus.reserve(t.size() * 2);
  for (const char z : t) {
    const auto c = static_cast<unsigned char>(z);
    if (bleibt(c)) {
      aus += z;
    } else {
      aus += '%';
      aus += kHex[c >> 4];
      aus += kHex[c & 15];
    }
  }
  return aus;
}

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding; characters a browser leaves as they are pass. The
// position of a '%' without two hex digits, counted from 1, on failure.
std::optional<std::string> dekodieren(std::string_view t, std::size_t& falsch) {
  std::string aus;
  aus.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '%') {
      aus += t[i];
      continue;
    }
    const int hoch = i + 1 < t.size() ? hex(t[i + 1]) : -1;
    const int tief = i + 2 < t.size() ? hex(t[i + 2]) : -1;
    if (hoch < 0 || tief < 0) {
      falsch = i + 1;
      return std::nullopt;
    }
    aus += static_cast<char>(hoch * 16 + tief);
    i += 2;
  }
  return aus;
}

// The file's text without the blanks between its tokens: the same design
// in a shorter link.
std::string ohne_leerraum(std::string_view json) {
  std::string aus;
  bool in_text = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (in_text) {
      aus += c;
      if (c == '\\' && i + 1 < json.size())
        aus += json[++i];
      else if (c == '"')
        in_text = false;
    } else if (c == '"') {
      in_text = true;
      aus += c;
    } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
      aus += c;
    }
  }
  return aus;
}

// A piece of foreign text short enough to quote in a message.
std::string kurz(std::string_view roh) {
  constexpr std::size_t kZeichen = 40;
  return roh.size() <= kZeichen ? std::string(roh) : std::string(roh.substr(0, kZeichen)) + "…";
}

LinkGelesen abgelehnt(std::string fehler) {
  LinkGelesen g;
  g.fehler = std::move(fehler);
  return g;
}

LinkGelesen aufgabe_lesen(std::string_view t) {
  // aufgabe=N, then at most the kind.
  const std::size_t und = t.find('&');
  const std::string_view nummer = t.substr(0, und);
  // Up to nine digits: every task number, and no overflow.
  if (nummer.empty() || nummer.size() > 9 || nummer.find_first_not_of("0123456789") != std::string_view::npos)
    return abgelehnt(texte::link_keine_aufgabe(kurz(nummer)));
  LinkGelesen g;
  g.aufgabe = static_cast<std::uint32_t>(std::stoul(std::string(nummer)));
  if (und != std::string_view::npos) {
    const std::string_view art = t.substr(und + 1);
    if (art == kTechnisch)
      g.technisch = true;
    else if (art != kNormiert)
      return abgelehnt(texte::link_unbekannt(kurz(art)));
  }
  g.ok = true;
  return g;
}

}  // namespace

std::string entwurf_als_link(const Entwurf& e) {
  return std::string(kEntwurf) + kodieren(ohne_leerraum(entwurf_als_json(e)));
}

std::string aufgabe_als_link(std::uint32_t nummer, bool technisch) {
  return std::string(kAufgabe) + std::to_string(nummer) + (technisch ? "&" + std::string(kTechnisch) : "");
}

LinkGelesen link_lesen(std::string_view text) {
  if (text.size() > kHoechsteLinklaenge) return abgelehnt(texte::kLinkZuLang.str());
  // Blanks around it, as a copied line brings them.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '\t'))
    text.remove_suffix(1);
  if (const std::size_t raute = text.find('#'); raute != std::string_view::npos) text.remove_prefix(raute + 1);
  if (text.starts_with(kAufgabe)) return aufgabe_lesen(text.substr(kAufgabe.size()));
  if (!text.starts_with(kEntwurf)) {
    // A link with no fragment names nothing; a fragment of something else
    // is quoted.
    const std::size_t gleich = text.find('=');
    if (gleich == std::string_view::npos || text.find("://") != std::string_view::npos)
      return abgelehnt(texte::kLinkOhneInhalt.str());
    return abgelehnt(texte::link_unbekannt(kurz(text.substr(0, gleich))));
  }
  std::size_t falsch = 0;
  const std::optional<std::string> json = dekodieren(text.substr(kEntwurf.size()), falsch);
  if (!json) return abgelehnt(texte::link_kodierung(static_cast<long long>(falsch)));
  EntwurfGelesen e = entwurf_aus_json(*json);
  if (!e.ok) return abgelehnt(texte::link_entwurf_fehler(e.fehler));
  LinkGelesen g;
  g.ok = true;
  g.entwurf = std::move(e.entwurf);
  return g;
}

}  // namespace zirkulon
