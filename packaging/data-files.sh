#!/usr/bin/env bash
# Prints the names of the data files the game reads from its program folder,
# one a line, from their list in cmake/DataFiles.cmake. The Windows cross
# build checks them beside its program and the Windows zips take them.
set -euo pipefail
exec cmake -P "$(cd "$(dirname "$0")/.." && pwd)/cmake/DataFiles.cmake"
