/*
 * Joins page intervals to C++ callbacks by number. Each timer enters itself in the owner's map,
 * and Tick looks the number up there, so the BrowserTimers must outlive its timers.
 */
#include "BrowserTimers.h"

#include <emscripten.h>

namespace tikirama::web {

namespace {

EM_JS(void, web_start_timer, (int number, int intervalMs), { Tikirama.startTimer(number, intervalMs); });
EM_JS(void, web_stop_timer, (int number), { Tikirama.stopTimer(number); });

}  // namespace

class BrowserTimers::PageTimer : public Timer {
 public:
  PageTimer(BrowserTimers& owner, int number, std::function<void()> tick)
      : owner_(owner), number_(number), tick_(std::move(tick)) {
    owner_.timers_[number_] = this;
  }
  ~PageTimer() override {
    // Stops the page's interval before the number leaves the map.
    Stop();
    owner_.timers_.erase(number_);
  }

  void Start(int intervalMs) override {
    active_ = true;
    web_start_timer(number_, intervalMs);
  }
  void Stop() override {
    if (!active_) return;
    active_ = false;
    web_stop_timer(number_);
  }
  bool Active() const override { return active_; }

  void Tick() {
    // A tick queued before Stop can still arrive afterwards; it is dropped here.
    if (active_) tick_();
  }

 private:
  BrowserTimers& owner_;
  int number_;
  std::function<void()> tick_;
  bool active_ = false;
};

std::unique_ptr<Timer> BrowserTimers::MakeTimer(std::function<void()> tick) {
  // Numbers start at 1 and are not reused, so a late tick of a destroyed timer cannot reach a
  // newer one.
  return std::make_unique<PageTimer>(*this, ++lastNumber_, std::move(tick));
}

void BrowserTimers::Tick(int number) {
  if (const auto found = timers_.find(number); found != timers_.end()) found->second->Tick();
}

}  // namespace tikirama::web
