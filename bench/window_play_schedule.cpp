/*
 * Works out due ticks from a start tick alone: evenly spaced for a spin, stretching out towards
 * the end for a count-up.
 */
#include "window_play_schedule.h"

namespace tikirama::bench {

namespace {
// The wait after the pass that leaves `toGo` credits still to count.
std::uint64_t CountUpDelay(int toGo) {
  struct Pace {
    int above;
    int extraMs;
  };
  constexpr Pace paces[] = {{1000, 0}, {500, 2}, {250, 4}, {125, 6}, {50, 12},
                            {25, 25},  {12, 50}, {6, 75},  {3, 100}};
  // The limits must fall, as the first one exceeded wins: 7 to go gives 25 + 75 = 100 ms, 3 gives
  // 225.
  for (const Pace& pace : paces) {
    if (toGo > pace.above) return static_cast<std::uint64_t>(25 + pace.extraMs);
  }
  return 25 + 200;
}
}  // namespace

std::vector<std::uint64_t> SpinDueTicks(std::uint64_t start, int frameDelay) {
  std::vector<std::uint64_t> due;
  for (int n = 1; n <= SpinSteps; ++n) due.push_back(start + static_cast<std::uint64_t>(n * (frameDelay + 1)));
  return due;
}

std::vector<std::uint64_t> CountUpDueTicks(std::uint64_t start, int amount) {
  std::vector<std::uint64_t> due{start};
  // An amount of 2 gives start, start + 225 and start + 450.
  for (int toGo = amount - 1; toGo >= 0; --toGo) due.push_back(due.back() + CountUpDelay(toGo));
  return due;
}

}  // namespace tikirama::bench
