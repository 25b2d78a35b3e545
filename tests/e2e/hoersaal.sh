#!/usr/bin/env bash
# The lecture hall, by keyboard only, on a large screen: F10 and the arrow
# keys choose 150 % in the running program (the same process, the window on
# the screen, the chart sharp) and 100 % again (pixel for pixel as at
# start); then all networks in one chart, the path step by step and
# projection, each switched off again to the start picture.
#   hoersaal.sh <zirkulon binary> <folder for screenshots>
set -u
BIN=$1
OUT=${2:-.}
mkdir -p "$OUT"
BILDSCHIRM=1920x1200x24
# shellcheck source=gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
BEISPIELE="$(cd "$(dirname "$0")/../../beispiele" && pwd)"

# "Extras" > "Ansicht" > its item n (1 is the first), by keyboard: F10
# highlights the bar's first item, Left wraps to "Extras" and opens it,
# Down nine times reaches "Ansicht", Right opens it with its first item
# highlighted.
ansicht() {
  taste F10
  taste Left
  menue_pause
  xdotool key --delay 40 Down Down Down Down Down Down Down Down Down Right
  menue_pause
  [ "$1" -gt 1 ] && xdotool key --delay 40 $(for _ in $(seq 2 "$1"); do printf 'Down '; done)
}
GROESSE=10 ALLE=8 SCHRITTE=9 PROJEKTION=11

fenster() {  # -> X Y WIDTH HEIGHT of the main window
  # A new size makes the window's native window anew: look it up each time.
  HAUPT=$(warte_fenster 'PROGRAMM    ZIRKULON') || fehler "no main window"
  eval "$(xdotool getwindowgeometry --shell "$HAUPT" 2>/dev/null)"
}
warte_breite() {  # width
  for _ in $(seq 1 50); do
    fenster
    [ "$WIDTH" -eq "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
schirmbild() {  # name -> the main window's picture in $OUT/name.png
  fenster
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$OUT/$1.png" || fehler "no screenshot"
}
gleich() {  # a b what
  local d
  d=$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1)
  [ "$d" = "0" ] || fehler "$3: $d pixels differ between $1.png and $2.png"
}
# Takes the window's picture as name until the command holds, for at most
# ten seconds.
bildweise() {  # name command...
  local name=$1 ende=$((SECONDS + 10))
  shift
  until schirmbild "$name" && "$@"; do
    [ "$SECONDS" -ge "$ende" ] && return 1
  done
  return 0
}
bilder_gleich() { compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: >/dev/null 2>&1; }
farbe_haelt() {  # picture #RRGGBB op n: the count of the colour in the chart
  [ "$(farbe_zaehlen "$1" "$2" $DIAGRAMM)" "$3" "$4" ]
}
wird_gleich() { bildweise "$1" bilder_gleich "$1" "$2"; }  # name ref
farbe_wird() { bildweise "$1" farbe_haelt "$@"; }           # name #RRGGBB op n
farbe_zaehlen() {  # picture #RRGGBB [crop] -> number of pixels of that colour
  convert "$OUT/$1.png" ${3:+-crop "$3" +repage} -fill white +opaque "$2" -fill black -opaque "$2" \
    -format '%[fx:round(w*h*(1-mean))]' info:
}
# The chart part of the window at 100 %, without the card.
DIAGRAMM=645x705+0+0

SCHRITT="start with the example"
"$BIN" "$BEISPIELE/start.zirkulon" >"$OUT/zirkulon.log" 2>&1 &
APP_PID=$!
MELDUNG=$(warte_fenster '^Informationen$') || fehler "no information message; the program said: $(tail -3 "$OUT/zirkulon.log")"
HAUPT=$(warte_fenster 'PROGRAMM    ZIRKULON') || fehler "no main window"
xdotool windowfocus --sync "$MELDUNG" 2>/dev/null
taste Return
warte_weg '^Informationen$' || fehler "the message stays open"
# The pointer away from the window, the focus in it.
fenster
xdotool mousemove $((X + 300)) $((Y + 400)) click 1
xdotool mousemove 5 1195
# The start picture: once the chart shows the path of NW 1.
farbe_wird hoersaal_start '#FF00FF' -gt 100 || fehler "no path of NW 1 at start"

SCHRITT="150 % by keyboard"
ansicht $GROESSE
taste Right
menue_pause
taste Down Return
warte_breite 1535 || fehler "the window is ${WIDTH} wide at 150 %, not 1535"
kill -0 "$APP_PID" 2>/dev/null || fehler "the program is gone"
eigenes_fenster "$HAUPT"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1920 ] && [ $((Y + HEIGHT)) -le 1200 ] ||
  fehler "the window at 150 % is off the screen: ${WIDTH}x${HEIGHT}+$X+$Y"
