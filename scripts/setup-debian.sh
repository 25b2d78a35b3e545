#!/usr/bin/env bash
# Installs what building, running and testing Zirkulon needs on Debian 12,
# but only what is missing. Runs apt-get as root (or through sudo).
set -euo pipefail

pakete=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation
  xvfb xauth xdotool imagemagick librsvg2-bin poppler-utils procps
  dpkg-dev desktop-file-utils appstream
  nlohmann-json3-dev emscripten node-acorn chromium-headless-shell
)
# npm drives the web edition's tests; a Node.js from elsewhere brings its
# own, and Debian's package would conflict with it.
if ! command -v npm >/dev/null 2>&1; then
  pakete+=(npm)
fi

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${fehlend[*]}"
als_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    als_root=(sudo)
  else
    echo "These packages are missing and installing them needs root: ${fehlend[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update
"${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
