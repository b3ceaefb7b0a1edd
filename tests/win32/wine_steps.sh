# The steps every play of the Windows program under wine shares, sourced by
# each play script after machine_screen_steps.sh: `work` is its scratch
# folder (see prepare_wine_play). A play has a virtual X display, a wine prefix and, where one can be
# started, a PulseAudio server of its own; end_wine_play, the script's exit
# trap, ends them all and removes the folder.

xvfb_pid=""
game_pid=""
pulse_pid=""
recorder_pid=""
pulse=""

end_wine_play() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [[ -n $recorder_pid ]] && kill "$recorder_pid" 2>/dev/null || true
  [[ -n $pulse_pid ]] && kill "$pulse_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}

# prepare_wine_play [PROGRAM_FOLDER]: the scratch folder, removed at the
# end, with a copy of the program folder in $work/game, which the game may
# write into. Exit status 77 (skipped) when wine is not installed or when
# there is no Windows program to play (see cross_build.sh).
prepare_wine_play() {
  if [[ $# -gt 0 && ! -f "$1/tikirama.exe" ]]; then
    echo "no Windows program was built (see win32_cross_build): skipped"
    exit 77
  fi
  command -v wine >/dev/null || { echo "wine is not installed: skipped"; exit 77; }
  work=$(mktemp -d)
  trap end_wine_play EXIT
  [[ $# -eq 0 ]] || cp -r "$1" "$work/game"
}

# start_wine_play: the display, the sound server (PULSE_SERVER and `pulse`
# are set when it runs) and a new wine prefix in $work/prefix, ready.
start_wine_play() {
  local tool
  for tool in Xvfb xdotool import convert compare wineboot wineserver; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup-deps installs it)"; exit 1; }
  done
  export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  start_virtual_display "$work"

  # A sound server of the play's own, playing into a null sink whose monitor
  # can be recorded; wine's sound driver finds it through PULSE_SERVER.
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
    echo "no PulseAudio server could be started: the game's sounds are not checked"
    [[ -n $pulse_pid ]] && kill "$pulse_pid" 2>/dev/null || true
    pulse_pid=""
  fi

  # A new prefix takes its time once; the game's start is measured after it.
  wineboot -i >/dev/null 2>&1
  wineserver -w
}

# start_game FOLDER: starts tikirama.exe of that folder and waits for its
# window (see find_machine_window); sets game_pid.
start_game() {
  (cd "$1" && exec wine tikirama.exe) >"$work/game.log" 2>&1 &
  game_pid=$!
  find_machine_window 60
}

# listen_to ACTION...: runs the action while the sound server's output is
# recorded, and fails unless the loudest sample of the second after it is
# loud enough for a sound of the game. Passes when there is no server.
# The recording starts 2.5 s ahead: with no stream connected the null sink
# renders in blocks of 2 s, and a stream that connects during such a block
# is not played until it ends; the recorder's own short latency shortens the
# blocks from the next one on.
listen_to() {
  if [[ -z $pulse ]]; then "$@"; return 0; fi
  parecord --device=nullsink.monitor --latency-msec=20 --file-format=wav "$work/heard.wav" &
  recorder_pid=$!
  sleep 2.5
  "$@"
  sleep 1
  kill "$recorder_pid"
  wait "$recorder_pid" 2>/dev/null || true
  recorder_pid=""
  local loudest
  loudest=$(sox "$work/heard.wav" -n stat 2>&1 | sed -n 's/^Maximum amplitude: *//p')
  echo "loudest sample: $loudest"
  awk -v peak="${loudest:-0}" 'BEGIN { exit !(peak > 0.05) }' || { echo "the sound did not arrive"; return 1; }
}

# dialog_at TITLE: waits for a dialog and sets dx, dy to its client area's
# corner (without a window manager the dialog has no frame either). Wine
# names the dialog's X window before it moves it to its place; the place
# counts once the window is shown.
dialog_at() {
  local dialog
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell --prefix D "$dialog")"
  dx=$DX dy=$DY
  # A click that comes while wine is still showing the dialog goes nowhere.
  sleep 0.5
}

# click_slot N: the button of slot N (1 to 10) of the Load/Save dialog.
click_slot() {
  local index=$(($1 - 1))
  xdotool mousemove $((dx + 8 + 152 * (index / 5) + 72)) $((dy + 40 + 32 * (index % 5) + 12)) click 1
}

# file_menu load|save: File > Load or Save from the keyboard; Alt+F opens
# File on Change Game.
file_menu() {
  xdotool key alt+f
  sleep 0.5
  case $1 in
    load) xdotool key Down Down Return ;;
    save) xdotool key Down Down Down Return ;;
  esac
}

# save_into_slot N NAME: File > Save, slot N, the name typed and Enter.
# The click on the slot is made again until the dialog changes (the name box
# shows): a click can still go nowhere while wine finishes showing it.
save_into_slot() {
  file_menu save
  dialog_at "Save a Game"
  # Without a window manager wine waits 2 s for one when the first dialog
  # makes the main window its owner; the dialog takes no clicks until then.
  sleep 2.5
  import -window root -crop "312x273+$dx+$dy" "$work/save-before.png"
  local shown=""
  for _ in 1 2 3 4 5; do
    click_slot "$1"
    sleep 0.5
    import -window root -crop "312x273+$dx+$dy" "$work/save-after.png"
    if [[ $(differing save-before.png save-after.png) != 0 ]]; then shown=yes; break; fi
  done
  [[ -n $shown ]] || { echo "the Save dialog did not ask for a name"; return 1; }
  xdotool type "$2"
  xdotool key Return
  sleep 1
}

# slot_named FILE NAME: waits up to 10 s for the first slot of the saved-
# game FILE to carry NAME (a busy machine takes its time to write it).
slot_named() {
  for _ in $(seq 50); do
    [[ $(dd if="$1" bs=1 count=${#2} 2>/dev/null) == "$2" ]] && return 0
    sleep 0.2
  done
  return 1
}

# save_first_slot FILE NAME: saves the game into slot 1 under NAME and
# waits for FILE to hold it. On a busy machine a dialog that has only just
# come up under wine now and then loses the keys typed into it; the save is
# then made again, up to three times in all.
save_first_slot() {
  local attempt
  for attempt in 1 2 3; do
    save_into_slot 1 "$2" || true
    slot_named "$1" "$2" && return 0
    echo "the name did not reach $1 (attempt $attempt)"
    xdotool key Escape
    sleep 1
  done
  return 1
}

# banner_off: Options > Banner > Off (Alt+O opens Options on "Bet Amount").
# Without a window manager nothing gives the window the keyboard.
banner_off() { xdotool windowfocus "$window" 2>/dev/null || true; sleep 0.3; xdotool key alt+o; sleep 0.5; xdotool key Down Down Right Down Return; }

# coin: one coin by mouse on the jackpot display.
coin() { xdotool mousemove $((cx + 200)) $((cy + 20)) click 1; }
