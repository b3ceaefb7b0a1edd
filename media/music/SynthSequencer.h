#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "FluidSynthesizer.h"
#include "SoundFontLocator.h"
#include "SequencerDevice.h"
#include "SongTimeline.h"
#include "sound/SampleSource.h"

namespace tikirama {

// The game's MIDI sequencer. It plays one song file through FluidSynth and
// hands the result to the mixer, which pulls it with Render() as part of the
// game's one output. The mixer may pull from another thread than the one that
// opens and closes songs, so all playing state is kept under one lock.
class SynthSequencer : public SequencerDevice, public SampleSource {
 public:
  // The synthesizer is started on the first Open(), with the SoundFont
  // `soundFontDir` offers, and then kept for the rest of the run.
  explicit SynthSequencer(std::filesystem::path soundFontDir = SystemSoundFontDir);

  bool Open(const std::string& path) override;
  bool Play() override;
  std::optional<std::string> StatusMode() override;
  void CloseAll() override;

  void Render(std::span<std::int16_t> frames) override;

 private:
  enum class DeviceState { Closed, Stopped, Playing };

  bool StartSynthesizer();
  void Advance(std::span<std::int16_t> frames);

  std::filesystem::path soundFontDir_;
  std::mutex mutex_;
  std::optional<FluidSynthesizer> synth_;
  DeviceState state_ = DeviceState::Closed;
  SongTimeline song_;
  std::size_t nextMessage_ = 0;
  std::int64_t frame_ = 0;  // frames of the song played so far
};

}  // namespace tikirama
