#pragma once

#include <array>
#include <span>

#include "core/model/sitzung.h"
#include "core/model/steuerelemente_tabelle.h"
#include "core/platform/colour.h"
#include "core/state/zustand.h"

namespace zirkulon {

enum class Art { Image, Button, Edit, Label, Panel, RadioGroup };

inline constexpr Farbe kKeineFarbe = 0xFFFFFFFFu;

// Every control of the main window, in table order. Form1 stands for the
// window itself as a parent and is no control.
enum class Id : int {
#define ZIRKULON_ID(name, ...) name,
  ZIRKULON_FORM1_STEUERELEMENTE(ZIRKULON_ID)
#undef ZIRKULON_ID
      Anzahl,
  Form1 = -1,
};
inline constexpr int kAnzahlSteuerelemente = static_cast<int>(Id::Anzahl);

// A control together with its kind, so that the window hands out the right
// widget type; a misspelt name does not compile.
template <Art A>
struct Ref {
  Id id;
  constexpr operator Id() const { return id; }
};

// The controls by their designed names: form1::B_ein, form1::E_rezan, ...
namespace form1 {
#define ZIRKULON_REF(name, art, ...) inline constexpr Ref<Art::art> name{Id::name};
ZIRKULON_FORM1_STEUERELEMENTE(ZIRKULON_REF)
#undef ZIRKULON_REF

// Controls numbered from 1 like the networks (and card images) they serve.
template <typename T, std::size_t N>
struct Nummeriert {
  std::array<T, N> a;
  constexpr const T& operator[](int k) const { return a.at(static_cast<std::size_t>(k - 1)); }
  static constexpr int size() { return static_cast<int>(N); }
};
// The window's places for networks: one button each for NW 1 .. NW 4.
inline constexpr Nummeriert<Ref<Art::Button>, 4> B_norm_nw{{B_norm_nw1, B_norm_nw2, B_norm_nw3, B_norm_nw4}};
inline constexpr Nummeriert<Ref<Art::Button>, 4> B_tech_nw{{B_tech_nw1, B_tech_nw2, B_tech_nw3, B_tech_nw4}};
inline constexpr Nummeriert<Ref<Art::Button>, 4> B_verh{{B_verh1, B_verh2, B_verh3, B_verh4}};
inline constexpr Nummeriert<Ref<Art::Button>, 4> B_tol_nw{{B_tol_nw1, B_tol_nw2, B_tol_nw3, B_tol_nw4}};
inline constexpr Nummeriert<Ref<Art::Image>, 5> Image{{Image1, Image2, Image3, Image4, Image5}};
}  // namespace form1

// The three items of the main menu.
enum class Menue { Signalverhaeltnisse, Toleranzauswirkungen, est1 };

// One control of the main window as designed.
struct Steuerelement {
  const char* name;
  Id id;
  Art art;
  const char* parent;  // "Form1" for the window itself
  Id parent_id;
  int left, top, width, height;
  Farbe colour;    // kKeineFarbe: the parent's or the button face
  Text caption;    // caption, label text or design text of an edit
  Text items;      // radio group items separated by '\n'
  int columns;     // radio group columns
  int item_index;  // radio group selection at creation, -1 for none
  int tab;         // tab order within the parent, -1 if not a tab stop
};

// The table in creation order; entry i is the control with Id i.
std::span<const Steuerelement> form1_steuerelemente();

// The control that shows each part of the model's column; the menu items
// among the parts have none.
struct TeilControl {
  Teil teil;
  Id id;
};
std::span<const TeilControl> teil_controls();
// The edit control of an entry field.
Id feld_control(Feld f);
// The five tolerance groups in the model's order (f, R aus, X aus, X1, X2).
inline constexpr std::array<Ref<Art::RadioGroup>, 5> kToleranzgruppen{form1::rg_f, form1::rg_ra, form1::rg_xa,
                                                                      form1::rg_x1, form1::rg_x2};

// The window as it opens, beyond the table: the panel column moved to its
// place and the colours of the z aus and z ein controls.
inline constexpr int kSpalteLinks = 648;
bool in_spalte(Id id);
Farbe startfarbe(Id id);
// Panels whose own text is white while their children keep black.
bool weisse_schrift(Id id);

}  // namespace zirkulon
