#pragma once

#include "Timer.h"

namespace tikirama {

// Event-loop timers on Qt: each is a precise QTimer of the thread that makes it.
class QtTimers : public TimerFactory {
 public:
  std::unique_ptr<Timer> MakeTimer(std::function<void()> tick) override;
};

}  // namespace tikirama
