#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64 into its own build folder,
# with the game's data files from the native program folder beside it.
#
# Usage: cross_build.sh SOURCE_DIR BUILD_DIR PROCESSOR NATIVE_PROGRAM_DIR ICON BUILT_IN_ART
# PROCESSOR is x86_64 or i686. A missing compiler fails the build, and so does
# any warning of CMake, the compiler or the linker: the program proves that
# the whole portable core builds for Windows as cleanly as for Linux.
set -euo pipefail
source_dir=$1 build_dir=$2 processor=$3 data_dir=$4 icon=$5 art=$6

compiler=$processor-w64-mingw32-g++-posix
command -v "$compiler" >/dev/null || { echo "$compiler is missing (tools/setup-deps installs it)"; exit 1; }

program_dir=$build_dir/bin
rm -f "$program_dir/tikirama.exe"
mkdir -p "$build_dir"
cmake -S "$source_dir" -B "$build_dir" \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchains/mingw-$processor.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DTIKIRAMA_FRONT_END=win32 \
  -DCMAKE_CXX_FLAGS=-Werror -DCMAKE_EXE_LINKER_FLAGS=-Wl,--fatal-warnings \
  -DTIKIRAMA_DATA_DIR="$data_dir" -DTIKIRAMA_ICON_FILE="$icon" \
  -DTIKIRAMA_BUILT_IN_ART="$art" >"$build_dir/configure.log" 2>&1 || { cat "$build_dir/configure.log"; exit 1; }
if grep -q "CMake Warning" "$build_dir/configure.log"; then
  cat "$build_dir/configure.log"
  exit 1
fi
cmake --build "$build_dir" -j 2 2>&1 | tee "$build_dir/build.log"
if grep -q "[Ww]arning:" "$build_dir/build.log"; then
  echo "the Windows build warned (see above)"
  exit 1
fi

[[ -f $program_dir/tikirama.exe ]] || { echo "no tikirama.exe was built in $program_dir"; exit 1; }
ls -l "$program_dir/tikirama.exe"
for file in $("$source_dir/packaging/data-files.sh"); do
  [[ -f $program_dir/$file ]] || { echo "$file is missing beside tikirama.exe"; exit 1; }
done