# Sharp: drawn at the new scale, not enlarged: more than 1.5 times the pure
# black pixels of 100 % (a blurred copy has fewer), and not a copy of the
# 100 % picture blown up.
SCHWARZ_100=$(farbe_zaehlen hoersaal_start '#000000')
scharf() {
  SCHWARZ_150=$(farbe_zaehlen hoersaal_150 '#000000')
  [ $((SCHWARZ_150 * 2)) -gt $((SCHWARZ_100 * 3)) ]
}
bildweise hoersaal_150 scharf || fehler "not sharp at 150 %: $SCHWARZ_150 black pixels, $SCHWARZ_100 at 100 %"
convert "$OUT/hoersaal_start.png" -filter point -resize 1535x1125! "$OUT/hoersaal_vergroessert.png"
[ "$(compare -metric AE "$OUT/hoersaal_vergroessert.png" "$OUT/hoersaal_150.png" null: 2>&1)" != "0" ] ||
  fehler "150 % is the 100 % picture enlarged"

SCHRITT="100 % again"
ansicht $GROESSE
taste Right
menue_pause
taste Return
warte_breite 1023 || fehler "the window is ${WIDTH} wide at 100 %, not 1023"
wird_gleich hoersaal_100 hoersaal_start
gleich hoersaal_start hoersaal_100 "100 % after 150 %"

SCHRITT="all networks in one chart"
ansicht $ALLE
taste Return
farbe_wird hoersaal_alle '#005AC8' -gt 100 || fehler "no path in #005AC8"
for farbe in C80000 00963C 9632B4; do
  [ "$(farbe_zaehlen hoersaal_alle "#$farbe" $DIAGRAMM)" -gt 100 ] || fehler "no path in #$farbe"
done
ansicht $ALLE
taste Return
wird_gleich hoersaal_aus hoersaal_start
gleich hoersaal_start hoersaal_aus "all networks switched off"

SCHRITT="step by step"
ansicht $SCHRITTE
taste Return
farbe_wird hoersaal_stufe0 '#FF00FF' -eq 0 || fehler "stage 0 shows the shunt step"
LIME_0=$(farbe_zaehlen hoersaal_stufe0 '#00FF00' $DIAGRAMM)
taste Right
farbe_wird hoersaal_schritt '#00FF00' -gt $((LIME_0 + 20)) || fehler "the first step does not grow"
taste Right
taste Right
# The second step grows: wait for the whole path.
wird_gleich hoersaal_schritte hoersaal_start
gleich hoersaal_start hoersaal_schritte "the last stage is the whole path"
taste Left
farbe_wird hoersaal_zurueck '#FF00FF' -eq 0 || fehler "back from stage 2 still shows the shunt step"
ansicht $SCHRITTE
taste Return
wird_gleich hoersaal_aus hoersaal_start
gleich hoersaal_start hoersaal_aus "step by step switched off"

SCHRITT="projection"
ansicht $PROJEKTION
taste Return
farbe_wird hoersaal_projektion '#FF00FF' -gt "$(($(farbe_zaehlen hoersaal_start '#FF00FF' $DIAGRAMM) * 3 / 2))" ||
  fehler "the path is not thicker in projection"
ansicht $PROJEKTION
taste Return
wird_gleich hoersaal_aus hoersaal_start
gleich hoersaal_start hoersaal_aus "projection switched off"

SCHRITT="the remembered fitted size on 1920 x 1080"
# A screen of its own, with the size remembered from an earlier run.
kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
kill "$XVFB_PID" 2>/dev/null
wait "$XVFB_PID" 2>/dev/null
APP_PID="" XVFB_PID=""
BILDSCHIRM=1920x1080x24
# shellcheck source=gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
mkdir -p "$XDG_CONFIG_HOME/Zirkulon"
printf '[ansicht]\ngroesse=anpassen\n' >"$XDG_CONFIG_HOME/Zirkulon/zirkulon.conf"
"$BIN" "$BEISPIELE/start.zirkulon" >"$OUT/zirkulon_1080.log" 2>&1 &
APP_PID=$!
MELDUNG=$(warte_fenster '^Informationen$') || fehler "no information message; the program said: $(tail -3 "$OUT/zirkulon_1080.log")"
xdotool windowfocus --sync "$MELDUNG" 2>/dev/null
taste Return
warte_weg '^Informationen$' || fehler "the message stays open"
ganz_drauf() {  # window id, what: the window wholly on the 1920 x 1080 screen
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1920 ] && [ $((Y + HEIGHT)) -le 1080 ]
}
warte_drauf() {  # window id, what
  for _ in $(seq 1 50); do
    ganz_drauf "$1" && return 0
    sleep 0.1
  done
  fehler "$2 is not wholly on the screen: ${WIDTH}x${HEIGHT}+$X+$Y"
}
warte_breite 1432 || fehler "the window is ${WIDTH} wide at the fitted size, not 1432 (140 %)"
warte_drauf "$HAUPT" "the main window"
fenster
xdotool mousemove $((X + 300)) $((Y + 400)) click 1
xdotool mousemove 5 1075

