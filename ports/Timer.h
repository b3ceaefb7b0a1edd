#pragma once

#include <functional>
#include <memory>

namespace tikirama {

// A repeating timer of the event loop, like a window's timer: once started it
// calls its tick every interval from the event loop until stopped. Nothing
// runs between ticks. Each front end implements it with its own timers; the
// tests drive it from a virtual clock.
class Timer {
 public:
  virtual ~Timer() = default;
  // Starts or restarts the timer: the first tick comes `intervalMs` from now.
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
};

// Makes the timers that the banner and the music player own.
class TimerFactory {
 public:
  virtual ~TimerFactory() = default;
  virtual std::unique_ptr<Timer> MakeTimer(std::function<void()> tick) = 0;
};

}  // namespace tikirama
