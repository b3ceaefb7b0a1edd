#!/usr/bin/env bash
# The game as a player on Linux gets it: installed into a prefix that nobody
# may write to, started by its desktop entry's command, it must find its data
# in share/tikirama and keep a saved game in the player's data folder, leaving
# the installation untouched. Copied with its data into a folder of its own
# it keeps the saved game beside the program, as always; when that folder is
# read-only, in the data folder named by XDG_DATA_HOME.
#
# Each run opens File > Load, which creates the theme's save file before the
# dialog shows.
#
# Usage: installed_game_test.sh BUILD_FOLDER VERSION
set -euo pipefail

build=$1 version=$2

for tool in xdotool identify; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup-deps installs it)"; exit 1; }
done

work=$(mktemp -d)
chmod 755 "$work"
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

# root may write into any folder, so as root the game runs as an ordinary
# user, for whom a read-only folder really is one.
player=()
if [[ $(id -u) -eq 0 ]]; then
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# new_home NAME: an empty home folder the player owns.
new_home() {
  mkdir -p "$work/$1"
  [[ ${#player[@]} -eq 0 ]] || chown nobody:nogroup "$work/$1"
  echo "$work/$1"
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R a-w "$prefix"

[[ $("$prefix/bin/tikirama" --version) == "Tikirama Slots $version" ]] || fail "--version"
zcat "$prefix/share/man/man6/tikirama.6.gz" | grep -qF "\"Tikirama Slots $version\"" ||
  fail "the manual page does not name version $version"
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/com.example.tikirama.metainfo.xml" ||
  fail "the AppStream metadata do not name release $version"
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/tikirama.png
  [[ $(identify -format %wx%h "$icon") == "${size}x$size" ]] || fail "$icon is not ${size}x$size"
done

# The plugins are in the game's library folder.
for plugin in libtikirama-pulseaudio.so libtikirama-fluidsynth.so; do
  [[ -n $(find "$prefix" -path "*/tikirama/$plugin") ]] || fail "$plugin is not installed"
done

source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work"

# open_load_dialog HOME [VAR=VALUE...] -- COMMAND...: starts the game for a
# player with that home folder, opens File > Load and closes the game again.
open_load_dialog() {
  local home=$1
  shift
  local settings=()
  while [[ $1 != -- ]]; do settings+=("$1"); shift; done
  shift
  env -u XDG_DATA_HOME -u XDG_RUNTIME_DIR HOME="$home" QT_QPA_PLATFORM=xcb "${settings[@]}" \
    "${player[@]}" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --name "Tropical Tikirama 95" | head -n 1) ||
    { cat "$work/game.log"; fail "the game did not show its window"; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # Without a window manager the window has no frame: File is at its top
  # left. It opens once the opening jackpot show is over; its menu is the
  # game's second window, and from the top Up wraps to Quit, two more reach
  # Load.
  local opened=""
  # On a busy machine the menu may take the keys late: when no dialog comes,
  # the menu is closed and the File menu opened again.
  for _ in $(seq 30); do
    if xdotool search --onlyvisible --name "Load a Game" >/dev/null 2>&1; then
      opened=yes
      break
    fi
    xdotool mousemove $((X + 20)) $((Y + 8)) click 1
    sleep 0.5
    if xdotool search --onlyvisible --pid "$game_pid" | grep -qvx "$window"; then
      xdotool key Up Up Up Return
      if timeout 10 xdotool search --sync --onlyvisible --name "Load a Game" >/dev/null; then
        opened=yes
        break
      fi
      xdotool key Escape Escape
    fi
    sleep 1
  done
  [[ -n $opened ]] || { cat "$work/game.log"; fail "File > Load did not open the Load dialog"; }
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

# check_save_file FILE: a new save file of ten slots.
check_save_file() {
  [[ -f $1 ]] || fail "no save file $1"
  [[ $(stat -c %s "$1") -eq 5170 ]] || fail "$1 has $(stat -c %s "$1") bytes, not 5170"
}

# The installed game, started as its menu entry says.
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/tikirama.desktop")
find "$prefix" | sort >"$work/installed-before"
home=$(new_home installed-home)
open_load_dialog "$home" PATH="$prefix/bin:$PATH" -- $command
check_save_file "$home/.local/share/tikirama/TROPICAL.SAV"
# The game found its sound output's plugin in its library folder.
! grep -F "cannot load" "$work/game.log" || fail "the installed game did not load a plugin"
find "$prefix" | sort >"$work/installed-after"
diff "$work/installed-before" "$work/installed-after" || fail "the game wrote into its installation"
echo "installed: the saved games are in ~/.local/share/tikirama"

# A portable copy: the program with its data files beside it.
portable=$work/portable
mkdir "$portable"
cp "$prefix/bin/tikirama" "$prefix/share/tikirama/"* "$portable/"
chmod -R u+w "$portable"
[[ ${#player[@]} -eq 0 ]] || chown -R nobody:nogroup "$portable"
home=$(new_home portable-home)
open_load_dialog "$home" -- "$portable/tikirama"
check_save_file "$portable/TROPICAL.SAV"
[[ ! -e $home/.local ]] || fail "the portable game wrote into the home folder"
echo "portable: the saved games are beside the program"

# The same copy on a folder the player may not write to.
rm "$portable/TROPICAL.SAV"
chmod a-w "$portable"
home=$(new_home read-only-home)
open_load_dialog "$home" XDG_DATA_HOME="$home/data" -- "$portable/tikirama"
check_save_file "$home/data/tikirama/TROPICAL.SAV"
[[ ! -e $portable/TROPICAL.SAV ]] || fail "the game wrote into its read-only folder"
echo "read-only portable: the saved games are in \$XDG_DATA_HOME/tikirama"
