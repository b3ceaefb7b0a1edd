/*
 * Computes a quarter-second chime sample by sample: two sine tones are mixed, shaped by an
 * envelope, scaled to 16 bits and written alike to both channels.
 */
#include "DefaultSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tikirama {

namespace {

constexpr double LengthSeconds = 0.25;
constexpr double Peak = 0.4 * 32767.0;  // about -8 dBFS

// A smooth rise and fall, so the chime starts and ends at silence.
double Envelope(double t) {
  constexpr double attack = 0.005;
  if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  const double fall = std::exp(-12.0 * (t - attack));
  // The exponential alone would not reach zero, so the last 0.05 s also fall linearly: at 0.225 s
  // the factor is 0.5.
  const double tail = std::min(1.0, (LengthSeconds - t) / 0.05);
  return fall * tail;
}

}  // namespace

SoundClip DefaultSound() {
  const auto frames = static_cast<std::size_t>(LengthSeconds * MixRate);
  SoundClip clip;
  clip.length = std::chrono::microseconds(static_cast<std::int64_t>(frames) * 1'000'000 / MixRate);
  clip.samples.resize(frames * MixChannels);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / MixRate;
    // The weights add up to 1, so the mix stays within -1 to 1 and the scaled value within Peak,
    // which fits 16 bits.
    const double tone = 0.7 * std::sin(2 * std::numbers::pi * 880.0 * t) +
                        0.3 * std::sin(2 * std::numbers::pi * 1320.0 * t);
    const auto value = static_cast<std::int16_t>(std::lround(Peak * Envelope(t) * tone));
    clip.samples[i * MixChannels] = value;
    clip.samples[i * MixChannels + 1] = value;
  }
  return clip;
}

}  // namespace tikirama
