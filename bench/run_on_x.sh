#!/usr/bin/env bash
# Runs a benchmark on an X server with Qt's xcb platform: on the display that
# is set, or on a private Xvfb started for the run when none is. Its exit
# status is the benchmark's: 1 when a target was missed.
#
# Usage: tikirama-run-on-x PROGRAM [ARGUMENTS...]   (from the program's folder)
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
  work=$(mktemp -d)
  source "$here/tikirama-virtual-display.sh"
  start_virtual_display "$work" >&2 || exit 2
  echo "On a private Xvfb at $DISPLAY."
fi

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
