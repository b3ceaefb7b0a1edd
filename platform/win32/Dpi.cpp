#include "Dpi.h"

namespace tikirama::win32 {

namespace {

// A function of user32.dll, or nullptr when this Windows has none.
template <typename Function>
Function User32Function(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (!user32) return nullptr;
  const FARPROC found = GetProcAddress(user32, name);
  // The detour through a plain function pointer keeps the compiler from
  // warning about the change of signature, which is the point here.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

using SetAwarenessContext = BOOL(WINAPI*)(HANDLE);
using GetWindowDpi = UINT(WINAPI*)(HWND);
using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and _PER_MONITOR_AWARE.
HANDLE const PerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
HANDLE const PerMonitorAware = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));

}  // namespace

void BecomePerMonitorDpiAware() {
  if (auto set = User32Function<SetAwarenessContext>("SetProcessDpiAwarenessContext")) {
    if (set(PerMonitorAwareV2) || set(PerMonitorAware)) return;
  }
  SetProcessDPIAware();
}

int WindowDpi(HWND window) {
  if (auto get = User32Function<GetWindowDpi>("GetDpiForWindow")) {
    if (const UINT dpi = get(window)) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, bool menu, DWORD extendedStyle, int dpi) {
  if (auto adjust = User32Function<AdjustForDpi>("AdjustWindowRectExForDpi")) {
    if (adjust(&rect, style, menu, extendedStyle, static_cast<UINT>(dpi))) return;
  }
  AdjustWindowRectEx(&rect, style, menu, extendedStyle);
}

}  // namespace tikirama::win32
