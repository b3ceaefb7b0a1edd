/*
 * Checks how a stopped pay line turns into credits: which payoff row it meets, what that row pays
 * or awards, and how the jackpot and the credit-by-credit count-up run. Most tests run the rules
 * on a TestMachine that records log entries, shown amounts and clock time, so order and timing can
 * be compared exactly. StoppedOn prepares a machine for EvaluateSpin without taking the wager from
 * its credits, so the sums start from the full 500.
 */
#include <gtest/gtest.h>

#include "rules_test_machine.h"

namespace tikirama::testing {
namespace {

struct PayLineCase {
  int theme;
  std::array<int, 3> line;
  int row;  // -1: the line loses
};

class PayingRowTest : public ::testing::TestWithParam<PayLineCase> {};

TEST_P(PayingRowTest, FindsTheFirstRowWhoseConditionHolds) {
  const PayLineCase& c = GetParam();
  EXPECT_EQ(PayingRow(c.theme, c.line[0], c.line[1], c.line[2]), c.row);
}

// Symbol 0 stands in for others, as {2, 0, 2} meets row 2. Three 0s would fit several rows, and
// the first one wins. Row 7 needs a 7 in the middle with 6 or 0 on both sides.
INSTANTIATE_TEST_SUITE_P(
    Tropical, PayingRowTest,
    ::testing::Values(PayLineCase{0, {0, 0, 0}, 0}, PayLineCase{0, {1, 1, 1}, 1}, PayLineCase{0, {0, 1, 0}, 1},
                      PayLineCase{0, {2, 0, 2}, 2}, PayLineCase{0, {0, 0, 3}, 3}, PayLineCase{0, {4, 4, 0}, 4},
                      PayLineCase{0, {5, 5, 5}, 5}, PayLineCase{0, {6, 0, 6}, 6}, PayLineCase{0, {6, 7, 6}, 7},
                      PayLineCase{0, {0, 7, 0}, 7}, PayLineCase{0, {0, 3, 4}, -1}, PayLineCase{0, {5, 5, 6}, -1},
                      PayLineCase{0, {6, 6, 5}, -1}));
// Rows 6 and 7 count from the left: {5, 0, 2} needs only its first two symbols for row 6 and {5,
// 1, 1} only its first for row 7. {6, 5, 5} therefore loses although it holds two 5s.
INSTANTIATE_TEST_SUITE_P(
    Coral, PayingRowTest,
    ::testing::Values(PayLineCase{1, {0, 0, 0}, 0}, PayLineCase{1, {3, 0, 3}, 3}, PayLineCase{1, {5, 5, 5}, 5},
                      PayLineCase{1, {5, 0, 2}, 6}, PayLineCase{1, {0, 5, 6}, 6}, PayLineCase{1, {0, 6, 6}, 7},
                      PayLineCase{1, {5, 1, 1}, 7}, PayLineCase{1, {6, 6, 6}, -1}, PayLineCase{1, {6, 5, 5}, -1},
                      PayLineCase{1, {1, 1, 2}, -1}));
// Row 7 depends on the 6 in the middle, so {7, 6, 7} gets it while {7, 0, 7} stays in row 6.
INSTANTIATE_TEST_SUITE_P(
    Safari, PayingRowTest,
    ::testing::Values(PayLineCase{2, {0, 0, 0}, 0}, PayLineCase{2, {3, 3, 0}, 3}, PayLineCase{2, {7, 0, 7}, 6},
                      PayLineCase{2, {7, 7, 7}, 6}, PayLineCase{2, {0, 6, 0}, 7}, PayLineCase{2, {7, 6, 7}, 7},
                      PayLineCase{2, {7, 7, 5}, -1}, PayLineCase{2, {6, 6, 6}, 7}, PayLineCase{2, {1, 2, 3}, -1}));

// Row 7 has multiplier 0 in themes 0 and 2, where it awards spins instead of credits.
TEST(PayMultipliers, AreThoseOfEachThemesTable) {
  EXPECT_EQ(ThemeMultipliers(0), (std::array<int, 8>{100, 25, 15, 10, 7, 5, 2, 0}));
  EXPECT_EQ(ThemeMultipliers(1), (std::array<int, 8>{100, 25, 15, 10, 7, 5, 2, 1}));
  EXPECT_EQ(ThemeMultipliers(2), (std::array<int, 8>{100, 25, 15, 12, 10, 5, 1, 0}));
}

// A machine with `wager` credits in it and the reels stopped on a pay line,
// ready for EvaluateSpin as StartSpin leaves it.
TestMachine& StoppedOn(TestMachine& machine, std::array<int, 3> line, int wager,
                       StripVariant middle = StripVariant::Normal) {
  // The stops are looked up for one variant of the middle strip, so `middle` must name the strip
  // the session is using, or another line would show.
  machine.session.StopIndex = machine.StopsShowing(line, middle);
  machine.session.Wager = wager;
  machine.session.LastWager = wager;
  machine.rules.SetBusy(MachineState::Busy);
  // Entries logged during preparation are dropped, so the log holds only what the evaluation does.
  machine.system.log.Clear();
  return machine;
}

TEST(EvaluateSpin, PaysTheWagerTimesTheRowMultiplier) {
  TestMachine machine(0);
  StoppedOn(machine, {0, 0, 3}, 3);
  machine.rules.EvaluateSpin();
  // Row 3 pays 10 * 3 = 30 credits on top of the 500.
  EXPECT_EQ(machine.session.Credits, FromCredits(530));
  EXPECT_EQ(machine.session.TotalWon[0], FromCredits(30));
  EXPECT_EQ(machine.session.LastMultiplier, 10);
  EXPECT_EQ(machine.session.LastPayRow, 3);
  EXPECT_EQ(machine.session.Wager, 0);
  EXPECT_TRUE(machine.session.Ready);
}

TEST(EvaluateSpin, ALossKeepsTheLastPayRow) {
  TestMachine machine(0);
  // Both values start off nonzero, so the test can tell a field that was reset from one that was
  // left alone.
  machine.session.LastPayRow = 4;
  machine.session.LastMultiplier = 7;
  StoppedOn(machine, {0, 3, 4}, 3);
  machine.rules.EvaluateSpin();
  EXPECT_EQ(machine.session.LastMultiplier, 0);
  EXPECT_EQ(machine.session.LastPayRow, 4);
  EXPECT_EQ(machine.session.Credits, FromCredits(500));
  EXPECT_EQ(machine.session.Wager, 0);
  EXPECT_TRUE(machine.session.Ready);
}

// Row 7 has multiplier 0, so the credits stay at 500 and the award shows only in the spin count
// and the strip.
TEST(EvaluateSpin, AwardsThreeFreeSpinsAndSwitchesTheMiddleStrip) {
  TestMachine machine(0);
  StoppedOn(machine, {6, 7, 6}, 3);
  machine.rules.EvaluateSpin();
  EXPECT_EQ(machine.session.LastMultiplier, 0);
  EXPECT_EQ(machine.session.LastPayRow, 7);
  EXPECT_EQ(machine.session.FreeSpinsLeft, 3);
  EXPECT_EQ(machine.session.ReelStrip[1], ThemeStrip(0, 1, StripVariant::Bonus));
  EXPECT_EQ(machine.session.Credits, FromCredits(500));
}

TEST(EvaluateSpin, AwardsSpinTilYouWinWithoutPaying) {
  TestMachine machine(2);
  StoppedOn(machine, {0, 6, 0}, 3);
  machine.rules.EvaluateSpin();
  EXPECT_EQ(machine.session.LastMultiplier, 0);
  EXPECT_EQ(machine.session.UntilWinCount, 2);  // 1 on award, raised by the losing evaluation
  EXPECT_EQ(machine.session.ReelStrip[1], ThemeStrip(2, 1, StripVariant::Bonus));
  EXPECT_EQ(machine.session.Credits, FromCredits(500));
}

TEST(EvaluateSpin, AWinEndsSpinTilYouWin) {
  TestMachine machine(2);
  // The count is set before BuildReels so that the middle reel is built for a running award,
  // matching the Bonus stops below. Row 6 then pays 1 * 3 credits.
  machine.session.UntilWinCount = 4;
  machine.rules.BuildReels();
  StoppedOn(machine, {7, 0, 7}, 3, StripVariant::Bonus);
  machine.rules.EvaluateSpin();
  EXPECT_EQ(machine.session.UntilWinCount, 0);
  EXPECT_EQ(machine.session.Credits, FromCredits(503));
}

TEST(Jackpot, PaysThePoolAtOnceThenTheRowOneCreditAtATime) {
  TestMachine machine(0);
  machine.Pool() = 5100;
  machine.session.LastWager = 3;  // the replay feeds 0.30 to the pool: 51.30
  const Cents before = machine.session.Credits - FromCredits(3);
  machine.QueuePayLine(0, 0, 0);

  Cents creditsAtShow = -1;
  Cents poolAtShow = -1;
  machine.system.log.onEntry = [&](const std::string& entry) {
    // The show's first beacon entry is "ShowBeacon 2", so the values are taken once, after the
    // pool was paid out and before the count-up begins. The -1 marks them as not yet taken.
    if (entry == "ShowBeacon 2" && creditsAtShow < 0) {
      creditsAtShow = machine.session.Credits;
      poolAtShow = machine.Pool();
    }
  };
  machine.rules.StartSpin();

  EXPECT_EQ(creditsAtShow, before + 5130);
  EXPECT_EQ(poolAtShow, 0);
  EXPECT_EQ(machine.session.Credits, before + 5130 + FromCredits(300));
  // 5130 cents from the pool and 300 credits, 30000 cents, from row 0 at 100 * 3.
  EXPECT_EQ(machine.session.TotalWon[0], 35130);
  EXPECT_EQ(machine.Pool(), FromCredits(50));
  EXPECT_EQ(machine.system.log.Count("PlayCreditSound"), 300);
  EXPECT_EQ(machine.system.log.Count("PlayJackpotSound"), 5);
  EXPECT_EQ(machine.system.log.Count("PlayWinSound"), 0);
}

TEST(JackpotShow, FlashesSixtyStepsWithFiveSirensAndNoEvents) {
  TestMachine machine(0);
  machine.Pool() = 0;
  const std::uint64_t start = machine.system.clock.NowMs();
  machine.rules.JackpotShow();

  std::vector<std::string> expected;
  for (int i = 0; i < 60; ++i) {
    // Sirens come at steps 0, 12, 24, 36 and 48, each ahead of that step's beacon. Beacons start
    // with 2 and alternate with 1, and the closing 0 follows the last step.
    if (i % 12 == 0) expected.push_back("PlayJackpotSound");
    expected.push_back((i + 1) % 2 == 0 ? "ShowBeacon 1" : "ShowBeacon 2");
  }
  expected.push_back("ShowBeacon 0");
  EXPECT_EQ(machine.system.log.Entries(), expected);
  EXPECT_GE(machine.system.clock.NowMs() - start, 60u * 46u);  // each step strictly after 45 ms
  EXPECT_EQ(machine.system.clock.eventPoints, 0);
  EXPECT_EQ(machine.Pool(), FromCredits(50));
}

TEST(FeedJackpot, AddsATenthOfTheWagerInWholeCents) {
  TestMachine machine(0);
  // The pool starts at 5000 cents and a credit is 100 cents, so each credit wagered adds 10: 5
  // credits make 5050 and 15 more make 5200.
  machine.rules.FeedJackpot(5);
  EXPECT_EQ(machine.Pool(), 5050);
  machine.rules.FeedJackpot(15);
  EXPECT_EQ(machine.Pool(), 5200);
  machine.rules.FeedJackpot(1);
  EXPECT_EQ(machine.Pool(), 5210);
}

TEST(CollectWinnings, AWinOfOnePaysOncePassesAgainShowingZero) {
  TestMachine machine(1);
  const std::uint64_t start = machine.system.clock.NowMs();
  // A win of n takes n + 1 passes. Each shows the amount still to pay, updates the credits and
  // lets events in, but the last one, at 0, pays nothing and plays no sound.
  machine.rules.CollectWinnings(7, 1);

  const auto& shown = machine.system.ui.rowAmounts;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].amount, 1);
  EXPECT_EQ(shown[0].atMs, start);
  EXPECT_EQ(shown[1].amount, 0);
  EXPECT_EQ(shown[1].atMs, start + 225);
  EXPECT_EQ(machine.system.log.Count("PlayCreditSound"), 1);
  EXPECT_EQ(machine.system.log.Count("ShowCredits"), 2);
  EXPECT_EQ(machine.system.clock.eventPoints, 2);
  EXPECT_EQ(machine.session.Credits, FromCredits(501));
}

