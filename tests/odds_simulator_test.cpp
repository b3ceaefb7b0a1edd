/*
 * Checks the computed pay figures of the slot machine against the game rules: the same 28 * 28 *
 * 28 stop combinations are played or evaluated one by one, and the totals must equal those of
 * ComputeParSheet. PlannedSpins puts chosen stops in place of random ones, PlannedMachine plays
 * them through StartSpin, and BonusWalk puts an awarding spin before each run of bonus spins. The
 * rest covers simulated play from a seeded random source, whose money must add up, the text of
 * both reports, and the parsing of the command line.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ParSheet.h"
#include "SimOptions.h"
#include "SimulatedPlay.h"
#include "rules_test_machine.h"

namespace tikirama::testing {
namespace {

using sim::ParSheet;

constexpr int Combinations = 28 * 28 * 28;

// Reads index as three digits in base 28: 1000 gives {1, 7, 20}, since 784 + 7 * 28 + 20 = 1000.
// An index of Combinations or more would put the first stop past 27.
std::array<int, 3> Combination(int index) { return {index / 784, index / 28 % 28, index % 28}; }

// Random numbers that bring every spin to the stops `next` names when the
// spin reseeds, so a test can walk the real rules through chosen outcomes.
class PlannedSpins final : public RandomSource {
 public:
  explicit PlannedSpins(std::function<std::array<int, 3>()> next) : next_(std::move(next)) {}
  // Asks for the next stops only here, so next_ runs once for each reseed, and Uniform hands out
  // the draws queued for that spin.
  void Reseed() override { draws_.QueueSpin(next_()); }
  double Uniform() override { return draws_.Uniform(); }

 private:
  std::function<std::array<int, 3>()> next_;
  fakes::ScriptedRandom draws_;
};

// A $1 machine whose spins follow `next`, the last wager one coin.
struct PlannedMachine : TestMachine {
  PlannedMachine(int theme, std::function<std::array<int, 3>()> next) : TestMachine(theme), planned(std::move(next)) {
    session.LastWager = 1;
  }
  // One play through the spin command; returns the credits its row
  // multipliers paid (one credit sound each), jackpot pools left out.
  int Play() {
    // Borrows first when the credits don't cover the wager. The log is cleared after that, so the
    // count covers only this play, with any bonus spins it sets off.
    if (session.Credits < FromCredits(1)) plannedRules.Borrow(0);
    system.log.Clear();
    plannedRules.StartSpin();
    return system.log.Count("PlayCreditSound");
  }
  PlannedSpins planned;
  GameRules plannedRules{session, {system.ui, system.sounds, system.clock, system.messages, planned, system.pictures}};
};

// Plays every combination of the normal strips once, through StartSpin.
TEST(ParSheet, CoralReefMatchesPlayingEveryCombination) {
  int index = 0;
  PlannedMachine machine(1, [&] { return Combination(index++); });
  std::int64_t paying = 0;
  std::int64_t jackpots = 0;
  std::int64_t multipliers = 0;
  for (int spin = 0; spin < Combinations; ++spin) {
    const int paid = machine.Play();
    multipliers += paid;
    if (paid > 0) ++paying;
    if (machine.system.log.Contains("ShowBeacon 0")) ++jackpots;
  }
  const ParSheet sheet = sim::ComputeParSheet(1);
  // The index moves on once for each set of stops asked for, so this proves that each combination
  // was played exactly once.
  EXPECT_EQ(index, Combinations);
  EXPECT_EQ(sheet.combinations, Combinations);
  EXPECT_EQ(sheet.paying, paying);
  EXPECT_EQ(sheet.jackpots, jackpots);
  EXPECT_EQ(sheet.multiplierSum, multipliers);
  EXPECT_DOUBLE_EQ(sheet.hitPercent, 100.0 * static_cast<double>(paying) / Combinations);
  EXPECT_DOUBLE_EQ(sheet.jackpotOdds, static_cast<double>(Combinations) / static_cast<double>(jackpots));
  EXPECT_DOUBLE_EQ(sheet.returnPercent, 100.0 * static_cast<double>(multipliers) / Combinations);
  EXPECT_FALSE(sheet.bonusOdds);
  EXPECT_FALSE(sheet.bonusValue);
}

// Evaluates every combination of the normal strips with EvaluateSpin.
TEST(ParSheet, BonusThemesCountTheirAwardsLikeEvaluateSpin) {
  for (const int theme : {0, 2}) {
    TestMachine machine(theme);
    std::int64_t awards = 0;
    std::int64_t paying = 0;
    std::int64_t jackpots = 0;
    std::int64_t multipliers = 0;
    for (int index = 0; index < Combinations; ++index) {
      machine.system.log.Clear();
      // A counter left over from the combination before would be taken for a new award below, so
      // both are cleared first.
      machine.session.FreeSpinsLeft = 0;
      machine.session.UntilWinCount = 0;
      machine.rules.BuildReels();
      machine.session.StopIndex = Combination(index);
      machine.session.Wager = 1;
      const bool jackpot = machine.rules.PayLine() == std::array<int, 3>{0, 0, 0};
      machine.rules.EvaluateSpin();
      // A new award leaves 3 free spins in theme 0 or an UntilWinCount of 2 in theme 2.
      if (machine.session.FreeSpinsLeft == 3 || machine.session.UntilWinCount == 2) ++awards;
      if (machine.session.LastMultiplier > 0) ++paying;
      if (jackpot) ++jackpots;
      multipliers += machine.session.LastMultiplier;
    }
    const ParSheet sheet = sim::ComputeParSheet(theme);
    EXPECT_EQ(sheet.bonusAwards, awards) << "theme " << theme;
    EXPECT_EQ(sheet.paying, paying) << "theme " << theme;
    EXPECT_EQ(sheet.jackpots, jackpots) << "theme " << theme;
    EXPECT_EQ(sheet.multiplierSum, multipliers) << "theme " << theme;
    ASSERT_TRUE(sheet.bonusOdds);
    EXPECT_DOUBLE_EQ(*sheet.bonusOdds, static_cast<double>(Combinations) / static_cast<double>(awards));
  }
}

// Every bonus play starts with an awarding spin; its bonus spins then walk
// through all combinations of the bonus strips in turn.
struct BonusWalk {
  // The lambda captures this while award and cursor aren't set yet, since machine is the first
  // member. That holds as long as no spin runs before the constructor has finished.
  BonusWalk(int theme, std::array<int, 3> award, int start)
      : machine(theme, [this] { return Next(); }), award(award), cursor(start) {}
  // The first spin of a play gets the award and those after it the next bonus combinations. The
  // modulo lets cursor run past the end: 21952 gives combination 0 again.
  std::array<int, 3> Next() {
    if (awardNext) {
      awardNext = false;
      return award;
    }
    ++walked;
    return Combination(cursor++ % Combinations);
  }
  int Play() {
    awardNext = true;
    return machine.Play();
  }
  PlannedMachine machine;
  std::array<int, 3> award;
  bool awardNext = true;
  int cursor;
  int walked = 0;
};

TEST(ParSheet, ThreeFreeSpinsAreWorthWhatPlayingThemPays) {
  TestMachine strips(0);
  BonusWalk walk(0, strips.StopsShowing({6, 7, 6}), 0);
  std::int64_t paid = 0;
  int plays = 0;
  // One round of 21952 isn't divisible by the three spins of a play, so a single round would stop
  // inside a play. Three rounds make 21952 whole plays, and each combination comes up once as
  // first, second and third spin.
  while (walk.walked < 3 * Combinations) {  // every bonus combination three times
    paid += walk.Play();
    ++plays;
  }
  EXPECT_EQ(walk.walked, 3 * Combinations);
  EXPECT_DOUBLE_EQ(*sim::ComputeParSheet(0).bonusValue, static_cast<double>(paid) / plays);
}

TEST(ParSheet, SpinTilYouWinIsWorthItsFirstWin) {
  TestMachine strips(2);
  // Start right after a winning combination of the bonus strips, so the walk
  // ends exactly on a win after one round: every win ends exactly one play.
  const auto left = ThemeStrip(2, 0, StripVariant::Normal);
  const auto middle = ThemeStrip(2, 1, StripVariant::Bonus);
  const auto right = ThemeStrip(2, 2, StripVariant::Normal);
  int lastWin = Combinations - 1;
  // A negative row means that nothing pays, so this steps back to the last winning combination.
  // Were it 21951, the walk would start at 21952, which wraps to 0.
  while (PayingRow(2, left[static_cast<std::size_t>(Combination(lastWin)[0])],
                   middle[static_cast<std::size_t>(Combination(lastWin)[1])],
                   right[static_cast<std::size_t>(Combination(lastWin)[2])]) < 0) {
    --lastWin;
  }
  BonusWalk walk(2, strips.StopsShowing({0, 6, 0}), lastWin + 1);
  std::int64_t paid = 0;
  int plays = 0;
  while (walk.walked < Combinations) {
    paid += walk.Play();
    ++plays;
  }
  EXPECT_EQ(walk.walked, Combinations);
  EXPECT_DOUBLE_EQ(*sim::ComputeParSheet(2).bonusValue, static_cast<double>(paid) / plays);
}

TEST(ParSheet, ReturnIncludesTheBonusesAndPrintsEveryFigure) {
  const ParSheet sheet = sim::ComputeParSheet(0);
  // The bonus share is the number of awards times the mean value of one, in the same unit as the
  // multipliers. The pool feed is reported apart and isn't part of this sum.
  const double expected = 100.0 * (static_cast<double>(sheet.multiplierSum) +
                                   static_cast<double>(sheet.bonusAwards) * *sheet.bonusValue) /
                          Combinations;
  EXPECT_DOUBLE_EQ(sheet.returnPercent, expected);
  EXPECT_EQ(sheet.poolFeedPercent, 10.0);
  const std::string text = sim::FormatParSheet(sheet);
  for (const char* key : {"hit_percent: ", "jackpot_odds: ", "bonus_odds: ", "bonus_value: ", "return_percent: ",
                          "pool_feed_percent: 10.0000"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  EXPECT_EQ(sim::FormatParSheet(sim::ComputeParSheet(1)).find("bonus_"), std::string::npos);
}

TEST(SimulatedPlay, ASeededRunRepeatsExactly) {
  // The plan holds theme, bet, coins and paid spins. Each run gets its own source from the seed,
  // since a source already drawn from would go on to other numbers.
  const sim::PlayPlan plan{2, 5, 2, 3000};
  const auto first = sim::RunPlay(plan, *MakeSeededRandom(11));
  const auto second = sim::RunPlay(plan, *MakeSeededRandom(11));
  EXPECT_EQ(first.spins, second.spins);
  EXPECT_EQ(first.won, second.won);
  EXPECT_EQ(first.jackpotPaid, second.jackpotPaid);
  EXPECT_EQ(first.finalCredits, second.finalCredits);
  EXPECT_EQ(first.finalPool, second.finalPool);
  EXPECT_NE(sim::RunPlay(plan, *MakeSeededRandom(12)).won, first.won);
}

TEST(SimulatedPlay, KeepsTheBooksOfEveryPaidSpin) {
  const sim::PlayPlan plan{0, 10, 3, 2000};
  const auto report = sim::RunPlay(plan, *MakeSeededRandom(3));
  EXPECT_TRUE(report.failure.empty());
  EXPECT_EQ(report.paidSpins, 2000);
  // Bet 10 with 3 coins wagers 30 credits a spin; bonus spins cost nothing, so only the 2000 paid
  // ones count.
  EXPECT_EQ(report.wagered, FromCredits(2000 * 30));
  EXPECT_GE(report.spins, report.paidSpins + 3 * report.bonusAwards);
  EXPECT_GE(report.jackpotPaid, FromCredits(50) * report.jackpots);
  // Credits: 500 to start, every loan of 1000, minus the wagers, plus the wins.
  const Cents borrowed = report.finalCredits - FromCredits(500) + report.wagered - report.won;
  EXPECT_GE(borrowed, 0);
  // The winnings already contain the jackpots, so they aren't subtracted again; what remains must
  // be whole loans.
  EXPECT_EQ(borrowed % FromCredits(1000), 0);
}

TEST(SimulatedPlay, ReportsEveryFigureInItsTextForm) {
  sim::PlayReport report;
  // Amounts are in cents. The return leaves the jackpot out: (5105 - 5005) / 600 is 16.6667
  // percent. The final -5 cents checks that the sign survives when the whole part is zero.
  report.paidSpins = 2;
  report.spins = 3;
  report.wagered = FromCredits(6);
  report.won = 5105;
  report.jackpotPaid = 5005;
  report.finalCredits = -5;
  const std::string text = sim::FormatPlayReport(report);
  for (const char* line : {"spins: 3\n", "paid_spins: 2\n", "bonus_awards: 0\n", "wagered: 6.00\n", "won: 51.05\n",
                           "jackpots: 0\n", "jackpot_paid: 50.05\n", "return_percent: 16.6667\n",
                           "final_credits: -0.05\n", "final_pool: 0.00\n", "seconds: "}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

struct BadArguments {
  std::vector<std::string> args;
  const char* complaint;
};

class BadArgumentsTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(BadArgumentsTest, AreRefusedWithAReason) {
  const auto parsed = sim::ParseArguments(GetParam().args);
  const auto* error = std::get_if<sim::ArgumentError>(&parsed);
  ASSERT_NE(error, nullptr);
  EXPECT_NE(error->message.find(GetParam().complaint), std::string::npos) << error->message;
  EXPECT_EQ(error->message.find('\n'), std::string::npos);
}

// The complaint is a part of the message, such as the option's name. Coins are tried just outside
// both ends, at 0 and 4, and --bet 2 shows that not every positive bet is accepted.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadArgumentsTest,
    ::testing::Values(BadArguments{{"--fast"}, "unknown option"}, BadArguments{{"--theme", "3", "--spins", "5"}, "--theme"},
                      BadArguments{{"--theme", "-1", "--spins", "5"}, "--theme"},
                      BadArguments{{"--theme", "0", "--coins", "0", "--spins", "5"}, "--coins"},
                      BadArguments{{"--theme", "0", "--coins", "4", "--spins", "5"}, "--coins"},
                      BadArguments{{"--theme", "0", "--spins", "-5"}, "--spins"},
                      BadArguments{{"--theme", "0", "--spins", "5x"}, "--spins"},
                      BadArguments{{"--theme", "0", "--bet", "2", "--spins", "5"}, "--bet"},
                      BadArguments{{"--theme", "0", "--spins", "5", "--seed", "-1"}, "--seed"},
                      BadArguments{{"--theme"}, "needs a value"}, BadArguments{{"--spins", "5"}, "--theme is missing"},
                      BadArguments{{"--theme", "1"}, "--spins is missing"},
                      BadArguments{{"--par-sheet", "--theme", "1", "--spins", "5"}, "--par-sheet"}));

TEST(SimArguments, ReadAPlayAndAParSheet) {
  const auto play = sim::ParseArguments({"--theme", "2", "--bet", "10", "--coins", "2", "--spins", "500", "--seed", "9"});
  const auto& options = std::get<sim::SimOptions>(play);
  EXPECT_EQ(options.mode, sim::SimMode::Play);
  EXPECT_EQ(options.theme, 2);
  EXPECT_EQ(options.bet, 10);
  EXPECT_EQ(options.coins, 2);
  EXPECT_EQ(options.spins, 500);
  EXPECT_EQ(options.seed, 9u);

  const auto sheet = sim::ParseArguments({"--par-sheet", "--theme", "1"});
  EXPECT_EQ(std::get<sim::SimOptions>(sheet).mode, sim::SimMode::ParSheet);
  EXPECT_EQ(std::get<sim::SimOptions>(sheet).theme, 1);
  // Without --seed the option stays empty rather than 0, so a caller can tell a missing seed from
  // a given one.
  EXPECT_FALSE(std::get<sim::SimOptions>(sim::ParseArguments({"--theme", "0", "--spins", "1"})).seed);
}

}  // namespace
}  // namespace tikirama::testing
