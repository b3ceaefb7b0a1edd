#pragma once

#include <cstdint>
#include <vector>

namespace tikirama::bench {

// A spin is the handle pull and the 94 reel frames, each one step.
inline constexpr int HandlePullSteps = 8;
inline constexpr int ReelFrames = 94;
inline constexpr int SpinSteps = HandlePullSteps + ReelFrames;

// The ticks at which the steps of a spin that started at tick `start` are due
// when nothing is late. A step is due once more than the frame delay has
// passed since the previous one; the tick counter counts whole milliseconds,
// so every step is due frameDelay + 1 ticks after the one before, the first
// reel frame after the last handle step like any other.
std::vector<std::uint64_t> SpinDueTicks(std::uint64_t start, int frameDelay);

// The ticks at which the passes of a count-up of `amount` credits that
// started at tick `start` are due: the first at once, every later one at
// least 25 ms after the one before, more while only a few credits are left.
// There is one pass more than credits: the last blanks the amount.
std::vector<std::uint64_t> CountUpDueTicks(std::uint64_t start, int amount);

}  // namespace tikirama::bench
