#!/usr/bin/env bash
# Installs what is missing, builds Zirkulon and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a display the program cannot start; say so before building.
case "${QT_QPA_PLATFORM:-}" in
  "" | xcb* | wayland*)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "zirkulon: kein Bildschirm gefunden (DISPLAY ist nicht gesetzt); starten Sie Zirkulon auf einem Desktop oder unter Xvfb:" >&2
      echo "  Xvfb :99 -screen 0 1280x1024x24 & DISPLAY=:99 scripts/start.sh" >&2
      exit 1
    fi
    ;;
esac

scripts/setup-debian.sh
scripts/konfigurieren.sh default
cmake --build --preset default --target zirkulon
exec build/default/src/zirkulon "$@"
