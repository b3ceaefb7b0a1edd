#!/usr/bin/env bash
# What the Windows game costs under wine on this machine, beside a floor and
# beside the Linux build, on a virtual display and a sound server of its own
# (the wine plays' steps, tests/win32/wine_steps.sh):
# - start to first frame: from the start of the program to its client area
#   drawn, for the game and for MenuWindowFloor.cpp, the least program with
#   the game's 558 x 524 window and a menu bar, in the same warm prefix;
# - CPU per play at Fast, the banner off: the game's process plus wineserver
#   under wine, and the Linux build's process, over the same plays.
# Not a test: it prints figures and the goals (start at most 1.3 times the
# floor, a play at most 1.5 times the Linux build's CPU).
#
# Usage: wine_costs.sh WINDOWS_PROGRAM_FOLDER LINUX_PROGRAM [STARTS] [PLAYS]
# WINDOWS_PROGRAM_FOLDER is a cross build's bin/ with tikirama.exe and the
# data files; LINUX_PROGRAM is the Linux build's bin/tikirama.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
windows_folder=$(cd "$1" && pwd) linux_program=$(realpath "$2")
starts=${3:-5} plays=${4:-10}
play_seconds=4
source "$here/../../tests/machine_screen_steps.sh"
source "$here/../../tests/win32/wine_steps.sh"
prepare_wine_play "$windows_folder"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -municode -mwindows -DUNICODE -D_UNICODE \
  "$here/MenuWindowFloor.cpp" -o "$work/floor.exe"
start_wine_play

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The wineserver of this play's prefix.
server_pid() {
  local pid
  for pid in $(pgrep wineserver); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then echo "$pid"; return; fi
  done
}
# The Windows process of the program named $1 in this prefix.
windows_pid() {
  local pid
  for pid in $(pgrep -f "$1"); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then echo "$pid"; return; fi
  done
}

# first_frame_ms CAPTION COLOURS COMMAND...: starts the command and prints
# the milliseconds until the window with that caption shows at least COLOURS
# colours in its client area; then ends it.
first_frame_ms() {
  local caption=$1 colours=$2
  shift 2
  local started window found=""
  started=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  local pid=$!
  window=$(timeout 60 xdotool search --sync --name "^$caption\$" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  for _ in $(seq 400); do
    import -window root -crop "558x524+$X+$((Y + HEIGHT - 524))" "$work/frame.png" 2>/dev/null || true
    if [[ $(convert "$work/frame.png" -format %k info: 2>/dev/null || echo 0) -ge $colours ]]; then found=yes; break; fi
    sleep 0.02
  done
  local elapsed=$((($(date +%s%N) - started) / 1000000))
  # The program ends by its window's close, as a player ends it.
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key alt+F4
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sleep 1
  [[ -n $found ]] && echo "$elapsed" || echo "none"
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }

# A first program warms the prefix (wine's own processes start with it).
first_frame_ms "Menu Window Floor" 2 wine "$work/floor.exe" >/dev/null
floor=() game=()
for _ in $(seq "$starts"); do
  floor+=("$(first_frame_ms "Menu Window Floor" 2 wine "$work/floor.exe")")
  game+=("$(cd "$work/game" && first_frame_ms "Tropical Tikirama 95" 3 wine tikirama.exe)")
done
floor_ms=$(printf '%s\n' "${floor[@]}" | median)
game_ms=$(printf '%s\n' "${game[@]}" | median)
echo "start to first frame under wine, median of $starts: floor $floor_ms ms (${floor[*]}), game $game_ms ms (${game[*]})"
awk -v g="$game_ms" -v f="$floor_ms" 'BEGIN {printf "  game / floor: %.2f (goal: at most 1.3)\n", g / f}'

# plays_cpu PID...: with the game's window up (find_machine_window), the
# banner off and the pointer on the machine, PLAYS plays at Fast (three
# coins, then Enter for the same wager), each given play_seconds; prints for
# each process the CPU seconds of a play, all it used over the plays' time
# (an idle game that still uses CPU pays for it here), and then its idle
# use before the plays in percent of a core.
plays_cpu() {
  # Without a window manager nothing gives the window the keyboard.
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool mousemove $((cx + 480)) $((cy + 450))
  xdotool key alt+o
  sleep 0.5
  xdotool key Down Down Right Down Return
  sleep 1
  local pids=("$@") idle0=() idle1=() play0=() play1=() i
  for i in "${!pids[@]}"; do idle0[i]=$(cpu_ticks "${pids[i]}"); done
  sleep "$play_seconds"
  for i in "${!pids[@]}"; do idle1[i]=$(cpu_ticks "${pids[i]}"); done
  shot before-plays
  crop before-plays 89 52 116 21 credits
  for i in "${!pids[@]}"; do play0[i]=$(cpu_ticks "${pids[i]}"); done
  for n in $(seq "$plays"); do
    if ((n == 1)); then
      for _ in 1 2 3; do coin; sleep 0.2; done
      xdotool mousemove $((cx + 480)) $((cy + 450))
      sleep $((play_seconds - 1))
    else
      xdotool key Return
      sleep "$play_seconds"
    fi
  done
  for i in "${!pids[@]}"; do play1[i]=$(cpu_ticks "${pids[i]}"); done
  shot after-plays
  crop after-plays 89 52 116 21 credits
  if [[ $(differing before-plays-credits.png after-plays-credits.png) == 0 ]]; then
    echo "the credits did not change: the plays did not run" >&2
    exit 1
  fi
  for i in "${!pids[@]}"; do
    awk -v d=$((play1[i] - play0[i])) -v n="$plays" -v t="$ticks" 'BEGIN {printf "%.3f ", d / t / n}'
  done
  for i in "${!pids[@]}"; do
    awk -v d=$((idle1[i] - idle0[i])) -v s="$play_seconds" -v t="$ticks" 'BEGIN {printf "%.2f ", 100 * d / t / s}'
  done
}

start_game "$work/game"
sleep 5
windows_game=$(windows_pid 'tikirama.exe')
server=$(server_pid)
read -r game_cpu server_cpu game_idle server_idle < <(plays_cpu "$windows_game" "$server"; echo)
kill "$game_pid" 2>/dev/null || true
wineserver -k || true
game_pid=""

QT_QPA_PLATFORM=xcb "$linux_program" >"$work/linux.log" 2>&1 &
game_pid=$!
find_machine_window 30
sleep 5
read -r linux_cpu linux_idle < <(plays_cpu "$game_pid"; echo)
echo "CPU per play at Fast, banner off, $plays plays each (idle before them, in % of a core):"
echo "  Windows game under wine: $game_cpu s ($game_idle %), and $server_cpu s in wineserver ($server_idle %)"
echo "  Linux build: $linux_cpu s ($linux_idle %)"
awk -v w="$game_cpu" -v s="$server_cpu" -v l="$linux_cpu" \
  'BEGIN {printf "  wine / Linux: %.2f with wineserver, %.2f without (goal: at most 1.5)\n", (w + s) / l, w / l}'
