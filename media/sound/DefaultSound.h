#pragma once

#include "SoundClip.h"

namespace tikirama {

// The program's own default sound, played in place of a sound file that is
// missing or cannot be played: a short, soft two-tone chime made in code, so
// it is there even when no sound file is.
SoundClip DefaultSound();

}  // namespace tikirama
