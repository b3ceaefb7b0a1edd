#pragma once

#include "CallLog.h"
#include "RecordingMessageBoxes.h"
#include "RecordingPresentation.h"
#include "RecordingReelPictures.h"
#include "RecordingSoundEffects.h"
#include "ScriptedRandom.h"
#include "SystemLayer.h"
#include "VirtualClock.h"

namespace tikirama::fakes {

// The whole outside world of the rules as test doubles: a recording screen
// and sound sharing one call log, a virtual clock, scripted random numbers,
// recorded message boxes and reel pictures. Hand Layer() to GameRules.
struct FakeSystemLayer {
  SystemLayer Layer() { return {ui, sounds, clock, messages, random, pictures}; }

  CallLog log;
  VirtualClock clock;
  RecordingPresentation ui{log, clock};
  RecordingSoundEffects sounds{log};
  RecordingMessageBoxes messages;
  ScriptedRandom random;
  RecordingReelPictures pictures;
};

}  // namespace tikirama::fakes
