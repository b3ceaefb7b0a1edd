#include "RandomSource.h"

#include <array>
#include <chrono>

namespace tikirama {

namespace {

// splitmix64: spreads any 64-bit value over all 64 bits. It turns a seed into
// the generator's state and, for reproducible runs, yields the sequence of seeds.
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// xoshiro256**: a generator with 256 bits of state. Every spin reseeds it, so
// seeding has to be as cheap as a few draws; a Mersenne Twister spends more
// time refilling its 312-word state after each reseed than the whole rest of
// a spin takes. Uniform() takes the top 53 bits, so the result is a double in
// [0, 1) that can never round up to 1.
class XoshiroRandom : public RandomSource {
 public:
  using SeedSource = std::uint64_t (*)(std::uint64_t& state);

  XoshiroRandom(SeedSource next, std::uint64_t state) : next_(next), seedState_(state) { Seed(); }

  void Reseed() override { Seed(); }

  double Uniform() override { return ToUniform(Next(state_)); }

  void UniformDraws(std::span<double> draws) override {
    auto state = state_;
    for (double& u : draws) u = ToUniform(Next(state));
    state_ = state;
  }

 private:
  using State = std::array<std::uint64_t, 4>;

  static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  static double ToUniform(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

  void Seed() {
    std::uint64_t mix = next_(seedState_);
    for (auto& word : state_) word = SplitMix(mix);
  }

  static std::uint64_t Next(State& s) {
    const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint64_t shifted = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= shifted;
    s[3] = RotateLeft(s[3], 45);
    return result;
  }

  SeedSource next_;
  std::uint64_t seedState_;
  State state_{};
};

std::uint64_t ClockSeed(std::uint64_t& counter) {
  // A nanosecond clock reading, mixed with a counter so that two reseeds in
  // the same clock tick still differ.
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) ^ (++counter * 0x9E3779B97F4A7C15ull);
}

std::uint64_t SequenceSeed(std::uint64_t& state) { return SplitMix(state); }

}  // namespace

std::unique_ptr<RandomSource> MakeClockSeededRandom() {
  return std::make_unique<XoshiroRandom>(&ClockSeed, 0);
}

std::unique_ptr<RandomSource> MakeSeededRandom(std::uint64_t seed) {
  return std::make_unique<XoshiroRandom>(&SequenceSeed, seed);
}

}  // namespace tikirama
