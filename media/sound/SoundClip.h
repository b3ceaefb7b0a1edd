#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "SampleSource.h"

namespace tikirama {

// A decoded sound ready for the mixer: interleaved stereo samples at MixRate,
// and the length of the sound as its file states it, which is how long a
// synchronous request waits.
struct SoundClip {
  std::vector<std::int16_t> samples;
  std::chrono::microseconds length{0};

  std::size_t Frames() const { return samples.size() / MixChannels; }
};

}  // namespace tikirama
