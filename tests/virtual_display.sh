# A private virtual X display, for the test and benchmark scripts that source
# this file.

# start_virtual_display FOLDER [SCREEN]: starts Xvfb with a screen of SCREEN
# (1024x768x24 unless given) on a display number the server picks itself
# (-displayfd), so that scripts running side by side never start two
# servers on one number, and returns once it takes connections,
# with DISPLAY and xvfb_pid set. FOLDER keeps the server's log; the caller's
# cleanup ends xvfb_pid. Returns 1, saying why, when no server starts.
start_virtual_display() {
  local folder=$1 screen=${2:-1024x768x24} display_fd
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/setup-deps installs it)"; return 1; }
  # Xvfb writes the number to the descriptor once it takes connections. An X
  # server resets itself whenever its last client leaves and refuses new
  # connections meanwhile ("Can't open display"), which the scripts' short
  # xdotool calls between two programs met now and then: this one never
  # resets.
  exec {display_fd}>"$folder/display"
  Xvfb -displayfd "$display_fd" -screen 0 "$screen" -nolisten tcp -noreset >"$folder/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {display_fd}>&-
  for _ in $(seq 100); do
    [[ -s $folder/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -s $folder/display ]] || { echo "Xvfb did not start:"; cat "$folder/xvfb.log"; return 1; }
  export DISPLAY=:$(cat "$folder/display")
}
