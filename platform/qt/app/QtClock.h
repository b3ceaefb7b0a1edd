#pragma once

#include <QEventLoop>
#include <chrono>

#include "Clock.h"

namespace tikirama {

// The game's tick counter over the steady clock, with waits that sleep rather
// than spin. Once the machine has been closed during a play, the next point
// that lets window events in throws MachineClosed, which abandons the play.
class QtClock : public Clock {
 public:
  QtClock();

  std::uint64_t NowMs() override;
  void WaitUntil(std::uint64_t ms) override;
  void LetEventsIn() override;
  void LetEventsInUntil(std::uint64_t ms) override;

  // The player closed the main window while a play runs: a pause that is
  // letting events in ends now, and every later event point throws.
  void MachineClosing();

  // The moment the tick counter reads `ms`.
  std::chrono::steady_clock::time_point TimeOf(std::uint64_t ms) const {
    return start_ + std::chrono::milliseconds(ms);
  }

 private:
  void ThrowIfClosed() const;

  std::chrono::steady_clock::time_point start_;
  QEventLoop* pause_ = nullptr;  // the pause loop that is running, if any
  bool closing_ = false;
};

}  // namespace tikirama
