// The floor the Windows game's start is measured against: the least a
// program with the game's window can do, a 558 x 524 client area under a
// menu bar, painted in two colours on its first WM_PAINT. Built and run by
// wine_costs.sh.
//
// Started with "rest" it opens no window and waits until it is ended: it
// keeps wine's desktop process up between the measured starts, as Windows
// keeps its desktop, so that no start pays for a new desktop.
#include <windows.h>

#include <cwchar>

namespace {

constexpr int ClientWidth = 558;
constexpr int ClientHeight = 524;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT top{0, 0, ClientWidth, ClientHeight / 2};
      RECT bottom{0, ClientHeight / 2, ClientWidth, ClientHeight};
      FillRect(dc, &top, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      FillRect(dc, &bottom, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
  if (std::wcscmp(commandLine, L"rest") == 0) {
    Sleep(INFINITE);
    return 0;
  }
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"MenuWindowFloor";
  RegisterClassExW(&windowClass);

  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, 1, L"Quit");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, ClientWidth, ClientHeight};
  AdjustWindowRect(&frame, style, TRUE);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Menu Window Floor", style, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, bar,
                                instance, nullptr);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
