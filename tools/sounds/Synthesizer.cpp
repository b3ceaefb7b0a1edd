// Additive tones and filtered noise under raised-cosine envelopes. Every
// voice starts and ends at silence, so no sound clicks where it begins or stops.
#include "Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Loudness.h"

namespace soundsynth {

namespace {

// Turns a sound's voices into 16-bit samples in two passes. The voices are first summed as
// doubles, each at its own offset, with no limit on the level; the finished mix is then measured,
// and one gain brings it to the wanted loudness. A single noise generator runs through all voices
// of a sound, so their order affects the noise each one gets.
constexpr double TwoPi = 2.0 * std::numbers::pi;

// A small deterministic noise generator (xorshift32).
class Noise {
 public:
  // Xorshift can never leave the state zero, so a zero seed is replaced.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the state to the range from -1 to just below 1; 0x80000000 gives 0.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

std::uint32_t SeedFromName(const std::string& name) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

double RaisedCosine(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

double Envelope(const Voice& v, double t) {
  const double attack = v.attack > 0 ? RaisedCosine(t / v.attack) : 1.0;
  const double release = v.release > 0 ? RaisedCosine((v.duration - t) / v.release) : 1.0;
  // Decay counts from the end of the attack, so it does not dampen the rise.
  const double decay = v.decay > 0 ? std::exp(-v.decay * std::max(0.0, t - v.attack)) : 1.0;
  return attack * release * decay;
}

// Adds one voice into the mix, starting at its own sample offset.
void AddVoice(const Voice& v, Noise& noise, std::vector<double>& mix) {
  const auto first = static_cast<std::size_t>(std::lround(v.at * SampleRate));
  const auto count = static_cast<std::size_t>(std::lround(v.duration * SampleRate));
  double phase = 0;
  double low = 0, highIn = 0, highOut = 0;
  // With no low-pass the coefficient is 1, and the filter passes the noise through unchanged.
  const double lowCoeff = v.lowpass > 0 ? 1.0 - std::exp(-TwoPi * v.lowpass / SampleRate) : 1.0;
  const double highCoeff = v.highpass > 0 ? std::exp(-TwoPi * v.highpass / SampleRate) : 0.0;
  // Start and length are rounded separately and can together overshoot the mix: 10.5 and 20.5
  // samples round to 11 and 21, but their sum is 31.
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    double sample = 0;
    if (v.kind == VoiceKind::Tone) {
      double freq = v.frequency;
      // The glide is geometric: from 200 to 800 Hz, the tone passes 400 Hz at half its duration.
      if (v.glideTo > 0) freq *= std::pow(v.glideTo / v.frequency, t / v.duration);
      if (v.vibratoRate > 0)
        freq *= std::pow(2.0, v.vibratoDepth / 12.0 * std::sin(TwoPi * v.vibratoRate * t));
      // Adding up the phase keeps the wave continuous while glide or vibrato changes the
      // frequency.
      phase += TwoPi * freq / SampleRate;
      for (std::size_t k = 0; k < v.harmonics.size(); ++k) {
        const double partial = static_cast<double>(k + 1);
        if (freq * partial >= SampleRate * 0.45) break;  // keep partials below the Nyquist limit
        sample += v.harmonics[k] * std::sin(partial * phase);
      }
    } else {
      low += lowCoeff * (noise.Next() - low);
      highOut = v.highpass > 0 ? highCoeff * (highOut + low - highIn) : low;
      highIn = low;
      sample = highOut;
    }
    mix[first + i] += v.amplitude * Envelope(v, t) * sample;
  }
}

}  // namespace

Rendering Render(const SoundDescription& sound) {
  double end = 0;
  for (const auto& v : sound.voices) end = std::max(end, v.at + v.duration);
  std::vector<double> mix(static_cast<std::size_t>(std::lround(end * SampleRate)), 0.0);
  Noise noise(SeedFromName(sound.fileName));
  for (const auto& v : sound.voices) AddVoice(v, noise, mix);

  const double loudness = IntegratedLoudness(mix, SampleRate);
  if (!std::isfinite(loudness)) return {{}, "the sound is silent"};
  // Converts a decibel difference to a factor: 6 dB too quiet gives about 2.
  const double gain = std::pow(10.0, (sound.loudnessLufs - loudness) / 20.0);
  double peak = 0;
  for (const double s : mix) peak = std::max(peak, std::abs(s));
  const double peakDb = 20.0 * std::log10(peak * gain);
  if (peakDb > PeakCeilingDb) {
    return {{}, "at " + std::to_string(sound.loudnessLufs) + " LUFS its peak would reach " +
                    std::to_string(peakDb) + " dBFS"};
  }
  Rendering rendering;
  rendering.samples.resize(mix.size());
  std::transform(mix.begin(), mix.end(), rendering.samples.begin(), [gain](double s) {
    // The peak check above already limits values to about 29204, so the clamp is only a last
    // guard.
    return static_cast<std::int16_t>(std::clamp(std::lround(s * gain * 32767.0), -32768L, 32767L));
  });
  return rendering;
}

}  // namespace soundsynth
