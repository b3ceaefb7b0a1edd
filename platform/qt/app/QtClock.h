#pragma once

#include <QEventLoop>
#include <chrono>

#include "Clock.h"

namespace tikirama {

// The game's tick counter over the steady clock, with waits that sleep rather
// than spin. Whether the machine has been closed is the play guard's to
// know: the clock only ends a pause early when told to stop waiting.
class QtClock : public Clock {
 public:
  QtClock();

  std::uint64_t NowMs() override;
  void WaitUntil(std::uint64_t ms) override;
  void LetEventsIn() override;
  void LetEventsInUntil(std::uint64_t ms) override;

  // The player closed the main window while a play runs: a pause that is
  // letting events in returns now, before its time.
  void StopWaiting();

  // The moment the tick counter reads `ms`.
  std::chrono::steady_clock::time_point TimeOf(std::uint64_t ms) const {
    return start_ + std::chrono::milliseconds(ms);
  }

 private:
  std::chrono::steady_clock::time_point start_;
  QEventLoop* pause_ = nullptr;  // the pause loop that is running, if any
};

}  // namespace tikirama
