#include "core/files/entwurf_json.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/entry/eingabe.h"
#include "core/files/texte.h"
#include "core/networks/leitungen.h"
#include "core/networks/netz.h"
#include "core/state/startup.h"

namespace zirkulon {

using nlohmann::json;

namespace {

constexpr std::array<int, 5> kProzente{0, 1, 2, 5, 10};
constexpr std::array<const char*, 5> kToleranzSchluessel{"f", "R_aus", "X_aus", "X1", "X2"};

// What is wrong in a JSON text; the order of texte::kJsonFehler.
enum class JsonFehler {
  ObjektOffen,
  DoppelpunktFehlt,
  ListeOffen,
  KommaFehlt,
  UnzulaessigerWert,
  EndeInZahl,
  UnzulaessigeZahl,
  UnzulaessigesEscape,
  UnzulaessigesUtf8,
  ZeichenketteOffen,
  ObjektErwartet,
  ZuTief,
  ZuGross,  // not reached: larger files are refused by their size
  ZeichenNachEnde,
};

// The reader follows the rules of the reader the first files were read
// with (Qt's): what it accepts beyond strict JSON (any character after a
// backslash, lone surrogates, "1." and ".5"), and where and why it stops,
// because the error's kind and position are part of the message. Values go
// into nlohmann::json; numbers are doubles.
class JsonLeser {
 public:
  explicit JsonLeser(std::string_view text) : t_(text) {}

