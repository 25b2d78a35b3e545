# What the end-to-end scripts share: a display of their own (Xvfb, screen
# size $BILDSCHIRM), waiting for windows, screenshots and pixels, clicks and
# keys. Sourced after BIN and OUT are set; the program's PID goes to APP_PID.
export QT_QPA_PLATFORM=xcb
# Settings of our own, so a size or layer chosen on this machine stays out.
export XDG_CONFIG_HOME="$OUT/config"
rm -rf "$XDG_CONFIG_HOME"
for t in Xvfb xdotool import convert; do
  command -v "$t" >/dev/null || { echo "e2e: $t is missing (scripts/setup-debian.sh installs it)"; exit 1; }
done

XVFB_PID=""
APP_PID=""
aufraeumen() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
}
trap aufraeumen EXIT

SCHRITT="start"
fehler() {
  echo "e2e: step '$SCHRITT' failed: $*"
  import -window root "$OUT/fehler.png" 2>/dev/null && echo "e2e: screen saved as $OUT/fehler.png"
  exit 1
}

# A display of our own: Xvfb picks a free number and writes it to fd 6.
# Wait until the server answers; start it again if it does not. -noreset
# keeps the server from resetting when the probe disconnects, during which
# the program could not connect.
for versuch in 1 2 3; do
  : >"$OUT/display"
  Xvfb -displayfd 6 -screen 0 "${BILDSCHIRM:-1280x1024x24}" -nolisten tcp -noreset 6>"$OUT/display" 2>"$OUT/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$OUT/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -1 "$OUT/display")"
  bereit=0
  for _ in $(seq 1 50); do
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
      bereit=1
      break
    fi
    sleep 0.1
  done
  [ "$bereit" -eq 1 ] && break
  echo "e2e: X server on $DISPLAY did not answer (attempt $versuch)"
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
done
[ -n "$XVFB_PID" ] || fehler "no X server"

warte_fenster() {  # name pattern -> window id
  for _ in $(seq 1 150); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
warte_weg() {
  for _ in $(seq 1 100); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}
# The window is the started program's own (its _NET_WM_PID), and that
# process started no other: a new start would show a window of another.
# Other copies of the program elsewhere on the machine do not count.
eigenes_fenster() {  # window id
  local pid
  pid=$(xdotool getwindowpid "$1" 2>/dev/null)
  [ "$pid" = "$APP_PID" ] || fehler "window $1 belongs to process ${pid:-(none)}, not to the started $APP_PID"
  [ -z "$(pgrep -P "$APP_PID")" ] || fehler "the program started another process: $(pgrep -a -P "$APP_PID")"
}
# Screenshots as PPM: no compression to wait for, and a pixel is read
# straight from its offset.
SHOT="$OUT/bild.ppm"
foto() { import -window root -depth 8 "ppm:$SHOT" || fehler "no screenshot"; }
pixel() {  # x y -> #RRGGBB
  local breite kopf
  # Header: "P6", "W H", "255", each on a line of its own.
  { read -r _; read -r breite _; } <"$SHOT"
  kopf=$(head -n 3 "$SHOT" | wc -c)
  od -An -tu1 -j $((kopf + ($2 * breite + $1) * 3)) -N3 "$SHOT" | awk '{ printf "#%02X%02X%02X\n", $1, $2, $3 }'
}
# The program answers input in its own time: every check of the screen
# takes new screenshots until it holds, for at most ten seconds, instead of
# sleeping a fixed time after each input.
bis() {  # command... -> its status once it holds, 1 after ten seconds
  local ende=$((SECONDS + 10))
  while true; do
    "$@" && return 0
    [ "$SECONDS" -ge "$ende" ] && return 1
    foto
  done
}
ist_farbe() { [ "$(pixel "$1" "$2")" = "$3" ]; }
nicht() { ! "$@"; }
erwarte() {  # x y #RRGGBB what
  bis ist_farbe "$1" "$2" "$3" || fehler "pixel ($1,$2) ($4) is $(pixel "$1" "$2"), expected $3"
}
# Client coordinates of the main window to screen coordinates.
klick() { xdotool mousemove $((OX + $1)) $((OY + $2)) click 1; }
taste() { xdotool key "$@"; }
zaehle() {  # x y w h #RRGGBB -> number of such pixels in the client rectangle
  convert "$SHOT" -crop "$3x$4+$((OX + $1))+$((OY + $2))" +repage -depth 8 txt:- | grep -c "$5"
}
# Pixels of a colour in a client rectangle, compared with a number: -gt,
# -eq, -lt as in test.
anzahl() {  # x y w h #RRGGBB op n
  [ "$(zaehle "$1" "$2" "$3" "$4" "$5")" "$6" "$7" ]
}
# Keys sent to a menu before its popup is mapped get lost, and a popup has
# no name to wait for: the one fixed pause left.
menue_pause() { sleep 0.3; }
