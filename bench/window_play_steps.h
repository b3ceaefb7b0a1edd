#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "Clock.h"
#include "QtClock.h"

namespace tikirama::bench {

using Steady = std::chrono::steady_clock;

// One step of a play: the tick read last before its wait (for the first
// step of a spin or count-up, the tick it started at), the tick the wait
// aimed at, the moment the wait returned, and the moment the last thing the
// step drew was on the screen.
struct PlayStep {
  std::uint64_t readBeforeMs = 0;
  std::uint64_t waitedForMs = 0;
  Steady::time_point woke;
  std::optional<Steady::time_point> shown;
};

// The Qt clock, cutting a play into its steps. Every timed step of a play
// (a handle step, a reel frame, a credit of the count-up) starts with a wait
// for its tick and ends at the next point that waits or lets events in; the
// window reports each part it has put on the screen in between, and the last
// report is when the step was shown.
class PlayStepClock : public Clock {
 public:
  explicit PlayStepClock(QtClock& clock) : clock_(clock) {}

  std::uint64_t NowMs() override { return lastReading_ = clock_.NowMs(); }
  void WaitUntil(std::uint64_t ms) override;
  void LetEventsIn() override;
  void LetEventsInUntil(std::uint64_t ms) override;

  // The window has put a part of the machine on the screen just now.
  void Shown();
  // The steps recorded since the last call.
  std::vector<PlayStep> TakeSteps();
  // The moment the tick counter reads `ms`.
  Steady::time_point TimeOf(std::uint64_t ms) const { return clock_.TimeOf(ms); }

 private:
  void EndStep();

  QtClock& clock_;
  std::uint64_t lastReading_ = 0;
  std::optional<PlayStep> step_;  // the step whose drawing is under way
  std::vector<PlayStep> steps_;
};

}  // namespace tikirama::bench
