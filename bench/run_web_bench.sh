#!/usr/bin/env bash
# Runs the browser game's benchmark (bench/web_bench.mjs) on a web build,
# with the web tests' node modules.
#
# Usage: bench/run_web_bench.sh [WEB_BUILD_DIR]   (build/web unless told)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web_dir=$(cd "${1:-$root/build/web}" && pwd)
[[ -f $web_dir/site/tikirama-game.wasm ]] || { echo "no web build in $web_dir: run ctest -L web first"; exit 1; }
"$root/tests/web/install-modules.sh" "$web_dir/node"
TIKIRAMA_NODE_MODULES=$web_dir/node/node_modules exec node "$root/bench/web_bench.mjs" "$web_dir/site"
