#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "Clock.h"

namespace tikirama::win32 {

// The game's tick counter on the performance counter, with waits that sleep
// instead of spinning: a wait that lets window events in sleeps in
// MsgWaitForMultipleObjects until a message or the deadline comes; one that
// does not simply sleeps. Whether the machine has been closed is the play
// guard's to know: the clock asks `closed` after every message and returns
// at once when it says yes, and the guard then abandons the play.
class MessageLoopClock : public Clock {
 public:
  // `close` closes the machine when the message loop is told to quit.
  MessageLoopClock(std::function<bool()> closed, std::function<void()> close);

  std::uint64_t NowMs() override;
  void WaitUntil(std::uint64_t ms) override;
  void LetEventsIn() override;
  void LetEventsInUntil(std::uint64_t ms) override;

 private:
  // Dispatches every message waiting now, up to one that closes the
  // machine. A WM_QUIT is put back for the main loop and closes the machine.
  void DispatchWaiting();
  bool Closed() const { return closed_ && closed_(); }

  std::function<bool()> closed_;
  std::function<void()> close_;
  LARGE_INTEGER start_{};
  LARGE_INTEGER frequency_{};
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
