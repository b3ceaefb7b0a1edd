#pragma once

#include <cstdint>
#include <span>

#include "SoundClip.h"

namespace tikirama {

// Converts interleaved 16-bit samples of `channels` (1 or 2) channels at
// `rate` frames a second to a clip in the mix format, by linear interpolation.
SoundClip ToMixFormat(std::span<const std::int16_t> samples, int channels, int rate);

}  // namespace tikirama
