/*
 * Counts milliseconds from its own construction and waits in loops: after each wake the sound is
 * fed and the time tested again, so an early wake does not end the wait.
 */
#include "BrowserClock.h"

#include <cmath>

namespace tikirama::web {

BrowserClock::BrowserClock(std::function<void(const BrowserEvent&)> dispatch, std::function<void()> feedSound,
                           std::function<bool()> closed)
    : dispatch_(std::move(dispatch)),
      feedSound_(std::move(feedSound)),
      closed_(std::move(closed)),
      start_(BrowserNowMs()) {}

std::uint64_t BrowserClock::NowMs() {
  return static_cast<std::uint64_t>(std::floor(BrowserNowMs() - start_));
}

void BrowserClock::WaitUntil(std::uint64_t ms) {
  for (std::uint64_t now = NowMs(); now < ms; now = NowMs()) {
    WaitForBrowser(start_ + static_cast<double>(ms), Wake::OnSoundOnly);
    feedSound_();
  }
}

void BrowserClock::LetEventsIn() {
  DispatchWaiting();
  feedSound_();
}

void BrowserClock::LetEventsInUntil(std::uint64_t ms) {
  for (;;) {
    DispatchWaiting();
    feedSound_();
    // Tested after dispatching and feeding, so the sound is fed once even when ms has already
    // passed.
    if (Closed() || NowMs() >= ms) return;
    WaitForBrowser(start_ + static_cast<double>(ms), Wake::OnEvents);
  }
}

void BrowserClock::DispatchWaiting() {
  // Tested before an event is taken, so those behind a closing one stay queued.
  while (!Closed()) {
    auto event = NextBrowserEvent();
    if (!event) return;
    dispatch_(*event);
  }
}

void BrowserSoundWait::Sleep(std::chrono::microseconds length) {
  // Rounds up to whole milliseconds: 1000 microseconds give 1, 1001 give 2.
  const std::uint64_t end = clock_.NowMs() + static_cast<std::uint64_t>((length.count() + 999) / 1000);
  clock_.WaitUntil(end);
}

}  // namespace tikirama::web
