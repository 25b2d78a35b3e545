#!/usr/bin/env bash
# Drives the real program under Xvfb (no window manager) with real input
# events along the typical road: the keys at once after the start message,
# mode, entry, markers, networks, NW 1, ratios, tolerances, overview; then a
# series-only network, one with equal real parts, the command line's
# picture, the practice mode, the readout, a drag, a measured load and the
# response window, which a click on the main window puts behind it.
# Checks chosen pixels and cleans up in every case. In English (en) the
# program starts with --sprache en and the windows are found by their
# English titles.
#   strasse.sh <zirkulon binary> <folder for screenshots> [de|en]
set -u
BIN=$1
OUT=${2:-.}
SPRACHE=${3:-de}
# The windows' titles, the key of "Verwerfen", the language option, and the
# menu bar's items (client x), which the texts' widths place.
case $SPRACHE in
  de)
    SPRACHWAHL=()
    T_MELDUNG='^Informationen$' T_HAUPT='PROGRAMM    ZIRKULON' T_UEBERSICHT='ANZEIGE ALLER TRANSFORMATIONS-NETZWERKE'
    T_UEBUNG='BUNG$' T_FREQUENZ='^Frequenzgang der Netzwerke$' T_MESSDATEI='^Z aus aus Messdatei$'
    T_F0='^Betriebsfrequenz f0 für antenne.s1p$' T_FRAGE='^Bestätigen$' VERWERFEN=alt+v
    T_OEFFNEN='^Entwurf öffnen$'
    M_VERH=150 M_TOL=490 M_ALLE=750 M_EXTRAS=995
    ;;
  en)
    SPRACHWAHL=(--sprache en)
    T_MELDUNG='^Information$' T_HAUPT='PROGRAM    ZIRKULON' T_UEBERSICHT='ALL MATCHING NETWORKS'
    T_UEBUNG='PRACTICE$' T_FREQUENZ='^Frequency response of the networks$' T_MESSDATEI='^Z out from measurement file$'
    T_F0='^Operating frequency f0 for antenne.s1p$' T_FRAGE='^Confirm$' VERWERFEN=alt+d
    T_OEFFNEN='^Open design$'
    M_VERH=165 M_TOL=425 M_ALLE=660 M_EXTRAS=800
    ;;
  *) echo "e2e: no language $SPRACHE"; exit 2 ;;
esac
mkdir -p "$OUT"
BILDSCHIRM=1280x1024x24
# shellcheck source=gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"

SCHRITT="program start and information message"
"$BIN" "${SPRACHWAHL[@]}" >"$OUT/zirkulon.log" 2>&1 &
APP_PID=$!
MELDUNG=$(warte_fenster "$T_MELDUNG") || fehler "no information message; the program said: $(tail -3 "$OUT/zirkulon.log")"
HAUPT=$(warte_fenster "$T_HAUPT") || fehler "no main window"
eval "$(xdotool getwindowgeometry --shell "$HAUPT")"
WX=$X
WY=$Y
foto
erwarte $((WX + 80)) $((WY + 330)) "#FFFFFF" "chart still white while the message is open"

SCHRITT="confirm the information message"
xdotool windowfocus --sync "$MELDUNG" 2>/dev/null
taste Return
warte_weg "$T_MELDUNG" || fehler "the message stays open"

SCHRITT="the keys work at once, with no click and the pointer off the window"
xdotool mousemove 5 1019
taste ctrl+o
OEFFNEN=$(warte_fenster "$T_OEFFNEN") || fehler "Ctrl+O opens no file dialog after the message"
xdotool windowfocus --sync "$OEFFNEN" 2>/dev/null
taste Escape
warte_weg "$T_OEFFNEN" || fehler "the file dialog stays open"
# The menu bar's height: below the menu, the real axis (client y 341) is the
# first black pixel in column 300.
achse() {
  ACHSE=$(convert "$SHOT" -crop "1x500+$((WX + 300))+$((WY + 100))" +repage -depth 8 txt:- | grep '#000000' | head -1 | cut -d, -f2 | cut -d: -f1)
  [ -n "$ACHSE" ]
}
foto
bis achse || fehler "no real axis in column 300"
OX=$WX
OY=$((WY + 100 + ACHSE - 341))
erwarte $((OX + 300)) $((OY + 342)) "#000000" "real axis"
erwarte $((OX + 80)) $((OY + 300)) "#000000" "vertical axis"
erwarte $((OX + 401)) $((OY + 654)) "#FF733B" "legend diamond"
erwarte $((OX + 541)) $((OY + 654)) "#00FF00" "legend square"

