// K-weighting and gated block loudness. The two filters are the analogue
// prototypes of the K-weighting curve, brought to the sample rate by the
// bilinear transform, so any rate gives the same curve.
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace soundsynth {

namespace {

// A second-order filter section in direct form I, with a0 = 1.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The high shelf of about +4 dB above 1.7 kHz: the head's effect on sound.
Biquad PresenceShelf(int rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The high-pass at 38 Hz that keeps rumble out of the measure.
Biquad RumbleCut(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double Lufs(double meanSquare) {
  return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

}  // namespace

double IntegratedLoudness(std::span<const double> samples, int sampleRate) {
  Biquad shelf = PresenceShelf(sampleRate);
  Biquad cut = RumbleCut(sampleRate);
  std::vector<double> squares(samples.size());
  std::transform(samples.begin(), samples.end(), squares.begin(), [&](double s) {
    const double weighted = cut.Step(shelf.Step(s));
    return weighted * weighted;
  });

  const std::size_t block = std::min(squares.size(), static_cast<std::size_t>(sampleRate * 4 / 10));
  const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(sampleRate / 10));
  if (block == 0) return Lufs(0);
  std::vector<double> blocks;
  for (std::size_t start = 0; start + block <= squares.size(); start += step) {
    double sum = 0;
    for (std::size_t i = start; i < start + block; ++i) sum += squares[i];
    blocks.push_back(sum / static_cast<double>(block));
  }

  // The mean power of the blocks at or above a gate, in LUFS.
  const auto gatedLoudness = [&blocks](double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (const double power : blocks) {
      if (Lufs(power) >= gate) {
        sum += power;
        ++count;
      }
    }
    return count > 0 ? Lufs(sum / static_cast<double>(count)) : Lufs(0);
  };
  const double absolute = gatedLoudness(-70.0);
  return gatedLoudness(std::max(-70.0, absolute - 10.0));
}

}  // namespace soundsynth
