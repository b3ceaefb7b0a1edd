/*
 * Checks how the rules turn random draws into reel movement, and how reel strips are built. Spin
 * tests feed draws to the rules, call ComputeSpin and read SpinFrames and StopIndex from the
 * session. Reel r takes random stops in frames 0 to 36 + 12r, slows down over the next 33 frames
 * and then rests. Offsets count 66 per stop, so the 28 stops of a strip span 0 to 1847. The
 * BuildReels tests compare the session's strips and the recorded tiles with ThemeStrip, whose
 * symbol counts are pinned at the end.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "rules_test_machine.h"

namespace tikirama::testing {
namespace {

using Tile = fakes::RecordingReelPictures::Tile;

// Gives 36, 48 and 60. The rest of a reel's run is counted from here: reel 0 comes to rest 33
// frames later, in frame 69.
int LastRandomFrame(int reel) { return 36 + 12 * reel; }

// The result is a distance along the strip, not a stop number: 198 means stop 3, and a slowing
// reel may lie between two stops.
int Offset(const GameSession& s, int frame, int reel) {
  return s.SpinFrames[static_cast<std::size_t>(frame)][FrameOffset][static_cast<std::size_t>(reel)];
}

// Each reel's last random draw picks stop R; the reel then slows down five
// stops and rests on (R - 5) mod 28.
struct LastDraw {
  int drawn;
  int stop;
};

class StopTest : public ::testing::TestWithParam<LastDraw> {};

TEST_P(StopTest, IsFiveStopsBeforeTheLastRandomStop) {
  TestMachine machine;
  const int drawn = GetParam().drawn;
  // The last draws of reels 0, 1 and 2 are draws 108, 133 and 146 of the spin.
  for (int i = 0; i < 147; ++i) {
    const bool last = i == 108 || i == 133 || i == 146;
    // The added half keeps the value clear of rounding when it is turned back into a stop: 28 *
    // (3.5 / 28) truncates to 3. The other draws give stop 27 (28 * 0.99 = 27.72), so taking the
    // wrong draw as the last one shows up unless the parameter is 27 itself.
    machine.system.random.Queue(last ? (drawn + 0.5) / 28 : 0.99);
  }
  machine.rules.ComputeSpin();
  for (int r = 0; r < ReelCount; ++r) {
    EXPECT_EQ(machine.session.StopIndex[static_cast<std::size_t>(r)], GetParam().stop) << "reel " << r;
    EXPECT_EQ(Offset(machine.session, LastRandomFrame(r), r), 66 * drawn);
  }
}

// The pairs lie on both sides of the wrap: 5 rests on 0, but 4 gives -1, which is 27. For 3 the
// offset falls from 198 by 330 to -132, which wraps to 1716, or 66 * 26.
INSTANTIATE_TEST_SUITE_P(Wrapping, StopTest,
                         ::testing::Values(LastDraw{3, 26}, LastDraw{0, 23}, LastDraw{4, 27}, LastDraw{5, 0},
                                           LastDraw{27, 22}));

TEST(ComputeSpin, DrawsOncePerReelAndFrameInFrameOrderThenReelOrder) {
  TestMachine machine;
  // Successive draws give stops 0 to 27 in turn, so a skipped or swapped draw changes the offsets
  // checked below.
  for (int i = 0; i < 147; ++i) machine.system.random.Queue((i % 28 + 0.5) / 28);
  machine.rules.ComputeSpin();

  EXPECT_EQ(machine.system.random.reseeds, 1);
  // Three reels draw in 37 frames, two in the next 12 and one in the last 12: 111 + 24 + 12 = 147.
  EXPECT_EQ(machine.system.random.draws, 147);
  int i = 0;
  for (int f = 0; f <= LastRandomFrame(2); ++f) {
    for (int r = 0; r < ReelCount; ++r) {
      // A reel past its last random frame uses up no draw, so i must not advance for it. That puts
      // reel 1's last draw at 111 + 11 * 2 = 133.
      if (f > LastRandomFrame(r)) continue;
      EXPECT_EQ(Offset(machine.session, f, r), 66 * (i % 28)) << "frame " << f << " reel " << r;
      ++i;
    }
  }
}

TEST(ComputeSpin, SlowsDownByFixedStepsThenRests) {
  TestMachine machine;
  machine.system.random.QueueSpin({0, 0, 0});  // last random stops 5, 5, 5
  machine.rules.ComputeSpin();
  // The 33 steps add up to 330, exactly five stops. If one step changes, another must make up for
  // it, or the reel would rest between two stops.
  const std::vector<int> steps = {32, 32, 32, 32, 16, 16, 16, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
                                  8,  8,  8,  8,  4,  4,  4,  2, 2, 2, 2, 2, 2, 2};
  for (int r = 0; r < ReelCount; ++r) {
    // Starting on stop 5 brings the run down to exactly 0, so no expected value has to wrap.
    int expected = 66 * 5;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      expected -= steps[k];
      EXPECT_EQ(Offset(machine.session, LastRandomFrame(r) + 1 + static_cast<int>(k), r), expected);
    }
    // The last step already reached 0 one frame earlier; from here the reel must hold still while
    // later reels finish.
    for (int f = LastRandomFrame(r) + 34; f <= RestingFrame; ++f) EXPECT_EQ(Offset(machine.session, f, r), 0);
  }
}

TEST(ComputeSpin, KeepsEveryFrameOnTheStripAndEndsOnStopBoundaries) {
  TestMachine machine;
  const auto random = MakeSeededRandom(7);
  // These rules share the machine's session but draw from a seeded source instead of the queue,
  // which gives varied spins that repeat from run to run.
  GameRules rules(machine.session, {machine.system.ui, machine.system.sounds, machine.system.clock,
                                    machine.system.messages, *random, machine.system.pictures});
  const GameSession& s = machine.session;
  for (int spin = 0; spin < 300; ++spin) {
    rules.ComputeSpin();
    for (int f = 0; f < SpinFrameCount; ++f) {
      for (int r = 0; r < ReelCount; ++r) {
        const auto& frame = s.SpinFrames[static_cast<std::size_t>(f)];
        const int offset = Offset(s, f, r);
        ASSERT_GE(offset, 0);
        // 28 stops of 66 make 1848 offsets, numbered from 0. A slowing reel that passes 0 must
        // come back in at this end.
        ASSERT_LE(offset, 1847);
        ASSERT_EQ(frame[FrameX][static_cast<std::size_t>(r)], 55 + 95 * r);
        ASSERT_EQ(frame[FrameY][static_cast<std::size_t>(r)], 83);
        if (f >= LastRandomFrame(r) + 33) {
          ASSERT_EQ(offset % 66, 0) << "frame " << f;
          ASSERT_EQ(offset, 66 * s.StopIndex[static_cast<std::size_t>(r)]);
        }
      }
    }
    ASSERT_EQ(s.SpinFrames[RestingFrame], s.SpinFrames[RestingFrame - 1]);
  }
  // The machine's own rules never spin in this test, so the count comes from the loop alone.
  EXPECT_EQ(s.SpinCount[0], 300);
}

TEST(ComputeSpin, PlacesEveryFrameAtTheReelOriginOfItsSpin) {
  // The places are kept from one spin to the next; a new origin in between
  // must still reach every frame.
  TestMachine machine;
  machine.rules.ComputeSpin();
  machine.session.ReelOriginX = 60;
  machine.session.ReelOriginY = 90;
  machine.rules.ComputeSpin();
  for (int f = 0; f < SpinFrameCount; ++f) {
    const auto& frame = machine.session.SpinFrames[static_cast<std::size_t>(f)];
    // Reels stand 95 apart, counted from the new origin: 60, 60 + 95 and 60 + 190.
    EXPECT_EQ(frame[FrameX], (std::array<int, 3>{60, 155, 250})) << "frame " << f;
    EXPECT_EQ(frame[FrameY], (std::array<int, 3>{90, 90, 90})) << "frame " << f;
  }
}

TEST(SetRestingReels, RestsTheReelsOnStopsSevenSixAndThirteen) {
  TestMachine machine;
  machine.rules.SetRestingReels();
  const auto& frame = machine.session.SpinFrames[RestingFrame];
  EXPECT_EQ(frame[FrameOffset], (std::array<int, 3>{66 * 7, 66 * 6, 66 * 13}));
  EXPECT_EQ(frame[FrameX], (std::array<int, 3>{55, 150, 245}));
  EXPECT_EQ(frame[FrameY], (std::array<int, 3>{83, 83, 83}));
}

TEST(PayLine, ReadsTheStopOfEachReel) {
  TestMachine machine;
  machine.session.StopIndex = {1, 2, 3};
  const auto& strips = machine.session.ReelStrip;
  // A different stop on each reel makes a mix-up of reels and stops visible.
  EXPECT_EQ(machine.rules.PayLine(), (std::array<int, 3>{strips[0][1], strips[1][2], strips[2][3]}));
}

TEST(BuildReels, ComposesEachStripPictureFromTiles) {
  TestMachine machine(2);
  const auto& strip = ThemeStrip(2, 1, StripVariant::Normal);
  // The picture continues past both ends of the strip: part of stop 27 comes before stop 0, and
  // stops 0 and 1 follow stop 27 at 34 + 66 * 28 = 1882 and at 1948.
  std::vector<Tile> expected = {{1, strip[27], 32, 32, 0}};
  for (int k = 0; k < 28; ++k) expected.push_back({1, strip[static_cast<std::size_t>(k)], 0, 64, 34 + 66 * k});
  expected.push_back({1, strip[0], 0, 64, 1882});
  expected.push_back({1, strip[1], 0, 32, 1948});

  EXPECT_EQ(machine.system.pictures.TilesOf(1), expected);
  // Each reel takes 1 + 28 + 2 = 31 tiles, so the three make 93.
  EXPECT_EQ(machine.system.pictures.tiles.size(), 3 * expected.size());
  EXPECT_EQ(machine.system.pictures.reelBitmaps.back(), "/game/SAFARI.BMP");
}

TEST(BuildReels, LeavesTheStripsEmptyWhenTheReelBitmapFails) {
  TestMachine machine;
  // Set after the constructor has started theme 0, so only the new game in theme 1 meets the
  // error.
  machine.system.pictures.reelBitmapError = "the file is missing";
  machine.rules.NewGame(1);

  ASSERT_EQ(machine.system.messages.shown.size(), 1u);
  EXPECT_EQ(machine.system.messages.shown[0].title, "Picture Error");
  EXPECT_NE(machine.system.messages.shown[0].text.find("/game/CORAL.BMP"), std::string::npos);
  EXPECT_TRUE(machine.system.pictures.tiles.empty());
  // The game keeps its rules: strips and multipliers are those of the theme.
  EXPECT_EQ(machine.session.ReelStrip[2], ThemeStrip(1, 2, StripVariant::Normal));
  EXPECT_EQ(machine.session.PayMultiplier, ThemeMultipliers(1));
}

int CountOf(const std::array<int, StopsPerReel>& strip, int code) {
  return static_cast<int>(std::count(strip.begin(), strip.end(), code));
}

TEST(BuildReels, UsesTheBonusMiddleStripOnlyWhileTheThemesBonusRuns) {
  TestMachine machine(0);
  machine.session.FreeSpinsLeft = 2;
  machine.rules.BuildReels();
  // The normal strip has two stops of code 7 and three of code 0; the bonus strip has none and
  // five.
  EXPECT_EQ(CountOf(machine.session.ReelStrip[1], 7), 0);
  EXPECT_EQ(CountOf(machine.session.ReelStrip[1], 0), 5);
  machine.session.FreeSpinsLeft = 0;
  machine.rules.BuildReels();
  EXPECT_EQ(machine.session.ReelStrip[1], ThemeStrip(0, 1, StripVariant::Normal));

  machine.rules.NewGame(2);
  machine.session.UntilWinCount = 3;
  machine.rules.BuildReels();
  EXPECT_EQ(CountOf(machine.session.ReelStrip[1], 6), 0);
  EXPECT_EQ(CountOf(machine.session.ReelStrip[1], 0), 5);

  machine.rules.NewGame(1);
  // Theme 1 has no bonus strip, so even with both counters running its middle reel stays normal.
  machine.session.FreeSpinsLeft = 2;
  machine.session.UntilWinCount = 2;
  machine.rules.BuildReels();
  EXPECT_EQ(machine.session.ReelStrip[1], ThemeStrip(1, 1, StripVariant::Normal));
}

// How many of the 28 stops carry codes 0..7: the symbol weights of each strip.
struct StripWeights {
  int theme;
  int reel;
  StripVariant variant;
  std::array<int, 8> counts;
};

class StripWeightsTest : public ::testing::TestWithParam<StripWeights> {};

TEST_P(StripWeightsTest, MatchTheSymbolCounts) {
  const StripWeights& w = GetParam();
  const auto& strip = ThemeStrip(w.theme, w.reel, w.variant);
  // The counts in each row add up to 28, so a match also rules out codes beyond 7.
  for (int code = 0; code < 8; ++code) EXPECT_EQ(CountOf(strip, code), w.counts[static_cast<std::size_t>(code)]) << "code " << code;
}

INSTANTIATE_TEST_SUITE_P(
    AllStrips, StripWeightsTest,
    ::testing::Values(StripWeights{0, 0, StripVariant::Normal, {3, 2, 3, 3, 4, 4, 9, 0}},
                      StripWeights{0, 1, StripVariant::Normal, {3, 1, 2, 3, 4, 6, 7, 2}},
                      StripWeights{0, 1, StripVariant::Bonus, {5, 1, 2, 3, 4, 6, 7, 0}},
                      StripWeights{0, 2, StripVariant::Normal, {4, 2, 2, 4, 4, 5, 7, 0}},
                      StripWeights{1, 0, StripVariant::Normal, {3, 2, 3, 4, 4, 4, 8, 0}},
                      StripWeights{1, 1, StripVariant::Normal, {2, 2, 3, 4, 4, 6, 7, 0}},
                      StripWeights{1, 2, StripVariant::Normal, {3, 2, 2, 3, 5, 7, 6, 0}},
                      StripWeights{2, 0, StripVariant::Normal, {3, 2, 3, 3, 4, 4, 0, 9}},
                      StripWeights{2, 1, StripVariant::Normal, {3, 1, 2, 3, 3, 5, 2, 9}},
                      StripWeights{2, 1, StripVariant::Bonus, {5, 1, 2, 3, 3, 5, 0, 9}},
                      StripWeights{2, 2, StripVariant::Normal, {3, 1, 2, 3, 4, 5, 0, 10}}));

}  // namespace
}  // namespace tikirama::testing