SCHRITT="1: Impedanzen"
klick $((648 + 14)) 24
foto
erwarte $((OX + 648 + 5)) $((OY + 70 + 60)) "#C0DCC0" "P_norm at Top 70"

SCHRITT="2: 0,7 into E_rezan with Enter"
klick $((708 + 40)) 83
taste ctrl+a
xdotool type --delay 30 "0,7"
taste Return

SCHRITT="3: Normierte Impedanzen eintragen"
klick $((648 + 177)) $((70 + 62))
foto
erwarte $((OX + 269)) $((OY + 207)) "#FF733B" "z aus diamond"
erwarte $((OX + 350)) $((OY + 207)) "#00FF00" "z ein square"

SCHRITT="4: Transformations-Netzwerke berechnen"
klick $((648 + 177)) $((70 + 82))
foto
erwarte $((OX + 648 + 5)) $((OY + 165 + 12)) "#C0DCC0" "P_norm_anzeigen at Top 165"

SCHRITT="5: NW 1"
klick $((648 + 187)) $((165 + 12))
foto
erwarte $((OX + 269)) $((OY + 190)) "#00FF00" "lime series segment of NW 1"
erwarte $((OX + 265)) $((OY + 177)) "#000000" "black intermediate point"
bis anzahl 280 170 60 40 '#FF00FF' -gt 10 || fehler "no fuchsia arc between z' and z ein"
erwarte $((OX + 648 + 50)) $((OY + 475 + 120)) "#FF733B" "z aus box of the card"
erwarte $((OX + 648 + 130)) $((OY + 475 + 70)) "#00FF00" "series box of the card"
erwarte $((OX + 648 + 190)) $((OY + 475 + 120)) "#FF00FF" "shunt box of the card"
import -window root -crop "1023x750+$WX+$WY" +repage "$OUT/zirkulon.png"

SCHRITT="5b: the command line draws the start example as the screen shows it"
BEISPIELE="$(cd "$(dirname "$0")/../../beispiele" && pwd)"
# In the language the window's --sprache left remembered.
env -u DISPLAY "$BIN" --bild "$OUT/kommandozeile.png" "$BEISPIELE/start.zirkulon" || fehler "--bild failed"
convert "$SHOT" -crop "645x705+$OX+$OY" +repage "$OUT/schirm_diagramm.png"
convert "$OUT/kommandozeile.png" -crop "645x705+0+0" +repage "$OUT/bild_diagramm.png"
ANDERS=$(compare -metric AE "$OUT/schirm_diagramm.png" "$OUT/bild_diagramm.png" null: 2>&1)
[ "$ANDERS" = "0" ] || fehler "the picture of --bild differs from the screen in $ANDERS pixels"

SCHRITT="6a: Strom- und Spannungsverhältnisse"
xdotool mousemove $((OX + M_VERH)) $((WY + (OY - WY) / 2)) click 1
foto
erwarte $((OX + 648 + 5)) $((OY + 382 + 5)) "#B6FFFF" "P_verh_anzeigen"
klick $((648 + 52)) $((382 + 57))
foto
erwarte $((OX + 648 + 5)) $((OY + 492 + 5)) "#B6FFFF" "p_verh with the ratios of NW 1"
erwarte $((OX + 269)) $((OY + 190)) "#00FF00" "path of NW 1 drawn again"

