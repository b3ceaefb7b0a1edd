#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace tikirama {

// The shared random-number generator of the reels and the sound choice.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Reseeds from the clock; called at the start of every spin and every win or lose sound choice.
  virtual void Reseed() = 0;
  // A uniform number in [0, 1); never 1.
  virtual double Uniform() = 0;
  // Fills `draws` with the next Uniform() numbers, in order. A spin asks for
  // all of its draws at once, so a generator can keep its state in registers
  // meanwhile instead of storing and reloading it for every number.
  virtual void UniformDraws(std::span<double> draws) {
    for (double& u : draws) u = Uniform();
  }
};

// The production generator (xoshiro256**), reseeded from a
// high-resolution clock reading, so two spins in the same second differ.
std::unique_ptr<RandomSource> MakeClockSeededRandom();

// The same generator with a fixed seed sequence, for reproducible simulations:
// every Reseed() takes the next seed of a sequence started from `seed`.
std::unique_ptr<RandomSource> MakeSeededRandom(std::uint64_t seed);

}  // namespace tikirama
