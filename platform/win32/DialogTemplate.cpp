#include "DialogTemplate.h"

#include <cmath>

#include "Dpi.h"

namespace tikirama::win32 {

DialogTemplate::DialogTemplate(const std::wstring& caption, DWORD style, const std::vector<DialogControl>& controls) {
  // DLGTEMPLATE: style, extended style, count, x, y, cx, cy; then the menu,
  // class and caption arrays; then the font (DS_SETFONT).
  style |= DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  Add(static_cast<std::uint16_t>(style & 0xFFFF));
  Add(static_cast<std::uint16_t>(style >> 16));
  Add(0);
  Add(0);
  Add(static_cast<std::uint16_t>(controls.size()));
  for (int i = 0; i < 4; ++i) Add(0);
  Add(0);  // no menu
  Add(0);  // the standard dialog class
  Add(caption);
  Add(8);
  Add(L"MS Shell Dlg");
  for (const DialogControl& control : controls) {
    AlignToDword();
    const DWORD controlStyle = control.style | WS_CHILD | WS_VISIBLE;
    Add(static_cast<std::uint16_t>(controlStyle & 0xFFFF));
    Add(static_cast<std::uint16_t>(controlStyle >> 16));
    Add(static_cast<std::uint16_t>(control.extendedStyle & 0xFFFF));
    Add(static_cast<std::uint16_t>(control.extendedStyle >> 16));
    for (int i = 0; i < 4; ++i) Add(0);
    Add(static_cast<std::uint16_t>(control.id));
    Add(control.windowClass);
    Add(control.text);
    Add(0);  // no creation data
  }
}

void DialogTemplate::Add(const std::wstring& text) {
  for (wchar_t c : text) Add(static_cast<std::uint16_t>(c));
  Add(0);
}

void DialogTemplate::AlignToDword() {
  if (words_.size() % 2) Add(0);
}

void PlaceControls(HWND dialog, int width, int height, const std::vector<DialogControl>& controls) {
  const int dpi = WindowDpi(dialog);
  const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  for (const DialogControl& control : controls) {
    MoveWindow(GetDlgItem(dialog, control.id), scaled(control.place.x), scaled(control.place.y),
               scaled(control.place.w), scaled(control.place.h), FALSE);
  }
  RECT outer{0, 0, scaled(width), scaled(height)};
  AdjustWindowRectForDpi(outer, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), false,
                         static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
  const int outerWidth = outer.right - outer.left;
  const int outerHeight = outer.bottom - outer.top;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& screen = monitor.rcMonitor;
  SetWindowPos(dialog, nullptr, screen.left + (screen.right - screen.left - outerWidth) / 2,
               screen.top + (screen.bottom - screen.top - outerHeight) / 2, outerWidth, outerHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

DialogFont::DialogFont(HWND dialog, const wchar_t* face, double points, bool bold, bool italic) {
  const int height = -static_cast<int>(std::lround(points * WindowDpi(dialog) / 72.0));
  font_ = CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
}

DialogFont::~DialogFont() {
  if (font_) DeleteObject(font_);
}

void DialogFont::Use(HWND dialog, int id) const {
  SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

}  // namespace tikirama::win32
