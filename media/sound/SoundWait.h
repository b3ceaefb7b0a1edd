#pragma once

#include <chrono>

namespace tikirama {

// How a synchronous sound request waits for its sound to end. The wait blocks
// the calling thread: no window events are processed meanwhile.
class SoundWait {
 public:
  virtual ~SoundWait() = default;
  // Returns when `length` has passed since the call began.
  virtual void Sleep(std::chrono::microseconds length) = 0;
};

// The real wait: the thread sleeps until the end time, so the processor is
// free while the sound plays.
class SleepingWait : public SoundWait {
 public:
  void Sleep(std::chrono::microseconds length) override;
};

}  // namespace tikirama
