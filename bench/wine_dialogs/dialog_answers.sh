#!/usr/bin/env bash
# How soon the Windows game answers in its dialogs under wine, on a virtual
# display, a sound server and a prefix of its own (the wine plays' steps,
# tests/win32/wine_steps.sh), on the bare display as the tests run or with a
# window manager on it as on a player's desktop. From the key or click to
# the first look at the screen that shows the answer:
# - Load: a click on a saved slot to the loaded game's credits, and to the
#   dialog leaving the screen;
# - Save: a click on a slot to the name box, and Enter on the name to the
#   dialog leaving;
# - Banner Text: Enter (OK) to the dialog leaving;
# - About, Catalog, Play History: Escape to the dialog leaving;
# - Opening: File > Save to its window, to the dialog drawn and to the
#   first click on a slot it answers (a click that goes nowhere is made
#   again every half second).
# Not a test: it prints the figures of each round.
#
# Usage: dialog_answers.sh PROGRAM_FOLDER WRITE_LINUX_SAVE SCREEN_WATCH [WINDOW_MANAGER] [ROUNDS]
# PROGRAM_FOLDER is a cross build's bin/ with tikirama.exe and the data
# files; WRITE_LINUX_SAVE and SCREEN_WATCH are the native build's
# win32/write_linux_save and bin/tikirama-screen-watch; WINDOW_MANAGER is a
# command such as openbox (none unless given).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program_folder=$1 write_linux_save=$(realpath "$2") watch=$(realpath "$3") manager=${4:-none} rounds=${5:-3}
source "$here/../../tests/machine_screen_steps.sh"
source "$here/../../tests/win32/wine_steps.sh"
prepare_wine_play "$program_folder"
start_wine_play
manager_pid=""
end_benchmark() {
  [[ -z $manager_pid ]] || kill "$manager_pid" 2>/dev/null || true
  end_wine_play
}
trap end_benchmark EXIT
if [[ $manager != none ]]; then
  $manager >"$work/manager.log" 2>&1 &
  manager_pid=$!
  sleep 1
fi
echo "window manager: $manager"

# The Linux build's game, with 1234.50 credits, in slot 1.
"$write_linux_save" "$work/linux-new.sav" "$work/game/TROPICAL.SAV"
start_game "$work/game"
# A window manager's frame moves the window; its X window is the menu bar
# and the client area below it.
read -r cx cy < <("$watch" origin "$window")
cy=$((cy + HEIGHT - 524))
sleep 6

# answer NAME X Y W H ACTION...: the milliseconds from the action to the
# first look at the root window's rectangle that differs from before it.
answer() {
  local name=$1 x=$2 y=$3 w=$4 h=$5
  shift 5
  "$watch" snap "$work/before.raw" "$x" "$y" "$w" "$h"
  "$watch" differs "$work/before.raw" "$x" "$y" "$w" "$h" >"$work/watch.out" &
  local watcher=$!
  until [[ -s $work/watch.out ]]; do sleep 0.01; done
  local acted
  acted=$(date +%s%N)
  "$@"
  wait "$watcher" || true
  local seen
  seen=$(sed -n 2p "$work/watch.out")
  if [[ $seen == timeout ]]; then echo "$name: no answer in 15 s"; else echo "$name: $(((seen - acted) / 1000000)) ms"; fi
}
# answers NAME1 X1 Y1 W1 H1 NAME2 X2 Y2 W2 H2 ACTION...: two answers to one
# action, watched side by side.
answers() {
  local name1=$1 x1=$2 y1=$3 w1=$4 h1=$5 name2=$6 x2=$7 y2=$8 w2=$9 h2=${10}
  shift 10
  "$watch" snap "$work/before1.raw" "$x1" "$y1" "$w1" "$h1"
  "$watch" snap "$work/before2.raw" "$x2" "$y2" "$w2" "$h2"
  "$watch" differs "$work/before1.raw" "$x1" "$y1" "$w1" "$h1" >"$work/watch1.out" &
  local watcher1=$!
  "$watch" differs "$work/before2.raw" "$x2" "$y2" "$w2" "$h2" >"$work/watch2.out" &
  local watcher2=$!
  until [[ -s $work/watch1.out && -s $work/watch2.out ]]; do sleep 0.01; done
  local acted
  acted=$(date +%s%N)
  "$@"
  wait "$watcher1" "$watcher2" || true
  local seen
  for pair in "1 $name1" "2 $name2"; do
    seen=$(sed -n 2p "$work/watch${pair%% *}.out")
    if [[ $seen == timeout ]]; then echo "${pair#* }: no answer in 15 s"; else echo "${pair#* }: $(((seen - acted) / 1000000)) ms"; fi
  done
}
# opened TITLE: waits for the dialog to show and a second more, and sets dx,
# dy to its client area's corner, which is its X window's.
opened() {
  local dialog
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  read -r dx dy < <("$watch" origin "$dialog")
  sleep 1
}
menu() {
  xdotool key "alt+$1"
  sleep 0.5
  shift
  xdotool key "$@"
}
# The corner of the dialog's client area, where it shows only its own
# colour: it changes when the dialog leaves the screen.
corner() { echo "$dx $dy 6 6"; }

