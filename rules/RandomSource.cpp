#include "RandomSource.h"

#include <chrono>
#include <random>

namespace tikirama {

namespace {

// A 64-bit Mersenne Twister; Uniform() takes the top 53 bits, so the result
// is a double in [0, 1) that can never round up to 1.
class MersenneRandom : public RandomSource {
 public:
  using SeedSource = std::uint64_t (*)(std::uint64_t& state);

  MersenneRandom(SeedSource next, std::uint64_t state) : next_(next), state_(state) { Reseed(); }

  void Reseed() override { engine_.seed(next_(state_)); }

  double Uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  SeedSource next_;
  std::uint64_t state_;
  std::mt19937_64 engine_;
};

std::uint64_t ClockSeed(std::uint64_t& counter) {
  // A nanosecond clock reading, mixed with a counter so that two reseeds in
  // the same clock tick still differ.
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) ^ (++counter * 0x9E3779B97F4A7C15ull);
}

std::uint64_t SequenceSeed(std::uint64_t& state) {
  // splitmix64: every reseed takes the next seed of a sequence fixed by the first.
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

std::unique_ptr<RandomSource> MakeClockSeededRandom() {
  return std::make_unique<MersenneRandom>(&ClockSeed, 0);
}

std::unique_ptr<RandomSource> MakeSeededRandom(std::uint64_t seed) {
  return std::make_unique<MersenneRandom>(&SequenceSeed, seed);
}

}  // namespace tikirama