  // The document (an object or a list), or nothing and fehler()/stelle().
  std::optional<json> lesen() {
    if (t_.size() > 3 && t_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
    json wurzel;
    const char z = zeichen();
    if (z == '[') {
      if (!liste(wurzel)) return std::nullopt;
    } else if (z == '{') {
      if (!objekt(wurzel)) return std::nullopt;
    } else {
      return scheitern(JsonFehler::UnzulaessigerWert);
    }
    if (leerraum()) return scheitern(JsonFehler::ZeichenNachEnde);
    return wurzel;
  }
  JsonFehler fehler() const { return fehler_; }
  // May lie one past the end, where a text ends inside a string.
  std::size_t stelle() const { return p_; }

 private:
  static constexpr int kHoechsteTiefe = 1024;

  std::nullopt_t scheitern(JsonFehler f) {
    fehler_ = f;
    return std::nullopt;
  }
  bool fehlschlag(JsonFehler f) {
    fehler_ = f;
    return false;
  }
  bool am_ende() const { return p_ >= t_.size(); }
  unsigned char an(std::size_t i) const { return static_cast<unsigned char>(t_[i]); }

  // Skips blanks; whether anything follows.
  bool leerraum() {
    while (!am_ende() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r')) ++p_;
    return !am_ende();
  }

  // The next structural character, consumed; 0 for anything else (also
  // consumed) or the end.
  char zeichen() {
    if (!leerraum()) return 0;
    const char z = t_[p_++];
    switch (z) {
      case '[':
      case '{':
      case ':':
      case ',':
      case ']':
      case '}':
      case '"': return z;
      default: return 0;
    }
  }

  bool objekt(json& aus) {
    if (++tiefe_ > kHoechsteTiefe) return fehlschlag(JsonFehler::ZuTief);
    aus = json::object();
    char z = zeichen();
    while (z == '"') {
      std::string schluessel;
      if (!zeichenkette(schluessel, false)) return false;
      if (zeichen() != ':') return fehlschlag(JsonFehler::DoppelpunktFehlt);
      if (!leerraum()) return fehlschlag(JsonFehler::ObjektOffen);
      json w;
      if (!wert(w)) return false;
      // Of repeated keys the last holds.
      aus[schluessel] = std::move(w);
      z = zeichen();
      if (z != ',') break;
      z = zeichen();
      if (z == '}') return fehlschlag(JsonFehler::ObjektErwartet);
    }
    if (z != '}') return fehlschlag(JsonFehler::ObjektOffen);
    --tiefe_;
    return true;
  }

  bool liste(json& aus) {
    if (++tiefe_ > kHoechsteTiefe) return fehlschlag(JsonFehler::ZuTief);
    aus = json::array();
    if (!leerraum()) return fehlschlag(JsonFehler::ListeOffen);
    if (t_[p_] == ']') {
      zeichen();
    } else {
      while (true) {
        if (!leerraum()) return fehlschlag(JsonFehler::ListeOffen);
        json w;
        if (!wert(w)) return false;
        aus.push_back(std::move(w));
        const char z = zeichen();
        if (z == ']') break;
        if (z != ',') return fehlschlag(leerraum() ? JsonFehler::KommaFehlt : JsonFehler::ListeOffen);
      }
    }
    --tiefe_;
    return true;
  }

  // A word after its first letter: fails at the first letter that differs.
  bool wort(const char* rest, std::size_t mindestens) {
    if (t_.size() - p_ < mindestens) return fehlschlag(JsonFehler::UnzulaessigerWert);
    for (; *rest; ++rest)
      if (t_[p_++] != *rest) return fehlschlag(JsonFehler::UnzulaessigerWert);
    return true;
  }

  // At a value's first character, after blanks.
  bool wert(json& aus) {
    switch (t_[p_++]) {
      case 'n': aus = nullptr; return wort("ull", 4);
      case 't': aus = true; return wort("rue", 4);
      case 'f': aus = false; return wort("alse", 5);
      case '"': {
        std::string s;
        if (!zeichenkette(s, true)) return false;
        aus = std::move(s);
        return true;
      }
      case '[': return liste(aus);
      case '{': return objekt(aus);
      case ',': return fehlschlag(JsonFehler::UnzulaessigerWert);
      case '}':
      case ']': return fehlschlag(JsonFehler::ObjektErwartet);
      default: --p_; return zahl(aus);
    }
  }

  bool ziffer() const { return !am_ende() && t_[p_] >= '0' && t_[p_] <= '9'; }

  bool zahl(json& aus) {
    const std::size_t anfang = p_;
    if (!am_ende() && t_[p_] == '-') ++p_;
    std::string ziffern;  // of the mantissa, without leading zeros
    long long nachkomma = 0;
    const auto nimm = [&] {
      if (!(ziffern.empty() && t_[p_] == '0')) ziffern.push_back(t_[p_]);
      ++p_;
    };
    bool mantisse = false;
    if (!am_ende() && t_[p_] == '0') {
      nimm();
      mantisse = true;
    } else {
      while (ziffer()) {
        nimm();
        mantisse = true;
      }
    }
    if (!am_ende() && t_[p_] == '.') {
      ++p_;
      while (ziffer()) {
        nimm();
        ++nachkomma;
        mantisse = true;
      }
    }
    bool exponent_gueltig = true;
    long long exponent = 0;
    if (!am_ende() && (t_[p_] == 'e' || t_[p_] == 'E')) {
      ++p_;
      bool negativ = false;
      if (!am_ende() && (t_[p_] == '-' || t_[p_] == '+')) negativ = t_[p_++] == '-';
      exponent_gueltig = ziffer();
      while (ziffer()) exponent = std::min(exponent * 10 + (t_[p_++] - '0'), 1'000'000'000LL);
      if (negativ) exponent = -exponent;
    }
    if (am_ende()) return fehlschlag(JsonFehler::EndeInZahl);
    if (!mantisse || !exponent_gueltig) return fehlschlag(JsonFehler::UnzulaessigeZahl);
    // Zero has no sign here, as an integer would not.
    if (ziffern.empty()) {
      aus = 0.0;
      return true;
    }
    // The digits as an integer and a power of ten, so strtod rounds once
    // and never sees a locale's decimal point. Beyond the range of double
    // the number is refused, above as below.
    const long long potenz = exponent - nachkomma;
    const long long fuehrend = potenz + static_cast<long long>(ziffern.size()) - 1;
    if (fuehrend > 400 || fuehrend < -400) return fehlschlag(JsonFehler::UnzulaessigeZahl);
    const std::string text = ziffern + "e" + std::to_string(potenz);
    const double d = std::strtod(text.c_str(), nullptr);
    if (std::isinf(d) || d == 0) return fehlschlag(JsonFehler::UnzulaessigeZahl);
    aus = t_[anfang] == '-' ? -d : d;
    return true;
  }

  // One character of UTF-8, checked: no overlong forms, no surrogates,
  // nothing beyond U+10FFFF. Stays put on failure.
  bool utf8(char32_t& c) {
    const unsigned char b = an(p_);
    if (b < 0x80) {
      c = b;
      ++p_;
      return true;
    }
    int folge;
    char32_t kleinster;
    if (b >= 0xC2 && b <= 0xDF) {
      folge = 1;
      c = b & 0x1F;
      kleinster = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      folge = 2;
      c = b & 0x0F;
      kleinster = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      folge = 3;
      c = b & 0x07;
      kleinster = 0x10000;
    } else {
      return false;
    }
    if (t_.size() - p_ <= static_cast<std::size_t>(folge)) return false;
    for (int i = 1; i <= folge; ++i) {
      const unsigned char f = an(p_ + static_cast<std::size_t>(i));
      if ((f & 0xC0) != 0x80) return false;
      c = (c << 6) | (f & 0x3F);
    }
    if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    p_ += static_cast<std::size_t>(folge) + 1;
    return true;
  }

  // After the opening quote. Without escapes the bytes are the text, but a
  // value (not a key) loses one leading byte order mark; with escapes the
  // text is built in UTF-16, as escapes may name lone surrogates, which
  // then become '?'.
  bool zeichenkette(std::string& aus, bool ist_wert) {
    const std::size_t anfang = p_;
    bool escapes = false;
    while (!am_ende()) {
      if (t_[p_] == '"') break;
      if (t_[p_] == '\\') {
        escapes = true;
        break;
      }
      char32_t c;
      if (!utf8(c)) return fehlschlag(JsonFehler::UnzulaessigesUtf8);
    }
    ++p_;
    if (p_ >= t_.size()) return fehlschlag(JsonFehler::ZeichenketteOffen);
    if (!escapes) {
      aus.assign(t_.substr(anfang, p_ - anfang - 1));
      if (ist_wert && aus.compare(0, 3, "\xEF\xBB\xBF") == 0) aus.erase(0, 3);
      return true;
    }
    p_ = anfang;
    std::vector<char16_t> utf16;
    while (!am_ende()) {
      char32_t c = 0;
      if (t_[p_] == '"') break;
      if (t_[p_] == '\\') {
        if (!escape(c)) return fehlschlag(JsonFehler::UnzulaessigesEscape);
      } else if (!utf8(c)) {
        return fehlschlag(JsonFehler::UnzulaessigesUtf8);
      }
      if (c > 0xFFFF) {
        utf16.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        utf16.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
      } else {
        utf16.push_back(static_cast<char16_t>(c));
      }
    }
    ++p_;
    if (p_ >= t_.size()) return fehlschlag(JsonFehler::ZeichenketteOffen);
    aus = als_utf8(utf16);
    return true;
  }

  // Any character after a backslash stands for itself; \u takes four hex
  // digits.
  bool escape(char32_t& c) {
    ++p_;
    if (am_ende()) return false;
    const unsigned char e = an(p_++);
    switch (e) {
      case 'b': c = 0x8; return true;
      case 'f': c = 0xC; return true;
      case 'n': c = 0xA; return true;
      case 'r': c = 0xD; return true;
      case 't': c = 0x9; return true;
      case 'u':
        if (t_.size() - p_ < 4) return false;
        c = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
          const char h = t_[p_];
          c <<= 4;
          if (h >= '0' && h <= '9')
            c |= static_cast<char32_t>(h - '0');
          else if (h >= 'a' && h <= 'f')
            c |= static_cast<char32_t>(h - 'a' + 10);
          else if (h >= 'A' && h <= 'F')
            c |= static_cast<char32_t>(h - 'A' + 10);
          else
            return false;
        }
        return true;
      default: c = e; return true;
    }
  }

  static std::string als_utf8(const std::vector<char16_t>& u) {
    std::string s;
    for (std::size_t i = 0; i < u.size(); ++i) {
      char32_t c = u[i];
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (u[++i] - 0xDC00);
      } else if (c >= 0xD800 && c <= 0xDFFF) {
        s.push_back('?');
        continue;
      }
      if (c < 0x80) {
        s.push_back(static_cast<char>(c));
      } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
      } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
      } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
      }
    }
    return s;
  }

