#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal
# suite (with the end-to-end test under Xvfb), the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and bounded fuzz runs of
# the number reader and the design file reader. Prints a summary; fails if
# any part fails.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh || exit 1

FUZZ_SEKUNDEN=${ZIRKULON_FUZZ_SECONDS:-60}
zusammenfassung=()
fehlgeschlagen=0

teil() {  # name, command...
  local name=$1
  shift
  local start=$SECONDS
  echo "=== $name"
  if "$@"; then
    zusammenfassung+=("passed  $name ($((SECONDS - start)) s)")
  else
    zusammenfassung+=("FAILED  $name ($((SECONDS - start)) s)")
    fehlgeschlagen=1
  fi
}

suite() {  # preset
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" && ctest --preset "$1"
}

fuzz() {  # target, seed corpus
  cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target "$1" || return 1
  local korpus
  korpus=$(mktemp -d)
  cp "$2"/* "$korpus"/
  build/fuzz/fuzz/"$1" -max_total_time="$FUZZ_SEKUNDEN" -max_len=4096 -print_final_stats=1 \
    "$korpus" 2>&1 | tail -n 12
  local rc=${PIPESTATUS[0]}
  rm -rf "$korpus"
  return "$rc"
}

teil "normal build: unit, flow and end-to-end tests" suite default
teil "sanitizer build (ASan + UBSan): the same tests" suite asan
teil "fuzzing the number reader for ${FUZZ_SEKUNDEN} s" fuzz zahl_lesen_fuzz fuzz/korpus
teil "fuzzing the design file reader for ${FUZZ_SEKUNDEN} s" fuzz entwurf_fuzz fuzz/entwurf_korpus

echo
echo "=== Summary"
printf '%s\n' "${zusammenfassung[@]}"
exit "$fehlgeschlagen"
