#pragma once

namespace tikirama {

// How a sound request is carried out: bits that combine with |. The game
// plays its four memory sounds with ReturnAtOnce | SilentIfUnplayable |
// InMemory and its other sounds from their files, the win, lose and bonus
// sounds waiting for their end.
enum class SoundFlags : unsigned {
  WaitForEnd = 0,          // return only when the sound has ended
  ReturnAtOnce = 1,        // return at once while the sound plays
  SilentIfUnplayable = 2,  // an unplayable sound is silence rather than the default sound
  InMemory = 4,            // the sound is a whole wave file held in memory, not a path
};

constexpr SoundFlags operator|(SoundFlags a, SoundFlags b) {
  return static_cast<SoundFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// True when every bit of `bit` is set in `flags`.
constexpr bool HasFlag(SoundFlags flags, SoundFlags bit) {
  return (static_cast<unsigned>(flags) & static_cast<unsigned>(bit)) == static_cast<unsigned>(bit);
}

}  // namespace tikirama
