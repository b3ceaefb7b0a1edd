#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64 into its own build folder,
# with the game's data files from the native program folder beside it.
#
# Usage: cross_build.sh SOURCE_DIR BUILD_DIR PROCESSOR NATIVE_PROGRAM_DIR ICON BUILT_IN_ART
# PROCESSOR is x86_64 or i686. Exit status 77 (skipped) without the compiler,
# and while parts of the game the program needs are not portable yet.
set -euo pipefail
source_dir=$1 build_dir=$2 processor=$3 data_dir=$4 icon=$5 art=$6

compiler=$processor-w64-mingw32-g++-posix
command -v "$compiler" >/dev/null || { echo "$compiler is not installed: skipped"; exit 77; }

program_dir=$build_dir/bin
rm -f "$program_dir/tikirama.exe"
mkdir -p "$build_dir"
cmake -S "$source_dir" -B "$build_dir" \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchains/mingw-$processor.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DTIKIRAMA_FRONT_END=win32 \
  -DTIKIRAMA_DATA_DIR="$data_dir" -DTIKIRAMA_ICON_FILE="$icon" \
  -DTIKIRAMA_BUILT_IN_ART="$art" >"$build_dir/configure.log" 2>&1 || { cat "$build_dir/configure.log"; exit 1; }
grep "waits for" "$build_dir/configure.log" || true
cmake --build "$build_dir" -j 2

if [[ ! -f $program_dir/tikirama.exe ]]; then
  echo "no Windows program built: the portable core is not complete in this tree yet (see above): skipped"
  exit 77
fi
ls -l "$program_dir/tikirama.exe"
for file in $("$source_dir/packaging/data-files.sh"); do
  [[ -f $program_dir/$file ]] || { echo "$file is missing beside tikirama.exe"; exit 1; }
done
