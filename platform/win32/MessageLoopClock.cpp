/*
 * Measures time from the clock's construction and keeps window messages flowing during waits. Both
 * calls that let events in go through one dispatch loop, which stops as soon as the machine is
 * closed. Deadlines are in the milliseconds that NowMs returns.
 */
#include "MessageLoopClock.h"

#include <mmsystem.h>

#include <utility>

namespace tikirama::win32 {

MessageLoopClock::MessageLoopClock(std::function<bool()> closed, std::function<void()> close)
    : closed_(std::move(closed)), close_(std::move(close)) {
  QueryPerformanceFrequency(&frequency_);
  QueryPerformanceCounter(&start_);
}

std::uint64_t MessageLoopClock::NowMs() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const auto ticks = static_cast<std::uint64_t>(now.QuadPart - start_.QuadPart);
  // At 10,000,000 ticks a second, 25,000,000 ticks give 2 * 1000 + 500 = 2500 ms.
  const auto perSecond = static_cast<std::uint64_t>(frequency_.QuadPart);
  // Whole seconds and the rest apart, so the product cannot overflow.
  return ticks / perSecond * 1000 + ticks % perSecond * 1000 / perSecond;
}

void MessageLoopClock::WaitUntil(std::uint64_t ms) {
  for (std::uint64_t now = NowMs(); now < ms; now = NowMs()) Sleep(static_cast<DWORD>(ms - now));
}

void MessageLoopClock::LetEventsIn() { DispatchWaiting(); }

void MessageLoopClock::LetEventsInUntil(std::uint64_t ms) {
  for (;;) {
    DispatchWaiting();
    if (Closed()) return;
    const std::uint64_t now = NowMs();
    if (now >= ms) return;
    // MWMO_INPUTAVAILABLE also wakes the wait for input already seen but still queued.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(ms - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void MessageLoopClock::DispatchWaiting() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Return right after posting it again, or this loop would fetch the same quit message
      // endlessly.
      PostQuitMessage(static_cast<int>(message.wParam));
      if (close_) close_();
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (Closed()) return;
  }
}

FineTimerResolution::FineTimerResolution() : set_(timeBeginPeriod(1) == TIMERR_NOERROR) {}

FineTimerResolution::~FineTimerResolution() {
  // Each successful timeBeginPeriod needs one matching timeEndPeriod.
  if (set_) timeEndPeriod(1);
}

}  // namespace tikirama::win32
