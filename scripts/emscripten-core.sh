#!/usr/bin/env bash
# Compiles every source of src/core with Debian's emscripten, as the web
# edition will: compile only, no linking. Fails if any file fails.
#
# Debian's emscripten needs NODE_PATH at the shared node modules (acorn),
# and a cache of its own where it may write (the system's is frozen). The
# JSON header is offered alone, so no other host header reaches the
# emscripten sysroot.
set -uo pipefail
cd "$(dirname "$0")/.."
AUSGABE=build/emscripten
mkdir -p "$AUSGABE/cache" "$AUSGABE/include" "$AUSGABE/obj"
export NODE_PATH=/usr/share/nodejs
export EM_CACHE=$PWD/$AUSGABE/cache
export EM_FROZEN_CACHE=
rm -rf "$AUSGABE/include/nlohmann"
cp -r /usr/include/nlohmann "$AUSGABE/include/nlohmann"

fehler=0
anzahl=0
while IFS= read -r quelle; do
  anzahl=$((anzahl + 1))
  ziel=$AUSGABE/obj/$(echo "$quelle" | tr / _).o
  if ! em++ -std=c++20 -Wall -Wextra -Werror -fno-fast-math -Isrc -isystem "$AUSGABE/include" \
    -c "$quelle" -o "$ziel"; then
    echo "FAILED: $quelle"
    fehler=1
  fi
done < <(find src/core -name '*.cpp' | sort)
echo "$anzahl core sources compiled with $(em++ --version | head -n 1)"
exit "$fehler"
