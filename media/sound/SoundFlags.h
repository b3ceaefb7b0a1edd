#pragma once

namespace tikirama {

// How a sound request is carried out. The values are the Windows sound
// flags the game has always passed, so a request reads as it always has: 7
// is asynchronous, without the default sound, from memory.
enum class SoundFlags : unsigned {
  SND_SYNC = 0,       // return only when the sound has ended
  SND_ASYNC = 1,      // return at once while the sound plays
  SND_NODEFAULT = 2,  // an unplayable sound is silence rather than the default sound
  SND_MEMORY = 4,     // the sound is a whole wave file held in memory, not a path
};

constexpr SoundFlags operator|(SoundFlags a, SoundFlags b) {
  return static_cast<SoundFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// True when every bit of `bit` is set in `flags`.
constexpr bool HasFlag(SoundFlags flags, SoundFlags bit) {
  return (static_cast<unsigned>(flags) & static_cast<unsigned>(bit)) == static_cast<unsigned>(bit);
}

}  // namespace tikirama
