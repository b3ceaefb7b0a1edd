#!/usr/bin/env bash
# Runs one play of tests/web/page_test.mjs against the built web folder.
#
# Usage: run-page-test.sh WEB_BUILD_DIR PLAY CREDITS_REFERENCE WRITE_LINUX_SAVE
# Exit status 77 (skipped) without chromium, or when the web build was skipped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web_dir=$1 play=$2
export TIKIRAMA_CREDITS_REFERENCE=$3 TIKIRAMA_WRITE_LINUX_SAVE=$4
chromium=${TIKIRAMA_CHROMIUM:-/usr/bin/chromium}
[[ -x $chromium ]] || { echo "chromium is not installed: skipped"; exit 77; }
[[ -f $web_dir/site/tikirama-game.wasm ]] || { echo "the web game was not built: skipped"; exit 77; }
[[ -d $web_dir/node/node_modules/puppeteer-core ]] || { echo "puppeteer-core is not installed: skipped"; exit 77; }
export TIKIRAMA_NODE_MODULES=$web_dir/node/node_modules
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TIKIRAMA_SCRATCH=$scratch
exec node "$here/page_test.mjs" "$web_dir/site" "$play"
