#include "MessageLoopClock.h"

#include <mmsystem.h>

namespace tikirama::win32 {

MessageLoopClock::MessageLoopClock() {
  QueryPerformanceFrequency(&frequency_);
  QueryPerformanceCounter(&start_);
}

std::uint64_t MessageLoopClock::NowMs() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const auto ticks = static_cast<std::uint64_t>(now.QuadPart - start_.QuadPart);
  const auto perSecond = static_cast<std::uint64_t>(frequency_.QuadPart);
  // Whole seconds and the rest apart, so the product cannot overflow.
  return ticks / perSecond * 1000 + ticks % perSecond * 1000 / perSecond;
}

void MessageLoopClock::WaitUntil(std::uint64_t ms) {
  for (std::uint64_t now = NowMs(); now < ms; now = NowMs()) Sleep(static_cast<DWORD>(ms - now));
}

void MessageLoopClock::LetEventsIn() {
  ThrowIfClosed();
  DispatchWaiting();
  ThrowIfClosed();
}

void MessageLoopClock::LetEventsInUntil(std::uint64_t ms) {
  ThrowIfClosed();
  for (;;) {
    DispatchWaiting();
    ThrowIfClosed();
    const std::uint64_t now = NowMs();
    if (now >= ms) return;
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(ms - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void MessageLoopClock::DispatchWaiting() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      closing_ = true;
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (closing_) return;
  }
}

void MessageLoopClock::ThrowIfClosed() const {
  if (closing_) throw MachineClosed();
}

FineTimerResolution::FineTimerResolution() : set_(timeBeginPeriod(1) == TIMERR_NOERROR) {}

FineTimerResolution::~FineTimerResolution() {
  if (set_) timeEndPeriod(1);
}

}  // namespace tikirama::win32
