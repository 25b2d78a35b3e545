#pragma once

#include <span>

#include "core/platform/colour.h"
#include "core/state/zustand.h"
#include "ui/app/steuerelemente_tabelle.h"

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

// Controls that come as one per network, NW 1 .. NW 4.
inline constexpr OneBased<Ref<Art::Button>, 4> B_norm_nw{{B_norm_nw1, B_norm_nw2, B_norm_nw3, B_norm_nw4}};
inline constexpr OneBased<Ref<Art::Button>, 4> B_tech_nw{{B_tech_nw1, B_tech_nw2, B_tech_nw3, B_tech_nw4}};
inline constexpr OneBased<Ref<Art::Button>, 4> B_verh{{B_verh1, B_verh2, B_verh3, B_verh4}};
inline constexpr OneBased<Ref<Art::Button>, 4> B_tol_nw{{B_tol_nw1, B_tol_nw2, B_tol_nw3, B_tol_nw4}};
inline constexpr OneBased<Ref<Art::Image>, 5> Image{{Image1, Image2, Image3, Image4, Image5}};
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
  Farbe colour;         // kKeineFarbe: the parent's or the button face
  const char* caption;  // caption, label text or design text of an edit
  const char* items;    // radio group items separated by '\n'
  int columns;          // radio group columns
  int item_index;       // radio group selection at creation, -1 for none
  int tab;              // tab order within the parent, -1 if not a tab stop
};

// The table in creation order; entry i is the control with Id i.
std::span<const Steuerelement> form1_steuerelemente();

}  // namespace zirkulon
