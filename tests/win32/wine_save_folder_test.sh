#!/usr/bin/env bash
# The game played under wine from a folder it may not write to must keep its
# saved games in the prefix's AppData\Roaming\Tikirama: a game saved into
# slot 1 lands there under its name, and nothing is written beside the
# program. Root writes everywhere, so for root the program folder is a
# read-only bind mount in a mount namespace of the test's own.
#
# Usage: wine_save_folder_test.sh PROGRAM_FOLDER
# Exit status 77 (skipped) when wine is not installed, when there is no
# Windows program to play (see cross_build.sh), or when root cannot make a
# read-only folder here.
set -euo pipefail

program_folder=$1
if [[ $(id -u) -eq 0 && -z ${TIKIRAMA_OWN_MOUNTS:-} ]]; then
  TIKIRAMA_OWN_MOUNTS=yes exec unshare --mount --propagation private "$0" "$@" ||
    { echo "no mount namespace for a read-only folder: skipped"; exit 77; }
fi

source "$(dirname "$0")/../machine_screen_steps.sh"
source "$(dirname "$0")/wine_steps.sh"
prepare_wine_play "$program_folder"
unmounted_end() {
  umount --lazy "$work/game" 2>/dev/null || true
  end_wine_play
}
trap unmounted_end EXIT
touch "$work/copied"
if [[ $(id -u) -eq 0 ]]; then
  mount --bind "$work/game" "$work/game" && mount -o remount,bind,ro "$work/game" ||
    { echo "no read-only bind mount: skipped"; exit 77; }
else
  chmod -R a-w "$work/game"
fi
if touch "$work/game/probe" 2>/dev/null; then echo "the program folder is still writable"; exit 1; fi
start_wine_play

start_game "$work/game"
sleep 1
settle

saves=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Tikirama
save_file=$saves/TROPICAL.SAV
save_first_slot "$save_file" "Read-only" || { echo "slot 1 of $save_file has not the name typed"; ls -la "$saves" 2>&1 || true; exit 1; }
[[ -z $(find "$work/game" -newer "$work/copied") ]] || { echo "the game wrote into its folder"; exit 1; }
echo "saved into $save_file"