SCHRITT="the overview at 140 %, closed by Escape"
# The main window active first: under load the click above may not have
# activated it yet, and F10 would go to the focused control.
xdotool windowfocus --sync "$HAUPT" 2>/dev/null
menue_pause
# The overview from the bar's third item, a plain one (Return chooses it),
# wholly on the screen, then closed by Escape; a screenshot if named.
uebersicht_pruefen() {  # what, [screenshot]
  taste F10 Right Right Return
  UEBERSICHT=$(warte_fenster 'ANZEIGE ALLER TRANSFORMATIONS-NETZWERKE') || fehler "no overview"
  warte_drauf "$UEBERSICHT" "$1"
  [ -n "${2:-}" ] && import -window root "$OUT/$2"
  xdotool windowfocus --sync "$UEBERSICHT" 2>/dev/null
  taste Escape
  warte_weg 'ANZEIGE ALLER TRANSFORMATIONS-NETZWERKE' || fehler "Escape does not close the overview"
}
uebersicht_pruefen "the overview"

SCHRITT="100 % and the fitted size again, live: the overview opens on the screen"
# "Extras" > "Ansicht" > "Größe", its last item but two (Up from the
# first wraps to the end, past items disabled now), opened.
groesse_menue() {
  taste F10
  taste Left
  menue_pause
  xdotool key --delay 40 Down Down Down Down Down Down Down Down Down Right
  menue_pause
  taste Up Up Up Right
  menue_pause
}
fenster
xdotool windowfocus --sync "$HAUPT" 2>/dev/null
menue_pause
groesse_menue
taste Return
warte_breite 1023 || fehler "the window is ${WIDTH} wide at 100 %, not 1023"
xdotool windowfocus --sync "$HAUPT" 2>/dev/null
menue_pause
groesse_menue
# From the first item up to the last, "An Bildschirm anpassen".
taste Up Return
warte_breite 1432 || fehler "the window is ${WIDTH} wide after fitting again, not 1432"
eigenes_fenster "$HAUPT"
warte_drauf "$HAUPT" "the main window after fitting again"
xdotool windowfocus --sync "$HAUPT" 2>/dev/null
menue_pause
uebersicht_pruefen "the overview after fitting again" hoersaal_1080_uebersicht.png

SCHRITT="the response window at 140 %"
fenster
xdotool windowfocus --sync "$HAUPT" 2>/dev/null
# "Extras" > "Frequenzgang der Netzwerke…", the tenth item.
taste F10
taste Left
menue_pause
xdotool key --delay 40 Down Down Down Down Down Down Down Down Down Down Return
FREQUENZ=$(warte_fenster '^Frequenzgang der Netzwerke$') || fehler "no response window"
warte_drauf "$FREQUENZ" "the response window"
import -window root "$OUT/hoersaal_1080_fenster.png"

echo "e2e: the lecture hall passed by keyboard; screenshots in $OUT"
