#include "SoundWait.h"

#include <thread>

namespace tikirama {

void SleepingWait::Sleep(std::chrono::microseconds length) {
  const auto end = std::chrono::steady_clock::now() + length;
  // sleep_until may wake early on a signal; sleep again for what is left.
  while (std::chrono::steady_clock::now() < end) std::this_thread::sleep_until(end);
}

}  // namespace tikirama
