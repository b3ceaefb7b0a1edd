#!/usr/bin/env bash
# One play of the Windows program under wine, as a player makes it, on a
# virtual X display of its own and in a wine prefix of its own: the window
# must come up with the game's caption, three coins by mouse must spin the
# reels, and the credits and the reels must change.
#
# Usage: wine_play_test.sh PROGRAM_FOLDER
# Exit status 77 (skipped) only when wine is not installed.
set -euo pipefail

program_folder=$1

command -v wine >/dev/null || { echo "wine is not installed: skipped"; exit 77; }
for tool in Xvfb xdotool import convert compare wineboot wineserver; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The game writes its saved games beside itself: it plays from a copy.
cp -r "$program_folder" "$work/game"

source "$(dirname "$0")/../machine_screen_steps.sh"
start_display 161 230

# A new prefix takes its time once; the game's start is measured after it.
wineboot -i >/dev/null 2>&1
wineserver -w

started=$(date +%s%N)
(cd "$work/game" && exec wine tikirama.exe) >"$work/game.log" 2>&1 &
game_pid=$!
find_machine_window 60
[[ $WIDTH -eq 558 ]] || { echo "the client area is $WIDTH pixels wide, not 558"; exit 1; }

# The first frame: the machine picture in the client area.
for _ in $(seq 200); do
  shot first
  crop first 0 0 558 524 client
  colours=$(convert "$work/first-client.png" -format %k info:)
  [[ $colours -gt 2 ]] && break
  sleep 0.05
done
echo "start to first frame: $(( ($(date +%s%N) - started) / 1000000 )) ms"

# The opening jackpot show runs 1.5 s after the start and holds the window
# for about 2.7 s; the player waits for it like everybody else.
sleep 1
settle
cp "$work/now-credits.png" "$work/start-credits.png"
cp "$work/now-reels.png" "$work/start-reels.png"

# Three coins by mouse on the jackpot display: the third one pulls the handle.
for _ in 1 2 3; do
  xdotool mousemove $((cx + 200)) $((cy + 20)) click 1
  sleep 0.3
done
settle
check_play coins start

# Closing the window ends the program.
xdotool key alt+F4
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then echo "the program did not end after Alt+F4"; exit 1; fi
wait "$game_pid" || { echo "the program ended with status $?"; exit 1; }
game_pid=""
echo "played under wine"
