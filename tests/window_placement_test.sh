#!/usr/bin/env bash
# The machine's window on a 1280 x 1024 screen at twice the usual scale
# (QT_SCALE_FACTOR=2), where it is taller than the screen: it is centred
# across, and its title and menu bars stay on the screen.
#
# Usage: window_placement_test.sh PROGRAM
set -uo pipefail
program=$1
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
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

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "FAILED: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")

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