// The pause after paying a credit, by the credits still to go.
struct CountUpDelay {
  int toGo;
  std::uint64_t delayMs;
};

class CountUpDelayTest : public ::testing::TestWithParam<CountUpDelay> {};

TEST_P(CountUpDelayTest, SlowsDownForTheLastCredits) {
  TestMachine machine(0);
  const int amount = 1200;
  machine.rules.CollectWinnings(1, amount);
  const auto& shown = machine.system.ui.rowAmounts;
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(amount + 1));
  // The pass that leaves `toGo` credits is the one that showed toGo + 1.
  const auto paid = static_cast<std::size_t>(amount - GetParam().toGo - 1);
  EXPECT_EQ(shown[paid + 1].atMs - shown[paid].atMs, GetParam().delayMs);
}

// The cases sit on both sides of each change of pace, such as 1001 at 25 ms and 1000 at 27 ms. The
// amount of 1200 above has to stay larger than the largest toGo here.
INSTANTIATE_TEST_SUITE_P(
    Schedule, CountUpDelayTest,
    ::testing::Values(CountUpDelay{1100, 25}, CountUpDelay{1001, 25}, CountUpDelay{1000, 27}, CountUpDelay{501, 27},
                      CountUpDelay{500, 29}, CountUpDelay{251, 29}, CountUpDelay{250, 31}, CountUpDelay{126, 31},
                      CountUpDelay{125, 37}, CountUpDelay{51, 37}, CountUpDelay{50, 50}, CountUpDelay{26, 50},
                      CountUpDelay{25, 75}, CountUpDelay{13, 75}, CountUpDelay{12, 100}, CountUpDelay{7, 100},
                      CountUpDelay{6, 125}, CountUpDelay{4, 125}, CountUpDelay{3, 225}, CountUpDelay{0, 225}));

TEST(CollectWinnings, AddsExactlyTheAmountToCreditsWithCents) {
  TestMachine machine(0);
  // The odd 30 cents must survive 300 separate additions: 55130 + 300 * 100 = 85130.
  machine.session.Credits = 55130;  // 551.30
  machine.session.Wager = 3;
  machine.rules.CollectWinnings(2, 300);
  EXPECT_EQ(machine.session.Credits, 85130);  // exactly 851.30
  EXPECT_EQ(machine.session.TotalWon[0], FromCredits(300));
  EXPECT_EQ(machine.session.Wager, 0);
  EXPECT_EQ(machine.system.ui.rowAmounts.back().amount, 0);
}

}  // namespace
}  // namespace tikirama::testing
