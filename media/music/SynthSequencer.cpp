/*
 * Plays a song by rendering it on demand: opening loads the file and rewinds, playing only changes
 * the state, and each Render call moves the song forward by the frames it fills. Song time is thus
 * counted in rendered frames, not read from a clock. The lock guards the synthesizer, the song,
 * its position and its state, which the control calls and Render share.
 */
#include "SynthSequencer.h"

#include <algorithm>
#include <span>
#include <variant>
#include <vector>

#include "DiskFileStore.h"
#include "FileLimits.h"
#include "SmfReader.h"
#include "SoundFontLocator.h"

namespace tikirama {
namespace {

std::optional<SongTimeline> LoadSong(const std::string& path) {
  const auto read = DiskFileStore().ReadAll(path, MaxSongFileBytes);
  const auto* bytes = std::get_if<std::string>(&read);
  if (!bytes) return std::nullopt;
  const auto file = ReadSmf(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  if (!file) return std::nullopt;
  return MakeTimeline(*file);
}

// Rounds down to a whole frame; messages and the song's end use the same conversion, so their
// order is kept.
std::int64_t FrameAt(std::int64_t micros) { return micros * MixRate / 1'000'000; }

}  // namespace

SynthSequencer::SynthSequencer(std::filesystem::path soundFontDir) : soundFontDir_(std::move(soundFontDir)) {}

bool SynthSequencer::StartSynthesizer() {
  {
    // The lock is released before the slow load and taken again only to store the result, so
    // Render need not wait for it.
    std::lock_guard lock(mutex_);
    if (synth_) return true;
  }
  const auto soundFont = FindSoundFont(soundFontDir_);
  if (!soundFont) return false;
  // Loading the SoundFont takes a while; the mixer keeps pulling silence meanwhile.
  auto synth = FluidSynthesizer::Create(*soundFont);
  if (!synth) return false;
  std::lock_guard lock(mutex_);
  synth_ = std::move(synth);
  return true;
}

bool SynthSequencer::Open(const std::string& path) {
  auto song = LoadSong(path);
  // Both steps come before any state changes, so a failed open leaves the earlier song playing.
  if (!song || !StartSynthesizer()) return false;
  std::lock_guard lock(mutex_);
  synth_->Reset();
  song_ = std::move(*song);
  nextMessage_ = 0;
  frame_ = 0;
  state_ = DeviceState::Stopped;
  return true;
}

bool SynthSequencer::Play() {
  std::lock_guard lock(mutex_);
  if (state_ == DeviceState::Closed) return false;
  state_ = DeviceState::Playing;
  return true;
}

std::optional<std::string> SynthSequencer::StatusMode() {
  std::lock_guard lock(mutex_);
  switch (state_) {
    case DeviceState::Closed: return std::nullopt;
    case DeviceState::Stopped: return "stopped";
    case DeviceState::Playing: return "playing";
  }
  return std::nullopt;
}

void SynthSequencer::CloseAll() {
  std::lock_guard lock(mutex_);
  if (synth_) synth_->Reset();
  song_ = {};
  nextMessage_ = 0;
  frame_ = 0;
  state_ = DeviceState::Closed;
}

void SynthSequencer::Render(std::span<std::int16_t> frames) {
  std::lock_guard lock(mutex_);
  // A stopped song still goes through Advance, so notes that are fading out remain audible.
  if (!synth_ || state_ == DeviceState::Closed) {
    std::ranges::fill(frames, std::int16_t{0});
    return;
  }
  Advance(frames);
}

// Renders the block in pieces that end where the next message is due, so
// every note starts at its own sample position rather than at a block edge.
void SynthSequencer::Advance(std::span<std::int16_t> frames) {
  if (frames.size() % MixChannels != 0) {
    frames.back() = 0;  // half a frame cannot be rendered
    frames = frames.first(frames.size() - frames.size() % MixChannels);
  }
  while (!frames.empty()) {
    auto count = static_cast<std::int64_t>(frames.size() / MixChannels);
    if (state_ == DeviceState::Playing) {
      const auto& messages = song_.messages;
      // Everything due at or before the current frame is sent before rendering, so messages
      // sharing a frame go out together in list order.
      while (nextMessage_ < messages.size() && FrameAt(messages[nextMessage_].micros) <= frame_) {
        synth_->Send(messages[nextMessage_++]);
      }
      const std::int64_t until =
          nextMessage_ < messages.size() ? FrameAt(messages[nextMessage_].micros) : FrameAt(song_.lengthMicros);
      if (until <= frame_) {
        // The song has ended; what still sounds is left to fade out.
        state_ = DeviceState::Stopped;
      } else {
        // With frame_ at 900, a message due at 1000 and 256 frames wanted, this pass renders 100;
        // the next sends the message and goes on with the other 156. `until` exceeds frame_ here,
        // so each pass makes progress.
        count = std::min(count, until - frame_);
        frame_ += count;
      }
    }
    const auto piece = frames.first(static_cast<std::size_t>(count) * MixChannels);
    synth_->Write(piece);
    frames = frames.subspan(piece.size());
  }
}

}  // namespace tikirama
