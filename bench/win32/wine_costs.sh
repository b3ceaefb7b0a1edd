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
#   plays, with Sound on and with Sound off;
# - the sound floor: MenuWindowFloor.cpp playing a tone on the wave device
#   for as long as the plays last, in the game's blocks (WaveOutput.h) and
#   in each other block layout given, its process plus wineserver per
#   play's length: what wine's sound stack costs a program that does
#   nothing else.
# A shared machine's load comes and goes: the figures are medians of rounds
# that take turns (floor and game starts one after the other, wine and Linux
# plays one after the other), each printed with its range and the load.
# Not a test: it prints figures and the goals (start at most 1.3 times the
# floor, a play at most 1.5 times the Linux build's CPU).
#
# Usage: wine_costs.sh WINDOWS_PROGRAM_FOLDER LINUX_PROGRAM [STARTS] [ROUNDS] [PLAYS] [LAYOUT...]
# WINDOWS_PROGRAM_FOLDER is a cross build's bin/ with tikirama.exe and the
# data files (64-bit or 32-bit); LINUX_PROGRAM is the Linux build's
# bin/tikirama. STARTS pairs of starts (7; 0 measures no start), ROUNDS
# rounds of PLAYS plays on each side (3 of 5). Each LAYOUT, BLOCKSxMS (such
# as 3x20: three blocks of 20 ms), is a further block layout for the floor.
# OTHER_BUILDS, when set, lists further Windows program folders (the game
# built with other blocks, say), whose plays with Sound on are measured in
# each round beside the first's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
windows_folder=$(cd "$1" && pwd) linux_program=$(realpath "$2")
starts=${3:-7} rounds=${4:-3} plays=${5:-5}
extra_layouts=("${@:6}")
read -r -a other_builds <<<"${OTHER_BUILDS:-}"
play_seconds=4
source "$here/../../tests/machine_screen_steps.sh"
source "$here/../../tests/win32/wine_steps.sh"
prepare_wine_play "$windows_folder"
for build in "${!other_builds[@]}"; do cp -r "${other_builds[build]}" "$work/build-$build"; done
if file "$windows_folder/tikirama.exe" | grep -q "PE32+"; then processor=x86_64; else processor=i686; fi
"$processor-w64-mingw32-g++-posix" -std=c++20 -O2 -static -municode -mwindows -DUNICODE -D_UNICODE \
  -I"$here/../../media/sound" -I"$here/../../platform/win32" "$here/MenuWindowFloor.cpp" -o "$work/floor.exe" -lwinmm
