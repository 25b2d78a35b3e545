#!/usr/bin/env bash
# The desktop metadata passes its validators, and the Debian package holds
# the program, desktop entry, icons and metadata, depends on what it needs,
# and runs from a temporary root.
#   paket.sh <source folder> <build folder> <output folder>
set -u
QUELLE=$1
BAU=$2
OUT=$3
rm -rf "$OUT"
mkdir -p "$OUT"
fehler() { echo "paket: $*"; exit 1; }

desktop-file-validate "$QUELLE/data/org.zirkulon.Zirkulon.desktop" || fehler "desktop entry does not validate"
appstreamcli validate --no-net "$QUELLE/data/org.zirkulon.Zirkulon.metainfo.xml" || fehler "metainfo does not validate"

(cd "$BAU" && cpack -G DEB -B "$OUT" >"$OUT/cpack.log" 2>&1) || fehler "cpack failed: $(tail -3 "$OUT/cpack.log")"
DEB=$(ls "$OUT"/zirkulon_*_amd64.deb 2>/dev/null | head -1)
[ -n "$DEB" ] || fehler "no zirkulon_<version>_amd64.deb"

INHALT=$(dpkg-deb -c "$DEB" | awk '{print $6}')
for f in ./usr/bin/zirkulon ./usr/share/applications/org.zirkulon.Zirkulon.desktop \
  ./usr/share/metainfo/org.zirkulon.Zirkulon.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.zirkulon.Zirkulon.svg \
  ./usr/share/icons/hicolor/48x48/apps/org.zirkulon.Zirkulon.png \
  ./usr/share/zirkulon/beispiele/start.zirkulon ./usr/share/doc/zirkulon/copyright; do
  grep -qx "$f" <<<"$INHALT" || fehler "the package lacks $f"
done
ABH=$(dpkg-deb -f "$DEB" Depends)
for p in libqt6widgets6 libqt6svg6 libqt6printsupport6 libc6 libstdc++6 qt6-qpa-plugins fonts-liberation; do
  grep -q "\b$p\b" <<<"$ABH" || fehler "Depends lacks $p: $ABH"
done
# The response plot is the core's own: no plotting or OpenGL module of Qt.
for p in libqt6charts6 libqt6opengl6 libqt6openglwidgets6; do
  grep -q "\b$p\b" <<<"$ABH" && fehler "Depends names $p, which the program does not use: $ABH"
done

dpkg-deb -x "$DEB" "$OUT/wurzel"
VERSION=$(env -u DISPLAY "$OUT/wurzel/usr/bin/zirkulon" --version) || fehler "the packaged program does not run"
[ "$VERSION" = "zirkulon $(dpkg-deb -f "$DEB" Version)" ] || fehler "--version says '$VERSION'"
echo "paket: $(basename "$DEB") with Depends: $ABH"