  std::string_view t_;
  std::size_t p_ = 0;
  int tiefe_ = 0;
  JsonFehler fehler_ = JsonFehler::UnzulaessigerWert;
};

// Objects indented by four blanks, one member a line, "key": value; keys
// in byte order (nlohmann's objects keep them so), an empty object's
// braces on two lines. Files have always been written so.
void anhaengen(const json& w, int tiefe, std::string& aus);

void mitglieder(const json& o, int tiefe, std::string& aus) {
  const std::string einzug(static_cast<std::size_t>(4 * tiefe), ' ');
  bool erstes = true;
  for (const auto& [schluessel, w] : o.items()) {
    if (!erstes) aus += ",\n";
    erstes = false;
    aus += einzug + json(schluessel).dump() + ": ";
    anhaengen(w, tiefe, aus);
  }
  if (!o.empty()) aus += "\n";
}

void anhaengen(const json& w, int tiefe, std::string& aus) {
  if (w.is_object()) {
    aus += "{\n";
    mitglieder(w, tiefe + 1, aus);
    aus += std::string(static_cast<std::size_t>(4 * tiefe), ' ') + "}";
  } else if (w.is_array() && !w.empty() && w.front().is_array()) {
    // A list of measured points: one point a line.
    const std::string einzug(static_cast<std::size_t>(4 * (tiefe + 1)), ' ');
    aus += "[\n";
    for (std::size_t i = 0; i < w.size(); ++i) aus += einzug + w[i].dump() + (i + 1 < w.size() ? ",\n" : "\n");
    aus += std::string(static_cast<std::size_t>(4 * tiefe), ' ') + "]";
  } else {
    aus += w.dump();
  }
}

