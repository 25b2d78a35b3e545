#!/usr/bin/env bash
# Configures a preset. A build folder made with another generator (before
# the presets used Ninja) is made anew instead of failing.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=build/$1/CMakeCache.txt
if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
  rm -rf "build/$1"
fi
cmake --preset "$1" >/dev/null
