#pragma once

#include <windows.h>

#include <cstdint>

#include "Clock.h"

namespace tikirama::win32 {

// The game's tick counter on the performance counter, with waits that sleep
// instead of spinning: a wait that lets window events in sleeps in
// MsgWaitForMultipleObjects until a message or the deadline comes; one that
// does not simply sleeps. Once the machine has been closed during a play,
// every later point that lets events in throws MachineClosed.
class MessageLoopClock : public Clock {
 public:
  MessageLoopClock();

  std::uint64_t NowMs() override;
  void WaitUntil(std::uint64_t ms) override;
  void LetEventsIn() override;
  void LetEventsInUntil(std::uint64_t ms) override;

  // The player closed the window while a play runs.
  void MachineClosing() { closing_ = true; }
  bool Closing() const { return closing_; }

 private:
  // Dispatches every message waiting now. A WM_QUIT is put back for the
  // main loop and counts as a close.
  void DispatchWaiting();
  void ThrowIfClosed() const;

  LARGE_INTEGER start_{};
  LARGE_INTEGER frequency_{};
  bool closing_ = false;
};

// Windows' timer resolution at 1 ms for as long as this lives: the
// animation's 10 ms steps need it, and an idle machine does not, since a fine
// resolution costs every program on the system power.
class FineTimerResolution {
 public:
  FineTimerResolution();
  ~FineTimerResolution();
  FineTimerResolution(const FineTimerResolution&) = delete;
  FineTimerResolution& operator=(const FineTimerResolution&) = delete;

 private:
  bool set_;
};

}  // namespace tikirama::win32
