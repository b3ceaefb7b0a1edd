#!/usr/bin/env bash
# The Windows zip made from a program folder as a cross build leaves it, with
# the simulator, logs and build files beside the game: the zip must hold one
# folder tikirama/ with the program and every data file and nothing else, and
# a folder that lacks a data file must give no zip at all.
#
# Usage: windows_zip_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
command -v zip >/dev/null || { echo "zip is missing (tools/setup-deps installs it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program_dir=$work/bin
mkdir -p "$program_dir/CMakeFiles"
mapfile -t data_files < <("$source_dir/packaging/data-files.sh")
for file in tikirama.exe "${data_files[@]}" tikirama-sim.exe configure.log CMakeFiles/tikirama.dir; do
  echo "$file" >"$program_dir/$file"
done

zip=$work/tikirama-windows-x64.zip
SOURCE_DATE_EPOCH=1700000000 "$source_dir/packaging/windows-zip.sh" "$program_dir" "$zip"
listed=$(zip -sf "$zip" | sed -n 's/^  //p' | LC_ALL=C sort)
expected=$(printf '%s\n' tikirama/ tikirama/tikirama.exe "${data_files[@]/#/tikirama/}" | LC_ALL=C sort)
if [[ $listed != "$expected" ]]; then
  echo "the zip holds other files than the game's:"
  diff <(echo "$expected") <(echo "$listed") || true
  exit 1
fi
echo "the zip holds tikirama/ with tikirama.exe and ${#data_files[@]} data files"

rm "$program_dir/TIKIRG.WAV" "$zip"
if "$source_dir/packaging/windows-zip.sh" "$program_dir" "$zip" 2>"$work/errors"; then
  echo "a folder without TIKIRG.WAV was packed"
  exit 1
fi
grep -q "TIKIRG.WAV is missing" "$work/errors" || { echo "the missing file was not named:"; cat "$work/errors"; exit 1; }
if compgen -G "$work/*.zip*" >/dev/null; then
  echo "a failed packing left a zip behind"
  exit 1
fi
echo "a folder without TIKIRG.WAV gives no zip and names the file"
