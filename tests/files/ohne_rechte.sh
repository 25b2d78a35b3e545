#!/usr/bin/env bash
# Runs test cases about missing permissions as an unprivileged user: root
# may read and write anything, so as root those cases skip in their own
# entries and run here as nobody. Run by any other user they ran there
# already: skipped (exit 77).
#   ohne_rechte.sh <test program> <gtest filter>
set -u
PROGRAMM=$1
FILTER=$2
if [ "$(id -u)" -ne 0 ]; then
  echo "ohne_rechte: not root, the cases ran in their own entries"
  exit 77
fi
command -v setpriv >/dev/null || { echo "ohne_rechte: setpriv is missing (util-linux)"; exit 1; }
NUTZER=$(id -u nobody) && GRUPPE=$(id -g nobody) || { echo "ohne_rechte: no user nobody"; exit 1; }

# A folder of its own that nobody can reach, whatever the rights on the
# way to the build folder: the program copied in, a home for its settings
# and temporary files.
ORT=$(mktemp -d)
trap 'rm -rf "$ORT"' EXIT
chmod 755 "$ORT"
cp "$PROGRAMM" "$ORT/programm" || exit 1
mkdir "$ORT/heim" && chown "$NUTZER:$GRUPPE" "$ORT/heim" || exit 1
# The sanitizer build's suppressions file, where nobody can read it.
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[1]}" "$ORT/lsan.supp" || exit 1
  chmod 644 "$ORT/lsan.supp"
  export LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$ORT/lsan.supp}
fi

setpriv --reuid="$NUTZER" --regid="$GRUPPE" --clear-groups \
  env -u XDG_RUNTIME_DIR HOME="$ORT/heim" TMPDIR="$ORT/heim" XDG_CONFIG_HOME="$ORT/heim/.config" \
  XDG_CACHE_HOME="$ORT/heim/.cache" "$ORT/programm" --gtest_filter="$FILTER" 2>&1 | tee "$ORT/ausgabe"
rc=${PIPESTATUS[0]}
[ "$rc" -eq 0 ] || exit "$rc"
# Every case ran: none skipped, and at least one.
grep -q '^\[  SKIPPED \]' "$ORT/ausgabe" && { echo "ohne_rechte: cases were skipped as nobody"; exit 1; }
grep -Eq '^\[  PASSED  \] [1-9][0-9]* test' "$ORT/ausgabe" || { echo "ohne_rechte: no case ran"; exit 1; }
exit 0
