#include "SpinAnimation.h"

namespace tikirama {

namespace {
constexpr int HandleX = 345;
constexpr int KnobRestY = 128;
constexpr int HandleStep = 15;
constexpr int PullSteps = 8;
constexpr int LastFrame = 93;
constexpr int ReelWidth = 64;
constexpr int ReelHeight = 132;

// The frames after which a reel has made its last move.
constexpr bool IsReelStop(int f) { return f == 69 || f == 81 || f == 93; }

// Steps run when strictly more than the frame delay has passed since the
// previous step; returns the time of the step that has just become due.
std::uint64_t WaitForStep(Clock& clock, std::uint64_t previous, int frameDelay) {
  clock.WaitUntil(previous + static_cast<std::uint64_t>(frameDelay) + 1);
  return clock.NowMs();
}
}  // namespace

void AnimateSpin(const GameSession& s, const Graphics& g, SpinStage& stage, Clock& clock,
                 SoundEffects& sounds, SpinSoundPace pace) {
  const Surface& handle = g.Handle[0];
  const Surface& eraser = g.Handle[1];

  // The pull: the knob goes down 15 pixels a step, no events in between.
  std::uint64_t previous = clock.NowMs();
  for (int k = 1; k <= PullSteps; ++k) {
    previous = WaitForStep(clock, previous, s.FrameDelay);
    stage.Copy(HandleX, KnobRestY + HandleStep * (k - 1), 101, 70, eraser, 0, 0);
    stage.Copy(HandleX, KnobRestY + HandleStep * k, 101, 70, handle, 0, 0);
    stage.Present();
  }

  // The reels.
  previous = clock.NowMs();
  sounds.PlaySpinSound();
  int copiesSinceSound = 0;  // only counts while the sound plays at every second copy
  for (int f = 0; f <= LastFrame; ++f) {
    previous = WaitForStep(clock, previous, s.FrameDelay);
    if (f <= PullSteps) {
      stage.Copy(HandleX, KnobRestY + HandleStep * (PullSteps - f), 101, 90, handle, 0, 0);
    }
    const auto& frame = s.SpinFrames[static_cast<std::size_t>(f)];
    for (std::size_t r = 0; r < ReelCount; ++r) {
      stage.Copy(frame[FrameX][r], frame[FrameY][r], ReelWidth, ReelHeight, g.ReelStrips[r], 0,
                 frame[FrameOffset][r]);
      stage.DrawPayLine();  // the copy has covered the line
      if (pace == SpinSoundPace::EveryCopy) {
        sounds.PlaySpinSound();
      } else if (++copiesSinceSound > 1) {
        copiesSinceSound = 0;
        sounds.PlaySpinSound();
      }
    }
    stage.Present();
    if (IsReelStop(f)) sounds.PlayStopSound();
    clock.LetEventsIn();
  }
}

}  // namespace tikirama
