#!/usr/bin/env bash
# Builds the browser game with Emscripten into its own build folder, with
# the data files and built-in pictures of a native build. The static folder
# the browser loads is WEB_BUILD_DIR/site.
#
# Usage: platform/web/build.sh NATIVE_BUILD_DIR WEB_BUILD_DIR
# Exit status 77 (skipped) without Emscripten.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
native_dir=$(cd "$1" && pwd) build_dir=$2

command -v emcmake >/dev/null || { echo "Emscripten (emcmake) is not installed: skipped"; exit 77; }
# Emscripten's JavaScript optimizer needs acorn from Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

mkdir -p "$build_dir"
emcmake cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTIKIRAMA_FRONT_END=web \
  -DTIKIRAMA_DATA_DIR="$native_dir/bin" \
  -DTIKIRAMA_BUILT_IN_ART="$native_dir/tools/art/built-in/BuiltInArt.cpp" >"$build_dir/configure.log" 2>&1 ||
  { cat "$build_dir/configure.log"; exit 1; }
cmake --build "$build_dir" -j "${TIKIRAMA_WEB_JOBS:-2}"
ls -l "$build_dir/site"
