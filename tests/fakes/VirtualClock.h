#pragma once

#include <cstdint>
#include <functional>

#include "Clock.h"

namespace tikirama::fakes {

// A tick counter that only moves when the rules wait: every wait returns at
// once with the counter at the time waited for. `onEvents` runs wherever the
// rules let window events in, so a test can act as the player at exactly
// those points.
class VirtualClock final : public Clock {
 public:
  std::uint64_t NowMs() override { return now_; }
  void WaitUntil(std::uint64_t ms) override { Advance(ms); }
  void LetEventsIn() override {
    ++eventPoints;
    if (onEvents) onEvents();
  }
  void LetEventsInUntil(std::uint64_t ms) override {
    LetEventsIn();
    Advance(ms);
  }

  void Set(std::uint64_t ms) { now_ = ms; }

  int eventPoints = 0;
  std::function<void()> onEvents;

 private:
  void Advance(std::uint64_t ms) { now_ = ms > now_ ? ms : now_; }
  std::uint64_t now_ = 1000;
};

}  // namespace tikirama::fakes
