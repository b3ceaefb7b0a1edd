#!/usr/bin/env bash
# The game played under wine from a folder whose path has letters outside
# ASCII, Latin, Cyrillic and Japanese: its coin's sound must arrive at the
# play's sound server, and the payoff panel must show the theme's icons,
# which come from a picture file beside the program.
#
# Usage: wine_any_folder_test.sh PROGRAM_FOLDER
# Exit status 77 (skipped) when wine is not installed, or when there is no
# Windows program to play (see cross_build.sh).
set -euo pipefail

program_folder=$1
source "$(dirname "$0")/../machine_screen_steps.sh"
source "$(dirname "$0")/wine_steps.sh"
prepare_wine_play "$program_folder"
start_wine_play

folder="$WINEPREFIX/drive_c/Jeux d'été/Zoë Дом 日本"
mkdir -p "$folder"
cp -r "$work/game/." "$folder/"
start_game "$folder"
sleep 1
settle

# The panel's first column of icons: without its picture the panel is one
# plain colour.
crop now 36 285 80 130 icons
colours=$(convert "$work/now-icons.png" -format %k info:)
echo "the payoff icons have $colours colours"
[[ $colours -gt 50 ]] || { echo "the payoff panel shows no icons"; exit 1; }
listen_to coin
echo "played from $folder"
