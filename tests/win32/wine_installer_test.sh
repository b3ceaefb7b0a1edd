#!/usr/bin/env bash
# The Windows installer under wine, as a player without administrator rights
# runs it: silently (/S) it must put the game into the player's
# AppData\Local\Programs\Tikirama Slots, with a Start-menu shortcut and an
# entry in the list of installed programs with the game's name, version,
# publisher, icon, size and uninstall command. The installed game must start
# and save into AppData\Roaming\Tikirama; the silent uninstall must take the
# program, the shortcut and the entry away and keep the saved game.
#
# Usage: wine_installer_test.sh INSTALLER VERSION
# Exit status 77 (skipped) when wine is not installed or no installer was
# made.
set -euo pipefail

installer=$1 version=$2
[[ -f $installer ]] || { echo "no installer was made (see win32_installer): skipped"; exit 77; }
source "$(dirname "$0")/../machine_screen_steps.sh"
source "$(dirname "$0")/wine_steps.sh"
prepare_wine_play
start_wine_play

wine "$installer" /S
wineserver -w
user=$(echo "$WINEPREFIX"/drive_c/users/*/AppData)
program=$user/Local/Programs/Tikirama\ Slots
shortcut=$user/Roaming/Microsoft/Windows/Start\ Menu/Programs/Tikirama\ Slots.lnk
saves=$user/Roaming/Tikirama
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TikiramaSlots'

mapfile -t data_files < <("$(dirname "$0")/../../packaging/data-files.sh")
for file in tikirama.exe uninstall.exe "${data_files[@]}"; do
  [[ -f $program/$file ]] || { echo "the installer left out $file"; exit 1; }
done
[[ -f $shortcut ]] || { echo "no Start-menu shortcut Tikirama Slots"; exit 1; }
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
echo "$entry"
value() { sed -n "s/^ *$1 *REG_[A-Z]* *//p" <<<"$entry"; }
[[ $(value DisplayName) == "Tikirama Slots" ]] || { echo "the uninstall entry has not the game's name"; exit 1; }
[[ $(value DisplayVersion) == "$version" ]] || { echo "the uninstall entry has not version $version"; exit 1; }
[[ -n $(value Publisher) ]] || { echo "the uninstall entry names no publisher"; exit 1; }
[[ $(value DisplayIcon) == *'\tikirama.exe,0' ]] || { echo "the uninstall entry has not the game's icon"; exit 1; }
[[ $(value EstimatedSize) =~ ^0x0*[1-9a-f] ]] || { echo "the uninstall entry gives no size"; exit 1; }
[[ $(value UninstallString) == *'\uninstall.exe"' ]] || { echo "the uninstall entry has no uninstall command"; exit 1; }
echo "installed into $program with its shortcut and uninstall entry"

start_game "$program"
sleep 1
settle
save_first_slot "$saves/TROPICAL.SAV" "Installed" ||
  { echo "the installed game did not save into $saves"; exit 1; }
[[ ! -e $program/TROPICAL.SAV ]] || { echo "the installed game saved beside itself"; exit 1; }
echo "the installed game saved into $saves"
xdotool key alt+F4
wait "$game_pid" || { echo "the installed game ended with status $?"; exit 1; }
game_pid=""

wine "$program/uninstall.exe" /S
wineserver -w
# The uninstaller runs from a copy of itself, which may still be ending.
for _ in $(seq 50); do [[ -e $program ]] || break; sleep 0.2; done
[[ ! -e $program ]] || { echo "the uninstaller left the program folder:"; ls -la "$program"; exit 1; }
[[ ! -e $shortcut ]] || { echo "the uninstaller left the shortcut"; exit 1; }
if wine reg query "$key" >/dev/null 2>&1; then echo "the uninstaller left the uninstall entry"; exit 1; fi
[[ -f $saves/TROPICAL.SAV ]] || { echo "the uninstaller took the saved games"; exit 1; }
echo "uninstalled, the saved games kept"
