// The handle pull and the reel frames of one spin, played on a virtual clock
// onto a stage that records every copy: where each picture goes, when, and
// which sounds go with it, at all four spin speeds.
#include <gtest/gtest.h>

#include "Geometry.h"
#include "SpinAnimation.h"
#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::LoggedSounds;
using windowtest::VirtualClock;

struct Copy {
  std::uint64_t time;
  Rect to;
  // Kept as an address, because the tests tell the pictures apart by the surface copied from and
  // not by what is on it.
  const Surface* from;
  Point source;
};

// Draws nothing, but stamps copies and presents with the virtual time, so that they can be matched
// to each other and to the sound log.
class RecordingStage : public SpinStage {
 public:
  explicit RecordingStage(Clock& clock) : clock_(clock) {}
  void Copy(int x, int y, int w, int h, const Surface& src, int sx, int sy) override {
    copies.push_back({clock_.NowMs(), Rect{x, y, w, h}, &src, Point{sx, sy}});
  }
  void DrawPayLine() override { ++payLines; }
  void Present() override { presents.push_back(clock_.NowMs()); }

  // The word struct is needed: inside this class the member function Copy hides the type of the
  // same name.
  std::vector<struct Copy> copies;
  std::vector<std::uint64_t> presents;
  int payLines = 0;

 private:
  Clock& clock_;
};

// Plays one whole spin in its constructor. The clock is declared before the sounds and the stage
// because members are built in that order and both are built from it.
struct SpinRun {
  explicit SpinRun(int frameDelay, SpinSoundPace pace = SpinSoundPace::EveryCopy) {
    session.FrameDelay = frameDelay;
    // Every frame f puts reel r at its own place, so each copy can be traced.
    for (int f = 0; f < SpinFrameCount; ++f) {
      for (std::size_t r = 0; r < 3; ++r) {
        auto& frame = session.SpinFrames[static_cast<std::size_t>(f)];
        frame[FrameX][r] = 55 + 95 * static_cast<int>(r);
        frame[FrameY][r] = 83;
        // Frame 12 puts the third reel at 122. The reel number stays below 10, so no two frames or
        // reels share an offset.
        frame[FrameOffset][r] = f * 10 + static_cast<int>(r);
      }
    }
    start = clock.now;
    AnimateSpin(session, graphics, stage, clock, sounds, pace);
  }

  // The height tells two uses of one picture apart: Handle[0] is copied 70 high during the pull
  // and 90 high while the knob springs back. The copies stay in the order they were made.
  std::vector<Copy> CopiesFrom(const Surface& picture, int height) const {
    std::vector<Copy> found;
    for (const Copy& c : stage.copies) {
      if (c.from == &picture && c.to.h == height) found.push_back(c);
    }
    return found;
  }

  GameSession session;
  Graphics graphics;
  VirtualClock clock;
  LoggedSounds sounds{clock};
  RecordingStage stage{clock};
  std::uint64_t start = 0;
};

TEST(SpinAnimation, KnobGoesDownFifteenPixelsAStepAndSpringsBackInFramesZeroToEight) {
  SpinRun run(25);
  std::vector<int> pulled, erased, springing;
  for (const Copy& c : run.CopiesFrom(run.graphics.Handle[0], 70)) pulled.push_back(c.to.y);
  for (const Copy& c : run.CopiesFrom(run.graphics.Handle[1], 70)) erased.push_back(c.to.y);
  for (const Copy& c : run.CopiesFrom(run.graphics.Handle[0], 90)) springing.push_back(c.to.y);
  EXPECT_EQ(pulled, (std::vector<int>{143, 158, 173, 188, 203, 218, 233, 248}));
  EXPECT_EQ(erased, (std::vector<int>{128, 143, 158, 173, 188, 203, 218, 233}));
  EXPECT_EQ(springing, (std::vector<int>{248, 233, 218, 203, 188, 173, 158, 143, 128}));
  for (const Copy& c : run.CopiesFrom(run.graphics.Handle[0], 90)) {
    EXPECT_EQ(c.to.x, 345);
    EXPECT_EQ(c.to.w, 101);
    EXPECT_EQ(c.source, (Point{0, 0}));
  }
}

TEST(SpinAnimation, ReelsPlayFramesZeroToNinetyThreeFromTheFrameTable) {
  SpinRun run(25);
  for (int r = 0; r < 3; ++r) {
    const auto copies = run.CopiesFrom(run.graphics.ReelStrips[static_cast<std::size_t>(r)], 132);
    ASSERT_EQ(copies.size(), 94u);
    for (int f = 0; f <= 93; ++f) {
      const Copy& c = copies[static_cast<std::size_t>(f)];
      EXPECT_EQ(c.to, (Rect{55 + 95 * r, 83, 64, 132}));
      EXPECT_EQ(c.source, (Point{0, f * 10 + r}));
    }
  }
  // One pay line for each reel copy, 282 in all.
  EXPECT_EQ(run.stage.payLines, 3 * 94);
}

