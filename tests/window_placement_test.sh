#!/usr/bin/env bash
# The machine's window on a 1280 x 1024 screen. At its usual scale it keeps
# the picture's own size, and fits a smaller free area when a panel takes
# part of the screen. At twice the usual scale (QT_SCALE_FACTOR=2) it
# would be taller than the screen: the picture is shown reduced so that the
# whole window, menu bar included, is on the screen, centred across, and a
# click on the coin area still inserts a coin.
#
# Usage: window_placement_test.sh PROGRAM
set -uo pipefail
program=$1
for tool in xdotool xprop import convert compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
end_game() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
}
cleanup() {
  end_game
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work" 1280x1024x24 || exit 1

# start_game SCALE: starts the game at that scale and sets window, X, Y,
# WIDTH and HEIGHT (in screen pixels).
start_game() {
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1 HOME=$work "$program" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "Tropical Tikirama" | head -n 1)
  [[ -n $window ]] || { echo "FAILED: no window at scale $1"; cat "$work/game.log"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "scale $1: window at $X,$Y, $WIDTH x $HEIGHT on 1280 x 1024"
}

# window_fits AREA_HEIGHT: waits up to three seconds for the whole window to
# be inside the top AREA_HEIGHT rows of the screen, updating its geometry.
window_fits() {
  for _ in $(seq 30); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((X >= 0 && Y >= 0 && X + WIDTH <= 1280 && Y + HEIGHT <= $1)) && return 0
    sleep 0.1
  done
  return 1
}

start_game 1
((WIDTH == 558 && HEIGHT > 524)) || { echo "FAILED: at scale 1 the picture is not at its own size"; exit 1; }
# A panel takes all but the top 400 rows: the window fits what is left, and
# takes its own size again once the panel is gone.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1280, 400"
window_fits 400 || { echo "FAILED: the window does not fit a free area of 1280 x 400"; exit 1; }
echo "free area 1280 x 400: window at $X,$Y, $WIDTH x $HEIGHT"
xprop -root -remove _NET_WORKAREA
for _ in $(seq 30); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ((WIDTH == 558)) && break
  sleep 0.1
done
((WIDTH == 558)) || { echo "FAILED: the window did not take its own size again"; exit 1; }
end_game

start_game 2
((WIDTH > 900)) || { echo "FAILED: the window is not at scale 2"; exit 1; }
window_fits 1024 || { echo "FAILED: the window leaves the screen"; exit 1; }
((X == (1280 - WIDTH) / 2)) || { echo "FAILED: the window is not centred across"; exit 1; }

# Without a window manager the window has no frame: the picture fills its
# width and the bottom of it, below the menu bar, from (cx, cy) on.
cx=$X
cy=$((Y + HEIGHT - 524 * WIDTH / 558))
# at N: a length of the picture in screen pixels; on_screen PX PY PW PH: a
# rectangle of the picture as a crop of the screen.
at() { echo $(($1 * WIDTH / 558)); }
on_screen() { echo "$(at "$3")x$(at "$4")+$((cx + $(at "$1")))+$((cy + $(at "$2")))"; }
# part SHOT NAME PX PY PW PH: the part of a shot of the screen.
part() { convert "$work/$1.png" -crop "$(on_screen "$3" "$4" "$5" "$6")" +repage "$work/$1-$2.png"; }
differing() { compare -metric AE "$work/$1" "$work/$2" null: 2>&1 || true; }

# At rest once the opening show is over: the credits display stays and the
# banner, which scrolls only while nothing plays, moves.
rest=""
for shot in $(seq 40); do
  sleep 0.5
  import -window root "$work/$shot.png"
  part "$shot" credits 89 52 116 21
  part "$shot" banner 42 222 280 20
  if ((shot > 1)) && [[ $(differing "$((shot - 1))-credits.png" "$shot-credits.png") == 0 &&
                        $(differing "$((shot - 1))-banner.png" "$shot-banner.png") != 0 ]]; then
    rest=$shot
    break
  fi
done
[[ -n $rest ]] || { echo "FAILED: the machine did not come to rest"; exit 1; }

# The coin area begins at the picture's column 64: a click at column 67 is
# in it only when the reduced picture's positions are mapped back.
xdotool mousemove "$((cx + $(at 67)))" "$((cy + $(at 20)))" click 1
for _ in $(seq 10); do
  sleep 0.3
  import -window root "$work/coin.png"
  part coin credits 89 52 116 21
  if [[ $(differing "$rest-credits.png" coin-credits.png) != 0 ]]; then
    echo "ok"
    exit 0
  fi
done
echo "FAILED: a click on the coin area inserted no coin"
exit 1
