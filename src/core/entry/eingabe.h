#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/platform/messages.h"
#include "core/state/zustand.h"

namespace zirkulon {

// ---- Number reading -------------------------------------------------------

enum class LeseStatus {
  Ok,
  KeineZahl,            // the value overflows the extended range
  UnzulaessigeZeichen,  // the text does not follow the number syntax
};

struct Gelesen {
  LeseStatus status = LeseStatus::UnzulaessigeZeichen;
  Extended wert = 0;
};

// Reads a number: leading blanks, optional sign, digits with an optional
// '.' and fraction digits (either run may be empty), an optional exponent
// ('E' or 'e', optional sign, at least one digit), nothing after it. The
// value is the mantissa as a whole number scaled by ten to the power
// (exponent - fraction digits): a power of 5120 or more gives infinity, one
// of -5120 or less gives 0, an overflow in between is KeineZahl. Only '.' is
// a decimal separator here.
[[nodiscard]] Gelesen zahl_lesen(std::string_view text);

// ---- The 15 entry fields --------------------------------------------------

enum class Feld {
  r_aus,
  x_aus,
  r_ein,
  x_ein,
  R_aus,
  X_aus,
  R_ein,
  X_ein,
  Rb,
  freq,
  omega,
  Ra_el,
  LCa_el,
  Re_el,
  LCe_el,
};
inline constexpr int kAnzahlFelder = 15;

// What follows an accepted entry besides write-back and chart.
enum class Folge { Keine, Normieren, Elementpanels };

struct Pruefung {
  bool ok = false;
  Extended wert = 0;
  MessageKind art = MessageKind::Error;
  std::string meldung;  // empty when ok
};

inline constexpr Extended kUntergrenze = -1e99L;
inline constexpr Extended kObergrenze = 1e99L;

// Checks a field's text: comma read as point, number syntax, range
// [lower, upper], the field's own check. bekannt, if given, is the exact
// value the text was written from; it is checked instead of the text.
[[nodiscard]] Pruefung eingabe_pruefen(Feld f, const std::string& text, std::optional<Extended> bekannt = {},
                                       int format_stellen = 4, Extended lower = kUntergrenze,
                                       Extended upper = kObergrenze);

// A value moved on the chart, taken to a thousandth (what a pixel of the
// chart resolves) and into the range the field's check accepts.
Extended im_feldbereich(Feld f, Extended v);

// Stores an accepted value with its side effects (freq and omega follow
// each other) and says what has to follow.
Folge speichern(Feld f, Extended v, Zustand& z);

// The value and text a field is written back with ("%.4e"; the normalised
// fields with a blank in front).
Extended feldwert(Feld f, const Zustand& z);
std::string feldtext(Feld f, const Zustand& z);

// r = R / Rb and so on, in this order.
void normieren_werte(Zustand& z);

// ---- Element conversion ---------------------------------------------------

struct Umrechnung {
  bool ok = false;
  Extended R_aus = 0, X_aus = 0, R_ein = 0, X_ein = 0;
  std::string fehler;  // when !ok: which element gives no impedance
};

// Series or parallel R-L / R-C pairs at omega into technical impedances.
[[nodiscard]] Umrechnung elemente_umrechnen(const Zustand& z);

}  // namespace zirkulon
