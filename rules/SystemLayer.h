#pragma once

#include "Clock.h"
#include "MessageBoxes.h"
#include "Presentation.h"
#include "RandomSource.h"
#include "ReelPictures.h"
#include "SoundEffects.h"

namespace tikirama {

// Everything outside the rules that a play reaches: the screen, the sounds,
// the clock, message boxes, random numbers and the reel pictures.
struct SystemLayer {
  Presentation& ui;
  SoundEffects& sounds;
  Clock& clock;
  MessageBoxes& messages;
  RandomSource& random;
  ReelPictures& pictures;
};

}  // namespace tikirama
