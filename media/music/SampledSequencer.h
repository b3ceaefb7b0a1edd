#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "FileStore.h"
#include "MidiSynthesizer.h"
#include "SequencerDevice.h"
#include "SongCursor.h"
#include "sound/SampleSource.h"

namespace tikirama {

// The game's MIDI sequencer for a synthesizer that renders samples. It plays
// one song file at a time and hands the result to the mixer, which pulls it
// with Render() as part of the game's one output; the song's clock is the
// count of frames pulled, so every message goes to the synthesizer at its
// own sample. Closing a song fades what still sounds out over a few
// milliseconds rather than cutting it off with a click.
//
// The mixer pulls on the audio thread, the music player opens and closes
// songs on the user-interface thread, so all playing state is kept under
// one lock.
class SampledSequencer : public SequencerDevice, public SampleSource {
 public:
  static constexpr std::int64_t FadeFrames = MixRate / 100;  // 10 ms

  // `synth` and `files`, which the song files are read through, outlive the
  // sequencer.
  SampledSequencer(RenderingSynthesizer& synth, const FileStore& files);

  bool Open(const std::string& path) override;
  bool Play() override;
  std::optional<std::string> StatusMode() override;
  void CloseAll() override;

  bool Render(std::span<std::int16_t> frames) override;

 private:

  void Fade(std::span<std::int16_t> frames);
  void Advance(std::span<std::int16_t> frames);

  RenderingSynthesizer& synth_;
  const FileStore& files_;
  std::mutex mutex_;
  bool synthOpen_ = false;  // only the thread that opens songs touches it
  SongState state_ = SongState::Closed;
  SongCursor song_;
  std::int64_t frame_ = 0;       // frames of the song played so far
  std::int64_t fadeLeft_ = 0;    // frames of the fade-out still to play
};

}  // namespace tikirama
