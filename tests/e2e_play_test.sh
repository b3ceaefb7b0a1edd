#!/usr/bin/env bash
# One play of the real program as a player makes it, on a virtual X display:
# three coins by mouse (the third one spins), three more with the B key and
# the right Windows logo key, a replay with Enter, then File > Quit from the keyboard. After every spin the
# credits display must have changed and the reels must have come to rest on
# a new picture.
#
# Usage: e2e_play_test.sh PROGRAM PROGRAM_FOLDER
# Exit status 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$1
program_folder=$2

command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
for tool in xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The game reads its pictures from its own folder: a copy of the program
# with the theme bitmaps of the build beside it, or plain coloured tiles.
cp "$program" "$work/tikirama"
for stem in TROPICAL TROPICAB CORAL CORALB SAFARI SAFARIB; do
  [[ -f $program_folder/$stem.BMP ]] && cp "$program_folder/$stem.BMP" "$work/"
done
if [[ ! -f $work/TROPICAL.BMP ]]; then
  convert \( xc:red xc:green xc:blue +append \) \( xc:yellow xc:magenta xc:cyan +append \) \
          \( xc:orange xc:purple xc:gray +append \) -append -resize 192x192! "BMP3:$work/TROPICAL.BMP"
fi

# A display number nobody uses.
display=""
for n in $(seq 91 160); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
[[ -n $display ]] || { echo "no free X display number"; exit 1; }
export DISPLAY=$display
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$work/tikirama" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name "Tropical Tikirama 95" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# Without a window manager the window has no frame: the client area is the
# bottom 524 rows, below the menu bar.
cx=$X
cy=$((Y + HEIGHT - 524))
echo "window at $X,$Y ${WIDTH}x$HEIGHT, client area from $cx,$cy"

shot() { import -window root "$work/$1.png"; }
# crop NAME X Y W H (client-area pixels) -> NAME-crop.png
crop() { convert "$work/$1.png" -crop "${4}x${5}+$((cx + $2))+$((cy + $3))" +repage "$work/$1-$6.png"; }
differing() { compare -metric AE "$work/$1" "$work/$2" null: 2>&1 || true; }
regions() {  # the credits display, the three reel windows and the banner
  crop "$1" 89 52 116 21 credits
  crop "$1" 55 83 254 132 reels
  crop "$1" 42 222 280 20 banner
}

# Waits until the machine is ready again: two shots half a second apart with
# the same credits and reels and a banner that has moved. Still reels alone
# are no proof, since a bonus announcement holds the machine busy for a
# second and a jackpot show for almost three; the banner scrolls only while
# no play runs.
settle() {
  local previous=""
  for _ in $(seq 60); do
    sleep 0.5
    shot now
    regions now
    if [[ -n $previous && $(differing now-credits.png prev-credits.png) == 0 &&
          $(differing now-reels.png prev-reels.png) == 0 &&
          $(differing now-banner.png prev-banner.png) != 0 ]]; then
      return 0
    fi
    for part in credits reels banner; do cp "$work/now-$part.png" "$work/prev-$part.png"; done
    previous=yes
  done
  echo "the machine did not come to rest"
  return 1
}

# check_play NAME: the credits and the reels differ from the shot before.
check_play() {
  cp "$work/now-credits.png" "$work/$1-credits.png"
  cp "$work/now-reels.png" "$work/$1-reels.png"
  local credits reels
  credits=$(differing "$2-credits.png" "$1-credits.png")
  reels=$(differing "$2-reels.png" "$1-reels.png")
  echo "$1: $credits credit pixels and $reels reel pixels changed"
  [[ $credits -gt 0 ]] || { echo "$1: the credits display did not change"; return 1; }
  [[ $reels -gt 0 ]] || { echo "$1: the reels did not move"; return 1; }
}

# The opening jackpot show runs 1.5 s after the start and holds the window
# for about 2.7 s; the player waits for it like everybody else.
sleep 1
settle
cp "$work/now-credits.png" "$work/start-credits.png"
cp "$work/now-reels.png" "$work/start-reels.png"
sleep 4
settle

# Three coins by mouse on the jackpot display: the third one pulls the handle.
for _ in 1 2 3; do
  xdotool mousemove $((cx + 200)) $((cy + 20)) click 1
  sleep 0.3
done
settle
check_play mouse start

# Three coins with the B key and the right logo key (Super_R), and a replay
# with Enter, the pointer resting on the machine so that the keys reach it.
xdotool mousemove $((cx + 480)) $((cy + 450))
for key in b Super_R b; do xdotool key "$key"; sleep 0.3; done
settle
check_play keys mouse
xdotool key Return
sleep 0.5
settle
check_play enter keys

# File > Quit from the keyboard: Alt+F opens File, Up wraps to Quit.
xdotool key alt+f
sleep 0.5
xdotool key Up Return
for _ in $(seq 30); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
  echo "File > Quit did not end the program"
  exit 1
fi
wait "$game_pid" || { echo "the program ended with an error"; cat "$work/game.log"; exit 1; }
game_pid=""
echo "played three spins and quit"