SCHRITT="6b: Toleranz-Auswirkungen"
xdotool mousemove $((OX + M_TOL)) $((WY + (OY - WY) / 2)) click 1
foto
erwarte $((OX + 648 + 34 + 58)) $((OY + 317 + 24 + 22)) "#FFFF00" "rg_f in the tolerance panel"
klick $((648 + 34 + 240)) $((317 + 24 + 22))   # f 10 %
klick $((648 + 34 + 240)) $((317 + 71 + 22))   # R aus 10 %
klick $((648 + 52)) $((317 + 304))             # NW 1
foto
bis anzahl 300 120 160 160 '#00FF00' -gt 400 || fehler "no z ein cloud around z ein"
bis anzahl 230 170 80 80 '#FF733B' -gt 50 || fehler "no z aus cloud around z aus"
import -window root -crop "1023x750+$WX+$WY" +repage "$OUT/toleranz.png"
klick $((648 + 175)) $((317 + 334))            # end the tolerance mode
foto
erwarte $((OX + 300)) $((OY + 342)) "#000000" "chart after the tolerance mode"

SCHRITT="6c: Alle Transformations-Netzwerke darstellen"
xdotool mousemove $((OX + M_ALLE)) $((WY + (OY - WY) / 2)) click 1
UEBERSICHT=$(warte_fenster "$T_UEBERSICHT") || fehler "no overview window"
eval "$(xdotool getwindowgeometry --shell "$UEBERSICHT")"
foto
for ecke in "100 40" "561 40" "100 365" "561 365"; do
  set -- $ecke
  erwarte $((X + $1)) $((Y + $2)) "#000000" "card corner at ($1,$2) of the overview"
done
import -window root -crop "1023x740+$X+$Y" +repage "$OUT/uebersicht.png"
xdotool mousemove $((X + 671 + 160)) $((Y + 670 + 10)) click 1
warte_weg "$T_UEBERSICHT" || fehler "the overview window stays open"

# Normalised entry of z aus and z ein (fields of P_norm at Top 70), then
# "Transformations-Netzwerke berechnen".
feld() {  # client x y text
  klick "$1" "$2"
  taste ctrl+a
  xdotool type --delay 30 "$3"
  taste Return
}
berechnen() {  # r aus, x aus, r ein, x ein
  feld 760 83 "$1"
  feld 955 83 "$2"
  feld 760 108 "$3"
  feld 955 108 "$4"
  klick $((648 + 177)) $((70 + 82))
}

SCHRITT="7: a series-only network draws no fuchsia circle"
berechnen "1,24" "0,629" "1,24" "0,201"
klick $((648 + 187)) $((165 + 12))   # NW 1
foto
erwarte $((OX + 648 + 130)) $((OY + 475 + 70)) "#00FF00" "series box of the card"
bis anzahl 0 0 640 700 '#FF00FF' -eq 0 || fehler "fuchsia in the chart although the shunt step is empty"

SCHRITT="8: equal real parts have NW 3"
berechnen "1" "0,5" "1" "0"
klick $((648 + 279)) $((165 + 12))   # NW 3
foto
bis anzahl 0 0 640 700 '#FF00FF' -gt 10 || fehler "no shunt arc of NW 3"
erwarte $((OX + 648 + 120)) $((OY + 475 + 120)) "#FF00FF" "shunt box of the NW 3 card"
import -window root -crop "1023x750+$WX+$WY" +repage "$OUT/gleiche_realteile.png"

