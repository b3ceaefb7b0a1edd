#!/usr/bin/env bash
# Runs tikirama-start-bench and then tikirama-start-music-bench, each on an X
# server (see tikirama-run-on-x). The game's sound output opens as on a
# player's desktop: on a private PulseAudio server with a null sink, unless
# PULSE_SERVER names one or pulseaudio is not installed. Exits with 1 when
# either missed a target.
#
# Usage: tikirama-run-start-bench [rounds]   (from the program's folder)
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pulse_pid=""
cleanup() {
  [[ -n $pulse_pid ]] && kill "$pulse_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -z ${PULSE_SERVER:-} ]] && command -v pulseaudio >/dev/null; then
  source "$here/tikirama-sound-server.sh"
  start_sound_server "$work"
  echo "On a private PulseAudio server."
fi

status=0
"$here/tikirama-run-on-x" "$here/tikirama-start-bench" "$@" || status=$?
echo
"$here/tikirama-run-on-x" "$here/tikirama-start-music-bench" || status=$((status > 0 ? status : $?))
exit "$status"
