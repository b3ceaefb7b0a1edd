#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
// The mixer pulls on the audio thread, the music player opens, starts and
// closes songs on the user-interface thread. Rendering takes a while, so the
// two threads never wait for each other: the player's requests are queued
// under a short lock, and the audio thread carries them out at the start of
// its next block, in order, and renders without the lock. Only the audio
// thread plays the synthesizer once it is open.
class SampledSequencer : public SequencerDevice, public SampleSource {
 public:
  static constexpr std::int64_t FadeFrames = MixRate / 100;  // 10 ms

  // `synth` and `files`, which the song files are read through, outlive the
  // sequencer.
  SampledSequencer(RenderingSynthesizer& synth, const FileStore& files);

  bool Open(const std::string& path, std::span<const std::string> repertoire) override;
  // Opens a song with itself for the repertoire.
  bool Open(const std::string& path) { return Open(path, std::span(&path, 1)); }
  bool Play() override;
  std::optional<std::string> StatusMode() override;
  void CloseAll() override;

  bool Render(std::span<std::int16_t> frames) override;

 private:
  // A request of the music player, waiting for the audio thread.
  struct Request {
    enum class Kind { Open, Play, Close } kind;
    SongCursor song;    // the song an Open starts
    bool fade = false;  // a Close fades out what still sounds
  };

  void CarryOut(Request& request);
  void Fade(std::span<std::int16_t> frames);
  void Advance(std::span<std::int16_t> frames);

  RenderingSynthesizer& synth_;
  const FileStore& files_;
  bool synthOpen_ = false;  // only the thread that opens songs touches it

  // The user-interface thread's side, under the lock: the requests the audio
  // thread has not taken yet, and the song's state as the music player sees
  // it (each request changes it at once; the end of a song comes from the
  // audio thread).
  std::mutex mutex_;
  std::vector<Request> requests_;
  SongState state_ = SongState::Closed;

  // The audio thread's own.
  SongState playing_ = SongState::Closed;
  SongCursor song_;
  std::int64_t frame_ = 0;     // frames of the song played so far
  std::int64_t fadeLeft_ = 0;  // frames of the fade-out still to play
};

}  // namespace tikirama
