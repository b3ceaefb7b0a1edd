#!/usr/bin/env bash
# Runs tikirama-window-bench on an X server with Qt's xcb platform: on the
# display that is set, or on a private Xvfb started for the run when none is.
# Its exit status is the benchmark's: 1 when a target was missed.
#
# Usage: tikirama-run-window-bench [plays per speed]   (from the program's folder)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
xvfb_pid=""
work=""
cleanup() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [[ -n $work ]] && rm -rf "$work"
}
trap cleanup EXIT

if [[ -z ${DISPLAY:-} ]]; then
  command -v Xvfb >/dev/null || { echo "No DISPLAY is set and Xvfb is not installed." >&2; exit 2; }
  work=$(mktemp -d)
  # Xvfb writes its display number once it takes connections.
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
  [[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 2; }
  export DISPLAY=:$(cat "$work/display")
  echo "On a private Xvfb at $DISPLAY."
fi

status=0
QT_QPA_PLATFORM=xcb "$here/tikirama-window-bench" "$@" || status=$?
exit "$status"
