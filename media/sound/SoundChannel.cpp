/*
 * Carries out play requests: silences the current effect, gets a clip from the image cache or from
 * disk, falls back to the default sound where the flags allow it, starts the clip and sleeps
 * through its length if asked. A failed read or decode travels as a null clip up to Play.
 */
#include "SoundChannel.h"

#include <string>
#include <variant>
#include <vector>

#include "DefaultSound.h"
#include "FileLimits.h"
#include "WaveReader.h"

namespace tikirama {

namespace {

// More different images than the game ever holds; past this the oldest is
// decoded again when it comes back.
constexpr std::size_t DecodedImagesKept = 8;

std::shared_ptr<const SoundClip> Decoded(WaveReadResult read) {
  if (!read.clip) return nullptr;
  return std::make_shared<const SoundClip>(std::move(*read.clip));
}

WaveReadResult ReadWaveFile(const FileStore& files, std::string_view path) {
  const auto bytes = files.ReadAll(std::string(path), MaxSoundFileBytes);
  if (const auto* failure = std::get_if<FileFailure>(&bytes)) return {std::nullopt, failure->Reason};
  const auto& file = std::get<std::string>(bytes);
  return ReadWave(std::span<const char>(file.data(), file.size()));
}

}  // namespace

SoundChannel::SoundChannel(Mixer& mixer, SoundWait& wait, const FileStore& files)
    : mixer_(mixer), wait_(wait), files_(files), defaultSound_(std::make_shared<const SoundClip>(DefaultSound())) {}

std::shared_ptr<const SoundClip> SoundChannel::DecodeImage(std::string_view image) {
  for (const DecodedImage& known : decoded_) {
    // The whole contents are compared, so an equal image held at another address is still found.
    if (known.bytes == image) return known.clip;
  }
  auto clip = Decoded(ReadWave(std::span<const char>(image.data(), image.size())));
  if (decoded_.size() == DecodedImagesKept) decoded_.erase(decoded_.begin());
  decoded_.push_back({std::string(image), clip});
  return clip;
}

bool SoundChannel::Play(std::string_view sound, SoundFlags flags) {
  // Stopping comes before decoding, so the old sound ends even when the new one turns out
  // unplayable and nothing replaces it.
  mixer_.Stop();
  std::shared_ptr<const SoundClip> clip =
      HasFlag(flags, SoundFlags::InMemory) ? DecodeImage(sound) : Decoded(ReadWaveFile(files_, sound));
  const bool playable = clip != nullptr;
  if (!playable && !HasFlag(flags, SoundFlags::SilentIfUnplayable)) clip = defaultSound_;
  if (!clip) return false;

  mixer_.Start(clip);
  if (!HasFlag(flags, SoundFlags::ReturnAtOnce)) wait_.Sleep(clip->length);
  // Still false when the default sound was played in its place.
  return playable;
}

}  // namespace tikirama
