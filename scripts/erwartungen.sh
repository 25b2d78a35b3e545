#!/usr/bin/env bash
# Writes the expected files anew from what the program gives now, and shows
# how they change: the numbers table (tests/web/zahlentafel.txt) and the
# design files as written (tests/files/geschrieben/). Nothing else writes
# them, no test and no build step: read the difference before committing.
#   scripts/erwartungen.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/konfigurieren.sh default
cmake --build --preset default --target core_tests zahlentafel

NEU=$(mktemp -d)
trap 'rm -rf "$NEU"' EXIT
mkdir "$NEU/geschrieben"
build/default/tests/zahlentafel >"$NEU/zahlentafel.txt"
# The test compares with the old files and fails where they differ; what
# matters here is that it ran to its end and wrote its files.
ZIRKULON_ERWARTUNGEN_NACH="$NEU/geschrieben" build/default/tests/core_tests \
  --gtest_filter=EntwurfJson.WritesFilesByteForByteAsEver >"$NEU/test.log" 2>&1 || true
if ! grep -q '^\[==========\] 1 test from 1 test suite ran' "$NEU/test.log" ||
  [ -z "$(ls -A "$NEU/geschrieben")" ]; then
  cat "$NEU/test.log"
  echo "erwartungen: the design files were not written; nothing changed" >&2
  exit 1
fi

geaendert=0
diff -u --label "tests/web/zahlentafel.txt (old)" --label "tests/web/zahlentafel.txt (new)" \
  tests/web/zahlentafel.txt "$NEU/zahlentafel.txt" || geaendert=1
diff -ruN tests/files/geschrieben "$NEU/geschrieben" | sed "s|$NEU/|new/|" || geaendert=1

cp "$NEU/zahlentafel.txt" tests/web/zahlentafel.txt
rm -f tests/files/geschrieben/*.zirkulon
cp "$NEU"/geschrieben/*.zirkulon tests/files/geschrieben/
if [ "$geaendert" -eq 0 ]; then
  echo "erwartungen: every expected file is as it was"
else
  echo "erwartungen: the expected files above are written anew (git diff shows them too)"
fi
