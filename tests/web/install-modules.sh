#!/usr/bin/env bash
# Installs the browser tests' node modules (puppeteer-core, as locked in
# tests/web/package-lock.json) into MODULES_DIR with npm ci. No browser is
# downloaded: the tests drive Debian's chromium.
#
# Usage: install-modules.sh MODULES_DIR
# Exit status 77 (skipped) without npm.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
modules_dir=$1
command -v npm >/dev/null || { echo "npm is not installed: skipped"; exit 77; }
mkdir -p "$modules_dir"
cp "$here/package.json" "$here/package-lock.json" "$modules_dir/"
cd "$modules_dir"
# The modules installed from this very lock file are kept.
if [[ -d node_modules/puppeteer-core ]] && cmp -s package-lock.json installed-lock.json; then
  echo "the node modules are installed already"
  exit 0
fi
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
cp package-lock.json installed-lock.json
