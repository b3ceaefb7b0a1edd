/*
 * Drives the game rules through a test machine and checks how wagers, coin sizes, loans and bonus
 * spins move the money. A typical test sets up the session, queues the symbols the reels will stop
 * on, gives a command, then compares the session, the logged calls and the messages shown. Pay
 * lines are consumed in the order they are queued, so they must be queued before the command that
 * starts the spin. Amounts held as Cents count hundredths of a credit, while wagers and coin
 * values are whole credits.
 */
#include <gtest/gtest.h>

#include "rules_test_machine.h"

namespace tikirama::testing {
namespace {

// The parts of the session that a refused command must leave as they were.
struct MoneySnapshot {
  Cents credits;
  int wager;
  int lastWager;
  std::array<Cents, ThemeCount> wagered;
  std::array<Cents, ThemeCount> pools;
  std::array<std::int32_t, ThemeCount> spins;
  bool ready;
  // Compares all the members, so a field added here is checked by the refusal tests as soon as
  // Snapshot fills it.
  bool operator==(const MoneySnapshot&) const = default;
};

// The values are copied, so later changes to the session don't reach the snapshot. They are listed
// in the order of the struct's members; TotalWagered and Jackpot have the same type, and swapping
// them would still compile.
MoneySnapshot Snapshot(const GameSession& s) {
  return {s.Credits, s.Wager, s.LastWager, s.TotalWagered, s.Jackpot, s.SpinCount, s.Ready};
}

struct Refusal {
  const char* title;
  const char* text;
};

// Expects exactly one message since the machine was made, so the setup before the refused command
// must not show one. The size is asserted first because the next lines index the list; a failed
// assertion leaves only this helper, not the calling test.
void ExpectRefused(TestMachine& machine, const MoneySnapshot& before, const Refusal& refusal) {
  ASSERT_EQ(machine.system.messages.shown.size(), 1u);
  EXPECT_EQ(machine.system.messages.shown[0].title, refusal.title);
  EXPECT_EQ(machine.system.messages.shown[0].text, refusal.text);
  EXPECT_EQ(Snapshot(machine.session), before);
  EXPECT_FALSE(machine.system.log.Contains("AnimateSpin"));
}

const Refusal NoWager{"No Wager Placed", "Place a bet before spinning!"};
const Refusal InvalidWager{"Invalid Wager",
                           "Your last wager is more than your available credits!  You need to borrow more credits "
                           "or place a new wager."};
const Refusal NotAllowed{"Wager Not Allowed", "You cannot wager more credits than you have!"};

TEST(StartSpin, WithoutAnyWagerAsksForABet) {
  TestMachine machine;
  const auto before = Snapshot(machine.session);
  machine.rules.StartSpin();
  ExpectRefused(machine, before, NoWager);
}

TEST(StartSpin, RefusesToReplayMoreThanTheCredits) {
  TestMachine machine;
  // One cent short of the 300 that replaying a wager of 3 costs, so a check that rounded to whole
  // credits would wrongly let it through.
  machine.session.Credits = 299;  // 2.99 credits
  machine.session.LastWager = 3;
  const auto before = Snapshot(machine.session);
  machine.rules.StartSpin();
  ExpectRefused(machine, before, InvalidWager);
}

TEST(InsertCoin, RefusesACoinWorthMoreThanTheCredits) {
  TestMachine machine;
  machine.rules.SelectBetAmount(1);  // $5
  // Lowered after the coin is chosen: 4 credits are left against a coin of 5.
  machine.session.Credits = FromCredits(4);
  machine.system.log.Clear();
  const auto before = Snapshot(machine.session);
  machine.rules.InsertCoin();
  ExpectRefused(machine, before, NotAllowed);
  EXPECT_FALSE(machine.system.log.Contains("PlayCoinSound"));
}

TEST(InsertCoin, MovesOneCoinIntoTheMachineAndFeedsThePool) {
  TestMachine machine;
  machine.rules.SelectBetAmount(1);
  machine.system.log.Clear();
  machine.rules.InsertCoin();
  EXPECT_EQ(machine.session.Wager, 5);
  EXPECT_EQ(machine.session.Credits, FromCredits(495));
  EXPECT_EQ(machine.session.TotalWagered[0], FromCredits(5));
  // A tenth of the coin goes to the pool: 5000 cents plus 50 of the coin's 500.
  EXPECT_EQ(machine.Pool(), 5050);
  EXPECT_EQ(machine.system.log.Entries(),
            (std::vector<std::string>{"PlayCoinSound", "ShowMeters", "ShowPayAmounts 5"}));
}

TEST(InsertCoin, TheThirdCoinSpinsAndAFourthIsIgnoredWhileBusy) {
  TestMachine machine;
  machine.QueuePayLine(0, 3, 4);  // a loss
  Cents creditsDuringSpin = 0;
  // Runs in the middle of the spin that the third coin starts, which is when the fourth coin is
  // tried.
  machine.system.ui.onAnimateSpin = [&] {
    machine.rules.InsertCoin();
    creditsDuringSpin = machine.session.Credits;
  };
  machine.InsertCoins(3);

  EXPECT_EQ(machine.session.SpinCount[0], 1);
  // 500 less three coins of 1; a fourth coin taken during the spin would leave 496.
  EXPECT_EQ(creditsDuringSpin, FromCredits(497));
  EXPECT_EQ(machine.system.log.Count("PlayCoinSound"), 3);
  EXPECT_EQ(machine.session.LastWager, 3);
  EXPECT_EQ(machine.session.Wager, 0);
  EXPECT_TRUE(machine.session.Ready);
}

// Replays the last wager with no coin inserted, so the log has no coin sound. The whole log is
// compared, which also fixes the order: the menus are disabled before the reels move and enabled
// only after the result has been sounded.
TEST(StartSpin, RunsAPaidSpinStepByStep) {
  TestMachine machine;
  machine.session.LastWager = 3;
  machine.QueuePayLine(0, 3, 4);
  machine.rules.StartSpin();
  EXPECT_EQ(machine.system.log.Entries(),
            (std::vector<std::string>{"ShowMeters", "ShowPayAmounts 3", "SetTopMenus Disabled", "StopBanner",
                                      "ShowSpinCount", "AnimateSpin", "ShowPayAmounts 0", "PlayLoseSound",
                                      "SetTopMenus Enabled", "ShowStats", "RestartBanner"}));
  EXPECT_EQ(machine.session.Credits, FromCredits(497));
  EXPECT_EQ(machine.session.TotalWagered[0], FromCredits(3));
  EXPECT_EQ(machine.Pool(), 5030);
}

// The boundary beside the 2.99 case: a wager equal to the credits is allowed and takes them to
// exactly zero.
TEST(StartSpin, ReplaysALastWagerEqualToTheCredits) {
  TestMachine machine;
  machine.session.Credits = FromCredits(3);
  machine.session.LastWager = 3;
  machine.QueuePayLine(0, 3, 4);
  machine.rules.StartSpin();
  EXPECT_TRUE(machine.system.messages.shown.empty());
  EXPECT_EQ(machine.session.SpinCount[0], 1);
  EXPECT_EQ(machine.session.Credits, 0);
}

TEST(StartSpin, IsIgnoredWhileTheMachineIsBusy) {
  TestMachine machine;
  machine.session.LastWager = 3;
  machine.rules.SetBusy(MachineState::Busy);
  // Taken after SetBusy, so that only what the two commands do can make a difference. Unlike a
  // refusal, a command given while busy shows no message.
  const auto before = Snapshot(machine.session);
  machine.rules.StartSpin();
  machine.rules.InsertCoin();
  EXPECT_EQ(Snapshot(machine.session), before);
  EXPECT_TRUE(machine.system.messages.shown.empty());
}

struct BetRow {
  int index;
  int coinValue;
  const char* label;
  int labelColor;
  int maxWager;
};

class BetAmountTest : public ::testing::TestWithParam<BetRow> {};

TEST_P(BetAmountTest, SetsTheCoinAndEmptiesTheWager) {
  const BetRow& bet = GetParam();
  TestMachine machine;
  machine.session.LastWager = 3;
  // Two coins leave a wager standing without starting a spin, which takes a third. With LastWager
  // set as well, both resets below have something to clear.
  machine.InsertCoins(2);
  machine.system.log.Clear();
  machine.rules.SelectBetAmount(bet.index);
  EXPECT_EQ(machine.session.CoinValue, bet.coinValue);
  EXPECT_EQ(machine.session.CoinLabel, bet.label);
  EXPECT_EQ(machine.session.CoinLabelColor, bet.labelColor);
  EXPECT_EQ(machine.session.MaxWager, bet.maxWager);
  EXPECT_EQ(machine.session.Wager, 0);
  EXPECT_EQ(machine.session.LastWager, 0);
  EXPECT_EQ(machine.system.log.Entries(),
            (std::vector<std::string>{"CheckBetItem " + std::to_string(bet.index), "RepaintMachine"}));
}

INSTANTIATE_TEST_SUITE_P(Menu, BetAmountTest,
                         ::testing::Values(BetRow{0, 10, "$10", 9, 30}, BetRow{1, 5, "$5", 12, 15},
                                           BetRow{2, 1, "$1", 14, 3}));

// Two $5 coins cost 10 credits: 490 remain, and the pool keeps its tenth, 5000 + 100 cents.
// Changing the coin refunds nothing, yet leaves no wager to spin or replay, so StartSpin then asks
// for a bet.
TEST(SelectBetAmount, KeepsTheCoinsAlreadyInAndForgetsTheWager) {
  TestMachine machine;
  machine.rules.SelectBetAmount(1);
  machine.InsertCoins(2);
  machine.rules.SelectBetAmount(2);
  EXPECT_EQ(machine.session.Credits, FromCredits(490));
  EXPECT_EQ(machine.session.TotalWagered[0], FromCredits(10));
  EXPECT_EQ(machine.Pool(), 5100);

  machine.system.log.Clear();
  const auto before = Snapshot(machine.session);
  machine.rules.StartSpin();
  ExpectRefused(machine, before, NoWager);
}

struct Loan {
  int index;
  int credits;
};

class BorrowTest : public ::testing::TestWithParam<Loan> {};

// The bank total counts what was lent, not what was played: with the 1000 loan, credits become 500
// - 2 + 1000 = 1498 and the bank total 1500.
TEST_P(BorrowTest, AddsTheLoanAndKeepsTheCoinsIn) {
  TestMachine machine;
  machine.InsertCoins(2);
  machine.system.log.Clear();
  machine.rules.Borrow(GetParam().index);
  EXPECT_EQ(machine.session.Credits, FromCredits(498 + GetParam().credits));
  EXPECT_EQ(machine.session.BankTotal, FromCredits(500 + GetParam().credits));
  EXPECT_EQ(machine.session.Wager, 2);
  EXPECT_EQ(machine.system.log.Entries(), (std::vector<std::string>{"ShowMeters", "ShowPayAmounts 2"}));
}

INSTANTIATE_TEST_SUITE_P(Menu, BorrowTest,
                         ::testing::Values(Loan{0, 1000}, Loan{1, 500}, Loan{2, 250}, Loan{3, 100}, Loan{4, 50}));

// Commands a player tries at every point where the rules let events in
// during a play; all of them must find the machine busy.
struct PlayerAtEveryEvent {
  // Installs the same attempt on the clock's event hook and on the reel animation, replacing hooks
  // set earlier. The hooks hold this object's address, so it must not be copied or moved in their
  // place, and the machine must not run events once it is gone.
  explicit PlayerAtEveryEvent(TestMachine& machine) : machine(machine) {
    const auto tryCommands = [this] {
      ++attempts;
      if (this->machine.session.Ready) ++sawReady;
      const auto spins = this->machine.session.SpinCount;
      const Cents credits = this->machine.session.Credits;
      this->machine.rules.InsertCoin();
      this->machine.rules.StartSpin();
      // A coin or a paid spin would change the credits and a free one the spin count, so either
      // change means a command got through.
      if (this->machine.session.SpinCount != spins || this->machine.session.Credits != credits) ++acted;
    };
    machine.system.clock.onEvents = tryCommands;
    machine.system.ui.onAnimateSpin = tryCommands;
  }
  TestMachine& machine;
  int attempts = 0;
  int sawReady = 0;
  int acted = 0;
};

// One paid spin and three free ones make a spin count of 4, but only the paid one adds to the
// wagered total and the pool. The single win pays 10 x 3 = 30, giving 497 + 30 credits.
TEST(ThreeFreeSpins, PayAtTheLastWagerAndFeedNothing) {
  TestMachine machine(0);
  machine.session.LastWager = 3;
  machine.QueuePayLine(6, 7, 6);  // awards the free spins
  machine.QueuePayLine(0, 3, 4, StripVariant::Bonus);  // free spin 1 loses
  machine.QueuePayLine(0, 0, 3, StripVariant::Bonus);  // free spin 2: row 3, 10 x 3
  machine.QueuePayLine(6, 3, 4, StripVariant::Bonus);  // free spin 3 loses
  PlayerAtEveryEvent player(machine);
  machine.rules.StartSpin();

  const GameSession& s = machine.session;
  EXPECT_EQ(s.SpinCount[0], 4);
  EXPECT_EQ(s.TotalWagered[0], FromCredits(3));
  EXPECT_EQ(machine.Pool(), 5030);
  EXPECT_EQ(s.Credits, FromCredits(497 + 30));
  EXPECT_EQ(s.TotalWon[0], FromCredits(30));
  EXPECT_EQ(s.LastWager, 3);
  EXPECT_EQ(s.FreeSpinsLeft, 0);
  // The bonus strips must be swapped back for the normal ones once the free spins are over.
  EXPECT_EQ(s.ReelStrip[1], ThemeStrip(0, 1, StripVariant::Normal));
  EXPECT_TRUE(s.Ready);
  EXPECT_EQ(machine.system.log.Count("ShowBonusCaption Three Free Spins!"), 1);
  EXPECT_EQ(machine.system.log.Count("HideBonusCaption"), 1);
  EXPECT_EQ(machine.system.log.Count("StopBanner"), 1);
  EXPECT_EQ(machine.system.log.Count("ShowStats"), 1);
  EXPECT_EQ(machine.system.log.Count("ShowPayAmounts 3"), 4);  // the replay and each free spin

  // More attempts than the four spins, so events were also let in outside the reel animations.
  EXPECT_GT(player.attempts, 4);
  EXPECT_EQ(player.sawReady, 0);
  EXPECT_EQ(player.acted, 0);
}

TEST(ThreeFreeSpins, AnnouncementPausesOneSecondWhileBusy) {
  TestMachine machine(0);
  machine.session.LastWager = 3;
  machine.QueuePayLine(6, 7, 6);
  std::uint64_t captionAt = 0;
  std::uint64_t firstFreeSpinAt = 0;
  // Stays -1 if no events run during the pause, which the final check tells apart from 0 (busy)
  // and 1 (ready).
  int readyDuringPause = -1;
  machine.system.log.onEntry = [&](const std::string& entry) {
    if (entry == "ShowBonusCaption Three Free Spins!") captionAt = machine.system.clock.NowMs();
    // The paid spin logs ShowSpinCount too, before the caption; waiting for captionAt skips that
    // one.
    if (entry == "ShowSpinCount" && captionAt != 0 && firstFreeSpinAt == 0) {
      firstFreeSpinAt = machine.system.clock.NowMs();
    }
  };
  machine.system.clock.onEvents = [&] {
    if (captionAt != 0 && firstFreeSpinAt == 0) readyDuringPause = machine.session.Ready;
  };
  machine.rules.StartSpin();
  EXPECT_GE(firstFreeSpinAt - captionAt, 1000u);
  EXPECT_EQ(readyDuringPause, 0);
}

// The paid spin and three bonus spins make 4. The win of 1 x 3 brings 497 back to 500, and the
// bonus stops there.
TEST(SpinTilYouWin, RunsUntilTheFirstWinningBonusSpin) {
  TestMachine machine(2);
  machine.session.LastWager = 3;
  machine.QueuePayLine(0, 6, 0);  // awards the bonus
  machine.QueuePayLine(1, 2, 3, StripVariant::Bonus);  // bonus spins that lose...
  machine.QueuePayLine(2, 3, 4, StripVariant::Bonus);
  machine.QueuePayLine(7, 0, 7, StripVariant::Bonus);  // ...until row 6 pays 1 x 3
  PlayerAtEveryEvent player(machine);
  machine.rules.StartSpin();

  const GameSession& s = machine.session;
  EXPECT_EQ(s.SpinCount[2], 4);
  EXPECT_EQ(s.UntilWinCount, 0);
  EXPECT_EQ(s.Credits, FromCredits(497 + 3));
  EXPECT_EQ(s.TotalWagered[2], FromCredits(3));
  EXPECT_EQ(s.ReelStrip[1], ThemeStrip(2, 1, StripVariant::Normal));
  EXPECT_EQ(machine.system.log.Count("ShowBonusCaption Spin 'til You Win!"), 1);
  EXPECT_EQ(machine.system.log.Count("HideBonusCaption"), 1);
  // No queued draw is left over, so the bonus did not end before the winning line.
  EXPECT_EQ(machine.system.random.Pending(), 0u);
  EXPECT_EQ(player.sawReady, 0);
  EXPECT_EQ(player.acted, 0);
}

}  // namespace
}  // namespace tikirama::testing
