#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "SongTimeline.h"

namespace tikirama {

// How loud the synthesizer plays. FluidSynth's own default (0.2) is too quiet
// beside the sound effects; this sets the music clearly audible but some 7 dB
// under the win jingles, with enough headroom that the two rarely saturate.
inline constexpr double MusicGain = 0.45;

// A General MIDI synthesizer of FluidSynth with one SoundFont loaded, rendering
// at the mixer's rate. It has no audio driver: whoever owns it feeds it the
// messages and pulls the samples.
class FluidSynthesizer {
 public:
  // Nothing when FluidSynth cannot start or the SoundFont does not load.
  static std::optional<FluidSynthesizer> Create(const std::filesystem::path& soundFont);

  FluidSynthesizer(FluidSynthesizer&&) noexcept;
  FluidSynthesizer& operator=(FluidSynthesizer&&) noexcept;
  ~FluidSynthesizer();

  void Send(const TimedMessage& message);
  // Writes frames.size() / 2 interleaved stereo frames.
  void Write(std::span<std::int16_t> frames);
  // Silences every voice at once and puts programs and controllers back to
  // their General MIDI defaults, ready for the next song.
  void Reset();

 private:
  struct Engine;
  explicit FluidSynthesizer(std::unique_ptr<Engine> engine);
  std::unique_ptr<Engine> engine_;
};

}  // namespace tikirama
