#!/usr/bin/env bash
# The game started where no display answers: with DISPLAY unset and with
# DISPLAY naming an X server that is not running. Each start must end at once
# with status 1 and one line saying that a graphical display is needed.
set -uo pipefail
program=$1

# A display number with neither a socket nor a lock file: no server there.
dead=
for n in $(seq 170 260); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
    dead=:$n
    break
  fi
done
[[ -n $dead ]] || { echo "no free display number" >&2; exit 1; }

failures=0
expect_refusal() {
  local what=$1
  shift
  local errors status
  errors=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" timeout 30 "$program" 2>&1 >/dev/null)
  status=$?
  local lines
  lines=$(printf '%s\n' "$errors" | grep -c .)
  if [[ $status -ne 1 || $lines -ne 1 || $errors != "Tikirama Slots needs a graphical display ("*")." ]]; then
    echo "FAIL ($what): status $status, said:" >&2
    printf '%s\n' "$errors" >&2
    failures=$((failures + 1))
  else
    echo "ok ($what): $errors"
  fi
}

expect_refusal "DISPLAY unset" -u DISPLAY
expect_refusal "DISPLAY=$dead" DISPLAY="$dead"
((failures == 0))
