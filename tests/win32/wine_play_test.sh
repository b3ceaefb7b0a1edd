#!/usr/bin/env bash
# One play of the Windows program under wine, as a player makes it, on a
# virtual X display of its own and in a wine prefix of its own: the window
# must come up with the game's caption, three coins by mouse must spin the
# reels, and the credits and the reels must change. Where a PulseAudio server
# of its own can be started, the coin's sound must arrive at it whole, twice,
# each time after the game's sound output has let the device go. The first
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
source "$(dirname "$0")/../machine_screen_steps.sh"
source "$(dirname "$0")/wine_steps.sh"
source "$(dirname "$0")/wine_sound_steps.sh"
# The game writes its saved games beside itself: it plays from a copy.
prepare_wine_play "$program_folder"
start_wine_play

started=$(date +%s%N)
start_game "$work/game"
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

# The sound output has let the device go after the show. One coin by mouse
# on the jackpot display, listened for: its sound opens the device again and
# arrives whole; once more after the next rest. A third coin pulls the
# handle.
output_rests
listen_to coin
heard_whole "$work/game/TIKIR7.WAV"
output_rests
listen_to coin
heard_whole "$work/game/TIKIR7.WAV"
coin
settle
check_play coins start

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
# The click on the slot shows the loaded game: the first change of the
# credits after it is the loaded game's whole figure, the one the machine
# then shows at rest. The time it took is printed; how soon each dialog
# answers is measured by bench/wine_dialogs/dialog_answers.sh.
# On a busy machine a click that comes while wine still shows the dialog
# now and then goes nowhere: while the credits stay and the dialog is still
# up, the slot is clicked again, up to three times in all.
file_menu load
dialog_at "Load a Game"
credits_area="116x21+$((cx + 89))+$((cy + 52))"
loaded=""
for attempt in 1 2 3; do
  if ((attempt > 1)); then
    xdotool search --onlyvisible --name "^Load a Game\$" >/dev/null || break
    echo "the click on the slot went nowhere (attempt $((attempt - 1)))"
  fi
  clicked=$(date +%s%N)
  click_slot 1
  for _ in $(seq 40); do
    import -window root -crop "$credits_area" +repage "$work/clicked-credits.png"
    if [[ $(differing before-load-credits.png clicked-credits.png) != 0 ]]; then loaded=yes; break; fi
    sleep 0.05
  done
  [[ -n $loaded ]] && break
done
[[ -n $loaded ]] || { echo "the credits did not change when the Linux game was loaded"; exit 1; }
echo "the loaded credits showed $(( ($(date +%s%N) - clicked) / 1000000 )) ms after the click"
settle
changed=$(differing before-load-credits.png now-credits.png)
echo "loading the Linux game changed $changed credit pixels"
[[ $(differing clicked-credits.png now-credits.png) == 0 ]] ||
  { echo "the credits first shown after the click are not the loaded game's"; exit 1; }

# Saved again into slot 2, the game gives the Linux record, figures and
# menu choices alike (the first 40 bytes are the name).
save_into_slot 2 "From wine"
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
