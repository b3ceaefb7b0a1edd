#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FileStore.h"
#include "Mixer.h"
#include "SoundPlayer.h"
#include "SoundWait.h"

namespace tikirama {

// The game's sound channel: decodes each request, hands it to the mixer in
// place of the sound before it and, for a synchronous request, waits for the
// sound's own length. The length alone decides the wait, so it is the same
// whether a sound device is there or not. Wave files named by path are read
// through `files`.
class SoundChannel : public SoundPlayer {
 public:
  SoundChannel(Mixer& mixer, SoundWait& wait, const FileStore& files);

  bool Play(std::string_view sound, SoundFlags flags) override;

 private:
  // A wave image from memory, decoded once: the game plays its four memory
  // sounds hundreds of times a spin, so the channel keeps what it decoded
  // (an unplayable image as no clip) and hands the same clip to the mixer.
  struct DecodedImage {
    std::string bytes;
    std::shared_ptr<const SoundClip> clip;
  };
  std::shared_ptr<const SoundClip> DecodeImage(std::string_view image);

  Mixer& mixer_;
  SoundWait& wait_;
  const FileStore& files_;
  std::shared_ptr<const SoundClip> defaultSound_;
  std::vector<DecodedImage> decoded_;
};

}  // namespace tikirama
