#!/usr/bin/env bash
# The Windows program must start on a bare Windows: every DLL it imports is
# one that Windows itself has, none of the compiler's run-time libraries.
#
# Usage: system_dlls_only.sh tikirama.exe PROCESSOR
set -euo pipefail
program=$1 processor=$2
[[ -f "$program" ]] || { echo "no Windows program was built (see win32_cross_build)"; exit 1; }
objdump=$processor-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "$objdump is missing (tools/setup-deps installs it)"; exit 1; }

imports=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr '[:lower:]' '[:upper:]' | sort -u)
echo "$program imports:" $imports
status=0
for dll in $imports; do
  case $dll in
    KERNEL32.DLL|USER32.DLL|GDI32.DLL|WINMM.DLL|SHELL32.DLL|SHLWAPI.DLL|COMCTL32.DLL|COMDLG32.DLL|ADVAPI32.DLL|\
    OLE32.DLL|MSVCRT.DLL|API-MS-WIN-*) ;;
    *) echo "$dll is not a DLL of Windows itself"; status=1 ;;
  esac
done
exit $status
