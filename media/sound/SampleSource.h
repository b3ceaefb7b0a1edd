#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace tikirama {

// The output format of the game's one mixer: 44100 frames a second, two
// channels, signed 16-bit samples, interleaved left and right.
inline constexpr int MixRate = 44100;
inline constexpr int MixChannels = 2;

// Something that adds samples to the mix on demand, such as the music synthesizer.
class SampleSource {
 public:
  virtual ~SampleSource() = default;
  // Fills `frames` (interleaved stereo, frames.size() / 2 frames) with the next
  // samples; silence where there is nothing to play. Returns false when the
  // source has fallen silent and will stay so until it calls Woken: the
  // mixer may then let the output rest.
  virtual bool Render(std::span<std::int16_t> frames) = 0;

  // Set by the mixer the source is plugged into. The source calls it, from
  // any thread but never while holding a lock the mixer's reading takes,
  // when it has something to play again.
  std::function<void()> Woken;
};

}  // namespace tikirama
