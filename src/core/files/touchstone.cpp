/*
 * Turns the text of a Touchstone file, version 1 or 2.0, with one or two ports, into frequencies
 * in Hz with the chosen port's impedance in Ohm. touchstone_lesen builds a Leser for one file; its
 * lesen cuts the text into lines and hands each to the method for options, keywords, reference
 * values or data, depending on flags that earlier lines have set. A data line passes through zahl
 * for its numbers and impedanz for the conversion before a point is stored. The first failure ends
 * the reading with a message, and the points gathered so far are dropped. Options, references and
 * port count must therefore be known before the first data line.
 */
#include "core/files/touchstone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "core/entry/eingabe.h"
#include "core/files/texte.h"

namespace zirkulon {

namespace {

using Komplex = std::complex<Extended>;

enum class Parameter { S, Y, Z };
enum class Format { MA, DB, RI };

// A refusal: the line it names (0 for none) and what is wrong.
struct Fehler {
  long long zeile = 0;
  std::string text;
};

// Changes ASCII letters only and ignores the locale; other bytes pass unchanged, which the
// comparisons with non-ASCII unit signs in keine_zahl_text need.
char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string klein(std::string_view s) {
  std::string k(s);
  for (char& c : k) c = klein(c);
  return k;
}

// Line ends are not in this list because naechste_zeile has already cut them off.
bool leer(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// Splits at runs of blanks, so no word is empty and callers may read w[i][0]. The words are views
// into the line and last only as long as the text behind it.
std::vector<std::string_view> woerter(std::string_view zeile) {
  std::vector<std::string_view> w;
  std::size_t i = 0;
  while (i < zeile.size()) {
    while (i < zeile.size() && leer(zeile[i])) ++i;
    const std::size_t anfang = i;
    while (i < zeile.size() && !leer(zeile[i])) ++i;
    if (i > anfang) w.push_back(zeile.substr(anfang, i - anfang));
  }
  return w;
}

// The outcome of zahl, which writes its result only with Ok. NaN and Bereich are kept apart from
// KeineZahl so that a data line can name the real cause.
enum class Zahlart { Ok, KeineZahl, NaN, Bereich };

// A decimal number, times 10^zehner (the frequency unit), rounded once: the
// digits and the power of ten go to strtold with no decimal point, so the
// locale does not matter.
Zahlart zahl(std::string_view t, int zehner, Extended& aus) {
  std::size_t p = 0;
  const bool negativ = p < t.size() && t[p] == '-';
  if (p < t.size() && (t[p] == '-' || t[p] == '+')) ++p;
  // With leading zeros gone, the length of this string tells the size of the number, and an empty
  // string after a valid mantissa means zero.
  std::string ziffern;  // of the mantissa, without leading zeros
  long long nachkomma = 0;
  bool mantisse = false;
  const auto ziffer = [&] { return p < t.size() && t[p] >= '0' && t[p] <= '9'; };
  while (ziffer()) {
    if (!(ziffern.empty() && t[p] == '0')) ziffern.push_back(t[p]);
    ++p;
    mantisse = true;
  }
  if (p < t.size() && t[p] == '.') {
    ++p;
    while (ziffer()) {
      if (!(ziffern.empty() && t[p] == '0')) ziffern.push_back(t[p]);
      ++p;
      ++nachkomma;
      mantisse = true;
    }
  }
  // The exponent is capped at 1e9 while its digits are read, so an endless row of digits cannot
  // overflow it and still lands far outside the range tested below.
  long long exponent = 0;
  if (mantisse && p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
    ++p;
    bool neg = false;
    if (p < t.size() && (t[p] == '-' || t[p] == '+')) neg = t[p++] == '-';
    // "1e" and "1e+" are refused: an exponent needs at least one digit.
    if (!ziffer()) return Zahlart::KeineZahl;
    while (ziffer()) exponent = std::min(exponent * 10 + (t[p++] - '0'), 1'000'000'000LL);
    if (neg) exponent = -exponent;
  }
  if (!mantisse) {
    // What printf writes for values that are none.
    const std::string k = klein(t.substr(t.empty() || (t[0] != '+' && t[0] != '-') ? 0 : 1));
    // Only the beginning is compared, since printf may add something in brackets after nan. The
    // sign was left out above, so "-nan" and "+inf" are recognised too.
    if (k.substr(0, 3) == "nan") return Zahlart::NaN;
    if (k == "inf" || k == "infinity") return Zahlart::Bereich;
  }
  if (!mantisse || p != t.size()) return Zahlart::KeineZahl;
  // Zero is settled before the range test, so "0e999999" is 0 and not out of range. A minus sign
  // is dropped here.
  if (ziffern.empty()) {
    aus = 0;
    return Zahlart::Ok;
  }
  // nachkomma counts the skipped leading zeros after the point too, so the
  // power belongs to the last digit kept.
  const long long potenz = exponent - nachkomma + zehner;
  // The power of ten of the first digit, which judges the size whatever the number of digits.
  // "1.50" in GHz gives the digits 150 and potenz 0 - 2 + 9 = 7, so fuehrend is 7 + 3 - 1 = 9, as
  // 1.5e9 should have.
  const long long fuehrend = potenz + static_cast<long long>(ziffern.size()) - 1;
  if (fuehrend > 5000) return Zahlart::Bereich;
  // Too small is taken as 0, while too large is an error; callers that need a positive value test
  // for it themselves.
  if (fuehrend < -5000) {
    aus = 0;
    return Zahlart::Ok;
  }
  const std::string text = ziffern + "e" + std::to_string(potenz);
  const Extended v = std::strtold(text.c_str(), nullptr);
  // The test above is only coarse; values below its limit can still overflow in strtold, which
  // then returns infinity.
  if (std::isinf(v)) return Zahlart::Bereich;
  aus = negativ ? -v : v;
  return Zahlart::Ok;
}

// The largest magnitude the entry takes (every measured value goes through
// it at f0): larger values are refused at their line, not later without it.
constexpr Extended kGroessterWert = kObergrenze;
constexpr const char* kGroessterWertText = "1e99";
// The messages quote the limit as text, so a changed kObergrenze stops the build until
// kGroessterWertText is changed with it.
static_assert(kGroessterWert == 1e99L);

// Names as the messages spell them, each with its power of ten. The powers must match those
// optionen_lesen puts into zehner, or the search for the option's name finds nothing.
constexpr std::pair<const char*, int> kFrequenzeinheiten[] = {{"Hz", 0}, {"kHz", 3}, {"MHz", 6}, {"GHz", 9}};

// Why a token is no number, with what the file should say instead where the
// mistake is a common one: a decimal comma, a unit beside the number or
// after it (davor is the token before). stelle is the token's place in a
// line of data (-1 elsewhere): at 0 stands the frequency, in the option
// line's unit 10^zehner Hz.
std::string keine_zahl_text(std::string_view t, std::string_view davor, int stelle, int zehner) {
  Extended v = 0;
  if (t.find(',') != std::string_view::npos) {
    std::string punkt(t);
    std::replace(punkt.begin(), punkt.end(), ',', '.');
    // The advice is given only if the text with points really is a number: "1,5" becomes "1.5",
    // but "1,000,5" becomes "1.000.5" and falls through to the other cases.
    if (zahl(punkt, 0, v) == Zahlart::Ok) return texte::keine_zahl_komma(std::string(t), punkt);
  }
  // The number in front: sign, digits with a point, an exponent with digits.
  std::size_t p = 0;
  // Moves p past a run of digits and tells whether there was at least one, so "5." and ".5" count
  // as numbers and a lone "." does not.
  const auto ziffern = [&] {
    const std::size_t a = p;
    while (p < t.size() && t[p] >= '0' && t[p] <= '9') ++p;
    return p > a;
  };
  if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
  bool mantisse = ziffern();
  if (p < t.size() && t[p] == '.') {
    ++p;
    mantisse = ziffern() || mantisse;
  }
  // Remembered apart from p, because the suggested frequency keeps the mantissa and gets a new
  // exponent.
  std::size_t mantisse_ende = p;
  long long exponent = 0;
  // The exponent is taken only with one to six digits; otherwise p stays before the "e" and the
  // whole rest is treated as the unit.
  if (mantisse && p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
    std::size_t q = p + 1;
    if (q < t.size() && (t[q] == '+' || t[q] == '-')) ++q;
    const std::size_t a = q;
    while (q < t.size() && q - a < 6 && t[q] >= '0' && t[q] <= '9') ++q;
    if (q > a && (q == t.size() || t[q] < '0' || t[q] > '9')) {
      exponent = std::atoll(std::string(t.substr(p + 1, q - p - 1)).c_str());
      p = q;
    }
  }
  std::string_view zahltext = t.substr(0, p), einheit = t.substr(p);
  std::string zitiert(t);
  if (!mantisse) {
    // A unit on its own after the number.
    if (davor.empty() || zahl(davor, 0, v) != Zahlart::Ok) return texte::keine_zahl(zitiert);
    zitiert = std::string(davor) + " " + std::string(t);
    zahltext = davor;
    einheit = t;
    // Marks that the number comes from davor, whose exponent has not been split off yet.
    mantisse_ende = std::string_view::npos;
  }
  // The frequency is token 0 when number and unit are written together, as in "100MHz", but the
  // unit is token 1 when they are apart, as in "100 MHz". With stelle -1 this is false in both
  // cases.
  const bool frequenz = stelle == (mantisse ? 0 : 1);
  const std::string e = klein(einheit);
  for (const auto& [name, z] : kFrequenzeinheiten)
    if (e == klein(name)) {
      if (!frequenz) return texte::keine_zahl_einheit(zitiert, std::string(zahltext));
      if (mantisse_ende == std::string_view::npos) {
        // The number stands in the token before: its exponent from there.
        const std::size_t ep = zahltext.find_first_of("eE");
        mantisse_ende = ep == std::string_view::npos ? zahltext.size() : ep;
        exponent = 0;
        if (ep != std::string_view::npos) {
          // Capped as the reader caps it: "0e99999999999999999999" is 0.
          const std::string_view ex = zahltext.substr(ep + 1);
          for (const char c : ex)
            if (c >= '0' && c <= '9') exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
          if (!ex.empty() && ex[0] == '-') exponent = -exponent;
        }
      }
      // Converts from the unit written to the option line's unit. "100MHz" in a GHz file gives 0 +
      // 6 - 9 = -3 and the suggestion "100e-3"; "1.5e3kHz" in a MHz file gives 3 + 3 - 6 = 0 and
      // plain "1.5".
      const long long neu = exponent + z - zehner;
      std::string vorschlag(zahltext.substr(0, mantisse_ende));
      if (neu != 0) vorschlag += "e" + std::to_string(neu);
      const char* option = "GHz";
      for (const auto& [n, zz] : kFrequenzeinheiten)
        if (zz == zehner) option = n;
      return texte::keine_zahl_frequenz(zitiert, vorschlag, option);
    }
  if (e == "db") return texte::keine_zahl_db(zitiert, std::string(zahltext));
  if (e == "ohm" || e == "ohms" || e == "\xCE\xA9" || e == "deg" || e == "\xC2\xB0")
    return texte::keine_zahl_einheit(zitiert, std::string(zahltext));
  return texte::keine_zahl(std::string(t));
}

// A whole number such as a keyword's count; -1 if it is none.
long long ganzzahl(std::string_view t) {
  // At most 12 digits keeps n far from overflow. Signs are refused as well, and "0" is returned as
  // 0, so callers test for less than 1.
  if (t.empty() || t.size() > 12) return -1;
  long long n = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Magnitude and angle in degrees. The four axis angles are taken exactly,
// so a pure reactance written as 90 degrees has no stray negative real part.
Komplex aus_grad(Extended betrag, Extended grad) {
  // fmod keeps the sign of its first argument, so -90 stays -90 here and becomes 270 on the next
  // line.
  Extended r = std::fmod(grad, static_cast<Extended>(360));
  if (r < 0) r += 360;
  // 360 itself can occur: a tiny negative angle plus 360 rounds up to it.
  if (r == 0 || r == 360) return {betrag, 0};
  if (r == 90) return {0, betrag};
  if (r == 180) return {-betrag, 0};
  if (r == 270) return {0, -betrag};
  const Extended rad = r * (kZweiPi / 360);
  return {betrag * std::cos(rad), betrag * std::sin(rad)};
}

// The initial values hold when the file has no option line, and for each item such a line leaves
// out.
struct Optionen {
  int zehner = 9;  // GHz
  Parameter parameter = Parameter::S;
  Format format = Format::MA;
  Extended r = 50;
};

// Takes the tokens after the "#" in any order and case; a repeated item overwrites the earlier
// one. Tokens read before an error stay in o, which does no harm because the reading ends there.
std::optional<Fehler> optionen_lesen(const std::vector<std::string_view>& w, long long zeile, Optionen& o) {
  const auto fehler = [&](std::string text) { return Fehler{zeile, texte::in_zeile(zeile, text)}; };
  for (std::size_t i = 0; i < w.size(); ++i) {
    const std::string k = klein(w[i]);
    if (k == "hz")
      o.zehner = 0;
    else if (k == "khz")
      o.zehner = 3;
    else if (k == "mhz")
      o.zehner = 6;
    else if (k == "ghz")
      o.zehner = 9;
    else if (k == "s")
      o.parameter = Parameter::S;
    else if (k == "y")
      o.parameter = Parameter::Y;
    else if (k == "z")
      o.parameter = Parameter::Z;
    else if (k == "g" || k == "h")
      return fehler(texte::nicht_gelesene_parameter(std::string(1, static_cast<char>(k[0] - 'a' + 'A'))));
    else if (k == "ma")
      o.format = Format::MA;
    else if (k == "db")
      o.format = Format::DB;
    else if (k == "ri")
      o.format = Format::RI;
    else if (k == "r") {
      // The resistance is the token after "R", so i moves on by one here. Written together, "R50"
      // is an unknown option.
      if (++i >= w.size()) return fehler(texte::kBezugFehlt);
      Extended r = 0;
      const Zahlart a = zahl(w[i], 0, r);
      if (a != Zahlart::Ok) return fehler(keine_zahl_text(w[i], {}, -1, 0));
      // Also catches a value so small that zahl returned 0. The reference is used as a divisor
      // later and must not be zero.
      if (!(r > 0)) return fehler(texte::bezug_nicht_positiv(std::string(w[i])));
      if (r > kGroessterWert) return fehler(texte::wert_zu_gross(std::string(w[i]), kGroessterWertText));
      o.r = r;
    } else {
      return fehler(texte::unbekannte_messoption(std::string(w[i])));
    }
  }
  return std::nullopt;
}

// One value of a file as a complex number; its squared magnitude as the
// file gives it, so |S| = 1 stays exactly 1.
struct Wert {
  Komplex c;
  Extended betrag2 = 0;
};

// Empty only for a negative magnitude in MA format. In MA and DB the square comes from the
// magnitude itself and not from cosine and sine, whose rounding could push a full reflection
// slightly above or below 1.
std::optional<Wert> wert(Format f, Extended a, Extended b) {
  switch (f) {
    case Format::RI: return Wert{{a, b}, a * a + b * b};
    case Format::MA:
      if (a < 0) return std::nullopt;
      return Wert{aus_grad(a, b), a * a};
    case Format::DB: {
      // The decibels are those of an amplitude: -20 gives 0.1 and 0 gives 1. A very large value
      // becomes infinite here and is refused in impedanz.
      const Extended m = std::pow(static_cast<Extended>(10), a / 20);
      return Wert{aus_grad(m, b), m * m};
    }
  }
  return std::nullopt;
}

// The reader of one file: every line in turn, then the checks at its end.
class Leser {
 public:
  // Keeps only a view of the text, which must outlive the reader. tore is 0 if the number of ports
  // is not known; version 2.0 files state their own.
  Leser(std::string_view text, int tore, Tor tor) : text_(text), tore_(tore), tor_(tor) {}
  int tore() const { return tore_; }

  // Runs once per object: nothing resets the state, and the points are moved out at the end. aus
  // is written only on success.
  std::optional<Fehler> lesen(Messdaten& aus) {
    // A byte order mark would otherwise stick to the first token and hide a "[" or "#" at its
    // start.
    if (text_.size() >= 3 && text_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
    std::string_view zeile;
    bool erste = true;
    while (naechste_zeile(zeile)) {
      // Cut before splitting, so a line with only a comment counts as empty. It is still counted
      // in nummer_, and messages name the line as an editor shows it.
      if (const std::size_t ausruf = zeile.find('!'); ausruf != std::string_view::npos) zeile = zeile.substr(0, ausruf);
      std::vector<std::string_view> w = woerter(zeile);
      if (w.empty()) continue;
      if (erste) {
        erste = false;
        // The first line with content decides the version for the whole file. Without [Version]
        // there, the port count has to come from the caller, and data may begin at once.
        version2_ = w[0].size() > 0 && w[0][0] == '[' && klein(schluesselwort(zeile)) == "[version]";
        if (!version2_) {
          if (tore_ == 0) return Fehler{0, texte::unbekannte_endung(endung_)};
          if (tore_ > 2) return Fehler{0, texte::zu_viele_tore(tore_)};
          daten_ = true;
        }
      }
      std::optional<Fehler> f;
      if (w[0][0] == '#') {
        if (option_gesehen_) continue;  // later option lines are ignored
        // The data before it would have been read with the defaults.
        if (!aus_.punkte.empty()) return fehler(texte::kOptionNachDaten);
        option_gesehen_ = true;
        w[0].remove_prefix(1);
        // "#GHz" and "# GHz" are both accepted: only a "#" standing alone leaves an empty token to
        // remove.
        if (w[0].empty()) w.erase(w.begin());
        f = optionen_lesen(w, nummer_, optionen_);
      } else if (w[0][0] == '[') {
        // A keyword while [Reference] still waits for values means that too few were given.
        if (referenz_offen_) return fehler(texte::werte_fehlen(tore_, static_cast<int>(referenzen_.size())));
        f = schluessel(zeile);
        if (ende_) break;
      } else if (referenz_offen_) {
        // Tested before the data branch, since continued reference values look just like data.
        f = referenzen(w);
      } else if (information_ || rauschen_) {
        continue;
      } else if (!daten_) {
        return fehler(texte::kWerteVorNetworkData);
      } else {
        f = datenzeile(w);
        // In version 1 datenzeile sets this flag at the first noise line, and the rest of the file
        // is left unread. In 2.0 noise lines are skipped instead, because keywords may follow.
        if (rauschen_ && !version2_) break;
      }
      if (f) return f;
    }
    // Only too few points can show up here; datenzeile refuses the first one too many at its own
    // line.
    if (version2_ && anzahl_ >= 0 && static_cast<long long>(aus_.punkte.size()) != anzahl_)
      return fehler(texte::zahl_der_frequenzen(anzahl_text_, static_cast<long long>(aus_.punkte.size())));
    if (aus_.punkte.empty()) return Fehler{0, texte::kKeineMesspunkte};
    // A one-port has only the first reference, whichever port was asked for.
    aus_.rb = bezug(tor_ == Tor::S11 || tore_ == 1 ? 0 : 1);
    aus = std::move(aus_);
    return std::nullopt;
  }

  // To be set before lesen, which quotes it when the number of ports is unknown.
  void endung(std::string e) { endung_ = std::move(e); }

 private:
  // Returns the line without its end. A last line without a line end is still delivered, and a
  // line end at the very end of the text adds no empty line.
  bool naechste_zeile(std::string_view& zeile) {
    if (p_ >= text_.size()) return false;
    const std::size_t anfang = p_;
    while (p_ < text_.size() && text_[p_] != '\n' && text_[p_] != '\r') ++p_;
    zeile = text_.substr(anfang, p_ - anfang);
    // \n, \r\n and a lone \r each end a line.
    if (p_ < text_.size() && text_[p_] == '\r') {
      if (++p_ < text_.size() && text_[p_] == '\n') ++p_;
    } else if (p_ < text_.size()) {
      ++p_;
    }
    ++nummer_;
    return true;
  }

  Fehler fehler(const std::string& text) const { return Fehler{nummer_, texte::in_zeile(nummer_, text)}; }

  // Works on the whole line, since keywords contain blanks that woerter would split. The line must
  // hold a "["; both callers have checked that its first token starts with one. Without a "]" the
  // rest of the line is returned, which matches no keyword.
  static std::string_view schluesselwort(std::string_view zeile) {
    const std::size_t a = zeile.find('[');
    const std::size_t b = zeile.find(']');
    if (b == std::string_view::npos || b < a) return zeile.substr(a);
    return zeile.substr(a, b - a + 1);
  }

  // port counts from 0. Values of [Reference] take precedence over the R of the option line, which
  // serves all ports alike.
  Extended bezug(int port) const {
    return port < static_cast<int>(referenzen_.size()) ? referenzen_[port] : optionen_.r;
  }

  // Values of [Reference], which may go on over the following lines.
  std::optional<Fehler> referenzen(const std::vector<std::string_view>& w) {
    for (const std::string_view t : w) {
      if (static_cast<int>(referenzen_.size()) >= tore_) return fehler(texte::zu_viele_werte(tore_, tore_ + 1));
      Extended r = 0;
      if (zahl(t, 0, r) != Zahlart::Ok) return fehler(keine_zahl_text(t, {}, -1, 0));
      if (!(r > 0)) return fehler(texte::bezug_nicht_positiv(std::string(t)));
      if (r > kGroessterWert) return fehler(texte::wert_zu_gross(std::string(t), kGroessterWertText));
      referenzen_.push_back(r);
    }
    // Still open while there are fewer values than ports; lesen then sends the next lines here.
    referenz_offen_ = static_cast<int>(referenzen_.size()) < tore_;
    return std::nullopt;
  }

  std::optional<Fehler> schluessel(std::string_view zeile) {
    const std::string_view roh = schluesselwort(zeile);
    const std::string wort = klein(roh);
    const std::vector<std::string_view> w = woerter(zeile.substr(zeile.find(roh) + roh.size()));
    const std::string erstes = w.empty() ? std::string() : std::string(w[0]);
    // Inside an information block every keyword but the closing one is plain text, so this comes
    // before all other tests.
    if (information_) {
      if (wort == "[end information]") information_ = false;
      return std::nullopt;
    }
    if (wort == "[version]") {
      // Besides a late or second [Version], this refuses one in a file whose first line with
      // content was something else.
      if (nummer_gesehen_ || !version2_ || version_gesehen_) return fehler(texte::kVersionNichtZuerst);
      version_gesehen_ = true;
      if (erstes != "2.0") return fehler(texte::version_nicht_gelesen(erstes));
      return std::nullopt;
    }
    // Set before the keyword is examined, so from here on a [Version] comes too late.
    nummer_gesehen_ = true;
    if (!version2_) return fehler(texte::unbekanntes_schluesselwort(std::string(roh)));
    if (wort == "[number of ports]") {
      if (ports_gesehen_) return fehler(texte::doppelt("[Number of Ports]"));
      ports_gesehen_ = true;
      const long long n = ganzzahl(erstes);
      if (n < 1 || w.size() != 1) return fehler(texte::unzulaessiger_wert("[Number of Ports]", erstes));
      if (n > 2) return fehler(texte::zu_viele_tore(n));
      tore_ = static_cast<int>(n);
    } else if (wort == "[two-port data order]") {
      const std::string k = klein(erstes);
      if (k != "12_21" && k != "21_12") return fehler(texte::unzulaessiger_wert("[Two-Port Data Order]", erstes));
      // Only the presence is noted, not which order it is: impedanz uses the two transfer values
      // solely as a product, and that is the same either way.
      reihenfolge_ = true;
    } else if (wort == "[number of frequencies]") {
      if (anzahl_ >= 0) return fehler(texte::doppelt("[Number of Frequencies]"));
      anzahl_ = ganzzahl(erstes);
      if (anzahl_ < 1 || w.size() != 1) return fehler(texte::unzulaessiger_wert("[Number of Frequencies]", erstes));
      anzahl_text_ = erstes;
    } else if (wort == "[number of noise frequencies]") {
    } else if (wort == "[reference]") {
      // The number of ports must come first, because it decides how many values belong here.
      if (!ports_gesehen_) return fehler(texte::schluesselwort_fehlt("[Number of Ports]"));
      // A second [Reference] replaces the first one completely.
      referenzen_.clear();
      return referenzen(w);
    } else if (wort == "[matrix format]") {
      // A triangle leaves out one of the two transfer values, which are then taken as equal. For
      // one port the setting has no effect.
      const std::string k = klein(erstes);
      if (k == "full")
        werte_ = 4;
      else if (k == "lower" || k == "upper")
        werte_ = 3;
      else
        return fehler(texte::unzulaessiger_wert("[Matrix Format]", erstes));
    } else if (wort == "[mixed-mode order]") {
      return fehler(texte::kMixedModeNichtGelesen);
    } else if (wort == "[begin information]") {
      information_ = true;
    } else if (wort == "[network data]") {
      // Checks everything datenzeile relies on, so a missing keyword is reported here and not as a
      // wrong count of values further down.
      if (!ports_gesehen_) return fehler(texte::schluesselwort_fehlt("[Number of Ports]"));
      if (tore_ == 2 && !reihenfolge_) return fehler(texte::schluesselwort_fehlt("[Two-Port Data Order]"));
      if (anzahl_ < 0) return fehler(texte::schluesselwort_fehlt("[Number of Frequencies]"));
      daten_ = true;
    } else if (wort == "[noise data]") {
      daten_ = false;
      rauschen_ = true;
    } else if (wort == "[end]") {
      ende_ = true;
    } else {
      return fehler(texte::unbekanntes_schluesselwort(std::string(roh)));
    }
    return std::nullopt;
  }

  std::optional<Fehler> datenzeile(const std::vector<std::string_view>& w) {
    const int matrix = tore_ == 1 ? 1 : werte_;
    // The frequency and two numbers per matrix value: 3 for a one-port, 9 for a full two-port, 7
    // for a triangle. Each point has to stand on a single line.
    const int erwartet = 1 + 2 * matrix;
    zahlen_.clear();
    for (std::size_t i = 0; i < w.size(); ++i) {
      Extended v = 0;
      // Only the first number is a frequency and gets the power of ten of its unit; the size test
      // below thus sees it in Hz.
      switch (zahl(w[i], i == 0 ? optionen_.zehner : 0, v)) {
        case Zahlart::Ok: break;
        case Zahlart::KeineZahl:
          return fehler(keine_zahl_text(w[i], i > 0 ? w[i - 1] : std::string_view(), static_cast<int>(i),
                                        optionen_.zehner));
        case Zahlart::NaN: return fehler(texte::kNaN);
        case Zahlart::Bereich: return fehler(texte::ausserhalb_zahlenbereich(std::string(w[i])));
      }
      if (std::fabs(v) > kGroessterWert)
        return fehler(i == 0 ? texte::frequenz_zu_gross(std::string(w[i]), kGroessterWertText)
                             : texte::wert_zu_gross(std::string(w[i]), kGroessterWertText));
      zahlen_.push_back(v);
    }
    const int n = static_cast<int>(zahlen_.size());
    const Extended f = zahlen_[0];
    // Version 1 two-ports: noise parameters (five values a line) follow the
    // network data, starting at a frequency not above the last one.
    if (!version2_ && tore_ == 2 && n == 5 && !aus_.punkte.empty() && f <= aus_.punkte.back().f) {
      // Decided before the count is checked, or five values would be refused as too few. No point
      // is stored, and lesen stops on this flag.
      rauschen_ = true;
      return std::nullopt;
    }
    if (n < erwartet) return fehler(texte::werte_fehlen(erwartet, n));
    if (n > erwartet) return fehler(texte::zu_viele_werte(erwartet, n));
    if (!(f > 0)) return fehler(texte::frequenz_nicht_positiv(std::string(w[0])));
    // Frequencies rise strictly, so a repeated one is refused too.
    if (!aus_.punkte.empty() && !(f > aus_.punkte.back().f))
      return fehler(texte::frequenz_steigt_nicht(std::string(w[0]), vorige_));
    if (version2_ && anzahl_ >= 0 && static_cast<long long>(aus_.punkte.size()) >= anzahl_)
      return fehler(texte::zahl_der_frequenzen(anzahl_text_, static_cast<long long>(aus_.punkte.size()) + 1));
    if (static_cast<long long>(aus_.punkte.size()) >= kHoechsteMesspunkte) return fehler(texte::kZuVielePunkte);
    Komplex z;
    if (std::optional<Fehler> e = impedanz(w, z)) return e;
    aus_.punkte.push_back({f, z});
    // Kept as written, so the message quotes the earlier frequency in the file's own unit and
    // digits.
    vorige_ = std::string(w[0]);
    return std::nullopt;
  }

  // The chosen port's impedance in Ohm from the values of the line.
  std::optional<Fehler> impedanz(const std::vector<std::string_view>& w, Komplex& z) {
    // Relies on datenzeile having checked the count: zahlen_ holds the frequency at 0 and the pair
    // of matrix value i at 1 + 2i and 2 + 2i.
    const int matrix = tore_ == 1 ? 1 : werte_;
    std::array<Wert, 4> n;
    for (int i = 0; i < matrix; ++i) {
      const std::optional<Wert> v = wert(optionen_.format, zahlen_[1 + 2 * i], zahlen_[2 + 2 * i]);
      if (!v) return fehler(texte::ausserhalb_zahlenbereich(std::string(w[1 + 2 * i])));
      n[i] = *v;
    }
    const bool zweites = tore_ == 2 && tor_ == Tor::S22;
    // N11 is the first and N22 the last value in the full as in the triangular form, so only the
    // middle depends on matrix.
    const int eigen = zweites ? matrix - 1 : 0;  // N11 or N22
    const int gegen = zweites ? 0 : matrix - 1;
    const Extended r = bezug(zweites ? 1 : 0);
    const Extended r_gegen = bezug(zweites ? 0 : 1);
    // Version 1 writes Z and Y normalised to R; 2.0 in Ohm and Siemens.
    const Extended skala = version2_ ? 1 : optionen_.r;
    switch (optionen_.parameter) {
      case Parameter::S: {
        // The S-parameter already is the reflection with the other port
        // ended in its reference. Z = R (1 + S)/(1 - S), the real part
        // from |S|^2 as given, so |S| = 1 gives exactly 0.
        const Wert& s = n[eigen];
        // Above 1 the formula would give a negative real part.
        if (s.betrag2 > 1) return fehler(texte::kBetragUeberEins);
        const Komplex nenner = Komplex(1) - s.c;
        // With S = 1 this is 0 and the division gives no finite number, which the test after the
        // switch reports as infinite impedance. S = 0.5 at 50 Ohm gives 50 * 0.75 / 0.25 = 150
        // Ohm.
        const Extended nn = std::norm(nenner);
        z = {r * (1 - s.betrag2) / nn, r * 2 * s.c.imag() / nn};
        break;
      }
      case Parameter::Z: {
        // In version 1 a written 2 with R = 50 is 100 Ohm. The product of two values below needs
        // the scale twice for the same reason.
        z = n[eigen].c * skala;
        if (tore_ == 2) {
          // The input impedance with the other port ended in its reference,
          // which is what the S-parameter of the same port would give.
          const Komplex produkt = matrix == 4 ? n[1].c * n[2].c : n[1].c * n[1].c;
          z -= produkt * skala * skala / (n[gegen].c * skala + r_gegen);
        }
        break;
      }
      case Parameter::Y: {
        Komplex y = n[eigen].c / skala;
        if (tore_ == 2) {
          // As for Z, with the other port's load as the admittance 1 / r_gegen.
          const Komplex produkt = matrix == 4 ? n[1].c * n[2].c : n[1].c * n[1].c;
          y -= produkt / (skala * skala) / (n[gegen].c / skala + 1 / r_gegen);
        }
        // Zero admittance is an open circuit and must be caught before the division by yy.
        if (y == Komplex(0)) return fehler(texte::kImpedanzUnendlich);
        if (y.real() < 0) return fehler(texte::kRealteilNegativ);
        const Extended yy = std::norm(y);
        // 1 / y written as the conjugate over the squared magnitude: y = 0.02 gives 0.02 / 0.0004
        // = 50 Ohm.
        z = {y.real() / yy, -y.imag() / yy};
        break;
      }
    }
    // Has to come first: comparisons with NaN are false, so the two tests below would let it
    // through.
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return fehler(texte::kImpedanzUnendlich);
    if (z.real() < 0) return fehler(texte::kRealteilNegativ);
    if (z.real() > kGroessterWert || std::fabs(z.imag()) > kGroessterWert)
      return fehler(texte::impedanz_zu_gross(kGroessterWertText));
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t p_ = 0;
  long long nummer_ = 0;
  // From the caller at first; [Number of Ports] replaces it.
  int tore_;
  Tor tor_;
  std::string endung_;
  bool version2_ = false;
  bool version_gesehen_ = false;
  bool nummer_gesehen_ = false;  // any keyword other than [Version]
  bool ports_gesehen_ = false;
  bool reihenfolge_ = false;
  bool option_gesehen_ = false;
  bool referenz_offen_ = false;
  bool information_ = false;
  // Data lines are allowed: from the start in version 1, after [Network Data] in 2.0.
  bool daten_ = false;
  bool rauschen_ = false;
  bool ende_ = false;
  int werte_ = 4;  // values a two-port line holds
  // -1 until [Number of Frequencies] is read, which also serves to detect a second one.
  long long anzahl_ = -1;
  std::string anzahl_text_;
  std::vector<Extended> referenzen_;
  Optionen optionen_;
  // The numbers of the current data line, filled by datenzeile and read by impedanz.
  std::vector<Extended> zahlen_;
  std::string vorige_;
  Messdaten aus_;
};

std::string endung_aus(const std::string& name) {
  const std::size_t punkt = name.rfind('.');
  const std::size_t trenner = name.find_last_of("/\\");
  // A point before the last separator belongs to a folder: "a.b/c" has no extension. Otherwise the
  // point is part of the result.
  if (punkt == std::string::npos || (trenner != std::string::npos && punkt < trenner)) return "";
  return name.substr(punkt);
}

}  // namespace

int tore_aus_dateiname(const std::string& dateiname) {
  const std::string e = klein(endung_aus(dateiname));
  // .sNp, .zNp, .yNp with N a whole number.
  if (e.size() < 4 || (e[1] != 's' && e[1] != 'z' && e[1] != 'y') || e.back() != 'p') return 0;
  // Takes what lies between the letter and the final "p": for ".s2p" that is one character, "2".
  const long long n = ganzzahl(std::string_view(e).substr(2, e.size() - 3));
  // 0 stands for unknown. Counts above 2 are still returned, so that lesen can name the number it
  // refuses.
  return n < 1 || n > 99 ? 0 : static_cast<int>(n);
}

TouchstoneGelesen touchstone_lesen(std::string_view text, const std::string& dateiname, Tor tor) {
  return touchstone_lesen(text, dateiname, tore_aus_dateiname(dateiname), tor);
}

TouchstoneGelesen touchstone_lesen(std::string_view text, const std::string& dateiname, int tore, Tor tor) {
  TouchstoneGelesen g;
  // Tested before any line is split.
  if (static_cast<std::int64_t>(text.size()) > kHoechsteMessdateigroesse) {
    g.fehler = texte::kMessdateiZuGross.str();
    return g;
  }
  Leser leser(text, tore, tor);
  const std::string e = endung_aus(dateiname);
  // A name without an extension is quoted whole, so the message has something to show.
  leser.endung(e.empty() ? dateiname : e);
  if (const std::optional<Fehler> f = leser.lesen(g.daten)) {
    g.fehler = f->text;
    g.daten = {};
    return g;
  }
  g.daten.name = dateiname;
  // Asked only after lesen, since the file itself may have changed the number.
  g.tore = leser.tore();
  g.ok = true;
  return g;
}

}  // namespace zirkulon