bool leer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The version as the file writes it: the first "version": followed by
// number characters anywhere in the text.
std::optional<std::string> version_wie_geschrieben(std::string_view d) {
  constexpr std::string_view kSchluessel = "\"version\"";
  for (std::size_t i = d.find(kSchluessel); i != std::string_view::npos; i = d.find(kSchluessel, i + 1)) {
    std::size_t j = i + kSchluessel.size();
    while (j < d.size() && leer(d[j])) ++j;
    if (j >= d.size() || d[j] != ':') continue;
    ++j;
    while (j < d.size() && leer(d[j])) ++j;
    std::size_t k = j;
    while (k < d.size() && std::string_view("-+0123456789.eE").find(d[k]) != std::string_view::npos) ++k;
    if (k > j) return std::string(d.substr(j, k - j));
  }
  return std::nullopt;
}

// %.17g with '.' whatever the locale says.
std::string zahl_17(double v) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.17g", v);
  const std::string punkt = std::localeconv()->decimal_point;
  std::string s = puffer;
  if (punkt != ".")
    if (const std::size_t i = s.find(punkt); i != std::string::npos) s.replace(i, punkt.size(), ".");
  return s;
}

// A member of an object, or nothing when it is not there.
const json* mitglied(const json& o, const char* schluessel) {
  const auto it = o.find(schluessel);
  return it == o.end() ? nullptr : &*it;
}

// Texts and numbers as the first reader took them: anything else is an
// empty text, or the given number.
std::string als_text(const json* w) { return w && w->is_string() ? w->get<std::string>() : std::string(); }
double als_zahl(const json* w, double sonst) { return w && w->is_number() ? w->get<double>() : sonst; }

// A value of a measurement: an exact text (or a plain number), finite.
std::optional<Extended> messwert(const json& w) {
  if (w.is_number()) {
    const double v = w.get<double>();
    return std::isfinite(v) ? std::optional<Extended>(v) : std::nullopt;
  }
  if (!w.is_string()) return std::nullopt;
  const Gelesen g = zahl_lesen(w.get<std::string>());
  if (g.status != LeseStatus::Ok || !std::isfinite(g.wert)) return std::nullopt;
  return g.wert;
}

