#!/usr/bin/env bash
# F1 under wine, in a prefix without a program for web pages and then with
# one: without, a warning box titled "Tikirama Slots Manual" must come up and
# no help viewer may start, and the game must go on after it; with the stand-
# in browser registered for .html, that program must receive the manual's
# full Windows path.
#
# Usage: wine_manual_test.sh PROGRAM_FOLDER WEB_PAGE_OPENER
# Exit status 77 (skipped) only when wine is not installed, or when there is
# no Windows program to play (see cross_build.sh).
set -euo pipefail

program_folder=$1
opener=$2
source "$(dirname "$0")/../machine_screen_steps.sh"
source "$(dirname "$0")/wine_steps.sh"
prepare_wine_play "$program_folder"
start_wine_play

# A new prefix has no .html association; one left by wine's own browser
# goes, so that the first F1 finds none.
wine reg delete 'HKCR\.html' /f >/dev/null 2>&1 || true
start_game "$work/game"
sleep 1
settle

# help_windows: the windows of a help viewer (wine's is titled "ERROR" when
# it cannot read the manual) and the processes of one.
help_windows() {
  { xdotool search --name "^ERROR$" 2>/dev/null; pgrep -f -i 'winhlp32|winhelp' 2>/dev/null; } | wc -l
}

xdotool key F1
warning=$(timeout 10 xdotool search --sync --name "^Tikirama Slots Manual$" | head -n 1) ||
  { echo "F1 without a program for web pages brought no warning"; exit 1; }
sleep 1
[[ $(help_windows) -eq 0 ]] || { echo "F1 without a program for web pages started a help viewer"; exit 1; }
echo "F1 without a program for web pages: a warning, no help viewer"
xdotool key Return
for _ in $(seq 50); do xdotool search --name "^Tikirama Slots Manual$" >/dev/null 2>&1 || break; sleep 0.1; done
# The game goes on: a coin still plays.
settle
cp "$work/now-credits.png" "$work/warned-credits.png"
coin
settle
[[ $(differing warned-credits.png now-credits.png) -gt 0 ]] || { echo "the game did not go on after the warning"; exit 1; }

# The stand-in browser, registered for .html files in the prefix.
mkdir -p "$WINEPREFIX/drive_c/opener"
cp "$opener" "$WINEPREFIX/drive_c/opener/"
wine reg add 'HKCR\.html' /ve /d TikiramaTest.Page /f >/dev/null
wine reg add 'HKCR\TikiramaTest.Page\shell\open\command' /ve /d '"C:\opener\web_page_opener.exe" "%1"' /f >/dev/null
received=$WINEPREFIX/drive_c/opener/received.txt
xdotool key F1
for _ in $(seq 100); do [[ -s $received ]] && break; sleep 0.1; done
[[ -s $received ]] || { echo "F1 did not start the program registered for .html files"; exit 1; }
expected=$(winepath -w "$work/game/TIKIRAMA.HLP" 2>/dev/null)
echo "the program for web pages received: $(cat "$received")"
[[ $(cat "$received") == "${expected//\//\\}" ]] || { echo "it should have received $expected"; exit 1; }
[[ $(help_windows) -eq 0 ]] || { echo "F1 started a help viewer beside the browser"; exit 1; }
echo "F1 opened the manual in the program for web pages"
