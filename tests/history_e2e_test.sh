#!/usr/bin/env bash
# The play history of the real program on a virtual X display: twelve paid
# plays (three coins with the B key, then eleven replays with Enter), File >
# Quit, a restart, and Help > Play History... lists the last ten plays: ten
# rows of symbol pictures and no note. In between, the theme's history file
# holds ten plays under its header and check.
#
# Usage: history_e2e_test.sh PROGRAM PROGRAM_FOLDER
set -euo pipefail

program=$1
program_folder=$2

source "$(dirname "$0")/machine_screen_steps.sh"
start_play
fail() { echo "$1"; [[ -f $work/game.log ]] && cat "$work/game.log"; exit 1; }

cp "$program" "$work/tikirama"
for stem in TROPICAL TROPICAB CORAL CORALB SAFARI SAFARIB; do
  [[ -f $program_folder/$stem.BMP ]] && cp "$program_folder/$stem.BMP" "$work/"
done
[[ -f $work/TROPICAL.BMP ]] || fail "no theme bitmaps in $program_folder"

start_virtual_display "$work"

start_game() {
  QT_QPA_PLATFORM=xcb "$work/tikirama" >"$work/game.log" 2>&1 &
  game_pid=$!
  find_machine_window 20
  # The opening jackpot show holds the window for about 2.7 s after 1.5 s.
  sleep 5
  settle
}

# open_menu KEYS...: clicks File at the top left of the window (without a
# window manager it has no frame) and, once the menu shows as the game's
# second window, presses the keys. False when the menu did not come.
open_menu() {
  xdotool mousemove $((X + 20)) $((Y + 8)) click 1
  sleep 0.5
  if xdotool search --onlyvisible --pid "$game_pid" | grep -qvx "$window"; then
    xdotool key "$@"
    return 0
  fi
  return 1
}

# File > Quit: Up wraps to Quit. A menu that took the click late is closed
# and opened again.
quit_game() {
  for _ in $(seq 10); do
    if open_menu Up Return; then
      for _ in $(seq 30); do
        kill -0 "$game_pid" 2>/dev/null || break 2
        sleep 0.1
      done
    fi
    import -window root "$work/quit.png"
    xdotool key Escape Escape
    sleep 1
  done
  kill -0 "$game_pid" 2>/dev/null && { cp "$work/quit.png" /tmp/history-quit.png; fail "File > Quit did not end the program"; }
  wait "$game_pid" || fail "the program ended with an error"
  game_pid=""
}

start_game
play_twelve
quit_game

history=$work/TROPICAL.HIS
[[ -f $history ]] || fail "no history file after twelve plays"
[[ $(head -n 1 "$history") == $'TIKIRAMA PLAY HISTORY 1\r' ]] || fail "the history file has no header"
plays=$(grep -c '^0 [0-2][0-9]:[0-5][0-9]:[0-5][0-9] ' "$history" || true)
[[ $plays -eq 10 ]] || fail "the history file holds $plays plays, not 10"
tail -n 1 "$history" | grep -q '^CHECK [0-9A-F]\{8\}'$'\r''$' || fail "the history file has no check"
echo "twelve plays left $(stat -c %s "$history") bytes with ten plays"

# After a restart, Help > Play History...: from File, Left wraps to Help
# and Up to its last item.
start_game
dialog=""
for _ in $(seq 20); do
  if open_menu Left Up Return; then
    dialog=$(timeout 5 xdotool search --sync --onlyvisible --name "^Play History$" 2>/dev/null | head -n 1) && break
  fi
  xdotool key Escape Escape
  sleep 1
done
[[ -n $dialog ]] || fail "Help > Play History... did not open the dialog"
sleep 1
import -window "$dialog" "$work/dialog.png"
check_history_list dialog.png || fail "Help > Play History... does not list the last ten plays"
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name "^Play History$" >/dev/null 2>&1 && fail "Escape did not close the dialog"
quit_game
