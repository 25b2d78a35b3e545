#!/usr/bin/env bash
# The command line on a full disk: every kind of file it writes fails with
# one German line naming the reason, an existing file stays as it was, and
# no partial or temporary file is left. Needs root for a small tmpfs;
# without it the script says so and is skipped (exit 77).
#   datentraeger.sh <zirkulon binary> <folder of examples> <output folder>
set -u
BIN=$1
BEISPIELE=$2
OUT=$3
mkdir -p "$OUT"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_CONFIG_HOME="$OUT/config"
VOLL=$(mktemp -d)
if ! mount -t tmpfs -o size=64k tmpfs "$VOLL" 2>/dev/null; then
  rmdir "$VOLL"
  echo "datentraeger: no tmpfs could be mounted (needs root); skipped"
  exit 77
fi
trap 'umount "$VOLL"; rmdir "$VOLL"' EXIT
fehler() { echo "datentraeger: $*"; exit 1; }

START="$BEISPIELE/start.zirkulon"
for fall in "--bild x.png $START" "--bild y.pdf $START" "--bild z.svg $START" \
  "--frequenzgang f.svg $START" "--frequenzgang f.png $START" "--frequenzgang f.pdf $START" \
  "--uebungsblatt s.pdf --aufgabe 4711 --anzahl 2"; do
  set -- $fall
  ziel=$2
  # An old file of that name, then the disk full to the last byte.
  printf 'alt' >"$VOLL/$ziel"
  cat /dev/zero >"$VOLL/fueller" 2>/dev/null
  "$BIN" "$1" "$VOLL/$ziel" "${@:3}" >"$OUT/stdout" 2>"$OUT/stderr"
  rc=$?
  [ "$rc" -eq 1 ] || fehler "$fall: exit $rc, expected 1"
  [ "$(wc -l <"$OUT/stderr")" -eq 1 ] || fehler "$fall: stderr is not one line: $(cat "$OUT/stderr")"
  grep -q "^zirkulon: .*$ziel  kann nicht gespeichert werden: Sie kann nicht geschrieben werden (Datenträger voll?)" \
    "$OUT/stderr" || fehler "$fall says: $(cat "$OUT/stderr")"
  [ "$(cat "$VOLL/$ziel")" = "alt" ] || fehler "$fall: the old $ziel is gone"
  rm "$VOLL/$ziel"
  # A new file: nothing left at all.
  "$BIN" "$1" "$VOLL/neu-$ziel" "${@:3}" >"$OUT/stdout" 2>"$OUT/stderr"
  [ $? -eq 1 ] || fehler "$fall: a new file on a full disk does not fail"
  [ "$(ls -A "$VOLL")" = "fueller" ] || fehler "$fall leaves $(ls -A "$VOLL")"
  rm "$VOLL/fueller"
done
echo "datentraeger: every kind of output fails on a full disk with the reason and leaves the old file"
