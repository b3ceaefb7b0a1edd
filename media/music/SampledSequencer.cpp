#include "SampledSequencer.h"

#include <algorithm>
#include <utility>

#include "SongInstruments.h"

namespace tikirama {
namespace {

std::int64_t FrameAt(std::int64_t micros) { return micros * MixRate / 1'000'000; }

}  // namespace

SampledSequencer::SampledSequencer(RenderingSynthesizer& synth, const FileStore& files)
    : synth_(synth), files_(files) {}

bool SampledSequencer::Open(const std::string& path, std::span<const std::string> repertoire) {
  auto song = LoadSong(files_, path);
  if (!song) return false;
  // Loading the SoundFont takes a while the first time. Until it is open
  // no request is queued, so the audio thread never touches the
  // synthesizer meanwhile.
  if (!synthOpen_) synthOpen_ = synth_.Open(InstrumentsOfSongs(files_, repertoire));
  if (!synthOpen_) return false;
  std::lock_guard lock(mutex_);
  requests_.push_back({Request::Kind::Open, SongCursor(std::move(*song)), false});
  state_ = SongState::Stopped;
  return true;
}

bool SampledSequencer::Play() {
  {
    std::lock_guard lock(mutex_);
    if (state_ == SongState::Closed) return false;
    requests_.push_back({Request::Kind::Play, {}, false});
    state_ = SongState::Playing;
  }
  if (Woken) Woken();
  return true;
}

std::optional<std::string> SampledSequencer::StatusMode() {
  std::lock_guard lock(mutex_);
  return StatusModeOf(state_);
}

void SampledSequencer::CloseAll() {
  std::lock_guard lock(mutex_);
  requests_.push_back({Request::Kind::Close, {}, state_ != SongState::Closed && synthOpen_});
  state_ = SongState::Closed;
}

// On the audio thread, before the block that follows the request.
void SampledSequencer::CarryOut(Request& request) {
  switch (request.kind) {
    case Request::Kind::Open:
      // A fade still under way resets the synthesizer when it ends.
      if (fadeLeft_ == 0) synth_.Reset();
      song_ = std::move(request.song);
      frame_ = 0;
      playing_ = SongState::Stopped;
      break;
    case Request::Kind::Play:
      if (playing_ != SongState::Closed) playing_ = SongState::Playing;
      break;
    case Request::Kind::Close:
      if (request.fade) fadeLeft_ = FadeFrames;
      song_ = {};
      frame_ = 0;
      playing_ = SongState::Closed;
      break;
  }
}

bool SampledSequencer::Render(std::span<std::int16_t> frames) {
  std::vector<Request> taken;
  {
    std::lock_guard lock(mutex_);
    taken.swap(requests_);
  }
  for (Request& request : taken) CarryOut(request);

  if (frames.size() % MixChannels != 0) {
    frames.back() = 0;  // half a frame cannot be rendered
    frames = frames.first(frames.size() - frames.size() % MixChannels);
  }
  bool sounds = true;
  if (fadeLeft_ > 0) {
    const auto count = std::min(fadeLeft_, static_cast<std::int64_t>(frames.size() / MixChannels));
    Fade(frames.first(static_cast<std::size_t>(count) * MixChannels));
    frames = frames.subspan(static_cast<std::size_t>(count) * MixChannels);
  }
  if (playing_ == SongState::Closed) {
    std::fill(frames.begin(), frames.end(), std::int16_t{0});
    sounds = fadeLeft_ > 0;
  } else {
    Advance(frames);
  }

  // A song that ended in this block reads as stopped, unless the player has
  // asked for something meanwhile: its own view stands until the next block.
  std::lock_guard lock(mutex_);
  if (requests_.empty()) state_ = playing_;
  return sounds;
}

// Plays on what sounded when the song was closed, ever softer, and resets
// the synthesizer once it is silent.
void SampledSequencer::Fade(std::span<std::int16_t> frames) {
  synth_.Render(frames);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto gain = static_cast<double>(fadeLeft_ - static_cast<std::int64_t>(i / MixChannels)) / FadeFrames;
    frames[i] = static_cast<std::int16_t>(frames[i] * gain);
  }
  fadeLeft_ -= static_cast<std::int64_t>(frames.size() / MixChannels);
  if (fadeLeft_ == 0) synth_.Reset();
}

// Renders the block in pieces that end where the next message is due, so
// every note starts at its own sample position rather than at a block edge.
void SampledSequencer::Advance(std::span<std::int16_t> frames) {
  while (!frames.empty()) {
    auto count = static_cast<std::int64_t>(frames.size() / MixChannels);
    if (playing_ == SongState::Playing) {
      while (song_.MessagesLeft() && FrameAt(song_.NextDue()) <= frame_) song_.SendNext(synth_);
      const std::int64_t until = FrameAt(song_.NextDue());
      if (until <= frame_) {
        // The song has ended; what still sounds is left to die away.
        playing_ = SongState::Stopped;
      } else {
        count = std::min(count, until - frame_);
        frame_ += count;
      }
    }
    const auto piece = frames.first(static_cast<std::size_t>(count) * MixChannels);
    synth_.Render(piece);
    frames = frames.subspan(piece.size());
  }
}

}  // namespace tikirama
