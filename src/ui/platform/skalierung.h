#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace zirkulon {

// The size of everything the program shows, changed while it runs.
//
// Qt scales every window by one global factor (what QT_SCALE_FACTOR sets
// at start). It may be changed once no native window exists, so a change
// takes every window off the screen, drops its native window, sets the
// factor and shows the windows again where they were. Only native windows
// go: the widgets, their contents, the model and every open window stay.
// The factor's setter is not public in Qt; it is looked up at run time, and
// without it the program falls back to a new start.

// The user's own QT_SCALE_FACTOR (1 without it); sizes apply on top of it.
// Read before Qt starts.
void grundskala_lesen();
qreal grundskala();
// The size chosen in the program (1 = 100 %).
qreal groesse();
// Whether this Qt lets the size change while the program runs.
bool groesse_live_moeglich();
// Sets the size; false if this Qt cannot (nothing changed then). Before the
// windows are shown again, neu_zeichnen runs: pictures drawn pixel by pixel
// must be drawn anew at the new scale.
bool groesse_setzen(qreal g, const std::function<void()>& neu_zeichnen = {});
// Moves a top-level window so that its frame lies on the free part of its
// screen, as far as it fits.
void auf_bildschirm_halten(QWidget* w);

}  // namespace zirkulon
