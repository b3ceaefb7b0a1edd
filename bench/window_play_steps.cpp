/*
 * Closes the step under way before handing each wait to the wrapped clock, so a Shown() during the
 * wait cannot change a finished step.
 */
#include "window_play_steps.h"

#include <utility>

namespace tikirama::bench {

void PlayStepClock::WaitUntil(std::uint64_t ms) {
  EndStep();
  clock_.WaitUntil(ms);
  step_ = PlayStep{lastReading_, ms, Steady::now(), std::nullopt};
}

void PlayStepClock::LetEventsIn() {
  EndStep();
  clock_.LetEventsIn();
}

void PlayStepClock::LetEventsInUntil(std::uint64_t ms) {
  EndStep();
  clock_.LetEventsInUntil(ms);
}

void PlayStepClock::Shown() {
  if (step_) step_->shown = Steady::now();
}

std::vector<PlayStep> PlayStepClock::TakeSteps() {
  EndStep();
  return std::exchange(steps_, {});
}

void PlayStepClock::EndStep() {
  // A step that had no Shown() call is still kept, with `shown` empty.
  if (step_) steps_.push_back(*step_);
  step_.reset();
}

}  // namespace tikirama::bench
