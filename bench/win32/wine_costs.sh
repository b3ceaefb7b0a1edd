#!/usr/bin/env bash
# What the Windows game costs under wine on this machine, beside a floor and
# beside the Linux build, on a virtual display and a sound server of its own
# (the wine plays' steps, tests/win32/wine_steps.sh):
# - start to first frame: from the start of the program to its client area
#   on the X server (first_frame.cpp), for the game and for
#   MenuWindowFloor.cpp, the least program with the game's 558 x 524 window
#   and a menu bar, built for the game's processor and started in the same
#   warm prefix, with wine's desktop up as Windows' is;
# - CPU per play at Fast, the banner off: the game's process (its main
#   thread apart from the rest: the sound threads, wine's and the game's)
#   plus wineserver under wine, and the Linux build's process, over the same
#   plays.
# A shared machine's load comes and goes: the figures are medians of rounds
# that take turns (floor and game starts one after the other, wine and Linux
# plays one after the other), each printed with its range and the load.
# Not a test: it prints figures and the goals (start at most 1.3 times the
# floor, a play at most 1.5 times the Linux build's CPU).
#
# Usage: wine_costs.sh WINDOWS_PROGRAM_FOLDER LINUX_PROGRAM [STARTS] [ROUNDS] [PLAYS]
# WINDOWS_PROGRAM_FOLDER is a cross build's bin/ with tikirama.exe and the
# data files (64-bit or 32-bit); LINUX_PROGRAM is the Linux build's
# bin/tikirama. STARTS pairs of starts (7), ROUNDS rounds of PLAYS plays on
# each side (3 of 5).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
windows_folder=$(cd "$1" && pwd) linux_program=$(realpath "$2")
starts=${3:-7} rounds=${4:-3} plays=${5:-5}
play_seconds=4
source "$here/../../tests/machine_screen_steps.sh"
source "$here/../../tests/win32/wine_steps.sh"
prepare_wine_play "$windows_folder"
if file "$windows_folder/tikirama.exe" | grep -q "PE32+"; then processor=x86_64; else processor=i686; fi
"$processor-w64-mingw32-g++-posix" -std=c++20 -O2 -static -municode -mwindows -DUNICODE -D_UNICODE \
  "$here/MenuWindowFloor.cpp" -o "$work/floor.exe"
g++ -std=c++20 -O2 "$here/first_frame.cpp" -o "$work/first_frame" -lxcb -lxcb-damage
start_wine_play
echo "$processor program, load at the start:$(uptime | sed 's/.*load average//')"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# main_ticks PID: the CPU of the process's first thread, its main thread.
main_ticks() { awk '{print $14 + $15}' "/proc/$1/task/$1/stat"; }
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

