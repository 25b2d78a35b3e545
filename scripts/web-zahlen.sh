#!/usr/bin/env bash
# The numbers table built with Debian's emscripten, once with long double
# and once with double as Extended, run under node and compared with the
# expected file the desktop build wrote (tests/web/zahlentafel.txt). Prints
# the lines that differ; exits non-zero if any does.
#
#   scripts/web-zahlen.sh                 both types
#   scripts/web-zahlen.sh long-double     one of them (long-double, double)
#   scripts/web-zahlen.sh --messen [typ]  also times the heavy computations
#                                         under node (bench/web_messung.cpp)
#
# Objects are kept in build/web-zahlen/<type> and made again only when a
# its source or a header under src/core or tests/support is newer.
set -uo pipefail
cd "$(dirname "$0")/.."
messen=0
if [ "${1:-}" = "--messen" ]; then
  messen=1
  shift
fi
typen=("$@")
[ ${#typen[@]} -eq 0 ] && typen=(long-double double)

AUSGABE=build/web-zahlen
mkdir -p "$AUSGABE/include"
export NODE_PATH=/usr/share/nodejs
# The system libraries emscripten builds once are kept outside the clone,
# shared with the web preset, so a new clone does not build them again.
export EM_CACHE=${HOME:-}/.cache/zirkulon/emscripten
export EM_FROZEN_CACHE=
# The JSON header alone, so no other host header reaches emscripten's sysroot.
rm -rf "$AUSGABE/include/nlohmann"
cp -r /usr/include/nlohmann "$AUSGABE/include/nlohmann"
ERWARTET=tests/web/zahlentafel.txt

# Compiles one source into its object unless the object is newer than the
# source and every header it may read; the flags come in UFLAGS.
uebersetzen() {
  local quelle=$1 obj=$2
  if [ -f "$obj" ] && [ ! "$quelle" -nt "$obj" ] &&
    [ -z "$(find src/core tests/support -name '*.h' -newer "$obj" -print -quit)" ]; then
    return 0
  fi
  rm -f "$obj"
  # shellcheck disable=SC2086
  em++ $UFLAGS -c "$quelle" -o "$obj" || echo "FAILED: $quelle"
}
export -f uebersetzen

fehler=0
for typ in "${typen[@]}"; do
  case $typ in
    long-double) definition=() ;;
    double) definition=(-DZIRKULON_EXTENDED_DOUBLE) ;;
    *) echo "unknown type: $typ (long-double or double)" >&2; exit 2 ;;
  esac
  ziel=$AUSGABE/$typ
  mkdir -p "$ziel/obj"
  flags=(-std=c++20 -O2 -Wall -Wextra -Werror -fno-fast-math "${definition[@]}" -Isrc -Itests -isystem "$AUSGABE/include")
  quellen=$( (find src/core -name '*.cpp'; echo tests/support/recording_canvas.cpp; echo tests/web/zahlentafel.cpp;
    echo bench/web_messung.cpp) | sort)
  beginn=$(date +%s)
  export UFLAGS="${flags[*]}"
  # Two compilers at once: the machine is shared.
  for q in $quellen; do printf '%s\0%s\0' "$q" "$ziel/obj/$(echo "$q" | tr / _).o"; done |
    xargs -0 -n 2 -P 2 bash -c 'uebersetzen "$1" "$2"' _
  objekte=()
  fehlt=0
  for q in $quellen; do
    o=$ziel/obj/$(echo "$q" | tr / _).o
    [ -f "$o" ] || fehlt=1
    case $q in
      tests/web/zahlentafel.cpp | bench/web_messung.cpp) ;;
      *) objekte+=("$o") ;;
    esac
  done
  if [ $fehlt -ne 0 ]; then
    echo "$typ: compiling failed"
    fehler=1
    continue
  fi
  # Without PRINTF_LONG_DOUBLE emscripten prints a long double as a double:
  # digits the core reads back would be lost.
  linken=(-O2 -sSINGLE_FILE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sPRINTF_LONG_DOUBLE=1)
  em++ "${linken[@]}" "${objekte[@]}" "$ziel/obj/tests_web_zahlentafel.cpp.o" -o "$ziel/zahlentafel.js" || {
    echo "$typ: linking failed"
    fehler=1
    continue
  }
  node "$ziel/zahlentafel.js" >"$ziel/zahlentafel.txt"
  # Lines of the expected file missing or changed, and lines printed instead.
  erwartet_anders=$(diff "$ERWARTET" "$ziel/zahlentafel.txt" | grep -c '^<')
  gedruckt_anders=$(diff "$ERWARTET" "$ziel/zahlentafel.txt" | grep -c '^>')
  if [ "$erwartet_anders" -eq 0 ] && [ "$gedruckt_anders" -eq 0 ]; then
    echo "$typ: all $(wc -l <"$ERWARTET") lines equal ($(($(date +%s) - beginn)) s)"
  else
    echo "$typ: $erwartet_anders of $(wc -l <"$ERWARTET") expected lines missing or changed," \
      "$gedruckt_anders printed instead ($(($(date +%s) - beginn)) s):"
    diff "$ERWARTET" "$ziel/zahlentafel.txt"
    fehler=1
  fi
  if [ $messen -eq 1 ]; then
    em++ "${linken[@]}" "${objekte[@]}" "$ziel/obj/bench_web_messung.cpp.o" -o "$ziel/messung.js" &&
      echo "$typ: times under node $(node --version)" && node "$ziel/messung.js"
  fi
done
exit $fehler
