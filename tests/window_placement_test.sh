#!/usr/bin/env bash
# The machine's window on a 1280 x 1024 screen at twice the usual scale
# (QT_SCALE_FACTOR=2), where it is taller than the screen: it is centred
# across, and its title and menu bars stay on the screen.
#
# Usage: window_placement_test.sh PROGRAM
set -uo pipefail
program=$1
command -v xdotool >/dev/null || { echo "xdotool is missing (tools/setup-deps installs it)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work" 1280x1024x24 || exit 1

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 HOME=$work "$program" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Tropical Tikirama" | head -n 1)
[[ -n $window ]] || { echo "FAILED: no window"; cat "$work/game.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at $X,$Y, $WIDTH x $HEIGHT on 1280 x 1024"
# At scale 2 the window is twice its usual width.
((WIDTH > 1000)) || { echo "FAILED: the window is not at scale 2"; exit 1; }
((X >= 0 && X + WIDTH <= 1280)) || { echo "FAILED: the window leaves the screen's sides"; exit 1; }
((X == (1280 - WIDTH) / 2)) || { echo "FAILED: the window is not centred across"; exit 1; }
((Y == 0 || (Y > 0 && Y + HEIGHT <= 1024))) || { echo "FAILED: the window's top is off the screen"; exit 1; }
echo "ok"