# The first Save of the session: how long until its window is there, until
# it is drawn (the name box's place shows the dialog's colour, as the empty
# row above Cancel does) and until it takes a click on a slot.
file_menu save
chosen=$(date +%s%N)
until dialog=$(xdotool search --onlyvisible --name "^Save a Game\$" | head -n 1) && [[ -n $dialog ]]; do sleep 0.02; done
shown=$(date +%s%N)
for _ in $(seq 500); do
  # A window manager may still be placing the window.
  read -r dx dy < <("$watch" origin "$dialog")
  "$watch" snap "$work/name.raw" $((dx + 144)) $((dy + 8)) 161 19
  "$watch" snap "$work/empty.raw" $((dx + 144)) $((dy + 196)) 161 19
  cmp -s "$work/name.raw" "$work/empty.raw" && break
  sleep 0.02
done
drawn=$(date +%s%N)
answered=""
for _ in $(seq 30); do
  "$watch" differs "$work/name.raw" $((dx + 144)) $((dy + 8)) 161 19 0.5 >"$work/watch.out" &
  watcher=$!
  until [[ -s $work/watch.out ]]; do sleep 0.01; done
  click_slot 2
  if wait "$watcher"; then
    answered=$((($(sed -n 2p "$work/watch.out") - chosen) / 1000000))
    break
  fi
done
echo "opening: File > Save to its window: $(((shown - chosen) / 1000000)) ms, drawn: $(((drawn - chosen) / 1000000)) ms," \
     "the first click on a slot answered: ${answered:-none in 15 s} ms"
xdotool key Escape
sleep 2

for round in $(seq "$rounds"); do
  echo "round $round"
  coin
  sleep 1
  file_menu load
  opened "Load a Game"
  # shellcheck disable=SC2046
  answers "  Load: click to the loaded credits" $((cx + 89)) $((cy + 52)) 116 21 \
          "  Load: click to the dialog gone" $(corner) click_slot 1
  sleep 2

  file_menu save
  opened "Save a Game"
  answer "  Save: click on a slot to the name box" $((dx + 144)) $((dy + 8)) 161 19 click_slot 2
  xdotool type "Round $round"
  # shellcheck disable=SC2046
  answer "  Save: Enter to the dialog gone" $(corner) xdotool key Return
  sleep 2

  menu o Down Down Down Down Down Return
  opened "Change the Banner Text"
  xdotool key ctrl+a
  xdotool type "Round $round"
  # shellcheck disable=SC2046
  answer "  Banner Text: OK to the dialog gone" $(corner) xdotool key Return
  sleep 2

  for dialog in "About:About Tropical Tikirama:Return" "Catalog:Catalog:Down Down Return" \
                "Play History:Play History:Up Return"; do
    IFS=: read -r name title keys <<<"$dialog"
    # shellcheck disable=SC2086
    menu h $keys
    opened "$title"
    # shellcheck disable=SC2046
    answer "  $name: Escape to the dialog gone" $(corner) xdotool key Escape
    sleep 2
  done
done
