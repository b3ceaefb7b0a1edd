#include "SoundChannel.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DefaultSound.h"
#include "WaveReader.h"

namespace tikirama {

namespace {

WaveReadResult ReadWaveFile(std::string_view path) {
  std::ifstream file{std::string(path), std::ios::binary};
  if (!file) return {std::nullopt, "the file cannot be opened"};
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return ReadWave(bytes);
}

}  // namespace

SoundChannel::SoundChannel(MixingDevice& mixer, SoundWait& wait)
    : mixer_(mixer), wait_(wait), defaultSound_(std::make_shared<const SoundClip>(DefaultSound())) {}

bool SoundChannel::PlaySound(std::string_view sound, SoundFlags flags) {
  mixer_.Stop();
  auto read = HasFlag(flags, SoundFlags::SND_MEMORY) ? ReadWave(std::span<const char>(sound.data(), sound.size()))
                                                     : ReadWaveFile(sound);
  const bool playable = read.clip.has_value();
  std::shared_ptr<const SoundClip> clip;
  if (playable) clip = std::make_shared<const SoundClip>(std::move(*read.clip));
  else if (!HasFlag(flags, SoundFlags::SND_NODEFAULT)) clip = defaultSound_;
  else return false;

  mixer_.Start(clip);
  if (!HasFlag(flags, SoundFlags::SND_ASYNC)) wait_.Sleep(clip->length);
  return playable;
}

}  // namespace tikirama
