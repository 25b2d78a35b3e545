#!/usr/bin/env bash
# The command line without any display: every shipped example renders to
# PNG, SVG and PDF; bad arguments end with 2, bad designs with 1, each with
# one line on stderr.
#   kommandozeile.sh <zirkulon binary> <folder of examples> <output folder>
set -u
BIN=$1
BEISPIELE=$2
OUT=$3
mkdir -p "$OUT"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_CONFIG_HOME="$OUT/config"
rm -rf "$XDG_CONFIG_HOME"
fehler() { echo "kommandozeile: $*"; exit 1; }

erwarte() {  # code, what, command...
  local code=$1 was=$2
  shift 2
  "$@" >"$OUT/stdout" 2>"$OUT/stderr"
  local rc=$?
  [ "$rc" -eq "$code" ] || fehler "$was: exit $rc, expected $code; stderr: $(cat "$OUT/stderr")"
  if [ "$code" -ne 0 ]; then
    [ "$(wc -l <"$OUT/stderr")" -eq 1 ] || fehler "$was: stderr is not one line: $(cat "$OUT/stderr")"
  fi
}

for f in "$BEISPIELE"/*.zirkulon; do
  n=$(basename "$f" .zirkulon)
  for art in png svg pdf; do
    erwarte 0 "$n.$art" "$BIN" --bild "$OUT/$n.$art" "$f"
    [ -s "$OUT/$n.$art" ] || fehler "$n.$art is empty"
  done
done
erwarte 0 "scale 3" "$BIN" --bild "$OUT/gross.png" --skala 3 --nw 4 "$BEISPIELE/start.zirkulon"
[ "$(identify -format '%w x %h' "$OUT/gross.png")" = "3060 x 2220" ] || fehler "scale 3 gives $(identify -format '%w x %h' "$OUT/gross.png")"

erwarte 0 "--help" "$BIN" --help
grep -q -- "--bild AUSGABE" "$OUT/stdout" || fehler "--help does not list --bild"
erwarte 0 "--version" "$BIN" --version
grep -q "^zirkulon [0-9]" "$OUT/stdout" || fehler "--version says: $(cat "$OUT/stdout")"

erwarte 2 "unknown option" "$BIN" --gibtsnicht
grep -q -- "--gibtsnicht" "$OUT/stderr" || fehler "unknown option not named as typed: $(cat "$OUT/stderr")"
erwarte 2 "--bild twice" "$BIN" --bild "$OUT/a.png" --bild "$OUT/b.png" "$BEISPIELE/start.zirkulon"
erwarte 2 "--nw twice" "$BIN" --bild "$OUT/a.png" --nw 1 --nw 2 "$BEISPIELE/start.zirkulon"
for schalter in --projektion --technisch; do
  case $schalter in
    --projektion) auftrag=(--bild "$OUT/a.png" "$BEISPIELE/start.zirkulon") ;;
    *) auftrag=(--uebungsblatt "$OUT/a.pdf" --aufgabe 1) ;;
  esac
  erwarte 2 "$schalter twice" "$BIN" "${auftrag[@]}" "$schalter" "$schalter"
  grep -q -- "$schalter ist mehrfach angegeben" "$OUT/stderr" || fehler "$schalter twice says: $(cat "$OUT/stderr")"
done
erwarte 2 "--skala with SVG" "$BIN" --bild "$OUT/a.svg" --skala 2 "$BEISPIELE/start.zirkulon"
erwarte 2 "unknown layer" "$BIN" --bild "$OUT/a.png" --ebenen stehwelle,gibtsnicht "$BEISPIELE/start.zirkulon"
grep -q "messkurve und wellenskala" "$OUT/stderr" || fehler "unknown layer says: $(cat "$OUT/stderr")"
erwarte 2 "unknown series" "$BIN" --bild "$OUT/a.png" --normwerte E6 "$BEISPIELE/elemente.zirkulon"
erwarte 2 "--ebenen without --bild" "$BIN" --ebenen stehwelle "$BEISPIELE/start.zirkulon"
erwarte 2 "--nw out of range" "$BIN" --bild "$OUT/x.png" --nw 5 "$BEISPIELE/start.zirkulon"
erwarte 2 "--skala out of range" "$BIN" --bild "$OUT/x.png" --skala 4 "$BEISPIELE/start.zirkulon"
erwarte 2 "picture type" "$BIN" --bild "$OUT/x.gif" "$BEISPIELE/start.zirkulon"
erwarte 2 "--bild without design" "$BIN" --bild "$OUT/x.png"
erwarte 2 "--nw without --bild" "$BIN" --nw 1 "$BEISPIELE/start.zirkulon"
printf '{"format": "zirkulon-entwurf", "version": 9}' >"$OUT/neu.zirkulon"
erwarte 1 "newer design" "$BIN" --bild "$OUT/x.png" "$OUT/neu.zirkulon"
grep -q "neueren Version" "$OUT/stderr" || fehler "newer design says: $(cat "$OUT/stderr")"
erwarte 1 "missing design" "$BIN" --bild "$OUT/x.png" "$OUT/fehlt.zirkulon"
grep -q "Es gibt sie nicht" "$OUT/stderr" || fehler "missing design says: $(cat "$OUT/stderr")"
printf '{"format": "zirkulon-entwurf", "version": 1e300}' >"$OUT/fern.zirkulon"
erwarte 1 "far version" "$BIN" --bild "$OUT/x.png" "$OUT/fern.zirkulon"
grep -q "Dateiformat 1e300" "$OUT/stderr" || fehler "far version says: $(cat "$OUT/stderr")"
printf '{"format": "zirkulon-entwurf", "version": 1, "eingabe": "nor' >"$OUT/kaputt.zirkulon"
erwarte 1 "broken JSON" "$BIN" --bild "$OUT/x.png" "$OUT/kaputt.zirkulon"
grep -q "Zeichenkette ist nicht geschlossen" "$OUT/stderr" || fehler "broken JSON says: $(cat "$OUT/stderr")"

# Layers and standard values for figures, whatever the settings say; the
# response picture without a display.
erwarte 0 "plain figure" "$BIN" --bild "$OUT/schlicht.png" "$BEISPIELE/elemente.zirkulon"
erwarte 0 "figure with layers" "$BIN" --bild "$OUT/ebenen.png" --ebenen stehwelle,anpassung,bereiche,guete,frequenzbahn \
  --normwerte e12 "$BEISPIELE/elemente.zirkulon"
[ "$(compare -metric AE "$OUT/schlicht.png" "$OUT/ebenen.png" null: 2>&1)" != "0" ] || fehler "--ebenen changed nothing"
# The measured locus is a layer too; a design without a measurement shows
# nothing of it.
erwarte 0 "measured locus without a measurement" "$BIN" --bild "$OUT/messkurve.png" --ebenen messkurve \
  "$BEISPIELE/elemente.zirkulon"
[ "$(compare -metric AE "$OUT/schlicht.png" "$OUT/messkurve.png" null: 2>&1)" = "0" ] ||
  fehler "--ebenen messkurve without a measurement changed the figure"
for art in png svg pdf; do
  erwarte 0 "response $art" "$BIN" --frequenzgang "$OUT/frequenzgang.$art" "$BEISPIELE/start.zirkulon"
  [ -s "$OUT/frequenzgang.$art" ] || fehler "frequenzgang.$art is empty"
done
[ "$(identify -format '%w' "$OUT/frequenzgang.png")" -ge 760 ] || fehler "the response picture is $(identify -format '%w x %h' "$OUT/frequenzgang.png")"
# The lecture hall: all networks in one chart, each in its colour; thicker
# lines in projection.
erwarte 0 "all networks" "$BIN" --bild "$OUT/alle.png" --nw alle "$BEISPIELE/start.zirkulon"
for farbe in 005AC8 C80000 00963C 9632B4; do
  anzahl=$(convert "$OUT/alle.png" -fill white +opaque "#$farbe" -fill black -opaque "#$farbe" \
    -format '%[fx:round(w*h*(1-mean))]' info:)
  [ "$anzahl" -gt 100 ] || fehler "--nw alle has no path in #$farbe ($anzahl pixels)"
done
erwarte 0 "projection" "$BIN" --bild "$OUT/projektion.png" --projektion "$BEISPIELE/start.zirkulon"
erwarte 0 "plain start" "$BIN" --bild "$OUT/start.png" "$BEISPIELE/start.zirkulon"
[ "$(compare -metric AE "$OUT/start.png" "$OUT/projektion.png" null: 2>&1)" != "0" ] || fehler "--projektion changed nothing"
erwarte 2 "--projektion without --bild" "$BIN" --projektion "$BEISPIELE/start.zirkulon"
# The Smith chart: all networks, each in its colour, in a picture of its
# own; the plane stays the default.
erwarte 0 "Smith chart" "$BIN" --bild "$OUT/smith.png" --diagramm smith --nw alle --ebenen stehwelle \
  "$BEISPIELE/start.zirkulon"
for farbe in 005AC8 C80000 00963C 9632B4; do
  [ "$(convert "$OUT/smith.png" -fill white +opaque "#$farbe" -fill black -opaque "#$farbe" \
    -format '%[fx:round(w*h*(1-mean))]' info:)" -gt 100 ] || fehler "the Smith chart has no path in #$farbe"
done
erwarte 0 "the plane by name" "$BIN" --bild "$OUT/ebene.png" --diagramm impedanz "$BEISPIELE/start.zirkulon"
# Network forms: a stub match in the Smith chart, the L-section by name as
# the default, and the refusals with their reasons.
erwarte 0 "open stub" "$BIN" --bild "$OUT/stich.png" --diagramm smith --nw alle --netzform stich-offen \
  "$BEISPIELE/start.zirkulon"
for farbe in 005AC8 C80000; do
  [ "$(convert "$OUT/stich.png" -fill white +opaque "#$farbe" -fill black -opaque "#$farbe" \
    -format '%[fx:round(w*h*(1-mean))]' info:)" -gt 100 ] || fehler "the stub match has no path in #$farbe"
done
erwarte 0 "the L-section by name" "$BIN" --bild "$OUT/l.png" --netzform L "$BEISPIELE/start.zirkulon"
[ "$(compare -metric AE "$OUT/start.png" "$OUT/l.png" null: 2>&1)" = "0" ] || fehler "--netzform L changed the figure"
erwarte 2 "unknown form" "$BIN" --bild "$OUT/a.png" --netzform pi "$BEISPIELE/start.zirkulon"
erwarte 2 "form without a picture" "$BIN" --netzform stich-offen "$BEISPIELE/start.zirkulon"
erwarte 1 "quarter wave to a complex z ein" "$BIN" --bild "$OUT/a.png" --netzform lambda4 "$BEISPIELE/start.zirkulon"
grep -q "reelles" "$OUT/stderr" || fehler "the quarter-wave refusal does not name the complex z ein"
[ "$(compare -metric AE "$OUT/start.png" "$OUT/ebene.png" null: 2>&1)" = "0" ] || fehler "--diagramm impedanz changed the figure"
erwarte 0 "Smith chart zoomed" "$BIN" --bild "$OUT/smith_mitte.png" --diagramm smith --ausschnitt 0.5 \
  "$BEISPIELE/start.zirkulon"
erwarte 0 "Smith chart with its scales" "$BIN" --bild "$OUT/smith_skala.png" --diagramm smith --ebenen wellenskala \
  "$BEISPIELE/start.zirkulon"
erwarte 0 "Smith chart plain" "$BIN" --bild "$OUT/smith_schlicht.png" --diagramm smith "$BEISPIELE/start.zirkulon"
[ "$(compare -metric AE "$OUT/smith_schlicht.png" "$OUT/smith_skala.png" null: 2>&1)" != "0" ] ||
  fehler "--ebenen wellenskala changed nothing in the Smith chart"
for falsch in "--diagramm kreis" "--diagramm smith --ausschnitt 0.3" "--ausschnitt 0.5"; do
  # shellcheck disable=SC2086
  erwarte 2 "$falsch" "$BIN" --bild "$OUT/x.png" $falsch "$BEISPIELE/start.zirkulon"
done
erwarte 2 "--diagramm without --bild" "$BIN" --diagramm smith "$BEISPIELE/start.zirkulon"
erwarte 2 "--nw neither a number nor alle" "$BIN" --bild "$OUT/x.png" --nw allesamt "$BEISPIELE/start.zirkulon"
# An exercise sheet without a display: a page per task with an empty chart
# (z aus and z ein marked, no path), then the solutions.
erwarte 0 "exercise sheet" "$BIN" --uebungsblatt "$OUT/blatt.pdf" --aufgabe 4711 --anzahl 2
[ "$(pdfinfo "$OUT/blatt.pdf" | awk '/^Pages:/ { print $2 }')" = "4" ] || fehler "the sheet has not 4 pages"
pdftotext "$OUT/blatt.pdf" - | grep -q "Aufgabe 4712" || fehler "the sheet has no task 4712"
# Every word lies on its page: text drawn past the edge is cut from sight
# but a reader's search or a screen reader still finds it.
pdftotext -bbox "$OUT/blatt.pdf" "$OUT/blatt_woerter.html"
DANEBEN=$(awk -F'"' '/<page /{ b = $2; h = $4 } /<word /{ if ($2 < 0 || $4 < 0 || $6 > b || $8 > h) print }' \
  "$OUT/blatt_woerter.html")
[ -z "$DANEBEN" ] || fehler "the sheet has words past its page's edge: $DANEBEN"
pdftoppm -f 1 -l 1 -r 72 -png "$OUT/blatt.pdf" "$OUT/blatt"
SEITE=$(ls "$OUT"/blatt*-1.png)
farbe_zaehlen() {  # picture #RRGGBB -> number of pixels of that colour
  convert "$1" -fill white +opaque "$2" -fill black -opaque "$2" -format '%[fx:round(w*h*(1-mean))]' info:
}
[ "$(farbe_zaehlen "$SEITE" '#FF00FF')" -eq 0 ] ||
  fehler "the task page shows a path"
[ "$(farbe_zaehlen "$SEITE" '#00FF00')" -gt 10 ] ||
  fehler "the task page has no z ein"
erwarte 0 "exercise sheet in the Smith chart" "$BIN" --uebungsblatt "$OUT/blatt_smith.pdf" --aufgabe 4711 --anzahl 1 \
  --diagramm smith
erwarte 0 "technical exercise sheet" "$BIN" --uebungsblatt "$OUT/technisch.pdf" --aufgabe 4711 --anzahl 1 --technisch
pdftotext "$OUT/technisch.pdf" - | grep -q "Ω" || fehler "the technical sheet gives no Ohm"
pdftotext "$OUT/technisch.pdf" - | grep -q "Längselement [0-9.]* [pnµm]\?[HF]" || fehler "the technical solution gives no parts"
erwarte 2 "sheet beyond the last task" "$BIN" --uebungsblatt "$OUT/x.pdf" --aufgabe 999999 --anzahl 2
grep -q "darf --anzahl höchstens 1 sein" "$OUT/stderr" || fehler "a sheet beyond the last task says: $(cat "$OUT/stderr")"
erwarte 2 "sheet far beyond the last task" "$BIN" --uebungsblatt "$OUT/x.pdf" --aufgabe 999990 --anzahl 50
grep -q "darf --anzahl höchstens 10 sein" "$OUT/stderr" || fehler "a sheet beyond the last task says: $(cat "$OUT/stderr")"
# The technical solution's card gives Ohm, as the task does.
pdftotext -f 2 -l 2 "$OUT/technisch.pdf" - | grep -q "Ohm" || fehler "the technical solution's card is normalised"
erwarte 2 "--aufgabe without --uebungsblatt" "$BIN" --aufgabe 3
# A measured load from a Touchstone file, without a design: matched to Rb;
# the design files it saves keep it, and what cannot be read or taken ends
# with 1, what is asked wrongly with 2.
MESS="$BEISPIELE/antenne.s1p"
erwarte 0 "measured load" "$BIN" --messdatei "$MESS" --f0 450e6 --bild "$OUT/messung.png" --frequenzgang "$OUT/messung.svg"
[ -s "$OUT/messung.png" ] && [ -s "$OUT/messung.svg" ] || fehler "the measured pictures are empty"
erwarte 0 "measured load as PDF" "$BIN" --messdatei "$MESS" --f0 450e6 --bild "$OUT/messung.pdf"
pdftotext "$OUT/messung.pdf" - | grep -q "Z aus = 16.75057 + j (-9.39573) Ohm" ||
  fehler "the measured load at 450 MHz is not 16.75057 - j 9.39573 Ohm: $(pdftotext "$OUT/messung.pdf" - | grep "Z aus")"
# The band table whole in every kind of picture: the SVG as large as the PNG.
for art in png svg; do
  erwarte 0 "measured response with E12 as $art" "$BIN" --messdatei "$MESS" --f0 450e6 --normwerte E12 \
    --bild "$OUT/x.png" --frequenzgang "$OUT/messband.$art"
done
grep -q "viewBox=\"0 0 $(identify -format '%w %h' "$OUT/messband.png")\"" "$OUT/messband.svg" ||
  fehler "the SVG response picture is not as large as the PNG: $(grep -o 'viewBox="[^"]*"' "$OUT/messband.svg" | head -1)"
erwarte 1 "f0 outside the measurement" "$BIN" --messdatei "$MESS" --f0 5.5e8 --bild "$OUT/x.png"
grep -q "liegt nicht im Messbereich von antenne.s1p (400.0 MHz … 500.0 MHz)" "$OUT/stderr" ||
  fehler "f0 outside says: $(cat "$OUT/stderr")"
printf '# MHz S RI R 50\n400 0.1 0.2\n390 0.1 0.2\n' >"$OUT/kaputt.s1p"
erwarte 1 "broken measurement" "$BIN" --messdatei "$OUT/kaputt.s1p" --f0 4e8 --bild "$OUT/x.png"
grep -q "kaputt.s1p  kann nicht geöffnet werden: Zeile 3:" "$OUT/stderr" || fehler "broken measurement says: $(cat "$OUT/stderr")"
erwarte 2 "--messdatei without --f0" "$BIN" --messdatei "$MESS" --bild "$OUT/x.png"
erwarte 2 "--tor without --messdatei" "$BIN" --tor S22 --bild "$OUT/x.png" "$BEISPIELE/start.zirkulon"
erwarte 2 "--tor S33" "$BIN" --messdatei "$MESS" --f0 4.5e8 --tor S33 --bild "$OUT/x.png"
# A one-port has no port 2; its port 1 is what S11 asks for.
erwarte 2 "--tor S22 on a one-port" "$BIN" --messdatei "$MESS" --f0 4.5e8 --tor S22 --bild "$OUT/x.png"
grep -q -- "--tor S22 gilt nur für Zweitore; antenne.s1p beschreibt ein Eintor" "$OUT/stderr" ||
  fehler "--tor S22 on a one-port says: $(cat "$OUT/stderr")"
erwarte 0 "--tor S11 on a one-port" "$BIN" --messdatei "$MESS" --f0 4.5e8 --tor S11 --bild "$OUT/x.png"
printf '# MHz S RI R 50\n400 0 0.5 0 0 0 0 0.2 0\n500 0 0.5 0 0 0 0 0.2 0\n' >"$OUT/zweitor.s2p"
erwarte 0 "--tor S22 on a two-port" "$BIN" --messdatei "$OUT/zweitor.s2p" --f0 4.5e8 --tor S22 --bild "$OUT/x.png"
# An --f0 that is no frequency at all is asked wrongly, whatever the file;
# one outside the band is the file's (above). Its digits tell it from the
# band's ends.
for wert in abc nan inf 450MHz "" 0 -450e6 1e400 $'\033[31m'; do
  erwarte 2 "--f0 '$wert'" "$BIN" --messdatei "$MESS" --f0 "$wert" --bild "$OUT/x.png"
  grep -q -- "^zirkulon: --f0: " "$OUT/stderr" || fehler "--f0 '$wert' says: $(cat "$OUT/stderr")"
done
grep -qF 'Ihre Eingabe   \x1B[31m enthält' "$OUT/stderr" || fehler "--f0 with an escape code says: $(cat -v "$OUT/stderr")"
erwarte 1 "f0 just below the band" "$BIN" --messdatei "$MESS" --f0 399999999 --bild "$OUT/x.png"
grep -q "f0 = 399.999999 MHz liegt nicht im Messbereich von antenne.s1p (400.000000 MHz … 500.000000 MHz)" \
  "$OUT/stderr" || fehler "f0 just below the band says: $(cat "$OUT/stderr")"
# A bad token is quoted as printable text: a NUL does not cut the line,
# escape codes and invalid UTF-8 do not reach the terminal.
printf '# MHz S RI R 50\n100 0.1 0.2\n101 0.1\0 0.2\n' >"$OUT/nul.s1p"
printf '# MHz S RI R 50\n100 0.1 0.2\n101 \033[31mROT\033[0m\377 0.2\n' >"$OUT/farbe.s1p"
for datei in nul farbe; do
  erwarte 1 "$datei in a measurement" "$BIN" --messdatei "$OUT/$datei.s1p" --f0 1e8 --bild "$OUT/x.png"
  case $datei in
    nul) zitat='0.1\x00' ;;
    *) zitat='\x1B[31mROT\x1B[0m\xFF' ;;
  esac
  grep -qF "Zeile 3:   $zitat  ist keine Zahl." "$OUT/stderr" || fehler "$datei says: $(cat -v "$OUT/stderr")"
  { LC_ALL=C grep -q $'[\001-\010\016-\037\177]' "$OUT/stderr" || ! iconv -f UTF-8 -t UTF-8 "$OUT/stderr" >/dev/null; } &&
    fehler "$datei reaches the terminal raw: $(cat -v "$OUT/stderr")"
done
# Values beyond what the entry takes are refused at their line.
printf '# GHz S RI R 50\n1 0 0\n1e308 0 0\n' >"$OUT/fern.s1p"
erwarte 1 "a frequency beyond the numbers" "$BIN" --messdatei "$OUT/fern.s1p" --f0 1e9 --bild "$OUT/x.png"
grep -q "Zeile 3: Die Frequenz  1e308  ist zu groß" "$OUT/stderr" || fehler "1e308 GHz says: $(cat "$OUT/stderr")"
# A lossless point in the band: its return loss is 0.0 dB, never -0.0.
printf '# MHz Z RI R 50\n400 0 0.6\n450 0.7 0.1\n500 0 -0.8\n' >"$OUT/verlustlos.s1p"
erwarte 0 "a lossless point" "$BIN" --messdatei "$OUT/verlustlos.s1p" --f0 450e6 --frequenzgang "$OUT/verlustlos.svg"
grep -q ">-0\.0</text>" "$OUT/verlustlos.svg" && fehler "the band table prints -0.0"
grep -q ">0\.0</text>" "$OUT/verlustlos.svg" || fehler "the band table has no 0.0 dB"
# Its locus (brown) as a layer of the figure, only when asked for.
erwarte 0 "measured locus" "$BIN" --messdatei "$MESS" --f0 450e6 --bild "$OUT/messkurve_an.png" --ebenen messkurve
for bild in messung messkurve_an; do
  anzahl=$(convert "$OUT/$bild.png" -fill white +opaque '#965514' -fill black -opaque '#965514' \
    -format '%[fx:round(w*h*(1-mean))]' info:)
  case $bild in
    messung) [ "$anzahl" -eq 0 ] || fehler "the figure without --ebenen messkurve shows the locus ($anzahl pixels)" ;;
    *) [ "$anzahl" -gt 100 ] || fehler "--ebenen messkurve shows no locus ($anzahl pixels)" ;;
  esac
done
erwarte 1 "network that does not exist" "$BIN" --bild "$OUT/x.png" --nw 3 "$BEISPIELE/struktur1.zirkulon"
# English: --sprache en for the help, the errors and what is written; the
# language remembered from the menu when --sprache is absent.
erwarte 0 "--help in English" "$BIN" --sprache en --help
grep -q -- "--bild OUTPUT" "$OUT/stdout" || fehler "--help in English does not list --bild OUTPUT"
grep -E '[äöüÄÖÜß]|\<(Aufruf|Optionen|Argumente|AUSGABE|DATEI|LISTE|und|oder|der|die|das|mit|ohne)\>' "$OUT/stdout" &&
  fehler "--help in English keeps German words"
erwarte 0 "English SVG" "$BIN" --sprache en --bild "$OUT/englisch.svg" "$BEISPIELE/start.zirkulon"
rsvg-convert -f pdf -o "$OUT/englisch_svg.pdf" "$OUT/englisch.svg" || fehler "the English SVG cannot be read"
pdftotext "$OUT/englisch_svg.pdf" "$OUT/englisch_svg.txt"
grep -q "Legend:" "$OUT/englisch_svg.txt" && grep -q "z out = 0.70000 + j (0.50000)" "$OUT/englisch_svg.txt" ||
  fehler "the English SVG has no English legend or card: $(head -5 "$OUT/englisch_svg.txt")"
grep -E "Legende|z aus|z ein|TRAFO" "$OUT/englisch_svg.txt" && fehler "the English SVG keeps German texts"
erwarte 0 "English exercise sheet" "$BIN" --sprache en --uebungsblatt "$OUT/sheet.pdf" --aufgabe 4711 --anzahl 1 --technisch
pdftotext "$OUT/sheet.pdf" "$OUT/sheet.txt"
for text in "Exercise sheet – Task 4711" "Solution to task 4711" "NW 1 (structure 1): Series element 524 pF"; do
  grep -q -- "$text" "$OUT/sheet.txt" || fehler "the English sheet lacks '$text'"
done
grep -E "Aufgabe|Lösung|Struktur|Längselement|Querelement|Legende" "$OUT/sheet.txt" && fehler "the English sheet keeps German texts"
# The regions' legend in either language: its label ends before the first
# colour box (x 150), not under it.
for sprache in de en; do
  erwarte 0 "regions' legend in $sprache" "$BIN" --sprache "$sprache" --bild "$OUT/bereiche_$sprache.png" \
    --ebenen bereiche "$BEISPIELE/elemente.zirkulon"
  [ "$(convert "$OUT/bereiche_$sprache.png" -crop 8x18+142+677 +repage -colorspace gray -format '%[fx:minima]' info:)" = 1 ] ||
    fehler "the regions' label in $sprache runs into its first box"
done
# A design from a link, as a course page hands it on: the same picture as
# its file, whether the fragment comes encoded or as the plain file text;
# a broken one is refused as a broken file, a task has no picture.
start_json='{"format":"zirkulon-entwurf","version":1,"eingabe":"normiert","werte":{"r_aus":"0.7","x_aus":"0.5","r_ein":"1","x_ein":"0.5"},"fortschritt":{"markiert":true,"berechnet":true,"netzwerk":1,"karte":"normiert"}}'
erwarte 0 "start example as a file" "$BIN" --bild "$OUT/start_datei.png" "$BEISPIELE/start.zirkulon"
erwarte 0 "start example as a plain link" "$BIN" --bild "$OUT/start_link.png" --link "https://kurs.example/zirkulon.html#entwurf=$start_json"
cmp -s "$OUT/start_datei.png" "$OUT/start_link.png" || fehler "the plain link draws another picture than the file"
erwarte 0 "start example as an encoded fragment" "$BIN" --bild "$OUT/start_kodiert.png" \
  --link "entwurf=$(printf '%s' "$start_json" | sed 's/{/%7B/g; s/}/%7D/g; s/"/%22/g')"
cmp -s "$OUT/start_datei.png" "$OUT/start_kodiert.png" || fehler "the encoded link draws another picture than the file"
erwarte 1 "broken link" "$BIN" --bild "$OUT/x.png" --link '#entwurf=%7B%22format%22'
grep -q "Die Entwurfsdatei im Link kann nicht geöffnet werden" "$OUT/stderr" || fehler "broken link says: $(cat "$OUT/stderr")"
erwarte 1 "a link to nothing" "$BIN" --bild "$OUT/x.png" --link 'https://kurs.example/zirkulon.html'
erwarte 2 "a task's link for a picture" "$BIN" --bild "$OUT/x.png" --link '#aufgabe=4711&technisch'
erwarte 2 "a link and a file" "$BIN" --bild "$OUT/x.png" --link "#entwurf=$start_json" "$BEISPIELE/start.zirkulon"
erwarte 2 "--link twice" "$BIN" --bild "$OUT/x.png" --link "#entwurf=$start_json" --link "#entwurf=$start_json"

erwarte 2 "--sprache fr" "$BIN" --sprache fr --bild "$OUT/x.png" "$BEISPIELE/start.zirkulon"
grep -q -- "--sprache muss de oder en sein" "$OUT/stderr" || fehler "--sprache fr says: $(cat "$OUT/stderr")"
mkdir -p "$XDG_CONFIG_HOME/Zirkulon"
printf '[ansicht]\nsprache=en\n' >"$XDG_CONFIG_HOME/Zirkulon/zirkulon.conf"
gemerkt() {  # expected text, options...
  local text=$1
  shift
  erwarte 2 "English remembered, $*" "$BIN" "$@"
  grep -q -- "$text" "$OUT/stderr" || fehler "English remembered, $* says: $(cat "$OUT/stderr")"
}
gemerkt "apply only together with --bild" --nw 1
gemerkt "gelten nur zusammen mit --bild" --sprache de --nw 1
gemerkt "--sprache must be de or en" --sprache english
rm "$XDG_CONFIG_HOME/Zirkulon/zirkulon.conf"
echo "kommandozeile: every example rendered without a display; errors end as they should"
