#pragma once

#include <array>
#include <cstddef>
#include <deque>

#include "GameSession.h"
#include "RandomSource.h"

namespace tikirama::fakes {

// Random numbers given by the test. Uniform() hands out the queued numbers
// in order, and 0 once they run out; Reseed() only counts.
class ScriptedRandom final : public RandomSource {
 public:
  void Reseed() override { ++reseeds; }
  double Uniform() override {
    ++draws;
    if (queued_.empty()) return 0.0;
    const double u = queued_.front();
    queued_.pop_front();
    return u;
  }

  void Queue(double u) { queued_.push_back(u); }

  // Queues the 147 numbers of one spin so that the reels come to rest on
  // `stops`: each reel's last random draw picks the stop five further on, as
  // the slow-down then moves it back five stops; every other draw is 0.
  void QueueSpin(const std::array<int, ReelCount>& stops) {
    // Reel r draws in frames 0..36 + 12r; all three reels draw in frames
    // 0..36, reels 1 and 2 in 37..48, reel 2 alone in 49..60.
    constexpr std::array<std::size_t, ReelCount> lastDraw = {3 * 36 + 0, 3 * 37 + 2 * 11 + 0,
                                                             3 * 37 + 2 * 12 + 11};
    std::array<double, 147> spin{};
    for (std::size_t r = 0; r < stops.size(); ++r) {
      const int drawn = (stops[r] + 5) % StopsPerReel;
      spin[lastDraw[r]] = (drawn + 0.5) / StopsPerReel;
    }
    for (double u : spin) Queue(u);
  }

  std::size_t Pending() const { return queued_.size(); }

  int reseeds = 0;
  int draws = 0;

 private:
  std::deque<double> queued_;
};

}  // namespace tikirama::fakes
