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
SHOT="$OUT/bild.png"
foto() { import -window root "$SHOT" || fehler "no screenshot"; }
pixel() {  # x y -> #RRGGBB
  convert "$SHOT" -crop "1x1+$1+$2" +repage -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'
}
erwarte() {  # x y #RRGGBB what
  local p
  p=$(pixel "$1" "$2")
  [ "$p" = "$3" ] || fehler "pixel ($1,$2) ($4) is $p, expected $3"
}
# Client coordinates of the main window to screen coordinates.
klick() { xdotool mousemove $((OX + $1)) $((OY + $2)) click 1; sleep 0.3; }
taste() { xdotool key "$@"; sleep 0.2; }
zaehle() {  # x y w h #RRGGBB -> number of such pixels in the client rectangle
  convert "$SHOT" -crop "$3x$4+$((OX + $1))+$((OY + $2))" +repage -depth 8 txt:- | grep -c "$5"
}

