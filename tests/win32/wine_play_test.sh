#!/usr/bin/env bash
# One play of the Windows program under wine, as a player makes it, on a
# virtual X display of its own and in a wine prefix of its own: the window
# must come up with the game's caption, three coins by mouse must spin the
# reels, and the credits and the reels must change. Where a PulseAudio server
# of its own can be started, the coin's sound must arrive at it.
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
pulse_pid=""
recorder_pid=""
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [[ -n $recorder_pid ]] && kill "$recorder_pid" 2>/dev/null || true
  [[ -n $pulse_pid ]] && kill "$pulse_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The game writes its saved games beside itself: it plays from a copy.
cp -r "$program_folder" "$work/game"

source "$(dirname "$0")/../machine_screen_steps.sh"
start_display 161 230

# A sound server of the test's own, playing into a null sink whose monitor
# can be recorded; wine's sound driver finds it through PULSE_SERVER.
pulse=""
if command -v pulseaudio >/dev/null && command -v parecord >/dev/null && command -v sox >/dev/null; then
  mkdir -p "$work/pulse"
  HOME=$work/pulse XDG_RUNTIME_DIR=$work/pulse pulseaudio --daemonize=no -n --exit-idle-time=-1 \
    --disallow-exit --use-pid-file=no --system=false \
    "--load=module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
    "--load=module-null-sink sink_name=nullsink" --load=module-always-sink >"$work/pulse/server.log" 2>&1 &
  pulse_pid=$!
  for _ in $(seq 50); do
    if PULSE_SERVER=unix:$work/pulse/native pactl info >/dev/null 2>&1; then pulse=unix:$work/pulse/native; break; fi
    sleep 0.1
  done
fi
if [[ -n $pulse ]]; then
  export PULSE_SERVER=$pulse
else
  echo "no PulseAudio server could be started: the coin's sound is not checked"
  [[ -n $pulse_pid ]] && kill "$pulse_pid" 2>/dev/null || true
  pulse_pid=""
fi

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

# One coin by mouse on the jackpot display, listened for; two more pull the
# handle.
if [[ -n $pulse ]]; then
  parecord --device=nullsink.monitor --latency-msec=20 --file-format=wav "$work/coin.wav" &
  recorder_pid=$!
  sleep 0.5
fi
xdotool mousemove $((cx + 200)) $((cy + 20)) click 1
sleep 1
if [[ -n $pulse ]]; then
  kill "$recorder_pid"
  wait "$recorder_pid" 2>/dev/null || true
  recorder_pid=""
  loudest=$(sox "$work/coin.wav" -n stat 2>&1 | sed -n 's/^Maximum amplitude: *//p')
  echo "loudest sample after the coin: $loudest"
  awk -v peak="${loudest:-0}" 'BEGIN { exit !(peak > 0.05) }' || { echo "the coin's sound did not arrive"; exit 1; }
fi
sleep 0.3
for _ in 2 3; do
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
