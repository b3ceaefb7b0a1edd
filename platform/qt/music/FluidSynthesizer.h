#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "MidiSynthesizer.h"
#include "SoundFontLocator.h"
#include "SoundFontSubset.h"

namespace tikirama {

// How loud the synthesizer plays. FluidSynth's own default (0.2) is too quiet
// beside the sound effects; this sets the music clearly audible but some 7 dB
// under the win jingles, with enough headroom that the two rarely saturate.
inline constexpr double MusicGain = 0.45;

// How many voices the synthesizer sounds at once: enough for the busiest of
// the game's songs with room to spare.
inline constexpr int SongPolyphony = 64;

// A General MIDI synthesizer of FluidSynth with one SoundFont loaded, rendering
// at the mixer's rate on the thread that pulls it: it has no audio driver and
// no worker threads of its own. The SoundFont is found and loaded by the
// first Open and kept for the rest of the run: only the presets of the
// instruments asked for, when the bank can be cut down to them, which
// saves most of its memory; otherwise the whole bank.
class FluidSynthesizer : public RenderingSynthesizer {
 public:
  explicit FluidSynthesizer(std::filesystem::path soundFontDir = SystemSoundFontDir);
  ~FluidSynthesizer() override;
  FluidSynthesizer(const FluidSynthesizer&) = delete;
  FluidSynthesizer& operator=(const FluidSynthesizer&) = delete;

  // Loads the presets of `instruments`, or every preset when it is empty;
  // a later Open that asks for more loads them then, in place of the ones
  // loaded before. False when there is no SoundFont, FluidSynth cannot
  // start or the SoundFont does not load.
  bool Open(std::span<const MidiInstrument> instruments) override;
  void Send(const MidiMessage& message) override;
  void Render(std::span<std::int16_t> frames) override;
  void Reset() override;

 private:
  struct Engine;
  static std::unique_ptr<Engine> Start();
  bool Load(std::vector<MidiInstrument> instruments);

  std::filesystem::path soundFontDir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace tikirama
