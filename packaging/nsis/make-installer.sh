#!/usr/bin/env bash
# Makes the Windows installer of a cross build with NSIS: the program, without
# its symbols, and every data file, with the version and uninstaller name the
# cross build wrote into its Facts.nsh.
#
# Usage: make-installer.sh BUILD_DIR ICON OUT_DIR PROCESSOR_NAME [STRIP]
# BUILD_DIR is the cross build's folder (bin/ holds the program and the data
# files); the installer is OUT_DIR/tikirama-<version>-setup-<PROCESSOR_NAME>.exe,
# written beside its place and moved there whole, and its path is printed.
# STRIP, when given, is the mingw-w64 strip program.
set -euo pipefail
build_dir=$1 icon=$2 out_dir=$3 name=$4 strip=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
command -v makensis >/dev/null || { echo "make-installer: makensis is missing (tools/setup-deps installs nsis)" >&2; exit 1; }
facts=$build_dir/Facts.nsh
[[ -f $facts ]] || { echo "make-installer: $facts is missing: the cross build writes it" >&2; exit 1; }

version=$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$facts")
[[ -n $version ]] || { echo "make-installer: $facts gives no version" >&2; exit 1; }

stage=$(mktemp -d)
installer_path=$(cd "$out_dir" && pwd)/tikirama-$version-setup-$name.exe
partial=$installer_path.partial
trap 'rm -rf "$stage" "$partial"' EXIT
mapfile -t data_files < <("$here/../data-files.sh")
for file in tikirama.exe "${data_files[@]}"; do
  [[ -f $build_dir/bin/$file ]] || { echo "make-installer: $file is missing in $build_dir/bin" >&2; exit 1; }
  cp "$build_dir/bin/$file" "$stage/"
  echo "\${GameFile} \"$file\"" >>"$stage/files.nsh"
done
[[ -z $strip ]] || "$strip" --strip-all "$stage/tikirama.exe"

makensis -V2 -NOCD -DFACTS="$facts" -DFILES="$stage/files.nsh" -DSTAGE="$stage" -DICON="$icon" \
  -DOUTFILE="$partial" "$here/tikirama.nsi"
mv "$partial" "$installer_path"
echo "$installer_path"
