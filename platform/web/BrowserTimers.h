#pragma once

#include <functional>
#include <map>
#include <memory>

#include "Timer.h"

namespace tikirama::web {

// The banner's and the music player's timers on the page's setInterval. The
// page queues each tick as an event (at most one a timer waits in the queue)
// and the game's loop hands it to Tick, so a tick never runs inside a wait
// that lets no events in.
class BrowserTimers : public TimerFactory {
 public:
  std::unique_ptr<Timer> MakeTimer(std::function<void()> tick) override;

  // A queued tick of timer `number`; a timer stopped or gone meanwhile
  // ignores it.
  void Tick(int number);

 private:
  class PageTimer;
  friend class PageTimer;

  std::map<int, PageTimer*> timers_;
  int lastNumber_ = 0;
};

}  // namespace tikirama::web
