#pragma once

#include <string_view>

#include "SoundFlags.h"

namespace tikirama {

// The one sound channel as the play operations use it.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays `sound`: the path of a wave file, or, with InMemory, the bytes of
  // a whole wave file. Every request first cuts off the sound still playing.
  // Returns true when the requested sound plays (false when it could not be
  // played, whether the default sound or silence takes its place).
  virtual bool Play(std::string_view sound, SoundFlags flags) = 0;
};

}  // namespace tikirama
