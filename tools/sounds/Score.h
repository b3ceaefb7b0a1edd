#pragma once

#include <string>
#include <vector>

namespace soundsynth {

// What a voice of a sound is made of.
enum class VoiceKind { Tone, Noise };

// One voice of a sound: a tone built from harmonics, or a band of noise,
// shaped by an envelope. Times are in seconds, frequencies in hertz.
struct Voice {
  VoiceKind kind = VoiceKind::Tone;
  double at = 0;            // start within the sound
  double duration = 0.1;
  double frequency = 440;   // tones: the pitch at the start
  double glideTo = 0;       // tones: the pitch at the end (0 keeps the pitch)
  double amplitude = 1;
  double attack = 0.003;    // rise from silence, a raised-cosine ramp
  double release = 0.01;    // fall to silence at the end, a raised-cosine ramp
  double decay = 0;         // exponential decay rate per second after the attack
  std::vector<double> harmonics{1.0};  // tones: level of partial 1, 2, 3, ...
  double vibratoRate = 0;   // tones: vibrato speed in hertz
  double vibratoDepth = 0;  // tones: vibrato depth in semitones
  double lowpass = 0;       // noise: one-pole low-pass corner (0 = none)
  double highpass = 0;      // noise: one-pole high-pass corner (0 = none)
};

// One wave file: its name, its voices and how loud it sounds, as the
// K-weighted loudness of Loudness.h.
struct SoundDescription {
  std::string fileName;
  double loudnessLufs = -20.0;
  std::vector<Voice> voices;
};

// The whole score, or the first mistake found in it.
struct Score {
  std::vector<SoundDescription> sounds;
  std::string error;
};

// Reads the score text; see sounds.score for its format.
Score ReadScore(const std::string& text);

}  // namespace soundsynth
