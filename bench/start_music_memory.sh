#!/usr/bin/env bash
# The game's memory once Music is switched on, against the bare window's, on
# the X display that DISPLAY names (tikirama-run-start-bench runs it on one):
# the proportional and resident sets, read as tikirama-start-bench reads
# them, four seconds after the music starts. Exits with 1 when the game
# holds more than 20 MB beyond the bare window.
#
# Usage: tikirama-start-music-bench   (from the program's folder)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
target_mb=20
game_pid=""
bare_pid=""
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $bare_pid ]] && kill "$bare_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# The proportional and resident sets of process $1, in kB.
sets_kb() { awk '/^Pss:/ {p = $2} /^Rss:/ {r = $2} END {print p, r}' "/proc/$1/smaps_rollup"; }

QT_QPA_PLATFORM=xcb "$here/tikirama" >/dev/null 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name "Tropical Tikirama" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# After the opening show; without a window manager nothing gives the window
# the keyboard. Options > Sound > Music: Up wraps to the last item.
sleep 4
xdotool windowfocus "$window"
sleep 0.3
xdotool key alt+o
sleep 0.3
xdotool key Down Down Down Down Right Up Return
sleep 4
read -r game_pss game_rss < <(sets_kb "$game_pid")
# Each is measured alone, as tikirama-start-bench measures them: pages the
# two shared would count half to each.
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

QT_QPA_PLATFORM=xcb "$here/tikirama-bare-window" "$WIDTH" "$HEIGHT" >/dev/null 2>&1 &
bare_pid=$!
sleep 1.5
read -r bare_pss bare_rss < <(sets_kb "$bare_pid")

awk -v gp="$game_pss" -v gr="$game_rss" -v bp="$bare_pss" -v br="$bare_rss" -v t="$target_mb" 'BEGIN {
  printf "memory with music on: game %.1f MB, bare window %.1f MB, %+.1f MB (target at most +%d MB)\n",
         gp / 1024, bp / 1024, (gp - bp) / 1024, t
  # The proportional sets depend on what other programs map the same
  # libraries; the difference of the resident sets does not.
  printf "resident set with music on: game %.1f MB, bare window %.1f MB, %+.1f MB\n", gr / 1024, br / 1024, (gr - br) / 1024
  if ((gp - bp) / 1024 > t) { print "Missed: the memory with music on."; exit 1 }
}'
