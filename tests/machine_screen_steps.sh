# The screen steps of the end-to-end plays, sourced by each play script:
# `work` is its scratch folder, and once the window is up `cx`, `cy` are the
# client area's top-left corner on the root window. Each play starts its
# display with start_virtual_display "$work".
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

# start_play: checks that the screen tools are there, makes the scratch
# folder `work` and, when the script exits, ends the game (`game_pid`) and
# the display and removes the folder.
start_play() {
  for tool in xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup-deps installs it)"; exit 1; }
  done
  work=$(mktemp -d)
  xvfb_pid=""
  game_pid=""
  trap end_play EXIT
}
end_play() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

# find_machine_window SECONDS: waits that long at most for the game's window
# and sets window, its geometry (X, Y, WIDTH, HEIGHT) and cx, cy.
find_machine_window() {
  window=$(timeout "$1" xdotool search --sync --name "^Tropical Tikirama 95$" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # Without a window manager the window has no frame: the client area is the
  # bottom 524 rows, below the menu bar.
  cx=$X
  cy=$((Y + HEIGHT - 524))
  echo "window at $X,$Y ${WIDTH}x$HEIGHT, client area from $cx,$cy"
}

shot() { import -window root "$work/$1.png"; }
# crop NAME X Y W H (client-area pixels) -> NAME-crop.png
crop() { convert "$work/$1.png" -crop "${4}x${5}+$((cx + $2))+$((cy + $3))" +repage "$work/$1-$6.png"; }
differing() { compare -metric AE "$work/$1" "$work/$2" null: 2>&1 || true; }
regions() {  # the credits display, the three reel windows and the banner
  crop "$1" 89 52 116 21 credits
  crop "$1" 55 83 254 132 reels
  crop "$1" 42 222 280 20 banner
}

# Waits until the machine is ready again: two shots half a second apart with
# the same credits and reels and a banner that has moved. Still reels alone
# are no proof, since a bonus announcement holds the machine busy for a
# second and a jackpot show for almost three; the banner scrolls only while
# no play runs.
settle() {
  local previous=""
  for _ in $(seq 60); do
    sleep 0.5
    shot now
    regions now
    if [[ -n $previous && $(differing now-credits.png prev-credits.png) == 0 &&
          $(differing now-reels.png prev-reels.png) == 0 &&
          $(differing now-banner.png prev-banner.png) != 0 ]]; then
      return 0
    fi
    for part in credits reels banner; do cp "$work/now-$part.png" "$work/prev-$part.png"; done
    previous=yes
  done
  echo "the machine did not come to rest"
  return 1
}

# check_play NAME: the credits and the reels differ from the shot before.
check_play() {
  cp "$work/now-credits.png" "$work/$1-credits.png"
  cp "$work/now-reels.png" "$work/$1-reels.png"
  local credits reels
  credits=$(differing "$2-credits.png" "$1-credits.png")
  reels=$(differing "$2-reels.png" "$1-reels.png")
  echo "$1: $credits credit pixels and $reels reel pixels changed"
  [[ $credits -gt 0 ]] || { echo "$1: the credits display did not change"; return 1; }
  [[ $reels -gt 0 ]] || { echo "$1: the reels did not move"; return 1; }
}


# play_twelve: twelve paid plays, the pointer resting on the machine: three
# coins with the B key (the third pulls the handle), then eleven replays of
# the wager with Enter, each left to come to rest.
play_twelve() {
  xdotool mousemove $((cx + 480)) $((cy + 450))
  for _ in 1 2 3; do xdotool key b; sleep 0.3; done
  settle
  for _ in $(seq 11); do
    xdotool key Return
    sleep 0.5
    settle
  done
}

# check_history_list IMAGE: the Play History dialog's client area in IMAGE
# lists ten plays, each row with its three symbols between x 212 and 312,
# 36 rows apart from y 60, and no note at y 428.
check_history_list() {
  local row
  colours() { convert "$work/$1" -crop "$2" +repage -format %k info:; }
  for row in $(seq 0 9); do
    [[ $(colours "$1" "100x32+212+$((62 + 36 * row))") -gt 1 ]] || { echo "row $((row + 1)) of the list shows no symbols"; return 1; }
  done
  [[ $(colours "$1" "556x36+12+428") -eq 1 ]] || { echo "the dialog shows a note"; return 1; }
  echo "the dialog lists ten plays"
}
