#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <functional>
#include <vector>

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
// must be drawn anew at the new scale. Where the screen's pixel ratio is not
// the one asked for afterwards, the old size is set back, false returned,
// and the size is no longer changed live (groesse_live_moeglich).
bool groesse_setzen(qreal g, const std::function<void()>& neu_zeichnen = {});
// For tests: another setter of Qt's factor in place of the one looked up
// (nullptr: that one again); also forgets a setter found without effect.
void faktor_setzen_ersetzen(void (*setzen)(double));
// The frame the window manager puts around a top-level window; until it is
// known (before the window manager took the window), that of another window.
QMargins fensterrahmen(const QWidget* w);
// Moves a top-level window so that its frame lies on the free part of its
// screen; a window other than the main window is made smaller where it
// does not fit, also when its content needs more. Before the window manager
// framed the window, the frame of another window stands in for its own.
void auf_bildschirm_halten(QWidget* w);
// From now on every window (but the main window at 100 %) is kept on the
// screen when it is shown, grows or its content needs more room, and once
// its frame is known.
void fenster_auf_bildschirm_halten();
// From now on a window of the program that is clicked while another lies
// over it comes to the top, with the windows that belong to it above it,
// as a window manager does it.
void fenster_beim_klick_heben();
// What a window placed by freier_platz should leave free, and how much:
// the cost of each pixel of it the window covers.
struct Freihalten {
  QRect flaeche;
  qint64 gewicht;
};
// Where a window of this outer size goes on the free screen: where it
// covers least of what is to be kept free, then as near to wunsch as it
// can. A window larger than the screen keeps its top left on it.
QPoint freier_platz(const QRect& frei, const QSize& groesse, const QPoint& wunsch,
                    const std::vector<Freihalten>& freihalten);

}  // namespace zirkulon