// The measurement a design keeps, checked as its reading from the file
// was: a positive reference, points at increasing positive frequencies.
// falsch names the entry below "messung" that is wrong.
std::optional<Messung> messung_lesen(const json& m, std::string& falsch) {
  if (!m.is_object()) return std::nullopt;
  Messung aus;
  const json* name = mitglied(m, "name");
  if (name && !name->is_string()) {
    falsch = ".name";
    return std::nullopt;
  }
  aus.daten.name = als_text(name);
  const std::string seite = als_text(mitglied(m, "seite"));
  if (seite != "z_aus" && seite != "z_ein") {
    falsch = ".seite";
    return std::nullopt;
  }
  aus.seite = seite == "z_aus" ? Messseite::Aus : Messseite::Ein;
  const json* rb = mitglied(m, "rb");
  const std::optional<Extended> r = rb ? messwert(*rb) : std::nullopt;
  if (!r || !(*r > 0)) {
    falsch = ".rb";
    return std::nullopt;
  }
  aus.daten.rb = *r;
  const json* punkte = mitglied(m, "punkte");
  if (!punkte || !punkte->is_array() || punkte->empty() ||
      punkte->size() > static_cast<std::size_t>(kHoechsteMesspunkte)) {
    falsch = ".punkte";
    return std::nullopt;
  }
  aus.daten.punkte.reserve(punkte->size());
  for (std::size_t i = 0; i < punkte->size(); ++i) {
    const json& p = (*punkte)[i];
    std::optional<Extended> f, re, im;
    if (p.is_array() && p.size() == 3) {
      f = messwert(p[0]);
      re = messwert(p[1]);
      im = messwert(p[2]);
    }
    if (!f || !re || !im || !(*f > 0) || (!aus.daten.punkte.empty() && !(*f > aus.daten.punkte.back().f))) {
      falsch = ".punkte[" + std::to_string(i) + "]";
      return std::nullopt;
    }
    aus.daten.punkte.push_back({*f, {*re, *im}});
  }
  return aus;
}

}  // namespace

std::string entwurf_als_json(const Entwurf& e) {
  json werte = json::object();
  for (const Entwurfswert& w : entwurfswerte()) {
    if (abgeleitet(e.art, w)) continue;
    const std::string t = exakter_text(e.werte.*w.wert);
    // A value an inactive field could not take is left out (start value).
    if (entwurfswert_pruefen(w, t).ok) werte[w.schluessel] = t;
  }
  json toleranzen = json::object();
  for (std::size_t i = 0; i < kToleranzSchluessel.size(); ++i)
    toleranzen[kToleranzSchluessel[i]] = kProzente[static_cast<std::size_t>(e.toleranzen[i])];
  json fortschritt = {{"umgerechnet", e.umgerechnet}, {"normiert", e.normiert},
                      {"markiert", e.markiert},       {"berechnet", e.berechnet},
                      {"netzwerk", e.netzwerk},       {"karte", e.karte_normiert ? "normiert" : "technisch"}};
  if (e.art == Eingabeart::Technisch) fortschritt["frequenz"] = e.frequenz_gegeben;
  json o = {{"eingabe", eingabeart_name(e.art)},
            {"werte", werte},
            {"elemente", {{"z_aus", e.werte.za_with_L ? "L" : "C"}, {"z_ein", e.werte.ze_with_L ? "L" : "C"}}},
            {"toleranzen", toleranzen},
            {"fortschritt", fortschritt}};
  // Only a design with a measurement needs the newer format: every other
  // stays readable by the programs that read format 1.
  int version = 1;
  if (e.messung) {
    const Messung& m = *e.messung;
    json punkte = json::array();
    for (const Messpunkt& p : m.daten.punkte)
      punkte.push_back({exakter_text(p.f), exakter_text(p.z.real()), exakter_text(p.z.imag())});
    o["messung"] = {{"name", m.daten.name},
                    {"seite", m.seite == Messseite::Aus ? "z_aus" : "z_ein"},
                    {"rb", exakter_text(m.daten.rb)},
                    {"punkte", std::move(punkte)}};
    version = kFormatMessung;
  }
  if (e.werte.netzform != 0 && e.werte.netzform < topologien().size()) {
    o["netzform"] = topologien()[e.werte.netzform].schluessel;
    version = kFormatVersion;
  }
  // Lines other than the defaults need the newer format; a design with the
  // defaults stays as the older programs wrote it.
  const Zustand& w = e.werte;
  if (w.z0_leitung != 1 || w.z0_stich != 1 || w.verkuerzung != 1) {
    o["leitung"] = {
        {"z0", exakter_text(w.z0_leitung)}, {"z0_stich", exakter_text(w.z0_stich)}, {"v", exakter_text(w.verkuerzung)}};
    version = kFormatVersion;
  }
  // Format and version first, so a reader sees at once what the file is;
  // the other keys follow in byte order.
  std::string aus =
      "{\n    \"format\": " + json(kFormatName).dump() + ",\n    \"version\": " + std::to_string(version) + ",\n";
  mitglieder(o, 1, aus);
  aus += "}\n";
  return aus;
}

