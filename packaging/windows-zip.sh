#!/usr/bin/env bash
# Packs the Windows program and its data files into a zip that holds one
# folder, tikirama/, ready to be unpacked anywhere and played from there.
# The dist script calls it with a cross build's program folder; the build's
# other files (logs, tests, libraries) stay out.
#
# Usage: windows-zip.sh PROGRAM_DIR ZIP [STRIP]
# STRIP, when given, is the mingw-w64 strip program that takes the symbols out
# of the zip's copy of tikirama.exe. The files carry the time of
# $SOURCE_DATE_EPOCH when it is set, so the same sources make the same zip.
set -euo pipefail
program_dir=$1 zip=$2 strip=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

mapfile -t data_files < <("$here/data-files.sh")
status=0
for file in tikirama.exe "${data_files[@]}"; do
  [[ -f $program_dir/$file ]] || { echo "windows-zip: $file is missing in $program_dir" >&2; status=1; }
done
((status == 0)) || exit 1

# The zip is written beside its place and moved there whole, so a failed run
# leaves no half zip behind.
zip_path=$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")
partial=$zip_path.partial
stage=$(mktemp -d)
trap 'rm -rf "$stage" "$partial"' EXIT
mkdir "$stage/tikirama"
for file in tikirama.exe "${data_files[@]}"; do
  cp "$program_dir/$file" "$stage/tikirama/"
done
[[ -z $strip ]] || "$strip" --strip-all "$stage/tikirama/tikirama.exe"
chmod 0755 "$stage/tikirama"
chmod 0644 "$stage/tikirama"/*
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  touch -d "@$SOURCE_DATE_EPOCH" "$stage/tikirama" "$stage/tikirama"/*
fi

# A zip keeps local times: they are written in UTC, the same everywhere.
rm -f "$partial"
(cd "$stage" && find tikirama | LC_ALL=C sort | TZ=UTC zip -q -X -9 "$partial" -@)
mv "$partial" "$zip_path"