# first_frame_ms COMMAND...: the milliseconds from the command's start to
# its client area drawn (first_frame.cpp), after which it is closed.
first_frame_ms() { "$work/first_frame" 558 524 "$@"; sleep 0.5; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# summary VALUES...: "median (lowest to highest)".
summary() {
  local sorted
  sorted=$(printf '%s\n' "$@" | sort -g)
  echo "$(printf '%s\n' "$@" | median) ($(head -n 1 <<<"$sorted") to $(tail -n 1 <<<"$sorted"))"
}

# A program without a window keeps wine's desktop up for the starts, and a
# first start warms the prefix and the page cache.
wine "$work/floor.exe" rest >/dev/null 2>&1 &
resting_pid=$!
first_frame_ms wine "$work/floor.exe" >/dev/null
(cd "$work/game" && first_frame_ms wine tikirama.exe) >/dev/null
floor=() game=() ratio=()
for _ in $(seq "$starts"); do
  f=$(first_frame_ms wine "$work/floor.exe")
  g=$(cd "$work/game" && first_frame_ms wine tikirama.exe)
  floor+=("$f") game+=("$g")
  [[ $f == none || $g == none ]] || ratio+=("$(awk -v g="$g" -v f="$f" 'BEGIN {printf "%.2f", g / f}')")
done
echo "start to first frame under wine, $starts starts each, taking turns:"
echo "  floor: $(summary "${floor[@]}") ms"
echo "  game:  $(summary "${game[@]}") ms"
echo "  game / floor, pair by pair: $(summary "${ratio[@]}") (goal: at most 1.3)"
# Every round of plays starts from wine's processes ended, this one too.
wineserver -k || true
wait "$resting_pid" 2>/dev/null || true

# plays_cpu PID...: with the game's window up (find_machine_window), the
# banner off and the pointer on the machine, PLAYS plays at Fast (three
# coins, then Enter for the same wager), each given play_seconds; prints the
# CPU seconds of a play for each process, all it used over the plays' time
# (an idle game that still uses CPU pays for it here), then the same for
# the first process's main thread.
plays_cpu() {
  # Without a window manager nothing gives the window the keyboard.
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool mousemove $((cx + 480)) $((cy + 450))
  xdotool key alt+o
  sleep 0.5
  xdotool key Down Down Right Down Return
  sleep 1
  local pids=("$@") play0=() play1=() main0 main1 i
  shot before-plays
  crop before-plays 89 52 116 21 credits
  for i in "${!pids[@]}"; do play0[i]=$(cpu_ticks "${pids[i]}"); done
  main0=$(main_ticks "${pids[0]}")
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
  main1=$(main_ticks "${pids[0]}")
  shot after-plays
  crop after-plays 89 52 116 21 credits
  # A busy machine now and then loses the clicks or keys of a round.
  if [[ $(differing before-plays-credits.png after-plays-credits.png) == 0 ]]; then
    echo "the credits did not change: the plays did not run" >&2
    return 1
  fi
  for i in "${!pids[@]}"; do
    awk -v d=$((play1[i] - play0[i])) -v n="$plays" -v t="$ticks" 'BEGIN {printf "%.3f ", d / t / n}'
  done
  awk -v d=$((main1 - main0)) -v n="$plays" -v t="$ticks" 'BEGIN {printf "%.3f ", d / t / n}'
}

wine_game=() wine_main=() wine_server=() wine_total=() linux_game=() linux_main=() cpu_ratio=()
for round in $(seq "$rounds"); do
  start_game "$work/game" >/dev/null
  sleep 5
  game_cpu=""
  read -r game_cpu server_cpu main_cpu < <(plays_cpu "$(windows_pid 'tikirama.exe')" "$(server_pid)" || true; echo)
  kill "$game_pid" 2>/dev/null || true
  wineserver -k || true
  game_pid=""

  # The Linux build keeps its saved state in a home of its own.
  mkdir -p "$work/linux-home"
  HOME=$work/linux-home XDG_DATA_HOME=$work/linux-home/data QT_QPA_PLATFORM=xcb "$linux_program" \
    >"$work/linux.log" 2>&1 &
  game_pid=$!
  find_machine_window 30 >/dev/null
  sleep 5
  linux_cpu=""
  read -r linux_cpu linux_main_cpu < <(plays_cpu "$game_pid" || true; echo)
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  if [[ -z $game_cpu || -z $linux_cpu ]]; then
    echo "  round $round: left out, its plays did not run"
    continue
  fi

  wine_game+=("$game_cpu") wine_main+=("$main_cpu") wine_server+=("$server_cpu")
  wine_total+=("$(awk -v g="$game_cpu" -v s="$server_cpu" 'BEGIN {printf "%.3f", g + s}')")
  linux_game+=("$linux_cpu") linux_main+=("$linux_main_cpu")
  cpu_ratio+=("$(awk -v g="$game_cpu" -v s="$server_cpu" -v l="$linux_cpu" 'BEGIN {printf "%.2f", (g + s) / l}')")
  echo "  round $round: wine $game_cpu s + $server_cpu s in wineserver, Linux $linux_cpu s;" \
    "load$(uptime | sed 's/.*load average//')"
done
((${#cpu_ratio[@]} > 0)) || { echo "no round of plays ran"; exit 1; }
echo "CPU per play at Fast, banner off, $rounds rounds of $plays plays on each side, in seconds:"
echo "  Windows game under wine: $(summary "${wine_game[@]}"), its main thread $(summary "${wine_main[@]}")"
echo "  wineserver: $(summary "${wine_server[@]}")"
echo "  game and wineserver: $(summary "${wine_total[@]}")"
echo "  Linux build: $(summary "${linux_game[@]}"), its main thread $(summary "${linux_main[@]}")"
echo "  wine / Linux, round by round: $(summary "${cpu_ratio[@]}") (goal: at most 1.5)"
