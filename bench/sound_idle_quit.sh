#!/usr/bin/env bash
# The whole game's costs on a private sound server and a virtual display:
# the CPU the idle game uses with the banner off (and the server's, for our
# stream), the CPU and memory the music adds, how long the process stays
# after File > Quit, with and without music, and the sound latency (from
# tikirama-sound-latency-bench: the first sound of a run and the first after
# a rest within 50 ms and whole). Exits with the latency benchmark's status.
#
# Usage: tikirama-sound-idle-quit-bench [SECONDS]   (from the program's folder)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-20}
work=$(mktemp -d)
pulse_pid=""
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  [[ -n $pulse_pid ]] && kill "$pulse_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/tikirama-sound-server.sh"
start_sound_server "$work"

source "$here/tikirama-virtual-display.sh"
start_virtual_display "$work"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Percent of one core that process $1 used over $2 seconds.
cpu_percent() {
  local before after
  before=$(cpu_ticks "$1")
  sleep "$2"
  after=$(cpu_ticks "$1")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$2" 'BEGIN {printf "%.2f", 100 * d / t / s}'
}
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }

start_game() {
  QT_QPA_PLATFORM=xcb "$here/tikirama" >"$work/game.log" 2>&1 &
  game_pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --name "Tropical Tikirama" | head -n 1)
  sleep 3
  # Without a window manager nothing gives the window the keyboard.
  xdotool windowfocus "$window"
  sleep 0.3
}
# Options > Banner > Off: Alt+O opens Options on "Bet Amount".
banner_off() { xdotool key alt+o; sleep 0.3; xdotool key Down Down Right Down Return; sleep 0.3; }
# Options > Sound > Music: Up wraps to the last item of the submenu.
music_toggle() { xdotool key alt+o; sleep 0.3; xdotool key Down Down Down Down Right Up Return; sleep 0.3; }
quit_ms() {
  xdotool key alt+f
  sleep 0.5
  local start
  start=$(date +%s%N)
  xdotool key Up Return
  while kill -0 "$game_pid" 2>/dev/null && [[ $(awk '{print $3}' "/proc/$game_pid/stat" 2>/dev/null) != Z ]]; do
    sleep 0.01
  done
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  echo $((($(date +%s%N) - start) / 1000000))
}

echo "sound server alone, over ${seconds} s: $(cpu_percent "$pulse_pid" "$seconds") % of a core"

start_game
banner_off
sleep 2
echo "idle, banner off, music off, over ${seconds} s:"
server_before=$(cpu_ticks "$pulse_pid")
echo "  game CPU: $(cpu_percent "$game_pid" "$seconds") % of a core"
server_after=$(cpu_ticks "$pulse_pid")
awk -v d=$((server_after - server_before)) -v t="$ticks" -v s="$seconds" \
  'BEGIN {printf "  sound server CPU: %.2f %% of a core\n", 100 * d / t / s}'
echo "  stream corked: $(pactl list sink-inputs | grep -c 'Corked: yes') of $(pactl list sink-inputs | grep -c 'Sink Input')"
echo "  game threads: $(ls /proc/$game_pid/task | wc -l), memory $(rss_kb "$game_pid") kB"
echo "quit without music: $(quit_ms) ms"

start_game
banner_off
rss_before=$(rss_kb "$game_pid")
threads_before=$(ls "/proc/$game_pid/task" | wc -l)
music_toggle
sleep 3
echo "music on, banner off, over ${seconds} s:"
echo "  game CPU: $(cpu_percent "$game_pid" "$seconds") % of a core"
echo "  memory: $(($(rss_kb "$game_pid") - rss_before)) kB more than without music"
echo "  threads: $(ls "/proc/$game_pid/task" | wc -l) (without music $threads_before)"
echo "quit with music: $(quit_ms) ms"

# A null sink left to itself renders up to two seconds ahead of the clock,
# and a stream that connects then waits as long before its first samples are
# read, which would hold back the first sound of a run; a device's sink does
# not. A silent stream asking for the game's own latency keeps the sink only
# that far ahead, as a device keeps it, once the two seconds the sink had
# already rendered have passed.
pacat --playback --latency-msec=80 --client-name="sink pacer" /dev/zero >/dev/null 2>&1 &
pacer_pid=$!
sleep 2.5
echo "sound latency:"
status=0
"$here/tikirama-sound-latency-bench" || status=$?
kill "$pacer_pid" 2>/dev/null || true
exit "$status"
