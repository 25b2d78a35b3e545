#!/usr/bin/env bash
# Installs what is missing, builds Zirkulon and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zirkulon
exec build/default/src/zirkulon "$@"
