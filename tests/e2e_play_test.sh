#!/usr/bin/env bash
# One play of the real program as a player makes it, on a virtual X display:
# three coins by mouse (the third one spins), three more with the B key and
# the right Windows logo key, a replay with Enter, then File > Quit from the
# keyboard. After every spin the credits display must have changed and the
# reels must have come to rest on a new picture.
#
# Usage: e2e_play_test.sh PROGRAM PROGRAM_FOLDER THEME_PICTURE...
set -euo pipefail

program=$1
program_folder=$2
shift 2

source "$(dirname "$0")/machine_screen_steps.sh"
start_play

# The game reads its pictures from its own folder: a copy of the program
# with the theme bitmaps of the build beside it, or plain coloured tiles.
cp "$program" "$work/tikirama"
for picture in "$@"; do
  [[ -f $program_folder/$picture ]] && cp "$program_folder/$picture" "$work/"
done
if [[ ! -f $work/TROPICAL.BMP ]]; then
  convert \( xc:red xc:green xc:blue +append \) \( xc:yellow xc:magenta xc:cyan +append \) \
          \( xc:orange xc:purple xc:gray +append \) -append -resize 192x192! "BMP3:$work/TROPICAL.BMP"
fi

start_virtual_display "$work"

QT_QPA_PLATFORM=xcb "$work/tikirama" >"$work/game.log" 2>&1 &
game_pid=$!
find_machine_window 20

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
