#pragma once

#include <span>

#include "platform/colour.h"

namespace zirkulon {

enum class Art { Image, Button, Edit, Label, Panel, RadioGroup };

inline constexpr Farbe kKeineFarbe = 0xFFFFFFFFu;

// One control of the main window as designed: the window is built from this
// table, in this order (later siblings lie on top of earlier ones).
struct Steuerelement {
  const char* name;
  Art art;
  const char* parent;  // "Form1" for the window itself
  int left, top, width, height;
  Farbe colour;         // kKeineFarbe: the parent's or the button face
  const char* caption;  // caption, label text or design text of an edit
  const char* items;    // radio group items separated by '\n'
  int columns;          // radio group columns
  int item_index;       // radio group selection at creation, -1 for none
  int tab;              // tab order within the parent, -1 if not a tab stop
};

std::span<const Steuerelement> form1_steuerelemente();

}  // namespace zirkulon
