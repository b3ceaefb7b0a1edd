#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace soundsynth {

inline constexpr int SampleRate = 44100;

// Renders a sound to 16-bit mono samples at SampleRate, scaled so that its
// loudest sample sits at the described peak level. The noise generator is
// seeded from the file name, so the same description always gives the same samples.
std::vector<std::int16_t> Render(const SoundDescription& sound);

}  // namespace soundsynth
