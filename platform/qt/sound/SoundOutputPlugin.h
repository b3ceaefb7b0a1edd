#pragma once

#include <memory>

#include "SoundOutput.h"

namespace tikirama {

// The sound output lives in a plugin of its own, so that the PulseAudio
// client and the libraries it needs are loaded beside the game's start
// rather than on its way. Its one entry point makes the output; the build
// names its file (see LazySoundOutput).
inline constexpr const char* SoundOutputPluginEntry = "tikirama_make_sound_output";

// The entry point's type: puts a new, unopened output into `made`, which
// hands its stream over to `whenGone` (an output that outlives it) should
// the sound server go away.
using MakeSoundOutput = void(std::unique_ptr<SoundOutput>& made, SoundOutput& whenGone);

}  // namespace tikirama
