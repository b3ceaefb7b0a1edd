#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "Timer.h"

namespace tikirama::win32 {

// The game's timers as timers of the main window (SetTimer): each tick
// arrives as WM_TIMER, which the window passes to Tick. Nothing runs between
// ticks.
class WindowTimers : public TimerFactory {
 public:
  explicit WindowTimers(HWND window) : window_(window) {}
  ~WindowTimers() override;
  WindowTimers(const WindowTimers&) = delete;
  WindowTimers& operator=(const WindowTimers&) = delete;

  std::unique_ptr<Timer> MakeTimer(std::function<void()> tick) override;

  // A WM_TIMER of the window came; unknown ids (of other owners) are left alone.
  void Tick(UINT_PTR id);

 private:
  class WindowTimer;
  friend class WindowTimer;

  HWND window_;
  UINT_PTR nextId_ = 1;
  std::map<UINT_PTR, WindowTimer*> timers_;
};

}  // namespace tikirama::win32
