/*
 * Shows the machine's picture in a window at a whole-number scale and turns window messages into
 * WindowEvents calls in machine pixels. Paint messages and direct Present calls both end in Draw,
 * which reads the pixel buffer and lays the caption over it. FitToClientArea sets scale_, on which
 * drawing, mouse positions and the caption font all depend. The window's user data leads Procedure
 * to the object from WM_NCCREATE until WM_NCDESTROY or the destructor clears it.
 */
#include "MainWindow.h"

#include <windowsx.h>

#include "Dpi.h"
#include "MachineHost.h"
#include "Resources.h"
#include "ScreenScale.h"
#include "Utf16.h"

namespace tikirama::win32 {

namespace {

constexpr wchar_t ClassName[] = L"TikiramaSlotsMachine";
// Without a sizing border or maximize box the player cannot change the client size.
// FitToClientArea measures the frame with this same style, so both must agree.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD ExtendedStyle = 0;

void RegisterMachineClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(TIKIRAMA_ICON), IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(TIKIRAMA_ICON), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.lpszClassName = ClassName;
  RegisterClassExW(&windowClass);
}

// The machine's neutral code of a key; KeyNone for every key it does not know.
int MachineKey(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_RETURN: return KeyEnter;
    case 'B': return KeyB;
    case VK_RWIN: return KeyRightWindows;
    case VK_F1: return KeyF1;
    default: return KeyNone;
  }
}

// GetKeyState sets the top bit of its signed result for a key that is down, hence the test for a
// negative value. It tells the state as of the message being handled.
bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// A WM_KEYDOWN as the machine reads it: bit 30 of lParam is set when the key
// was already down, which makes this an auto-repeat.
KeyPress MachineKeyPress(WPARAM wParam, LPARAM lParam) {
  KeyModifiers modifiers = KeyModifiers::None;
  if (Held(VK_SHIFT)) modifiers = modifiers | KeyModifiers::Shift;
  if (Held(VK_CONTROL)) modifiers = modifiers | KeyModifiers::Control;
  if (Held(VK_MENU)) modifiers = modifiers | KeyModifiers::Alt;
  if (Held(VK_LWIN) || Held(VK_RWIN)) modifiers = modifiers | KeyModifiers::Logo;
  return {MachineKey(wParam), (lParam & (1L << 30)) != 0, modifiers};
}

Rect WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace

