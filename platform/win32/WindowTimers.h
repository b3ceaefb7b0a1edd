#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "Timer.h"

namespace tikirama::win32 {

// The game's timers as Windows timers (SetTimer) of a message-only window of
// their own, so they exist before the main window does: each tick arrives
// as a WM_TIMER through the message loop. Nothing runs between ticks.
class WindowTimers : public TimerFactory {
 public:
  explicit WindowTimers(HINSTANCE instance);
  ~WindowTimers() override;
  WindowTimers(const WindowTimers&) = delete;
  WindowTimers& operator=(const WindowTimers&) = delete;

  std::unique_ptr<Timer> MakeTimer(std::function<void()> tick) override;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Tick(UINT_PTR id);

  class WindowTimer;
  friend class WindowTimer;

  HWND window_ = nullptr;
  UINT_PTR nextId_ = 1;
  std::map<UINT_PTR, WindowTimer*> timers_;
};

}  // namespace tikirama::win32
