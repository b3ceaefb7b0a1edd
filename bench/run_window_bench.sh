#!/usr/bin/env bash
# Runs tikirama-window-bench on an X server (see tikirama-run-on-x).
#
# Usage: tikirama-run-window-bench [plays per speed]   (from the program's folder)
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/tikirama-run-on-x" "$here/tikirama-window-bench" "$@"