void RedrawMenuBarSoon(HWND window) {
  MENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  if (!GetMenuBarInfo(window, OBJID_MENU, 0, &bar)) {
    DrawMenuBar(window);
    return;
  }
  // The bar's strip of the frame, in client coordinates (above the client
  // area, so with negative y).
  POINT origin{0, 0};
  // With the client area at screen (108, 150), a bar at (108, 130)-(508, 150) becomes (0,
  // -20)-(400, 0).
  ClientToScreen(window, &origin);
  RECT strip = bar.rcBar;
  OffsetRect(&strip, -origin.x, -origin.y);
  // RDW_FRAME is needed for the invalidation to reach the non-client area. Without RDW_UPDATENOW
  // the drawing waits for the message loop.
  RedrawWindow(window, &strip, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

MainWindow::MainWindow(HINSTANCE instance, const PixelBuffer& screen, HMENU menu, WindowEvents& events)
    : screen_(screen), events_(events) {
  RegisterMachineClass(instance, &MainWindow::Procedure);
  // The returned handle is not needed: WM_NCCREATE arrives during this call and sets window_. The
  // size is provisional until Show fits the window.
  CreateWindowExW(ExtendedStyle, ClassName, L"", Style, CW_USEDEFAULT, CW_USEDEFAULT, MachineWidth, MachineHeight,
                  nullptr, menu, instance, this);
}

MainWindow::~MainWindow() {
  ForgetCaptionFont();
  if (window_) {
    // Cleared first, so that the messages DestroyWindow sends get default handling and no longer
    // reach this object or its events.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void MainWindow::Show(int showCommand) {
  FitToClientArea(WindowDpi(window_), nullptr);
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
}

void MainWindow::SetCaption(const std::string& caption) { SetWindowTextW(window_, Utf16(caption).c_str()); }

void MainWindow::Present(const Rect& machine) {
  if (!window_ || IsIconic(window_)) return;
  HDC dc = GetDC(window_);
  Draw(dc, machine);
  ReleaseDC(window_, dc);
}

void MainWindow::ShowCaption(const std::string& text, const Rect& area) {
  caption_ = Utf16(text);
  captionArea_ = area;
  Present(area);
}

void MainWindow::HideCaption() {
  // The text is cleared before presenting, so Draw takes the plain path and copies the picture
  // over the old caption. captionArea_ is kept to say where that was.
  caption_.clear();
  Present(captionArea_);
}

void MainWindow::Close() {
  // WM_NCDESTROY arrives within this call and sets window_ to null, so a second Close does
  // nothing.
  if (window_) DestroyWindow(window_);
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The first message of a new window brings the object that made it.
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, or after the user data is cleared
  // find no object.
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the screen picture covers the whole client area
    case WM_LBUTTONDOWN:
      // Capture brings the button's release here even when the mouse has left the window by then.
      SetCapture(window_);
      events_.Pressed(MachineAt(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == window_) ReleaseCapture();
      events_.Released(MachineAt(lParam));
      return 0;
    case WM_KEYDOWN:
      if (events_.KeyDown(MachineKeyPress(wParam, lParam))) return 0;
      break;
    case WM_COMMAND:
      if (HIWORD(wParam) <= 1 && lParam == 0) {  // a menu item, or its accelerator
        events_.Command(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_INITMENUPOPUP:
      // The high word of lParam is set for the window's system menu, which is not reported.
      if (!HIWORD(lParam)) events_.MenuOpening(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_CLOSE:
      // Default handling would destroy the window; here it stays until the game has it closed
      // through Close.
      events_.CloseRequested();
      return 0;
    case WM_DPICHANGED:
      FitToClientArea(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      // Makes GetMessageW return 0, which ends the front end's message loop.
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  // The smallest machine rectangle that covers the part to paint.
  const RECT& dirty = paint.rcPaint;
  const Point from = MachinePoint({dirty.left, dirty.top}, scale_);
  // Adding scale_ - 1 rounds the far edges up: at scale 2 a dirty edge at 7 gives machine edge 4,
  // so the half-touched pixel 3 is drawn too.
  const Point to = MachinePoint({dirty.right + scale_ - 1, dirty.bottom + scale_ - 1}, scale_);
  Draw(dc, {from.x, from.y, to.x - from.x, to.y - from.y});
  EndPaint(window_, &paint);
}

void MainWindow::Draw(HDC dc, const Rect& machine) {
  // StretchDIBits reads the buffer's memory directly, so the part must lie within the picture.
  const Rect part = machine.Intersected({0, 0, screen_.Width(), screen_.Height()});
  if (part.Empty()) return;
  // The rows of the part, as a top-down picture of their own that starts at
  // the part's first row: no question of where a source row is counted from.
  BITMAPINFO picture{};
  picture.bmiHeader.biSize = sizeof picture.bmiHeader;
  picture.bmiHeader.biWidth = screen_.Width();
  // Negative height marks a top-down picture. For a part at y 100 with height 20, the data starts
  // at row 100, the height is -20 and the source y is 0; biWidth stays the full width so that rows
  // step correctly.
  picture.bmiHeader.biHeight = -part.h;
  picture.bmiHeader.biPlanes = 1;
  picture.bmiHeader.biBitCount = 32;
  picture.bmiHeader.biCompression = BI_RGB;
  const Rect target = ClientRect(part, scale_);
  if (caption_.empty() || part.Intersected(captionArea_).Empty()) {
    SetStretchBltMode(dc, COLORONCOLOR);  // nearest neighbour: whole squares per pixel
    StretchDIBits(dc, target.x, target.y, target.w, target.h, part.x, 0, part.w, part.h, screen_.Row(part.y),
                  &picture, DIB_RGB_COLORS, SRCCOPY);
    return;
  }
  // Picture and caption meet off screen first, so the caption never flickers.
  HDC memory = CreateCompatibleDC(dc);
  // Made from the window's DC, because a new memory DC holds a monochrome bitmap and would yield
  // another.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, target.w, target.h);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  SetStretchBltMode(memory, COLORONCOLOR);
  StretchDIBits(memory, 0, 0, target.w, target.h, part.x, 0, part.w, part.h, screen_.Row(part.y), &picture,
                DIB_RGB_COLORS, SRCCOPY);
  // DrawCaption works in client coordinates; with target.x at 200, client x 230 now lands at 30 in
  // the bitmap. The origin goes back to zero before BitBlt reads from (0, 0).
  SetViewportOrgEx(memory, -target.x, -target.y, nullptr);
  DrawCaption(memory);
  SetViewportOrgEx(memory, 0, 0, nullptr);
  BitBlt(dc, target.x, target.y, target.w, target.h, memory, 0, 0, SRCCOPY);
  // A bitmap must be out of its DC before it can be deleted.
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

void MainWindow::DrawCaption(HDC dc) {
  if (!captionFont_) {
    // A negative height asks for the character height without internal leading, here in screen
    // pixels.
    captionFont_ = CreateFontW(-BonusCaptionPixelHeight * scale_, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                               CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
  }
  HGDIOBJ previous = SelectObject(dc, captionFont_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(BonusCaptionColour.r, BonusCaptionColour.g, BonusCaptionColour.b));
  // The box is the whole caption area even when only a part is redrawn, so the wrapping and
  // centring do not shift between draws.
  const Rect area = ClientRect(captionArea_, scale_);
  RECT box{area.x, area.y, area.Right(), area.Bottom()};
  DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &box, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, previous);
}

void MainWindow::ForgetCaptionFont() {
  if (captionFont_) DeleteObject(captionFont_);
  captionFont_ = nullptr;
}

// Picks the scale for the DPI and work area, then sizes the window around the scaled picture. With
// a suggested rectangle only its position is used; otherwise the window is centred.
void MainWindow::FitToClientArea(int dpi, const RECT* suggested) {
  const Rect work = WorkAreaOf(window_);
  RECT frame{0, 0, 0, 0};
  // Adjusting an empty rectangle leaves just the frame, caption and a one-line menu bar.
  AdjustWindowRectForDpi(frame, Style, true, ExtendedStyle, dpi);
  scale_ = WholeScale(dpi, work.w, work.h, frame.right - frame.left, frame.bottom - frame.top);
  // The font was made for the old scale; the next caption drawn makes a new one.
  ForgetCaptionFont();

  RECT outer{0, 0, MachineWidth * scale_, MachineHeight * scale_};
  AdjustWindowRectForDpi(outer, Style, true, ExtendedStyle, dpi);
  int width = outer.right - outer.left;
  int height = outer.bottom - outer.top;
  // Captures by reference, so the second call uses the grown size and centres anew.
  const auto place = [&] {
    const Point at = suggested ? Point{suggested->left, suggested->top} : CentredOn(work, width, height);
    SetWindowPos(window_, nullptr, at.x, at.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  };
  place();
  // A menu bar too long for one line takes two; the window grows by what
  // the client area came out short, and is placed again.
  RECT client;
  GetClientRect(window_, &client);
  const int shortWidth = MachineWidth * scale_ - (client.right - client.left);
  // If 800 rows are wanted and the wrapped menu leaves 780, the window grows by 20.
  const int shortHeight = MachineHeight * scale_ - (client.bottom - client.top);
  if (shortWidth == 0 && shortHeight == 0) return;
  width += shortWidth;
  height += shortHeight;
  place();
}

Point MainWindow::MachineAt(LPARAM lParam) const {
  // These macros keep the sign: with the mouse captured, a point 5 pixels left of the client area
  // is -5, where LOWORD would give 65531.
  return MachinePoint({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, scale_);
}

}  // namespace tikirama::win32
