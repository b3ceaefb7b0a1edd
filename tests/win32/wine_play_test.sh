#!/usr/bin/env bash
# One play of the Windows program under wine, as a player makes it, on a
# virtual X display of its own and in a wine prefix of its own: the window
# must come up with the game's caption, three coins by mouse must spin the
# reels, and the credits and the reels must change. Where a PulseAudio server
# of its own can be started, the coin's sound must arrive at it. The first
# File > Load must create the same 5170-byte TROPICAL.SAV as the Linux build;
# a game saved by the Linux build must load (the credits change) and, saved
# again from Windows into another slot, give the same record. Closing the
# window during a spin must end the program at once.
#
# Usage: wine_play_test.sh PROGRAM_FOLDER WRITE_LINUX_SAVE
# Exit status 77 (skipped) only when wine is not installed, or when there is
# no Windows program to play (see cross_build.sh).
set -euo pipefail

program_folder=$1
write_linux_save=$2
[[ -f "$program_folder/tikirama.exe" ]] || { echo "no Windows program was built (see win32_cross_build): skipped"; exit 77; }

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
start_virtual_display "$work"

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

# dialog_at TITLE: waits for a dialog and sets dx, dy to its client area's
# corner (without a window manager the dialog has no frame either).
dialog_at() {
  local dialog
  dialog=$(timeout 10 xdotool search --sync --name "^$1\$" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell --prefix D "$dialog")"
  dx=$DX dy=$DY
}
# click_slot N: the button of slot N (1 to 10) of the Load/Save dialog.
click_slot() {
  local index=$(($1 - 1))
  xdotool mousemove $((dx + 8 + 152 * (index / 5) + 72)) $((dy + 40 + 32 * (index % 5) + 12)) click 1
}
# File > Load or Save from the keyboard: Alt+F opens File on Change Game.
file_menu() {
  xdotool key alt+f
  sleep 0.5
  case $1 in
    load) xdotool key Down Down Return ;;
    save) xdotool key Down Down Down Return ;;
  esac
}

save_file=$work/game/TROPICAL.SAV
[[ ! -e $save_file ]] || { echo "TROPICAL.SAV is there before the first Load"; exit 1; }
"$write_linux_save" "$work/linux-new.sav" "$work/linux-game.sav"
file_menu load
dialog_at "Load a Game"
[[ -f $save_file ]] || { echo "File > Load did not create TROPICAL.SAV"; exit 1; }
size=$(stat -c %s "$save_file")
echo "File > Load created TROPICAL.SAV of $size bytes"
cmp "$save_file" "$work/linux-new.sav" || { echo "the new TROPICAL.SAV differs from the Linux build's"; exit 1; }
xdotool key Escape
sleep 0.5

# The Linux build's game loads: its 1234.50 credits show.
cp "$work/linux-game.sav" "$save_file"
settle
cp "$work/now-credits.png" "$work/before-load-credits.png"
file_menu load
dialog_at "Load a Game"
click_slot 1
settle
changed=$(differing before-load-credits.png now-credits.png)
echo "loading the Linux game changed $changed credit pixels"
[[ $changed -gt 0 ]] || { echo "the credits did not change when the Linux game was loaded"; exit 1; }

# Saved again into slot 2, the game gives the Linux record, figures and
# menu choices alike (the first 40 bytes are the name).
file_menu save
dialog_at "Save a Game"
click_slot 2
sleep 0.5
xdotool type "From wine"
xdotool key Return
sleep 1
linux_record=$(dd if="$save_file" bs=1 skip=40 count=475 2>/dev/null | od -An -c)
wine_record=$(dd if="$save_file" bs=1 skip=$((517 + 40)) count=475 2>/dev/null | od -An -c)
[[ $linux_record == "$wine_record" ]] || {
  echo "slot 2, saved on Windows, differs from the Linux game in slot 1:"
  dd if="$save_file" bs=1 count=1034 2>/dev/null | od -c | head -20
  exit 1
}
[[ $(dd if="$save_file" bs=1 skip=517 count=9 2>/dev/null) == "From wine" ]] || { echo "slot 2 has not the name typed"; exit 1; }
echo "the Linux game loaded and saved again gives the same record"

# Closing the window in the middle of a slow spin ends the program at once,
# without an error: Options > Spin Speed > Slow (the last item), then Enter
# replays the loaded game's wager.
xdotool key alt+o
sleep 0.5
xdotool key Down Down Down Right
sleep 0.5
xdotool key Up Return
sleep 0.5
xdotool key Return
sleep 1
closed=$(date +%s%N)
xdotool key alt+F4
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$game_pid" 2>/dev/null; then echo "the program did not end after Alt+F4"; exit 1; fi
ended_after=$(( ($(date +%s%N) - closed) / 1000000 ))
echo "closed during a spin: the program ended after $ended_after ms"
# A slow spin lasts more than 6 s; the program must not have finished it.
[[ $ended_after -lt 4000 ]] || { echo "the program finished the spin before it ended"; exit 1; }
wait "$game_pid" || { echo "the program ended with status $?"; exit 1; }
game_pid=""
echo "played under wine"
