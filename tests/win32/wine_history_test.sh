#!/usr/bin/env bash
# The play history of the Windows program under wine, on a virtual X display
# and in a wine prefix of its own: twelve paid plays, the window closed, a
# restart, and Help > Play History... lists the last ten plays.
#
# Usage: wine_history_test.sh PROGRAM_FOLDER
# Exit status 77 (skipped) only when wine is not installed, or when there is
# no Windows program to play (see cross_build.sh).
set -euo pipefail

program_folder=$1
[[ -f "$program_folder/tikirama.exe" ]] || { echo "no Windows program was built (see win32_cross_build): skipped"; exit 77; }
command -v wine >/dev/null || { echo "wine is not installed: skipped"; exit 77; }

source "$(dirname "$0")/../machine_screen_steps.sh"
start_play
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; end_play' EXIT
fail() { echo "$1"; cat "$work/game.log"; exit 1; }

# The game keeps its files where the saved games go: it plays from a copy.
cp -r "$program_folder" "$work/game"
start_virtual_display "$work"
wineboot -i >/dev/null 2>&1
wineserver -w

start_game() {
  (cd "$work/game" && exec wine tikirama.exe) >"$work/game.log" 2>&1 &
  game_pid=$!
  find_machine_window 60
  # The opening jackpot show holds the window for about 2.7 s after 1.5 s.
  sleep 5
  settle
}

# Alt+F4 closes the window and ends the program.
close_game() {
  xdotool key alt+F4
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the program did not end after Alt+F4"
  wait "$game_pid" || fail "the program ended with an error"
  game_pid=""
}

start_game
play_twelve
close_game

# Help > Play History...: Alt+H opens Help, Up wraps to its last item.
start_game
xdotool key alt+h
sleep 0.5
xdotool key Up Return
dialog=$(timeout 10 xdotool search --sync --name "^Play History\$" | head -n 1) ||
  fail "Help > Play History... did not open the dialog"
sleep 1
import -window "$dialog" "$work/dialog.png"
check_history_list dialog.png || fail "Help > Play History... does not list the last ten plays"
xdotool key Escape
sleep 0.5
close_game
echo "the Windows program kept the last ten plays across a restart"