SCHRITT="9: practice: a right, a read and a slipped answer"
xdotool mousemove $((OX + M_EXTRAS)) $((WY + (OY - WY) / 2)) click 1   # Extras
menue_pause
taste Up Up Up Right Return                                     # Übung > Neue Aufgabe… (Sprache and Über below)
UEBUNG=$(warte_fenster "$T_UEBUNG") || fehler "no practice window"
eval "$(xdotool getwindowgeometry --shell "$UEBUNG")"
UX=$X
UY=$Y
UH=$HEIGHT
xdotool mousemove $((UX + 110)) $((UY + 20)) click 1            # the task number
taste ctrl+a
xdotool type --delay 30 "4711"
taste Return                                                    # z aus = 1.45 + j0.65, z ein = 1.3 - j0.55
xdotool type --delay 30 -- "-0.3037"
taste Return
xdotool type --delay 30 "0.4318"
taste Return                                                    # Prüfen: NW 1
foto
erwarte $((UX + 30)) $((UY + UH - 25)) "#00FF00" "verdict 'Richtig'"
bis anzahl 0 0 640 700 '#0000FF' -gt 50 || fehler "the attempt is not drawn"
import -window root "$OUT/uebung.png"
taste ctrl+a
xdotool type --delay 30 "0.45"
taste Return                                                    # read off the chart
foto
erwarte $((UX + 30)) $((UY + UH - 25)) "#FFFF00" "verdict 'Gut abgelesen'"
taste ctrl+a
xdotool type --delay 30 -- "-0.4318"
taste Return                                                    # the sign of the shunt element
foto
erwarte $((UX + 30)) $((UY + UH - 25)) "#FF733B" "verdict for the slipped answer"
bis anzahl 0 0 640 700 '#0000FF' -gt 50 || fehler "the slipped attempt is not drawn"
# A click on the main window leaves the practice window in view.
klick 300 200
foto
erwarte $((UX + 30)) $((UY + UH - 25)) "#FF733B" "the practice window after a click on the main window"
# The same task in Ohm (Rb = 100, f = 10 MHz), answered with the two
# capacitances of NW 1, each followed by its kind chosen by keyboard.
eval "$(xdotool getwindowgeometry --shell "$UEBUNG")"
xdotool mousemove $((UX + WIDTH - 80)) $((UY + 20)) click 1        # technisch
xdotool type --delay 30 "5.24e-10"
taste Tab c Tab
xdotool type --delay 30 "6.873e-11"
taste Tab c Tab space                                           # Prüfen
foto
erwarte $((UX + 30)) $((UY + UH - 25)) "#00FF00" "verdict 'Richtig' for the parts"
xdotool mousemove $((UX + 30)) $((UY + UH - 25)) click 1
taste Tab Tab space                                             # from Prüfen: Übung beenden
warte_weg "$T_UEBUNG" || fehler "the practice window stays open"
foto
bis anzahl 0 0 640 700 '#0000FF' -eq 0 || fehler "the practice is left on the chart"

SCHRITT="10: the readout follows the cursor over the chart"
xdotool mousemove $((OX + 300)) $((OY + 420))
foto
erwarte $((OX + 300 + 22)) $((OY + 420 + 22)) "#FFFFE1" "readout box below right of the cursor"
xdotool mousemove $((OX + 700)) $((OY + 600))
foto
bis nicht ist_farbe $((OX + 322)) $((OY + 442)) "#FFFFE1" || fehler "the readout box stays after the cursor left the chart"

SCHRITT="11: dragging z aus"
convert "$SHOT" -crop "105x24+$((OX + 708))+$((OY + 71))" +repage "$OUT/feld_vorher.png"
xdotool mousemove $((OX + 350)) $((OY + 207)) mousedown 1
xdotool mousemove $((OX + 300)) $((OY + 250))
xdotool mousemove $((OX + 242)) $((OY + 288))
xdotool mouseup 1
xdotool mousemove $((OX + 700)) $((OY + 600))
foto
erwarte $((OX + 242)) $((OY + 288)) "#FF733B" "z aus diamond where it was dropped (0.602 + j0.202)"
feld_gefolgt() {
  convert "$SHOT" -crop "105x24+$((OX + 708))+$((OY + 71))" +repage "$OUT/feld_nachher.png"
  [ "$(compare -metric AE "$OUT/feld_vorher.png" "$OUT/feld_nachher.png" null: 2>&1)" != "0" ]
}
bis feld_gefolgt || fehler "the field r aus did not follow the drag"
# The readout box has gone with the cursor.
bis nicht ist_farbe $((OX + 322)) $((OY + 442)) "#FFFFE1" || fehler "the readout box stays after the cursor left the chart"
import -window root -crop "1023x750+$WX+$WY" +repage "$OUT/gezogen.png"

# Extras ▸ Ansicht ▸ Diagramm ▸ item n (1 the plane, 2 the Smith chart) by
# keyboard: Ansicht is the sixth item from the foot, Diagramm the last of
# its menu.
diagramm_waehlen() {
  xdotool mousemove $((OX + M_EXTRAS)) $((WY + (OY - WY) / 2)) click 1   # Extras
  menue_pause
  taste Up Up Up Up Up Up Right                                   # Ansicht
  menue_pause
  taste Up Right                                                  # Diagramm
  menue_pause
  [ "$1" -eq 2 ] && taste Down
  taste Return
}

