#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

#include "SampleSource.h"
#include "SoundClip.h"
#include "SoundOutput.h"

namespace tikirama {

// The steady clock in microseconds: when a sound was asked for.
std::chrono::microseconds SteadyNow();

// The one mixer of the game, read by the audio output as an endless stream
// in the mix format: the sound effect now playing plus the music, or silence.
//
// Each request is stamped with the time it was made and starts at the sample
// of the stream that time stands for. The output takes its blocks some time
// before it plays them; the mixer keeps that lead (how far the stream it has
// filled runs ahead of the clock) and places every request the same lead
// after its time. With blocks taken at an even pace that is the next block:
// a request made 7 ms after a take starts 7 ms into the next block. Requests
// a few milliseconds apart therefore keep their spacing, and a new sound
// cuts the old one off at its own sample, not at a block edge. After a while of silence with the music quiet the mixer
// lets the output rest and wakes it with the next request, which then starts
// the first block taken.
//
// The user-interface thread starts and stops effects and plugs in the music;
// the audio thread reads. The two meet under one lock, held only for the
// mixing of the effects into a block. The music renders before that, under a
// lock of its own that only plugging a source in or out takes, so a sound
// request never waits for the synthesizer.
class Mixer : public SoundStream {
 public:
  using Clock = std::function<std::chrono::microseconds()>;

  // How long the output keeps taking silence after the last sound before the
  // mixer lets it rest: longer than any device's buffer, so the end of a
  // sound is played out before the stream pauses.
  static constexpr std::int64_t RestAfterFrames = MixRate * 3 / 10;
  // How far ahead of the last block a request may be placed when the output
  // takes its blocks late.
  static constexpr std::int64_t MaxLeadFrames = MixRate / 2;

  explicit Mixer(Clock clock = SteadyNow);

  // The output that the mixer wakes when it has rested; set before the first
  // request, nullptr when there is none.
  void SetOutput(SoundOutput* output);

  // Starts a clip from its first frame at the sample that stands for now,
  // cutting off the one still playing there.
  void Start(std::shared_ptr<const SoundClip> clip);
  // Cuts off the effect still playing, at the sample that stands for now.
  void Stop();
  // Adds the samples of `music` to every block from now on; nullptr removes
  // it. Its Render runs on the audio thread under the music's lock, which
  // this takes too, so once this returns the old source is no longer called.
  void SetMusicSource(SampleSource* music);

  Pull Fill(std::span<std::int16_t> interleaved) override;
  bool Idle() const override;

 private:
  struct Request {
    std::int64_t frame = 0;  // where in the stream it starts, once placed
    std::chrono::microseconds asked{0};
    bool placed = false;
    std::shared_ptr<const SoundClip> clip;  // nullptr for a stop
  };

  static constexpr std::chrono::microseconds LeadWindow{200'000};

  void Ask(std::shared_ptr<const SoundClip> clip);
  void PlaceWaitingRequests();
  void MixClip(std::span<std::int16_t> frames);
  void Wake();

  Clock clock_;
  SoundOutput* output_ = nullptr;
  mutable std::mutex lock_;
  std::shared_ptr<const SoundClip> clip_;
  std::size_t position_ = 0;  // the next sample of clip_ to play
  std::deque<Request> requests_;  // in stream order; the placed ones first
  mutable std::mutex musicLock_;  // held while the music renders
  SampleSource* music_ = nullptr;  // under musicLock_
  std::int64_t streamFrame_ = 0;  // the first frame of the next block
  // The lead of each block taken lately: how many frames beyond the clock's
  // now the stream had been filled.
  std::deque<std::pair<std::chrono::microseconds, std::int64_t>> recentLeads_;
  std::int64_t lead_ = 0;  // the largest of them, or on its way down to it
  std::chrono::microseconds lastFill_{0};
  bool anchored_ = false;  // lead_ tells where new requests go
  std::int64_t silentFrames_ = 0;
  bool idle_ = false;
};

}  // namespace tikirama
