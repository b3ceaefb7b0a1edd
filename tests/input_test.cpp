// The player's clicks and keys on the machine: the two click areas and the
// keys Enter, B and the right logo key reach the spin and coin commands,
// only while the machine is ready, and nothing else does anything.
#include <gtest/gtest.h>

#include "KeyCodes.h"
#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::MachineRig;

// What a command left behind: a coin goes in with the coin sound, a spin on
// an empty machine answers "No Wager Placed".
enum class Outcome { Nothing, Coin, Spin };

Outcome OutcomeOf(const MachineRig& rig) {
  if (rig.sounds.Count("coin") > 0) return Outcome::Coin;
  if (!rig.messages.titles.empty() && rig.messages.titles.back() == "No Wager Placed") return Outcome::Spin;
  return Outcome::Nothing;
}

TEST(MachineInput, ClicksActOnlyInsideTheirAreas) {
  struct Case {
    Point at;
    Outcome outcome;
  };
  const Case cases[] = {
      {{152, 128}, Outcome::Spin},    {{448, 192}, Outcome::Spin},    {{300, 160}, Outcome::Spin},
      {{151, 160}, Outcome::Nothing}, {{449, 160}, Outcome::Nothing}, {{300, 127}, Outcome::Nothing},
      {{300, 193}, Outcome::Nothing}, {{64, 0}, Outcome::Coin},       {{336, 48}, Outcome::Coin},
      {{63, 20}, Outcome::Nothing},   {{337, 20}, Outcome::Nothing},  {{200, 49}, Outcome::Nothing},
      {{100, 300}, Outcome::Nothing}, {{80, 150}, Outcome::Nothing},  {{500, 400}, Outcome::Nothing},
      {{-1, 0}, Outcome::Nothing},    {{600, 600}, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    MachineRig rig;
    rig.machine.Click(c.at);
    EXPECT_EQ(OutcomeOf(rig), c.outcome) << c.at.x << "," << c.at.y;
  }
}

TEST(MachineInput, KeysSpinOrInsertACoin) {
  struct Case {
    int key;
    Outcome outcome;
    bool consumed;
  };
  const Case cases[] = {
      {KeyEnter, Outcome::Spin, true},     {KeyB, Outcome::Coin, false},     {KeyRightWindows, Outcome::Coin, false},
      {KeyNone, Outcome::Nothing, false},  {91, Outcome::Nothing, false},    {32, Outcome::Nothing, false},
      {67, Outcome::Nothing, false},       {98, Outcome::Nothing, false},
  };
  for (const Case& c : cases) {
    MachineRig rig;
    EXPECT_EQ(rig.machine.KeyDown(c.key), c.consumed) << c.key;
    EXPECT_EQ(OutcomeOf(rig), c.outcome) << c.key;
  }
}

TEST(MachineInput, NothingActsWhileTheMachineIsBusy) {
  MachineRig rig;
  rig.machine.Session().Ready = false;
  rig.machine.Click({300, 160});
  rig.machine.Click({200, 20});
  // Enter is consumed even then.
  EXPECT_TRUE(rig.machine.KeyDown(KeyEnter));
  for (int key : {KeyB, KeyRightWindows}) rig.machine.KeyDown(key);
  EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing);
  EXPECT_EQ(rig.machine.Session().Wager, 0);
}

TEST(MachineInput, ThirdDollarCoinSpinsAndAFourthCannotGoInMeanwhile) {
  MachineRig rig;
  int coinsTriedDuringSpin = 0;
  rig.clock.onEvents = [&] {
    if (coinsTriedDuringSpin++ == 0) {
      rig.machine.Click({200, 20});
      rig.machine.KeyDown(KeyB);
      rig.machine.KeyDown(KeyEnter);
    }
  };
  for (int coin = 0; coin < 3; ++coin) rig.machine.Click({200, 20});
  EXPECT_EQ(rig.sounds.Count("coin"), 3);
  EXPECT_EQ(rig.sounds.Count("stop"), 3);
  EXPECT_EQ(rig.machine.Session().SpinCount[0], 1);
  EXPECT_EQ(rig.machine.Session().TotalWagered[0], FromCredits(3));
  EXPECT_TRUE(rig.messages.titles.empty());
}

TEST(MachineInput, EnterReplaysTheLastWagerLikeAClickOnTheHandle) {
  MachineRig rig;
  for (int coin = 0; coin < 3; ++coin) rig.machine.KeyDown(KeyB);
  const Cents before = rig.machine.Session().Credits;
  const Cents wonSoFar = rig.machine.Session().TotalWon[0];
  rig.machine.KeyDown(KeyEnter);
  const GameSession& s = rig.machine.Session();
  EXPECT_EQ(s.SpinCount[0], 2);
  EXPECT_EQ(s.Credits, before - FromCredits(3) + (s.TotalWon[0] - wonSoFar));
}

}  // namespace
}  // namespace tikirama