SCHRITT="11a: the Smith chart: z aus dragged in it, a task shown in it"
diagramm_waehlen 2
foto
# z aus = 0.602 + j0.202 at Gamma = -0.229 + j0.155: (325 - 65, 322 - 44).
bis ist_farbe $((OX + 260)) $((OY + 278)) "#FF733B" || fehler "no z aus diamond where Gamma puts it in the Smith chart"
erwarte $((OX + 325 - 285)) $((OY + 322)) "#000000" "the Smith chart's rim on the real axis"
xdotool mousemove $((OX + 260)) $((OY + 278)) mousedown 1
xdotool mousemove $((OX + 280)) $((OY + 265))
xdotool mousemove $((OX + 300)) $((OY + 250))
xdotool mouseup 1
xdotool mousemove $((OX + 700)) $((OY + 600))
foto
erwarte $((OX + 300)) $((OY + 250)) "#FF733B" "z aus diamond where it was dropped in the Smith chart"
import -window root -crop "1023x750+$WX+$WY" +repage "$OUT/smith.png"
xdotool mousemove $((OX + M_EXTRAS)) $((WY + (OY - WY) / 2)) click 1   # Extras
menue_pause
taste Up Up Up Right Return                                     # Übung > Neue Aufgabe…
UEBUNG=$(warte_fenster "$T_UEBUNG") || fehler "no practice window over the Smith chart"
eval "$(xdotool getwindowgeometry --shell "$UEBUNG")"
UX=$X
UY=$Y
UH=$HEIGHT
xdotool mousemove $((UX + 110)) $((UY + 20)) click 1            # the task number
taste ctrl+a
xdotool type --delay 30 "4711"
taste Return
foto
# z aus = 1.45 + j0.65 at Gamma = 0.237 + j0.202, z ein = 1.3 - j0.55 at
# Gamma = 0.177 - j0.197.
bis ist_farbe $((OX + 392)) $((OY + 265)) "#FF733B" || fehler "the task's z aus is not where Gamma puts it"
erwarte $((OX + 375)) $((OY + 378)) "#00FF00" "the task's z ein in the Smith chart"
import -window root "$OUT/smith_uebung.png"
xdotool mousemove $((UX + 110)) $((UY + 20)) click 1            # the task number, first in the window's chain
taste shift+Tab space                                           # the last: Übung beenden
warte_weg "$T_UEBUNG" || fehler "the practice window stays open"
diagramm_waehlen 1
foto
bis ist_farbe $((OX + 80)) $((OY + 300)) "#000000" || fehler "the plane's vertical axis is not back"

# Extras ▸ "Frequenzgang der Netzwerke…" by keyboard; the window's id in
# FREQUENZ.
frequenzgang_oeffnen() {
  xdotool mousemove $((OX + M_EXTRAS)) $((WY + (OY - WY) / 2)) click 1   # Extras
  menue_pause
  taste Up Up Up Up Up Return                                     # Frequenzgang der Netzwerke…
  FREQUENZ=$(warte_fenster "$T_FREQUENZ")
}

