/*
 * Checks when automatic play goes on to another spin and when it ends. A test queues the pay lines
 * it needs, or leaves the queue empty for losses, then starts the first spin with StartSpin. The
 * whole chain of replays runs inside that call, so the session totals and the log can be read as
 * soon as it returns.
 */
#include <gtest/gtest.h>

#include "rules_test_machine.h"

namespace tikirama::testing {
namespace {

// A machine with Auto Spin checked and three $1 coins as the last wager.
struct AutoPlay : TestMachine {
  explicit AutoPlay(int theme = 0) : TestMachine(theme) {
    session.LastWager = 3;
    system.ui.autoSpin = true;
  }
};

TEST(AutoSpin, ReplaysUntilTheFirstWin) {
  AutoPlay machine;
  machine.QueuePayLine(0, 3, 4);
  machine.QueuePayLine(1, 2, 3);
  machine.QueuePayLine(0, 0, 3);  // row 3 pays 30
  machine.rules.StartSpin();

  EXPECT_EQ(machine.session.SpinCount[0], 3);
  EXPECT_EQ(machine.session.TotalWagered[0], FromCredits(9));
  EXPECT_EQ(machine.session.Credits, FromCredits(500 - 9 + 30));
  // The banner restarts once after the whole chain, not after each of the three spins.
  EXPECT_EQ(machine.system.log.Count("RestartBanner"), 1);
  EXPECT_EQ(machine.system.log.Entries().back(), "RestartBanner");
  EXPECT_TRUE(machine.session.Ready);
}

TEST(AutoSpin, StopsWhenThePlayerUnchecksIt) {
  AutoPlay machine;
  // Clearing the flag from inside its second read lets one replay through and stops the next,
  // hence two spins.
  machine.system.ui.onAutoSpinRead = [&] {
    if (machine.system.ui.autoSpinReads == 2) machine.system.ui.autoSpin = false;
  };
  machine.rules.StartSpin();  // every draw 0: the reels rest on a loss
  EXPECT_EQ(machine.session.LastMultiplier, 0);
  EXPECT_EQ(machine.session.SpinCount[0], 2);
}

TEST(AutoSpin, EndsWithInvalidWagerWhenTheCreditsRunOutAndResumesTheBanner) {
  AutoPlay machine;
  machine.session.Credits = FromCredits(7);
  machine.rules.StartSpin();  // losing spins until 1 credit is left

  // 7 - 3 - 3 leaves 1 credit, which cannot cover the wager of 3, so the third spin ends in the
  // warning.
  EXPECT_EQ(machine.session.SpinCount[0], 2);
  EXPECT_EQ(machine.session.Credits, FromCredits(1));
  ASSERT_EQ(machine.system.messages.shown.size(), 1u);
  EXPECT_EQ(machine.system.messages.shown[0].title, "Invalid Wager");
  EXPECT_EQ(machine.system.log.Count("RestartBanner"), 1);
  EXPECT_TRUE(machine.session.Ready);
}

TEST(AutoSpin, ContinuesWithAPaidReplayAfterALosingThirdFreeSpin) {
  AutoPlay machine(0);
  machine.QueuePayLine(6, 7, 6);
  for (int spin = 0; spin < 3; ++spin) machine.QueuePayLine(0, 3, 4, StripVariant::Bonus);
  machine.QueuePayLine(0, 0, 3);  // the paid replay wins and ends automatic play
  machine.rules.StartSpin();

  // One paid spin, three free ones and the paid replay make 5; only the two paid ones are wagered,
  // 2 * 3 = 6.
  EXPECT_EQ(machine.session.SpinCount[0], 5);
  EXPECT_EQ(machine.session.TotalWagered[0], FromCredits(6));
  EXPECT_EQ(machine.session.Credits, FromCredits(500 - 6 + 30));
  EXPECT_EQ(machine.system.random.Pending(), 0u);
}

TEST(AutoSpin, StopsWhenSpinTilYouWinEndsOnAWin) {
  AutoPlay machine(2);
  machine.QueuePayLine(0, 6, 0);
  machine.QueuePayLine(1, 2, 3, StripVariant::Bonus);
  machine.QueuePayLine(7, 0, 7, StripVariant::Bonus);
  machine.QueuePayLine(1, 2, 3);  // would be a paid replay: must not be played
  machine.rules.StartSpin();

  EXPECT_EQ(machine.session.SpinCount[2], 3);
  EXPECT_EQ(machine.session.TotalWagered[2], FromCredits(3));
  // The 147 draws of the last queued line are still waiting, so no fourth spin drew from them.
  EXPECT_EQ(machine.system.random.Pending(), 147u);
}

TEST(AutoSpin, CannotNestASpinStartedFromWithinAPlay) {
  AutoPlay machine;
  machine.QueuePayLine(0, 3, 4);
  machine.QueuePayLine(0, 3, 4);
  machine.QueuePayLine(0, 0, 3);
  int depth = 0;
  int deepest = 0;
  const auto spinFromInside = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    machine.rules.StartSpin();
    --depth;
  };
  // Both hooks call StartSpin in the middle of a play. If such a call began a spin, that spin
  // would fire the hooks again and depth would reach 2.
  machine.system.ui.onAnimateSpin = spinFromInside;
  machine.system.clock.onEvents = spinFromInside;
  machine.rules.StartSpin();

  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(machine.session.SpinCount[0], 3);
  EXPECT_EQ(machine.system.log.Count("AnimateSpin"), 3);
  EXPECT_EQ(machine.system.log.Count("RestartBanner"), 1);
}

}  // namespace
}  // namespace tikirama::testing
