#pragma once

#include <windows.h>

#include <string>

#include "Geometry.h"
#include "KeyCodes.h"
#include "PixelBuffer.h"

namespace tikirama::win32 {

// Has the menu bar of `window` drawn again on the message loop's next pass,
// for a change of its items' look, not of their size: several changes in a
// row are then drawn once, and the bar is not measured again.
void RedrawMenuBarSoon(HWND window);

// What the main window passes on to the game. Every call comes from the
// window procedure on the one user-interface thread.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  // The left button went down or up at this machine pixel (it may lie
  // outside the machine when the mouse was captured).
  virtual void Pressed(Point machine) = 0;
  virtual void Released(Point machine) = 0;
  // A key went down, in the machine's neutral codes; true when the game
  // used it.
  virtual bool KeyDown(KeyPress key) = 0;
  // A menu command, by the command id the menu bar gave the item.
  virtual void Command(int commandId) = 0;
  // A drop-down menu of the menu bar is about to open.
  virtual void MenuOpening(HMENU menu) = 0;
  // The player asked to close the window (close box, Alt+F4, File > Quit).
  virtual void CloseRequested() = 0;
};

// The main window: a fixed-size top-level window with a minimize box and no
// maximize box, whose client area under the menu bar shows the machine's
// screen picture and nothing else. At more than 96 dots per inch each machine
// pixel becomes a whole-number square of screen pixels.
class MainWindow {
 public:
  // Registers the window class and creates the window, still hidden, with
  // `menu` as its menu bar (the window owns it from now on). `screen` is the
  // machine's picture: it must outlive the window and keep its size.
  MainWindow(HINSTANCE instance, const PixelBuffer& screen, HMENU menu, WindowEvents& events);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND Handle() const { return window_; }
  int Scale() const { return scale_; }

  // Sizes the window around its client area and centres it on the work area
  // of its monitor, then shows it.
  void Show(int showCommand);
  void SetCaption(const std::string& caption);
  // Copies this part of the screen picture to the screen now, without
  // waiting for a paint message.
  void Present(const Rect& machine);
  // A caption over the picture inside `area`, bold, in the bonus caption's
  // height and colour (MachineHost.h), centred and wrapped; it shows at
  // once, and hiding it uncovers the picture beneath.
  void ShowCaption(const std::string& text, const Rect& area);
  void HideCaption();
  bool Minimized() const { return window_ && IsIconic(window_); }
  void Close();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void Draw(HDC dc, const Rect& machine);
  void FitToClientArea(int dpi, const RECT* suggested);
  Point MachineAt(LPARAM lParam) const;

  void DrawCaption(HDC dc);
  void ForgetCaptionFont();

  const PixelBuffer& screen_;
  WindowEvents& events_;
  HWND window_ = nullptr;
  int scale_ = 1;
  std::wstring caption_;
  Rect captionArea_;
  HFONT captionFont_ = nullptr;  // made for the current scale on first use
};

}  // namespace tikirama::win32
