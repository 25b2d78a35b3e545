/*
 * Takes an entry from text to stored value and back. A text has its commas replaced, is read as a
 * number, is held against the general range and then against the field's own rule, which a table
 * indexed by Feld supplies; the first step that fails ends the check with its message. Storing is
 * a separate call that checks nothing itself, so the check has to come first. Its return value
 * tells the caller what is now stale, for instance the normalised impedances, which stay as they
 * were until normieren_werte() runs.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/entry/eingabe.h"
#include "core/entry/texte.h"
#include "core/platform/number_text.h"

namespace zirkulon {

namespace {

// A field's own rule with the message for breaking it; meldungsart and meldung matter only when
// besteht() says no.
struct EigenePruefung {
  enum Art { Keine, Positiv, NullBisZwei, PlusMinusEins } art;
  MessageKind meldungsart;
  Text meldung;
};

// One row of kFelder. daten() finds a row by position and does not compare feld, so the rows have
// to stand in the order of Feld.
struct Felddaten {
  Feld feld;
  EigenePruefung pruefung;
};

using texte::kM1;
using texte::kM2;
using texte::kM3;
using texte::kM4;
using texte::kM5;
using texte::kM6;
using texte::kM7;
using texte::kM8;
using texte::kM9;

// For fields that may hold any value within the general range, negative ones and 0 included; its
// text is never shown because besteht() accepts everything under Keine.
constexpr EigenePruefung kKeine{EigenePruefung::Keine, MessageKind::Error, kKeinText};

// clang-format off
constexpr std::array<Felddaten, kAnzahlFelder> kFelder{{
  {Feld::r_aus, {EigenePruefung::NullBisZwei, MessageKind::Warning, kM4}},
  {Feld::x_aus, {EigenePruefung::PlusMinusEins, MessageKind::Warning, kM5}},
  {Feld::r_ein, {EigenePruefung::NullBisZwei, MessageKind::Warning, kM6}},
  {Feld::x_ein, {EigenePruefung::PlusMinusEins, MessageKind::Warning, kM7}},
  {Feld::R_aus, {EigenePruefung::Positiv, MessageKind::Error, kM1}},
  {Feld::X_aus, kKeine},
  {Feld::R_ein, {EigenePruefung::Positiv, MessageKind::Error, kM2}},
  {Feld::X_ein, kKeine},
  {Feld::Rb, {EigenePruefung::Positiv, MessageKind::Error, kM3}},
  {Feld::freq, {EigenePruefung::Positiv, MessageKind::Error, kM8}},
  {Feld::omega, {EigenePruefung::Positiv, MessageKind::Error, kM9}},
  {Feld::Ra_el, kKeine},
  {Feld::LCa_el, kKeine},
  {Feld::Re_el, kKeine},
  {Feld::LCe_el, kKeine},
}};
// clang-format on

const Felddaten& daten(Feld f) { return kFelder[static_cast<std::size_t>(f)]; }

// NullBisZwei leaves out 0 but takes 2; PlusMinusEins takes both ends. A NaN fails every
// comparison here, so just Keine would let it through.
bool besteht(EigenePruefung::Art art, Extended v) {
  switch (art) {
    case EigenePruefung::Keine: return true;
    case EigenePruefung::Positiv: return v > 0;
    case EigenePruefung::NullBisZwei: return v > 0 && v <= 2;
    case EigenePruefung::PlusMinusEins: return v >= -1 && v <= 1;
  }
  return false;
}

// The smallest step the chart resolves: a positive value's least.
constexpr Extended kTausendstel = 0.001L;

// Byte offsets of the UTF-8 characters of s.
std::vector<std::size_t> zeichenanfaenge(const std::string& s) {
  // Continuation bytes have the form 10xxxxxx and are skipped: "aü" is the bytes 61 C3 BC and
  // gives the offsets 0 and 1.
  std::vector<std::size_t> a;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) a.push_back(i);
  return a;
}

Pruefung abgelehnt(MessageKind art, std::string meldung) { return Pruefung{false, 0, art, std::move(meldung)}; }

}  // namespace

// Rounds first, then limits by the same rule besteht() tests: for r_aus 2.3456 becomes 2.346 and
// then 2. The general range of eingabe_pruefen() is not applied here.
Extended im_feldbereich(Feld f, Extended v) {
  v = std::round(v * 1000) / 1000;
  switch (daten(f).pruefung.art) {
    case EigenePruefung::Keine: return v;
    // Rounding can turn a small positive value into 0, which the rule refuses: 0.0004 becomes 0
    // and is lifted to 0.001.
    case EigenePruefung::Positiv: return std::max(v, kTausendstel);
    case EigenePruefung::NullBisZwei: return std::clamp(v, kTausendstel, Extended{2});
    case EigenePruefung::PlusMinusEins: return std::clamp(v, Extended{-1}, Extended{1});
  }
  return v;
}

// Counts characters after zitat() has done its work, so whatever that adds counts too. Cutting at
// character starts keeps a multi-byte character whole. With 61 characters, 28 remain on each side
// of the "…"; both indices are valid because a holds more than 60 offsets here.
std::string texte::eingabe_zitieren(const std::string& roh) {
  constexpr std::size_t kHoechstens = 60, kRand = 28;
  const std::string eingabe = zitat(roh);
  const std::vector<std::size_t> a = zeichenanfaenge(eingabe);
  if (a.size() <= kHoechstens) return eingabe;
  return eingabe.substr(0, a[kRand]) + "…" + eingabe.substr(a[a.size() - kRand]);
}

Pruefung eingabe_pruefen(Feld f, const std::string& text, std::optional<Extended> bekannt, int format_stellen,
                         Extended lower, Extended upper) {
  std::string kopie = text;
  std::replace(kopie.begin(), kopie.end(), ',', '.');
  Extended v = 0;
  // With bekannt given the text is not parsed at all; it then serves just for quoting in the range
  // message.
  if (bekannt) {
    v = *bekannt;
  } else {
    const Gelesen g = zahl_lesen(kopie);
    if (g.status == LeseStatus::KeineZahl) return abgelehnt(MessageKind::Error, texte::keine_zulaessige_zahl(kopie));
    if (g.status == LeseStatus::UnzulaessigeZeichen)
      return abgelehnt(MessageKind::Error, texte::unzulaessige_zeichen(kopie));
    v = g.wert;
  }
  // Written as a negation so that a NaN is refused as well. With the default limits this also
  // stops the infinity that zahl_lesen() returns for very large powers of ten.
  if (!(lower <= v && v <= upper))
    return abgelehnt(MessageKind::Error, texte::ausserhalb_des_bereichs(kopie, format_e(lower, format_stellen),
                                                                        format_e(upper, format_stellen)));
  const EigenePruefung& p = daten(f).pruefung;
  if (!besteht(p.art, v)) return abgelehnt(p.meldungsart, p.meldung);
  return Pruefung{true, v, MessageKind::Information, {}};
}

Folge speichern(Feld f, Extended v, Zustand& z) {
  switch (f) {
    case Feld::r_aus: z.r_aus = v; return Folge::Keine;
    case Feld::x_aus: z.x_aus = v; return Folge::Keine;
    case Feld::r_ein: z.r_ein = v; return Folge::Keine;
    case Feld::x_ein: z.x_ein = v; return Folge::Keine;
    case Feld::R_aus: z.R_aus = v; return Folge::Normieren;
    case Feld::X_aus: z.X_aus = v; return Folge::Normieren;
    case Feld::R_ein: z.R_ein = v; return Folge::Normieren;
    case Feld::X_ein: z.X_ein = v; return Folge::Normieren;
    case Feld::Rb: z.Rb = v; return Folge::Normieren;
    case Feld::freq:
      z.freq = v;
      // Both members are set in one go so that they always match: a freq of 50 gives an omega of
      // about 314.16.
      z.omega = kZweiPi * z.freq;
      return Folge::Elementpanels;
    case Feld::omega:
      z.omega = v;
      z.freq = z.omega / kZweiPi;
      return Folge::Elementpanels;
    case Feld::Ra_el: z.Ra_el = v; return Folge::Elementpanels;
    // The flag chooses which member is written; the other one keeps its value. feldwert() has to
    // choose by the same flag, or the field would show a different element from the one stored.
    case Feld::LCa_el: (z.za_with_L ? z.La_el : z.Ca_el) = v; return Folge::Elementpanels;
    case Feld::Re_el: z.Re_el = v; return Folge::Elementpanels;
    case Feld::LCe_el: (z.ze_with_L ? z.Le_el : z.Ce_el) = v; return Folge::Elementpanels;
  }
  return Folge::Keine;
}

Extended feldwert(Feld f, const Zustand& z) {
  switch (f) {
    case Feld::r_aus: return z.r_aus;
    case Feld::x_aus: return z.x_aus;
    case Feld::r_ein: return z.r_ein;
    case Feld::x_ein: return z.x_ein;
    case Feld::R_aus: return z.R_aus;
    case Feld::X_aus: return z.X_aus;
    case Feld::R_ein: return z.R_ein;
    case Feld::X_ein: return z.X_ein;
    case Feld::Rb: return z.Rb;
    case Feld::freq: return z.freq;
    case Feld::omega: return z.omega;
    case Feld::Ra_el: return z.Ra_el;
    case Feld::LCa_el: return z.za_with_L ? z.La_el : z.Ca_el;
    case Feld::Re_el: return z.Re_el;
    case Feld::LCe_el: return z.ze_with_L ? z.Le_el : z.Ce_el;
  }
  return 0;
}

// Four decimals lose digits, 1.234567 keeps just 1.2346, which is why eingabe_pruefen() can be
// handed the exact value beside the text.
std::string feldtext(Feld f, const Zustand& z) {
  const bool normiert = f == Feld::r_aus || f == Feld::x_aus || f == Feld::r_ein || f == Feld::x_ein;
  return (normiert ? " " : "") + format_e(feldwert(f, z), 4);
}

// Rb must not be 0. The results are not held against the limits of the normalised fields: R_aus =
// 150 with Rb = 50 gives r_aus = 3.
void normieren_werte(Zustand& z) {
  z.r_aus = z.R_aus / z.Rb;
  z.x_aus = z.X_aus / z.Rb;
  z.r_ein = z.R_ein / z.Rb;
  z.x_ein = z.X_ein / z.Rb;
}

}  // namespace zirkulon