SCHRITT="11b: a measured load: Z aus from the example measurement at 450 MHz"
xdotool mousemove $((OX + M_EXTRAS)) $((WY + (OY - WY) / 2)) click 1   # Extras
menue_pause
# Past "Rückgängig", which the steps so far have enabled ("Wiederholen"
# is not, so the keys pass it over).
taste Down Down Down Down Down Return                           # Z aus aus Messdatei …
DATEIWAHL=$(warte_fenster "$T_MESSDATEI") || fehler "no file dialog for the measurement"
xdotool windowfocus --sync "$DATEIWAHL" 2>/dev/null
taste ctrl+a
xdotool type --delay 20 "$BEISPIELE/antenne.s1p"
taste Return
F0=$(warte_fenster "$T_F0") || fehler "no question of f0"
xdotool windowfocus --sync "$F0" 2>/dev/null
taste ctrl+a
xdotool type --delay 30 "450e6"
taste Return
warte_weg "$T_F0" || fehler "f0 was not taken"
# The technical entry (at Top 70) holds the antenna: normalise, mark,
# compute (the network buttons at Top 270), NW 1.
klick $((648 + 177)) $((70 + 83 + 9))
klick $((648 + 177)) $((175 + 53 + 9))
klick $((648 + 177)) $((175 + 73 + 9))
klick $((648 + 167 + 20)) $((270 + 3 + 9))
foto
erwarte $((OX + 648 + 50)) $((OY + 475 + 120)) "#FF733B" "z aus box of the card for the antenna"
# The measured locus (brown, switched on by loading) runs across the chart.
bis anzahl 0 0 640 700 '#965514' -gt 100 || fehler "no measured locus on the chart"
import -window root -crop "1023x750+$WX+$WY" +repage "$OUT/messung.png"
frequenzgang_oeffnen || fehler "no frequency response window for the antenna"
eval "$(xdotool getwindowgeometry --shell "$FREQUENZ")"
# The band table at the window's foot: a row in each network's colour.
band_tabelle() {
  local links=$((X - OX)) oben=$((Y + HEIGHT * 85 / 100 - OY))
  anzahl "$links" "$oben" "$WIDTH" $((HEIGHT * 15 / 100)) '#005AC8' -gt 20 &&
    anzahl "$links" "$oben" "$WIDTH" $((HEIGHT * 15 / 100)) '#C80000' -gt 20
}
bis band_tabelle || fehler "no band table in the networks' colours at the window's foot"
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$OUT/messband.png"
xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 22)) click 1   # Schließen
warte_weg "$T_FREQUENZ" || fehler "Schließen leaves the frequency response window open"
# Back to normalised entry for the next step.
klick $((648 + 14)) $((35 + 24))

SCHRITT="12: frequency response of the start example"
berechnen "0,7" "0,5" "1" "0,5"
frequenzgang_oeffnen || fehler "no frequency response window"
eval "$(xdotool getwindowgeometry --shell "$FREQUENZ")"
# Per network colour: the rows it appears in (a curve spans many) and the
# row with the most of it; the legend's markers share one row.
vier_kurven() {
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$OUT/frequenzgang.png"
  convert "$OUT/frequenzgang.png" -depth 8 txt:- | awk -v h="$HEIGHT" '
  BEGIN { f["#005AC8"] = 1; f["#C80000"] = 2; f["#00963C"] = 3; f["#9632B4"] = 4 }
  { split($1, p, /[,:]/); k = f[$3]; if (k && p[2] < 0.8 * h) { n[k, p[2]]++; if (n[k, p[2]] == 1) zeilen[k]++ } }
  END {
    for (k = 1; k <= 4; k++) if (zeilen[k] < 40) { print "NW " k " has no curve (" zeilen[k] + 0 " rows)"; bad = 1 }
    for (y = 0; y < h; y++) { alle = 1; for (k = 1; k <= 4; k++) if (n[k, y] < 4) alle = 0; if (alle) legende = 1 }
    if (!legende) { print "no legend row with all four networks"; bad = 1 }
    exit bad
  }' >"$OUT/frequenzgang.txt"
}
bis vier_kurven || fehler "$(cat "$OUT/frequenzgang.txt")"
# The window lies over the panel column; a click on the main window beside
# it brings the main window up again (there is no window manager to do it).
bis nicht ist_farbe $((OX + 648 + 5)) $((OY + 70 + 60)) "#C0DCC0" || fehler "the response window does not cover P_norm"
klick 10 400
erwarte $((OX + 648 + 5)) $((OY + 70 + 60)) "#C0DCC0" "P_norm over the response window after a click on the main window"
# Escape closes it, also without a close button of a window manager.
xdotool windowfocus --sync "$FREQUENZ" 2>/dev/null
taste Escape
warte_weg "$T_FREQUENZ" || fehler "Escape leaves the frequency response window open"

SCHRITT="end: Programm beenden"
klick $((671 + 160)) $((670 + 10))
# The road changed the design: the program asks before it is lost.
warte_fenster "$T_FRAGE" >/dev/null || fehler "no question about the unsaved changes"
taste "$VERWERFEN"  # Verwerfen
for _ in $(seq 1 50); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fehler "the program does not end"
wait "$APP_PID"
RC=$?
APP_PID=""
[ "$RC" -eq 0 ] || fehler "the program ended with $RC"
echo "e2e: the typical road passed; screenshots in $OUT"
