#!/usr/bin/env bash
# Runs tikirama-start-bench on an X server (see tikirama-run-on-x).
#
# Usage: tikirama-run-start-bench [rounds]   (from the program's folder)
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/tikirama-run-on-x" "$here/tikirama-start-bench" "$@"
