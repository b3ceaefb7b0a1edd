#pragma once

#include <windows.h>

namespace tikirama::win32 {

// Per-monitor DPI support where Windows has it (Windows 10 and later); on
// older systems, and under wine where a call is missing, the window works at
// the system DPI. The calls are looked up at run time so that the program
// still starts on systems without them.

// Asks Windows to leave the scaling of the window to the program, monitor by
// monitor. Called once, before the first window is made.
void BecomePerMonitorDpiAware();

// The dots per inch of the monitor the window stands on.
int WindowDpi(HWND window);

// AdjustWindowRectEx at the given DPI.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, bool menu, DWORD extendedStyle, int dpi);

}  // namespace tikirama::win32