// Every step comes strictly more than FrameDelay ms after the one before:
// with a clock that wakes exactly when asked, FrameDelay + 1 ms apart.
TEST(SpinAnimation, StepsAreDueOneMillisecondAfterTheFrameDelayAtEverySpeed) {
  for (int delay : {10, 25, 40, 60}) {
    SpinRun run(delay);
    const auto& steps = run.stage.presents;  // 8 pull steps, then 94 frames
    ASSERT_EQ(steps.size(), 102u);
    std::uint64_t previous = run.start;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      // With a delay of 25 the steps are 26 ms apart and the first comes 26 ms after the start, so
      // the last of the 102 falls at 2652 ms.
      EXPECT_EQ(steps[k] - previous, static_cast<std::uint64_t>(delay) + 1) << delay << " step " << k;
      previous = steps[k];
    }
    EXPECT_GE(steps.back() - run.start, 102u * static_cast<std::uint64_t>(delay)) << delay;
  }
}

TEST(SpinAnimation, EventsComeInOncePerFrameAndNeverDuringThePull) {
  SpinRun run(40);
  const auto& steps = run.stage.presents;
  ASSERT_EQ(run.clock.eventTimes.size(), 94u);
  // The 8 steps of the pull come first in presents, so frame f is found at 8 + f.
  for (std::size_t f = 0; f < 94; ++f) EXPECT_EQ(run.clock.eventTimes[f], steps[8 + f]) << f;
}

TEST(SpinAnimation, SpinSoundOpensThePhaseThenFollowsEveryReelCopy) {
  struct Case {
    int delay;
    SpinSoundPace pace;
    int spinSounds;
  };
  // 94 frames of three reels make 282 copies, and every second one makes 141; the 1 is the opening
  // sound. A delay of 10 appears with both paces, so the count has to follow the pace and not the
  // delay.
  for (const Case c : {Case{10, SpinSoundPace::EverySecondCopy, 1 + 141}, Case{10, SpinSoundPace::EveryCopy, 1 + 282},
                       Case{25, SpinSoundPace::EveryCopy, 1 + 282}, Case{60, SpinSoundPace::EveryCopy, 1 + 282}}) {
    SpinRun run(c.delay, c.pace);
    EXPECT_EQ(run.sounds.Count("spin"), c.spinSounds) << c.delay;
    // The opening sound comes with the end of the pull, before frame 0.
    ASSERT_FALSE(run.sounds.log.empty());
    EXPECT_EQ(run.sounds.log.front().name, "spin");
    EXPECT_EQ(run.sounds.log.front().time, run.stage.presents[7]);
  }
}

TEST(SpinAnimation, StopSoundFollowsFramesSixtyNineEightyOneAndNinetyThree) {
  for (SpinSoundPace pace : {SpinSoundPace::EveryCopy, SpinSoundPace::EverySecondCopy}) {
    SpinRun run(25, pace);
    std::vector<std::uint64_t> stops;
    for (const auto& entry : run.sounds.log) {
      if (entry.name == "stop") stops.push_back(entry.time);
    }
    const auto& frames = run.stage.presents;
    EXPECT_EQ(stops, (std::vector<std::uint64_t>{frames[8 + 69], frames[8 + 81], frames[8 + 93]}));
    // Each stop sound is the last sound of its frame, after the third reel's.
    for (std::size_t k = 0; k + 1 < run.sounds.log.size(); ++k) {
      if (run.sounds.log[k].name == "stop") {
        EXPECT_NE(run.sounds.log[k + 1].time, run.sounds.log[k].time);
      }
    }
  }
}

TEST(SpinAnimation, WindowLeavesHandleAtRestAndReelsAtTheLastFrame) {
  windowtest::MachineRig rig;
  Machine& w = rig.machine;
  // ComputeSpin fills the frame table that AnimateSpin plays, so it has to come first.
  w.Rules().ComputeSpin();
  w.Pictures().Handle[0].Pixels().Fill(Colour{10, 20, 30});
  w.Pictures().Handle[1].Pixels().Fill(Colour{0, 0, 255});
  w.AnimateSpin();
  const PixelBuffer& screen = w.Screen().Pixels();
  // These two pixels are opposite corners of the knob at rest: 345 + 101 - 1 = 445 and 128 + 90 -
  // 1 = 217. Blue at either would be the erasing picture left behind.
  EXPECT_EQ(screen.At(345, 128), (Colour{10, 20, 30}).Pixel());
  EXPECT_EQ(screen.At(445, 217), (Colour{10, 20, 30}).Pixel());
  const auto& last = w.Session().SpinFrames[93];
  const PixelBuffer& strip = w.Pictures().ReelStrips[2].Pixels();
  EXPECT_EQ(screen.At(last[FrameX][2] + 10, last[FrameY][2] + 5), strip.At(10, last[FrameOffset][2] + 5));
  // The pay line crosses the reels at half their height, 83 + 132 / 2 = 149.
  EXPECT_EQ(screen.At(200, 149), (Colour{255, 0, 0}).Pixel());
}

TEST(SpinAnimation, VeryFastCheckMarkHalvesTheSpinSoundsOfTheWindow) {
  windowtest::MachineRig rig;
  // No pace is passed in here: choosing the first speed in the menu has to bring it about.
  rig.machine.Choose({MenuItem::SpinSpeed, 0});
  rig.machine.Rules().ComputeSpin();
  rig.machine.AnimateSpin();
  EXPECT_EQ(rig.sounds.Count("spin"), 1 + 141);
}

}  // namespace
}  // namespace tikirama
