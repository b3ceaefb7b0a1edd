#!/usr/bin/env bash
# What the idle Windows game costs under wine on this machine, on a virtual
# display and a sound server of its own (the wine plays' steps,
# tests/win32/wine_steps.sh): the banner off, the opening show over and
# nothing playing. Prints, for each of ROUNDS spans of SECONDS, the CPU the
# game's process and the prefix's wineserver use in percent of a core, then,
# over one more span, what each thread of the game and each other process of
# the prefix used, so that what still wakes can be named. The same follows
# for wine's own Notepad, a window with a menu bar that does nothing while
# left alone, in the same prefix: what wine itself costs beside any program.
# Not a test: it prints figures (the goal is the Linux build's 0.00 %).
#
# Usage: wine_idle.sh WINDOWS_PROGRAM_FOLDER [ROUNDS] [SECONDS]
# WINDOWS_PROGRAM_FOLDER is a cross build's bin/ with tikirama.exe and the
# data files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
windows_folder=$(cd "$1" && pwd)
rounds=${2:-5} seconds=${3:-10}
source "$here/../../tests/machine_screen_steps.sh"
source "$here/../../tests/win32/wine_steps.sh"
prepare_wine_play "$windows_folder"
start_wine_play
[[ -n $pulse ]] || { echo "the idle game is measured with a sound device: no PulseAudio server started"; exit 1; }

ticks=$(getconf CLK_TCK)
# CPU ticks of /proc/$1: a process, or PID/task/TID for one thread.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
percent() { awk -v d="$1" -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * d / t / s}'; }
# The processes of this play's prefix (wine's, the display's and the sound
# server's), as "PID NAME" lines.
prefix_processes() {
  local pid
  for pid in $(pgrep -u "$(id -u)"); do
    { tr '\0' '\n' <"/proc/$pid/environ" | grep -qx "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null || continue
    echo "$pid $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | awk '{print $1}' | sed 's|.*[\\/]||')"
  done
}

# measure NAME: ROUNDS spans of the program NAME and wineserver, then one
# span by thread and by process.
measure() {
  local program server round used task line
  program=$(prefix_processes | awk -v name="$1" '$2 == name {print $1; exit}')
  server=$(prefix_processes | awk '$2 ~ /^wineserver/ {print $1; exit}')
  [[ -n $program && -n $server ]] || { echo "$1 or wine's server was not found"; prefix_processes; exit 1; }
  echo "$1 idle ($rounds spans of $seconds s, in % of a core; load average $(cut -d' ' -f1-3 /proc/loadavg)):"
  for round in $(seq "$rounds"); do
    local program0 server0
    program0=$(cpu_ticks "$program") server0=$(cpu_ticks "$server")
    sleep "$seconds"
    echo "  span $round: $1 $(percent $(($(cpu_ticks "$program") - program0))) %," \
      "wineserver $(percent $(($(cpu_ticks "$server") - server0))) %"
  done
  local -A before
  local tasks=(/proc/"$program"/task/*) others=()
  mapfile -t others < <(prefix_processes | awk -v p="$program" '$1 != p')
  for task in "${tasks[@]}"; do before[$task]=$(cpu_ticks "$program/task/${task##*/}"); done
  for line in "${others[@]}"; do before[${line%% *}]=$(cpu_ticks "${line%% *}"); done
  sleep "$seconds"
  echo "  over one more span, all that used CPU:"
  for task in "${tasks[@]}"; do
    used=$(($(cpu_ticks "$program/task/${task##*/}") - ${before[$task]}))
    ((used > 0)) && echo "    $1 thread ${task##*/} ($(cat "$task/comm" 2>/dev/null)): $(percent "$used") %"
  done
  for line in "${others[@]}"; do
    used=$(($(cpu_ticks "${line%% *}") - ${before[${line%% *}]}))
    ((used > 0)) && echo "    ${line#* } (${line%% *}): $(percent "$used") %"
  done
  echo "  load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
}

start_game "$work/game"
# The opening jackpot show ends about 4 s after the window shows.
sleep 5
banner_off
# The mixer rests a moment after the last sound.
sleep 3
echo "the game's streams in the sound server: $(pactl list short sink-inputs | wc -l)"
measure tikirama.exe
xdotool key alt+F4
wait "$game_pid" 2>/dev/null || true
game_pid=""

wine notepad >/dev/null 2>&1 &
game_pid=$!
timeout 60 xdotool search --sync --name "Notepad\$" >/dev/null
sleep 3
measure notepad.exe
