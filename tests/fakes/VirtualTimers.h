#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Timer.h"

namespace tikirama::fakes {

// Event-loop timers on a virtual clock: nothing ticks until the test moves
// the clock on, and then every timer that falls due ticks at its due time, in
// time order, as often as it falls due.
class VirtualTimers final : public TimerFactory {
 public:
  class VirtualTimer final : public Timer {
   public:
    VirtualTimer(VirtualTimers& owner, std::function<void()> tick) : owner_(owner), tick_(std::move(tick)) {}
    ~VirtualTimer() override { std::erase(owner_.timers_, this); }
    void Start(int intervalMs) override {
      interval_ = intervalMs;
      due_ = owner_.now_ + static_cast<std::uint64_t>(std::max(intervalMs, 0));
      active_ = true;
    }
    void Stop() override { active_ = false; }
    bool Active() const override { return active_; }

    // The interval of the last start.
    int IntervalMs() const { return interval_; }

   private:
    friend class VirtualTimers;
    VirtualTimers& owner_;
    std::function<void()> tick_;
    int interval_ = 0;
    std::uint64_t due_ = 0;
    bool active_ = false;
  };

  std::unique_ptr<Timer> MakeTimer(std::function<void()> tick) override {
    auto timer = std::make_unique<VirtualTimer>(*this, std::move(tick));
    timers_.push_back(timer.get());
    return timer;
  }

  // Moves the clock on by `ms`, ticking every timer that falls due meanwhile.
  void Advance(std::uint64_t ms) {
    const std::uint64_t end = now_ + ms;
    for (;;) {
      VirtualTimer* next = nullptr;
      for (VirtualTimer* timer : timers_) {
        if (timer->active_ && timer->due_ <= end && (!next || timer->due_ < next->due_)) next = timer;
      }
      if (!next) break;
      now_ = next->due_;
      // A repeating timer is due again one interval on, unless the tick
      // restarts or stops it.
      next->due_ = now_ + static_cast<std::uint64_t>(std::max(next->interval_, 1));
      next->tick_();
    }
    now_ = end;
  }

  std::uint64_t NowMs() const { return now_; }

  // The one timer made so far (the tests of a single timer's owner use it).
  VirtualTimer& Only() const { return *timers_.at(0); }

 private:
  std::uint64_t now_ = 0;
  std::vector<VirtualTimer*> timers_;
};

}  // namespace tikirama::fakes
