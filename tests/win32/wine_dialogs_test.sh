#!/usr/bin/env bash
# The Windows program's dialogs under wine, on a virtual X display and in a
# wine prefix of their own: each dialog opens from the menu bar at the size
# of its layout and is photographed; on the About box's Company page every
# contact value stands on its label's line, and the catalog's descriptions
# lie whole inside their places. Ctrl+Q, the shortcut of File > Quit, ends
# the program. With SHOTS_DIR set, the pictures are kept
# there for a person to look at.
#
# Usage: wine_dialogs_test.sh PROGRAM_FOLDER
# Exit status 77 (skipped) only when wine is not installed, or when there is
# no Windows program (see cross_build.sh).
set -euo pipefail

program_folder=$1
[[ -f "$program_folder/tikirama.exe" ]] || { echo "no Windows program was built (see win32_cross_build): skipped"; exit 77; }
command -v wine >/dev/null || { echo "wine is not installed: skipped"; exit 77; }
for tool in Xvfb xdotool import convert wineboot wineserver; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
# Ending the wine server ends the game with it.
trap 'wineserver -k 2>/dev/null; [[ -n $xvfb_pid ]] && kill "$xvfb_pid"; wait; rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

cp -r "$program_folder" "$work/game"
source "$(dirname "$0")/../virtual_display.sh"
start_virtual_display "$work"

wineboot -i >/dev/null 2>&1
wineserver -w
(cd "$work/game" && exec wine tikirama.exe) >"$work/game.log" 2>&1 &
game_pid=$!
timeout 60 xdotool search --sync --name "^Tropical Tikirama 95\$" >/dev/null || fail "the game's window did not appear"
# The opening jackpot show holds the machine for a few seconds.
sleep 5

# photograph TITLE WIDTH HEIGHT NAME: waits for the dialog, checks the size of
# its client area (without a window manager a dialog has no frame) and
# photographs it into NAME.png; sets dialog to its window.
photograph() {
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || fail "no dialog \"$1\""
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  [[ $WIDTH -eq $2 && $HEIGHT -eq $3 ]] || fail "\"$1\" is ${WIDTH}x$HEIGHT, not $2x$3"
  import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/$4.png"
  [[ -z ${SHOTS_DIR:-} ]] || cp "$work/$4.png" "$SHOTS_DIR/"
}
# rows_with COLOUR NAME X Y W H: how many bands of rows of that part of the
# picture hold the colour, parted by two rows or more without it (a single
# row parts a letter's tail from its line).
rows_with() {
  convert "$work/$2.png" -crop "${5}x$6+$3+$4" +repage -fill black +opaque "$1" -fill white -opaque "$1" \
    -scale "1x$6!" -depth 8 txt:- |
    awk 'NR > 1 { row = NR - 2; if ($0 !~ /#000000/) { if (row > last + 2 || !bands) bands++; last = row } }
         END { print bands + 0 }'
}
# ink NAME X Y W H: the dark pixels of that part of the picture.
ink() {
  convert "$work/$1.png" -crop "${4}x$5+$2+$3" +repage -colorspace gray -threshold 50% -negate \
    -format "%[fx:round(mean*w*h)]" info:
}
# closed: whether the dialog's window goes within five seconds.
closed() {
  for _ in $(seq 50); do
    xdotool getwindowgeometry "$dialog" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
menu() {
  xdotool key "alt+$1"
  sleep 0.5
  shift
  xdotool key "$@"
}

# Help > About, then its Company page.
menu h Return
photograph "About Tropical Tikirama" 436 313 about-program
xdotool key alt+c
sleep 0.5
photograph "About Tropical Tikirama" 436 313 about-company
# The contacts are eight lines of text; a value wrapped under its label
# would add a line. The text area is at 16, 72, 297 x 225; its text is white.
lines=$(rows_with white about-company 18 74 276 221)
echo "the Company page shows $lines lines of text"
[[ $lines -eq 8 ]] || fail "the Company page shows $lines lines, not 8: a value wrapped"
# Enter in the text area presses OK, the default button.
xdotool mousemove $((X + 100)) $((Y + 250)) click 1
sleep 0.3
xdotool key Return
closed || fail "Enter in the About box's text area left it open"

# Help > Catalog: each description has two lines of room at 56, 60 + 56 g,
# 432 x 36; its text may not reach the place's last row, where a third line
# would be cut off.
menu h Down Down Return
photograph "Catalog" 500 252 catalog
for game in 0 1 2; do
  top=$((60 + 56 * game))
  [[ $(ink catalog 56 "$top" 432 36) -gt 100 ]] || fail "the catalog shows no description of game $game"
  [[ $(ink catalog 56 $((top + 35)) 432 1) -eq 0 ]] || fail "the description of game $game is cut off"
done
xdotool key Escape
sleep 0.5

# Options > Banner Text and File > Load.
menu o Down Down Down Down Down Return
photograph "Change the Banner Text" 491 150 banner-text
# In the banner's box Ctrl+Enter starts a new line and Enter presses OK.
xdotool key ctrl+a
xdotool type "Aloha"
xdotool key ctrl+Return
xdotool type "friends"
xdotool key Return
closed || fail "Enter in the banner text box left the dialog open"
sleep 0.5
[[ $(cat "$work/game/TROPICAL.BAN") == $'Aloha\r\nfriends'"$(printf '%20s')" ]] ||
  fail "the banner file holds \"$(od -c "$work/game/TROPICAL.BAN" | head -3)\""
menu f Down Down Return
photograph "Load a Game" 312 273 load
xdotool key Escape
sleep 0.5
# In the Save dialog a slot asks for the name, under the blue label at 8, 8.
menu f Down Down Down Return
photograph "Save a Game" 312 273 save
xdotool mousemove $((X + 80)) $((Y + 52)) click 1
sleep 1
photograph "Save a Game" 312 273 save-name
[[ $(rows_with blue save-name 8 8 129 25) -eq 1 ]] || fail "the Save dialog shows no blue name label"
xdotool key Escape
sleep 0.5
echo "the dialogs opened at their layouts' sizes"

# File > Quit's shortcut, which its menu item shows, ends the program.
xdotool key ctrl+q
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then fail "Ctrl+Q did not end the program"; fi
wait "$game_pid" || fail "the program ended with status $? after Ctrl+Q"
echo "Ctrl+Q ended the program"
