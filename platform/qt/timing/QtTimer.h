#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "Timer.h"

namespace tikirama {

// A timer of the Qt event loop.
class QtTimer final : public Timer {
 public:
  explicit QtTimer(std::function<void()> tick);
  void Start(int intervalMs) override;
  void Stop() override;
  bool Active() const override;

 private:
  QTimer timer_;
};

// Makes Qt event-loop timers; they tick on the thread that made them.
class QtTimerFactory final : public TimerFactory {
 public:
  std::unique_ptr<Timer> MakeTimer(std::function<void()> tick) override;
};

}  // namespace tikirama
