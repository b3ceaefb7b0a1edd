#pragma once

#include "Clock.h"
#include "GameSession.h"
#include "Graphics.h"
#include "SoundEffects.h"
#include "Surface.h"

namespace tikirama {

// What the spin animation draws on. The window draws into its screen picture
// and puts each finished step on the screen; the tests record the copies.
class SpinStage {
 public:
  virtual ~SpinStage() = default;
  // A plain rectangle copy from one of the source pictures (Graphics).
  virtual void Copy(int x, int y, int w, int h, const Surface& src, int sx, int sy) = 0;
  virtual void DrawPayLine() = 0;
  // Puts everything drawn since the last call on the screen at once.
  virtual void Present() = 0;
};

// How often the spin sound restarts during the reel phase: at every reel copy,
// or at every second one while "Very Fast" carries the check mark.
enum class SpinSoundPace { EveryCopy, EverySecondCopy };

// The handle pull and reel frames 0 to 93 of the spin that ComputeSpin has
// laid out in SpinFrames, one step each time more than FrameDelay ms have
// passed since the previous one. Between steps it sleeps on the clock; window
// events come in once per reel frame and never during the pull, so a close of
// the window surfaces here as MachineClosed.
void AnimateSpin(const GameSession& s, const Graphics& g, SpinStage& stage, Clock& clock,
                 SoundEffects& sounds, SpinSoundPace pace);

}  // namespace tikirama
