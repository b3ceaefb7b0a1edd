#pragma once

#include <windows.h>

#include <atomic>
#include <memory>

#include "MainWindow.h"
#include "MenuBar.h"
#include "MessageLoopClock.h"
#include "PixelBuffer.h"
#include "WarningBoxes.h"
#include "WaveOutput.h"
#include "WindowTimers.h"
#include "WindowsFileStore.h"

namespace tikirama::win32 {

// The Windows side of the game: it makes the window, the menus, the clock,
// the timers, the files and the message boxes, hands them to the game, and
// passes the window's events on. It decides nothing about the game.
class MachineFrontEnd : public WindowEvents {
 public:
  explicit MachineFrontEnd(HINSTANCE instance);
  ~MachineFrontEnd() override;

  // Shows the window and runs the message loop until the window is gone;
  // the program's exit code.
  int Run(int showCommand);

  void Pressed(Point machine) override;
  void Released(Point machine) override;
  bool KeyDown(int virtualKey) override;
  void Command(int commandId) override;
  void MenuOpening(HMENU menu) override;
  void CloseRequested() override;
  void Timer(UINT_PTR timerId) override;

 private:
  // Runs one input of the player through the game. A play that runs long
  // gets the fine timer resolution; a close during it ends the play here,
  // before it can reach Windows' own code on the stack.
  template <typename Input>
  void Play(Input input);

  PixelBuffer screen_;
  MessageLoopClock clock_;
  WarningBoxes warnings_;
  WindowsFileStore files_;
  std::unique_ptr<MenuBar> menus_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<WindowTimers> timers_;
  int playsRunning_ = 0;
  bool closeAfterPlay_ = false;
  int coins_ = 0;
  std::unique_ptr<tikirama::Timer> banner_;
  int bannerStep_ = 0;
  std::atomic<int> toneLeft_{0};
  std::unique_ptr<WaveOutput> sound_;
};

}  // namespace tikirama::win32
