#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal
# suite (with the end-to-end test under Xvfb), the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer, bounded fuzz runs of
# the number reader, the design file reader and the Touchstone reader, and
# the web edition built with emscripten and tested in headless Chromium.
# Prints a summary; fails if any part fails.
#
# On two cores the parts overlap where one leaves a core idle. The web
# edition starts at once, beside everything else: its chain (npm, on a
# machine's first run emscripten's system libraries, the build, the page's
# tests in Chromium) is the longest of one part, and much of it waits. The
# sanitizer build runs beside the normal tests (which wait on windows much
# of the time), the fuzz targets' build and the fuzz runs beside the
# sanitizer tests. Each part's output is printed whole when it ends.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh || exit 1

FUZZ_SEKUNDEN=${ZIRKULON_FUZZ_SECONDS:-60}
PROTOKOLLE=$(mktemp -d)
trap 'rm -rf "$PROTOKOLLE"' EXIT
zusammenfassung=()
fehlgeschlagen=0

# Runs a part in the background; its output goes to a file of its own.
# Sets LETZTER to the part's number for warten.
anzahl=0
beginnen() {  # name, command...
  anzahl=$((anzahl + 1))
  local nr=$anzahl
  echo "$1" >"$PROTOKOLLE/$nr.name"
  shift
  (
    start=$SECONDS
    "$@" >"$PROTOKOLLE/$nr.log" 2>&1
    echo "$? $((SECONDS - start))" >"$PROTOKOLLE/$nr.ergebnis"
  ) &
  echo $! >"$PROTOKOLLE/$nr.pid"
  LETZTER=$nr
}

# Waits for a part, prints its output and notes its result.
warten() {  # number
  wait "$(cat "$PROTOKOLLE/$1.pid")"
  local name rc dauer
  name=$(cat "$PROTOKOLLE/$1.name")
  read -r rc dauer <"$PROTOKOLLE/$1.ergebnis"
  echo "=== $name"
  cat "$PROTOKOLLE/$1.log"
  if [ "$rc" -eq 0 ]; then
    zusammenfassung+=("passed  $name ($dauer s)")
  else
    zusammenfassung+=("FAILED  $name ($dauer s)")
    fehlgeschlagen=1
  fi
  return "$rc"
}

bauen() {  # preset
  scripts/konfigurieren.sh "$1" && cmake --build --preset "$1"
}

fuzz_bauen() {
  bauen fuzz
}

# The web edition: its one HTML file built, then driven in Debian's
# headless Chromium by the tests in tests/web (their driver comes from the
# npm registry, pinned by the lock file). The tests compare the page with
# the desktop program: they wait for the normal build.
web() {
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error) && bauen web || return 1
  until [ -s "$PROTOKOLLE/$normal_bau.ergebnis" ]; do sleep 1; done
  local rc
  read -r rc _ <"$PROTOKOLLE/$normal_bau.ergebnis"
  [ "$rc" -eq 0 ] || { echo "not tested: the normal build, whose program the tests compare with, failed"; return 1; }
  node --test tests/web/*.test.mjs
}

fuzz() {  # target, seed corpus
  local korpus
  korpus=$(mktemp -d)
  cp "$2"/* "$korpus"/
  build/fuzz/fuzz/"$1" -max_total_time="$FUZZ_SEKUNDEN" -max_len=4096 -print_final_stats=1 \
    "$korpus" 2>&1 | tail -n 12
  local rc=${PIPESTATUS[0]}
  rm -rf "$korpus"
  return "$rc"
}

beginnen "normal build" bauen default
normal_bau=$LETZTER
beginnen "web edition: built with emscripten, tested in headless Chromium" web
web_teil=$LETZTER
warten "$normal_bau"
normal_ok=$?

# The normal tests beside the sanitizer build.
if [ "$normal_ok" -eq 0 ]; then
  beginnen "normal tests: unit, flow and end-to-end" ctest --preset default
  normal_tests=$LETZTER
fi
beginnen "sanitizer build (ASan + UBSan)" bauen asan
asan_bau=$LETZTER
[ "$normal_ok" -eq 0 ] && warten "$normal_tests"
warten "$asan_bau"
asan_ok=$?

# The sanitizer tests beside the fuzz targets' build and the fuzz runs;
# each test program runs in two shards, side by side.
if [ "$asan_ok" -eq 0 ]; then
  beginnen "sanitizer tests (ASan + UBSan): the same tests" ctest --preset asan -j 2
  asan_tests=$LETZTER
fi
beginnen "fuzz targets' build" fuzz_bauen
warten "$LETZTER"
fuzz_ok=$?
if [ "$fuzz_ok" -eq 0 ]; then
  beginnen "fuzzing the number reader for ${FUZZ_SEKUNDEN} s" fuzz zahl_lesen_fuzz fuzz/korpus
  fuzz1=$LETZTER
  beginnen "fuzzing the design file reader for ${FUZZ_SEKUNDEN} s" fuzz entwurf_fuzz fuzz/entwurf_korpus
  fuzz2=$LETZTER
  beginnen "fuzzing the Touchstone reader for ${FUZZ_SEKUNDEN} s" fuzz touchstone_fuzz fuzz/touchstone_korpus
  fuzz3=$LETZTER
fi
[ "$asan_ok" -eq 0 ] && warten "$asan_tests"
if [ "$fuzz_ok" -eq 0 ]; then
  warten "$fuzz1"
  warten "$fuzz2"
  warten "$fuzz3"
fi
warten "$web_teil"

echo
echo "=== Summary"
printf '%s\n' "${zusammenfassung[@]}"
echo "total: $SECONDS s"
exit "$fehlgeschlagen"