EntwurfGelesen entwurf_aus_json(std::string_view daten) {
  EntwurfGelesen g;
  const auto fehler = [&g](std::string f) {
    g.ok = false;
    g.fehler = std::move(f);
    return g;
  };
  JsonLeser leser(daten);
  const std::optional<json> doc = leser.lesen();
  if (!doc) {
    const auto i = static_cast<std::size_t>(leser.fehler());
    const char* grund = i < std::size(texte::kJsonFehler) ? texte::kJsonFehler[i] : texte::kJsonFehlerSonst;
    return fehler(texte::kein_json(grund, static_cast<long long>(leser.stelle())));
  }
  if (!doc->is_object()) return fehler(texte::kKeinEntwurf);
  const json& o = *doc;
  if (als_text(mitglied(o, "format")) != kFormatName) return fehler(texte::kKeinEntwurf);
  const json* version = mitglied(o, "version");
  const double v = als_zahl(version, -1);
  if (!version || !version->is_number() || v != std::floor(v) || v < 1)
    return fehler(texte::falscher_eintrag("version"));
  if (v > kFormatVersion)
    return fehler(texte::neuere_version(version_wie_geschrieben(daten).value_or(zahl_17(v)), kFormatVersion));

  Entwurf& e = g.entwurf;
  const std::optional<Eingabeart> art = eingabeart_aus_name(als_text(mitglied(o, "eingabe")));
  if (!art) return fehler(texte::falscher_eintrag("eingabe"));
  e.art = *art;

  // A missing part keeps the start values; a present one must be right.
  const json kein = json::object();
  const auto teil = [&](const char* name, const json*& aus) {
    aus = mitglied(o, name);
    if (!aus) {
      aus = &kein;
      return true;
    }
    return aus->is_object();
  };
  const json *werte, *elemente, *toleranzen, *fortschritt;
  if (!teil("werte", werte)) return fehler(texte::falscher_eintrag("werte"));
  if (!teil("elemente", elemente)) return fehler(texte::falscher_eintrag("elemente"));
  if (!teil("toleranzen", toleranzen)) return fehler(texte::falscher_eintrag("toleranzen"));
  if (!teil("fortschritt", fortschritt)) return fehler(texte::falscher_eintrag("fortschritt"));

  startwerte_setzen(e.werte);
  for (const Entwurfswert& w : entwurfswerte()) {
    if (abgeleitet(e.art, w)) continue;
    const json* x = mitglied(*werte, w.schluessel);
    if (!x) continue;
    // Exact values are texts; a plain JSON number is taken as written.
    std::string t;
    if (x->is_string())
      t = x->get<std::string>();
    else if (x->is_number())
      t = exakter_text(static_cast<Extended>(x->get<double>()));
    else
      return fehler(texte::falscher_eintrag(std::string("werte.") + w.schluessel));
    const Wertpruefung pr = entwurfswert_pruefen(w, t);
    if (!pr.ok) return fehler(pr.meldung);
    e.werte.*w.wert = pr.wert;
  }

  for (const auto& [schluessel, ziel] :
       {std::pair{"z_aus", &e.werte.za_with_L}, std::pair{"z_ein", &e.werte.ze_with_L}}) {
    const json* x = mitglied(*elemente, schluessel);
    if (!x) continue;
    const std::string t = als_text(x);
    if (t != "L" && t != "C") return fehler(texte::falscher_eintrag(std::string("elemente.") + schluessel));
    *ziel = t == "L";
  }

  for (std::size_t i = 0; i < kToleranzSchluessel.size(); ++i) {
    const json* x = mitglied(*toleranzen, kToleranzSchluessel[i]);
    if (!x) continue;
    const auto it = std::find(kProzente.begin(), kProzente.end(), als_zahl(x, -1));
    if (it == kProzente.end())
      return fehler(texte::falscher_eintrag(std::string("toleranzen.") + kToleranzSchluessel[i]));
    e.toleranzen[i] = static_cast<int>(it - kProzente.begin());
  }

  for (const auto& [schluessel, ziel] : {std::pair{"umgerechnet", &e.umgerechnet}, std::pair{"normiert", &e.normiert},
                                         std::pair{"markiert", &e.markiert}, std::pair{"berechnet", &e.berechnet},
                                         std::pair{"frequenz", &e.frequenz_gegeben}}) {
    const json* x = mitglied(*fortschritt, schluessel);
    if (!x) continue;
    if (!x->is_boolean()) return fehler(texte::falscher_eintrag(std::string("fortschritt.") + schluessel));
    *ziel = x->get<bool>();
  }
  if (const json* nw = mitglied(*fortschritt, "netzwerk")) {
    const double k = als_zahl(nw, -1);
    if (!nw->is_number() || k != std::floor(k) || k < 0 || k > 4)
      return fehler(texte::falscher_eintrag("fortschritt.netzwerk"));
    e.netzwerk = static_cast<int>(k);
  }
  if (const json* karte = mitglied(*fortschritt, "karte")) {
    const std::string t = als_text(karte);
    if (t != "normiert" && t != "technisch") return fehler(texte::falscher_eintrag("fortschritt.karte"));
    e.karte_normiert = t == "normiert";
  }
  if (const json* f = mitglied(o, "netzform")) {
    const Topologie* t = f->is_string() ? topologie(als_text(f).c_str()) : nullptr;
    if (!t) return fehler(texte::falscher_eintrag("netzform"));
    e.werte.netzform = static_cast<std::uint8_t>(t - topologien().data());
  }
  if (const json* l = mitglied(o, "leitung")) {
    if (!l->is_object()) return fehler(texte::falscher_eintrag("leitung"));
    const struct {
      const char* schluessel;
      Extended Zustand::*wert;
      Leitungsfehler (*pruefen)(Extended);
    } kLeitung[] = {{"z0", &Zustand::z0_leitung, &z0_pruefen},
                    {"z0_stich", &Zustand::z0_stich, &z0_pruefen},
                    {"v", &Zustand::verkuerzung, &verkuerzung_pruefen}};
    for (const auto& w : kLeitung) {
      const json* x = mitglied(*l, w.schluessel);
      if (!x) continue;
      const std::string name = std::string("leitung.") + w.schluessel;
      const std::optional<Extended> wert = messwert(*x);
      if (!wert) return fehler(texte::falscher_eintrag(name));
      if (const Leitungsfehler f = w.pruefen(*wert); f != Leitungsfehler::Keiner)
        return fehler(name + ": " + leitungsfehler_text(f));
      e.werte.*w.wert = *wert;
    }
  }
  if (const json* m = mitglied(o, "messung")) {
    std::string falsch;
    std::optional<Messung> messung = messung_lesen(*m, falsch);
    if (!messung) return fehler(texte::falscher_eintrag("messung" + falsch));
    e.messung = std::make_shared<const Messung>(std::move(*messung));
  }
  g.ok = true;
  return g;
}

}  // namespace zirkulon
