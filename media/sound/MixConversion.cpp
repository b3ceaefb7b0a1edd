/*
 * Resamples a sound to the mixer's rate and channel count, taking the clip's length from the
 * source frames so that rounding the output size cannot alter it; `channels` and `rate` are
 * divisors and must not be zero.
 */
#include "MixConversion.h"

#include <cmath>

namespace tikirama {

SoundClip ToMixFormat(std::span<const std::int16_t> samples, int channels, int rate) {
  const auto sourceFrames = samples.size() / static_cast<std::size_t>(channels);
  SoundClip clip;
  clip.length = std::chrono::microseconds(
      static_cast<std::int64_t>(sourceFrames) * 1'000'000 / static_cast<std::int64_t>(rate));
  if (sourceFrames == 0) return clip;

  const auto frames = static_cast<std::size_t>(
      std::llround(static_cast<double>(sourceFrames) * MixRate / static_cast<double>(rate)));
  clip.samples.resize(frames * MixChannels);
  const double step = static_cast<double>(rate) / MixRate;
  // A mono source gives both output channels its only sample, since 1 % 1 is 0.
  const auto at = [&](std::size_t frame, int channel) {
    return static_cast<double>(samples[frame * static_cast<std::size_t>(channels) +
                                       static_cast<std::size_t>(channel % channels)]);
  };
  for (std::size_t i = 0; i < frames; ++i) {
    const double position = static_cast<double>(i) * step;
    // At 22050 Hz the step is 0.5, so output frame 3 blends source frames 1 and 2 equally; past
    // the last source frame both indices stop there and its value is held.
    const auto first = std::min(static_cast<std::size_t>(position), sourceFrames - 1);
    const auto second = std::min(first + 1, sourceFrames - 1);
    const double weight = position - static_cast<double>(first);
    for (int c = 0; c < MixChannels; ++c) {
      const double value = at(first, c) + (at(second, c) - at(first, c)) * weight;
      clip.samples[i * MixChannels + static_cast<std::size_t>(c)] =
          static_cast<std::int16_t>(std::lround(value));
    }
  }
  return clip;
}

}  // namespace tikirama