g++ -std=c++20 -O2 "$here/first_frame.cpp" -o "$work/first_frame" -lxcb -lxcb-damage
start_wine_play
[[ -n $pulse ]] || { echo "the plays are measured with a sound device: no PulseAudio server started"; exit 1; }
echo "$processor program, load at the start:$(uptime | sed 's/.*load average//')"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# main_ticks PID: the CPU of the process's first thread, its main thread.
main_ticks() { awk '{print $14 + $15}' "/proc/$1/task/$1/stat"; }
# in_prefix PID: whether the process belongs to this play's prefix.
in_prefix() { { tr '\0' '\n' <"/proc/$1/environ" | grep -qx "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null; }
# The wineserver of this play's prefix.
server_pid() {
  local pid
  for pid in $(pgrep wineserver); do
    if in_prefix "$pid"; then echo "$pid"; return; fi
  done
}
# The Windows process of the program named $1 in this prefix; not wine's
# start.exe, which starts it and may wait for it to end.
windows_pid() {
  local pid
  for pid in $(pgrep -f "$1"); do
    if in_prefix "$pid" && [[ $(cat "/proc/$pid/comm" 2>/dev/null) != start.exe ]]; then echo "$pid"; return; fi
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

if ((starts > 0)); then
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
fi

# thread_ticks PID: a "TID NAME TICKS" line for each thread of the process,
# its name as the kernel has it (wine names its own threads, such as
# winepulse_timer).
thread_ticks() {
  local task
  for task in /proc/"$1"/task/*; do
    { echo "${task##*/} $(tr ' ' '_' <"$task/comm") $(awk '{print $14 + $15}' "$task/stat")"; } 2>/dev/null || true
  done
}

# plays_cpu on|off NAME PID...: with the game's window up
# (find_machine_window), the banner off, Sound switched on or off and the
# pointer on the machine, PLAYS plays at Fast (three coins, then Enter for
# the same wager), each given play_seconds; prints the CPU seconds of a play
# for each process, all it used over the plays' time (an idle game that
# still uses CPU pays for it here), then the same for the first process's
# main thread, then the share of the plays' time the sound server held a
# stream. What each thread of the first process used per play goes to
# $work/threads-NAME, one "NAME SECONDS" line each, summed by name; the
# threads that ended during the plays (wine's sound threads end with each
# closing of the device) are summed as "ended".
plays_cpu() {
  local sound=$1 name=$2
  shift 2
  # Without a window manager nothing gives the window the keyboard.
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool mousemove $((cx + 480)) $((cy + 450))
  banner_off
  sleep 0.5
  # Options > Sound (the fifth item) > On or Off.
  xdotool key alt+o
  sleep 0.5
  if [[ $sound == on ]]; then
    xdotool key Down Down Down Down Right Return
  else
    xdotool key Down Down Down Down Right Down Return
  fi
  sleep 1
  local pids=("$@") play0=() play1=() main0 main1 i
  shot before-plays
  crop before-plays 89 52 116 21 credits
  # The sound server's streams, counted four times a second.
  (while :; do pactl list short sink-inputs | wc -l; sleep 0.25; done) >"$work/streams" 2>/dev/null &
  local sampler=$!
  thread_ticks "${pids[0]}" >"$work/threads-before"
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
  thread_ticks "${pids[0]}" >"$work/threads-after"
  kill "$sampler"
  wait "$sampler" 2>/dev/null || true
  shot after-plays
  crop after-plays 89 52 116 21 credits
  # A busy machine now and then loses the clicks or keys of a round.
  if [[ $(differing before-plays-credits.png after-plays-credits.png) == 0 ]]; then
    echo "the credits did not change: the plays did not run" >&2
    return 1
  fi
  awk -v n="$plays" -v t="$ticks" -v all=$((play1[0] - play0[0])) 'FNR == NR {before[$1] = $3; next}
    {used[$2] += $3 - before[$1]; all -= $3 - before[$1]}
    END {used["ended"] = all; for (name in used) printf "%s %.4f\n", name, used[name] / t / n}' \
    "$work/threads-before" "$work/threads-after" >>"$work/threads-$name"
  for i in "${!pids[@]}"; do
    awk -v d=$((play1[i] - play0[i])) -v n="$plays" -v t="$ticks" 'BEGIN {printf "%.3f ", d / t / n}'
  done
  awk -v d=$((main1 - main0)) -v n="$plays" -v t="$ticks" 'BEGIN {printf "%.3f ", d / t / n}'
  awk '{all++; if ($1 > 0) held++} END {printf "%.2f\n", all ? held / all : 0}' "$work/streams"
}

# end_wine: ends wine's processes and waits until they have gone, with their
# windows: a window that goes while xdotool searches the screen ends it.
end_wine() {
  wineserver -k || true
  wineserver -w || true
}

# machine_window_up SECONDS: find_machine_window, tried again when a window
# that went while xdotool searched the screen ended the search.
machine_window_up() {
  for _ in 1 2 3; do
    (trap - EXIT; find_machine_window "$1") >/dev/null 2>&1 && break
    sleep 1
  done
  find_machine_window "$1" >/dev/null
}

# wine_plays on|off [FOLDER]: one round of plays of the Windows game (of
# FOLDER, $work/game unless given), from wine's
# processes ended; prints the game's, wineserver's and the main thread's
# CPU per play and the share of the time the game held a stream, or nothing
# when its plays did not run. Like linux_plays and floor_cpu it runs in a
# subshell, whose failure leaves the round out and ends only the round's
# programs.
wine_plays() {
  trap end_wine EXIT
  (cd "${2:-$work/game}" && exec wine tikirama.exe) >"$work/game.log" 2>&1 &
  game_pid=$!
  machine_window_up 60
  sleep 5
  plays_cpu "$1" "wine-$1" "$(windows_pid 'tikirama.exe')" "$(server_pid)" || true
  kill "$game_pid" 2>/dev/null || true
  end_wine
  game_pid=""
}

# linux_plays on|off: the same for the Linux build: its CPU per play and its
# main thread's.
linux_plays() {
  trap 'kill "$game_pid" 2>/dev/null || true' EXIT
  # The Linux build keeps its saved state in a home of its own.
  mkdir -p "$work/linux-home"
  HOME=$work/linux-home XDG_DATA_HOME=$work/linux-home/data QT_QPA_PLATFORM=xcb "$linux_program" \
    >"$work/linux.log" 2>&1 &
  game_pid=$!
  machine_window_up 30
  sleep 5
  plays_cpu "$1" "linux-$1" "$game_pid" || true
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

# floor_cpu LAYOUT: the floor's tone in LAYOUT (BLOCKSxMS, or "game" for the
# game's blocks) for as long as the plays last, from wine's processes
# ended; prints the CPU seconds of its process and of wineserver per play's
# length, or nothing when its stream did not reach the sound server.
floor_cpu() {
  trap end_wine EXIT
  local layout=() pid server process0 server0 floor_pid
  [[ $1 == game ]] || layout=("${1%x*}" "${1#*x}")
  wine "$work/floor.exe" stream "${layout[@]}" >/dev/null 2>&1 &
  floor_pid=$!
  for _ in $(seq 100); do
    [[ -n $(pactl list short sink-inputs) ]] && break
    sleep 0.1
  done
  sleep 1
  pid=$(windows_pid 'floor.exe') server=$(server_pid)
  if [[ -n $pid && -n $server && -n $(pactl list short sink-inputs) ]]; then
    process0=$(cpu_ticks "$pid") server0=$(cpu_ticks "$server")
    sleep $((plays * play_seconds))
    awk -v p=$(($(cpu_ticks "$pid") - process0)) -v s=$(($(cpu_ticks "$server") - server0)) -v n="$plays" \
      -v t="$ticks" 'BEGIN {printf "%.3f %.3f\n", p / t / n, s / t / n}'
  fi
  kill "$floor_pid" 2>/dev/null || true
  end_wine
  wait "$floor_pid" 2>/dev/null || true
}

sum() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a + b}'; }
quotient() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
game_layout="$(sed -n 's/.*Blocks = \([0-9]*\);.*/\1/p' "$here/../../platform/win32/WaveOutput.h")x$(
  sed -n 's/.*BlockMs = \([0-9]*\);.*/\1/p' "$here/../../platform/win32/WaveOutput.h")"
layouts=(game "${extra_layouts[@]}")
declare -a other_total
declare -A wine_game wine_main wine_server wine_total wine_held linux_game linux_main cpu_ratio floor_total
for round in $(seq "$rounds"); do
  line="  round $round:"
  for sound in on off; do
    read -r game_cpu server_cpu main_cpu held < <(wine_plays "$sound"; echo) || true
    read -r linux_cpu linux_main_cpu _ < <(linux_plays "$sound"; echo) || true
    if [[ -z $game_cpu || -z $linux_cpu ]]; then
      line+=" Sound $sound left out, its plays did not run;"
      continue
    fi
    wine_game[$sound]+=" $game_cpu" wine_main[$sound]+=" $main_cpu" wine_server[$sound]+=" $server_cpu"
    wine_total[$sound]+=" $(sum "$game_cpu" "$server_cpu")" wine_held[$sound]+=" $held"
    linux_game[$sound]+=" $linux_cpu" linux_main[$sound]+=" $linux_main_cpu"
    cpu_ratio[$sound]+=" $(quotient "$(sum "$game_cpu" "$server_cpu")" "$linux_cpu")"
    line+=" Sound $sound: wine $game_cpu s + $server_cpu s in wineserver, Linux $linux_cpu s;"
  done
  for build in "${!other_builds[@]}"; do
    read -r game_cpu server_cpu _ held < <(wine_plays on "$work/build-$build"; echo) || true
    [[ -n $game_cpu ]] || { line+=" build $((build + 2)) left out;"; continue; }
    other_total[$build]+=" $(sum "$game_cpu" "$server_cpu")"
    line+=" build $((build + 2)): $game_cpu s + $server_cpu s;"
  done
  for layout in "${layouts[@]}"; do
    read -r process_cpu server_cpu < <(floor_cpu "$layout"; echo) || true
    [[ -n $process_cpu ]] || { line+=" floor $layout left out;"; continue; }
    floor_total[$layout]+=" $(sum "$process_cpu" "$server_cpu")"
    line+=" floor ${layout/game/$game_layout} $process_cpu s + $server_cpu s;"
  done
  echo "$line load$(uptime | sed 's/.*load average//')"
done

# by_thread NAME: the median per play of each thread name of the rounds'
# $work/threads-NAME, the costliest first.
by_thread() {
  [[ -f $work/threads-$1 ]] || return 0
  local name
  for name in $(awk '{print $1}' "$work/threads-$1" | sort -u); do
    echo "$(awk -v n="$name" '$1 == n {print $2}' "$work/threads-$1" | median) $name"
  done | sort -gr | awk '$1 >= 0.001 {printf "%s %s s, ", $2, $1}' | sed 's/, $//'
}

echo "CPU per play at Fast, banner off, $rounds rounds of $plays plays on each side, in seconds (median, range):"
for sound in on off; do
  [[ -n ${cpu_ratio[$sound]:-} ]] || { echo "  Sound $sound: no round of plays ran"; continue; }
  echo "  Sound $sound:"
  echo "    Windows game under wine: $(summary ${wine_game[$sound]}), its main thread $(summary ${wine_main[$sound]})"
  echo "      by thread: $(by_thread "wine-$sound")"
  echo "      share of the plays' time with a stream in the sound server: $(summary ${wine_held[$sound]})"
  echo "    wineserver: $(summary ${wine_server[$sound]})"
  echo "    game and wineserver: $(summary ${wine_total[$sound]})"
  echo "    Linux build: $(summary ${linux_game[$sound]}), its main thread $(summary ${linux_main[$sound]})"
  echo "    wine / Linux, round by round: $(summary ${cpu_ratio[$sound]}) (goal with Sound on: at most 1.5)"
done
echo "the sound floor, a tone for as long as the plays, its process and wineserver per play's length:"
for layout in "${layouts[@]}"; do
  [[ -n ${floor_total[$layout]:-} ]] || { echo "  ${layout/game/$game_layout}: no round ran"; continue; }
  label=${layout/game/$game_layout}
  [[ $layout == game ]] && label+=", the game's"
  echo "  blocks of ms ${label/x/ x }: $(summary ${floor_total[$layout]})"
done
if [[ -n ${floor_total[game]:-} && -n ${cpu_ratio[on]:-} ]]; then
  floor_median=$(summary ${floor_total[game]} | cut -d" " -f1) held=$(summary ${wine_held[on]} | cut -d' ' -f1)
  beyond=$(awk -v g="$(summary ${wine_total[on]} | cut -d' ' -f1)" -v f="$floor_median" -v h="$held" \
    'BEGIN {printf "%.3f", g - f * h}')
  echo "  the game under wine with Sound on, less the floor for the share of the time it held a stream" \
    "(a difference of medians, near 0 where the game adds nothing to wine's sound):" \
    "$beyond s, $(quotient "$beyond" "$(summary ${linux_game[on]} | cut -d' ' -f1)") times the Linux build's play"
fi
for build in "${!other_builds[@]}"; do
  echo "build $((build + 2)), ${other_builds[build]}, Sound on, game and wineserver:" \
    "$(summary ${other_total[build]:-none})"
done
