#pragma once

#include <optional>
#include <span>
#include <string>

#include "SoundClip.h"

namespace tikirama {

// A decoded wave file, or why it cannot be played.
struct WaveReadResult {
  std::optional<SoundClip> clip;
  std::string error;  // empty when clip holds the sound
};

// Decodes the bytes of a whole RIFF wave file: uncompressed PCM, 8 or 16 bits,
// mono or stereo, at any rate from 4000 to 192000 Hz, at most a minute long
// (MaxSoundMicros), converted to the mix format. Chunks other than "fmt " and "data" are skipped. Anything else,
// including a file cut short inside its data, is refused with a reason.
WaveReadResult ReadWave(std::span<const char> bytes);

}  // namespace tikirama
