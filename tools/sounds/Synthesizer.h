#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Score.h"

namespace soundsynth {

inline constexpr int SampleRate = 44100;

// The loudest a sample may be, in dB of full scale: a little headroom keeps
// the game's mixer from clipping where a sound meets the music.
inline constexpr double PeakCeilingDb = -1.0;

// A rendered sound: 16-bit mono samples at SampleRate, or why the sound cannot
// reach its loudness.
struct Rendering {
  std::vector<std::int16_t> samples;
  std::string error;
};

// Renders a sound scaled to its described loudness. A sound whose peak would
// then rise above PeakCeilingDb is refused rather than clipped. The noise
// generator is seeded from the file name, so the same description always
// gives the same samples.
Rendering Render(const SoundDescription& sound);

}  // namespace soundsynth
