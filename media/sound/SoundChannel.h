#pragma once

#include "MixingDevice.h"
#include "SoundPlayer.h"
#include "SoundWait.h"

namespace tikirama {

// The game's sound channel: decodes each request, hands it to the mixer in
// place of the sound before it and, for a synchronous request, waits for the
// sound's own length. The length alone decides the wait, so it is the same
// whether a sound device is there or not.
class SoundChannel : public SoundPlayer {
 public:
  SoundChannel(MixingDevice& mixer, SoundWait& wait);

  bool PlaySound(std::string_view sound, SoundFlags flags) override;

 private:
  MixingDevice& mixer_;
  SoundWait& wait_;
  std::shared_ptr<const SoundClip> defaultSound_;
};

}  // namespace tikirama
