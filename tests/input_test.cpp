// The player's clicks and keys on the machine: the two click areas and the
// keys Enter, B and the right logo key reach the spin and coin commands,
// only while the machine is ready, and nothing else does anything; a click
// is a press and a release in the same area; F1 opens the manual once per
// press in every window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyCodes.h"
#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::MachineRig;

// What a command left behind: a coin goes in with the coin sound, a spin on
// an empty machine answers "No Wager Placed".
enum class Outcome { Nothing, Coin, Spin };

// Tells from the traces in the rig's fakes which command a click or key reached. The coin sound is
// looked for first, so a coin counts as Coin whatever else follows it. A spin is known by its
// refusal, which needs a machine with no wager placed or played before, so Spin can be relied on
// for a new rig but not after a game. Sounds and messages pile up, so the cases each get a rig of
// their own.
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
  // Both areas include their edges: the handle's runs from x 152 to 448 and y 128 to 192, the
  // dome's from x 64 to 336 and y 0 to 48. Seven of the Nothing cases lie one pixel beyond an
  // edge.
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
    // What KeyDown returns, which is separate from acting: B inserts a coin and still gives false.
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

TEST(MachineInput, AClickIsAPressAndAReleaseOfTheLeftButtonInTheSameArea) {
  constexpr Point handle{300, 160};
  // A corner of the handle's area, to show that the release need not be at the point of the press.
  constexpr Point handleEdge{152, 128};
  constexpr Point dome{200, 20};
  constexpr Point outside{100, 300};
  constexpr auto L = MouseButton::Left;
  constexpr auto R = MouseButton::Other;
  struct Step {
    bool press;
    Point at;
    MouseButton button;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Outcome outcome;
  };
  // A left press remembers its area and the next release settles it. A press or release of the
  // other button in between forgets it, so the left release that follows has nothing to complete.
  // A release outside uses the press up too, which is why a later release on the dome inserts no
  // coin.
  const Case cases[] = {
      {"press and release on the handle", {{true, handle, L}, {false, handle, L}}, Outcome::Spin},
      {"moved within the handle's area", {{true, handle, L}, {false, handleEdge, L}}, Outcome::Spin},
      {"press and release on the dome", {{true, dome, L}, {false, dome, L}}, Outcome::Coin},
      {"pressed on the handle, released on the dome", {{true, handle, L}, {false, dome, L}}, Outcome::Nothing},
      {"pressed on the dome, released outside", {{true, dome, L}, {false, outside, L}}, Outcome::Nothing},
      {"pressed outside, released on the dome", {{true, outside, L}, {false, dome, L}}, Outcome::Nothing},
      {"a release without a press", {{false, dome, L}}, Outcome::Nothing},
      {"the other button", {{true, dome, R}, {false, dome, R}}, Outcome::Nothing},
      {"the other button pressed meanwhile", {{true, dome, L}, {true, dome, R}, {false, dome, L}}, Outcome::Nothing},
      {"the other button released meanwhile",
       {{true, dome, L}, {false, dome, R}, {false, dome, L}},
       Outcome::Nothing},
      {"one release ends the click", {{true, dome, L}, {false, outside, L}, {false, dome, L}}, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    MachineRig rig;
    for (const Step& step : c.steps) {
      if (step.press) {
        rig.machine.Press(step.at, step.button);
      } else {
        rig.machine.Release(step.at, step.button);
      }
    }
    EXPECT_EQ(OutcomeOf(rig), c.outcome) << c.what;
  }
}

TEST(MachineInput, F1OpensTheManualOncePerPressWithoutAModifierInEveryWindow) {
  struct Case {
    KeyPress key;
    bool opens;
    // Whether the key is reported as handled. A plain repeat of F1 is, although it opens nothing,
    // so holding the key down gives one manual.
    bool taken;
  };
  // A modifier outranks the repeat: with Shift and Control held, even a repeated F1 is left alone.
  const Case cases[] = {
      {{KeyF1}, true, true},
      {{KeyF1, true}, false, true},  // an auto-repeat of a held F1
      {{KeyF1, false, KeyModifiers::Shift}, false, false},
      {{KeyF1, false, KeyModifiers::Control}, false, false},
      {{KeyF1, false, KeyModifiers::Alt}, false, false},
      {{KeyF1, false, KeyModifiers::Logo}, false, false},
      {{KeyF1, true, KeyModifiers::Shift | KeyModifiers::Control}, false, false},
      {{113}, false, false},  // F2
  };
  for (const bool machineWindow : {true, false}) {
    for (const Case& c : cases) {
      MachineRig rig;
      int opened = 0;
      rig.machine.Commands().manual = [&opened] { ++opened; };
      const bool taken = machineWindow ? rig.machine.KeyDown(c.key) : rig.machine.KeyDownInOtherWindow(c.key);
      const std::string what = std::to_string(c.key.code) + (c.key.repeat ? " repeat " : " ") +
                               std::to_string(static_cast<unsigned>(c.key.modifiers)) +
                               (machineWindow ? " in the machine's window" : " in another window");
      EXPECT_EQ(opened, c.opens ? 1 : 0) << what;
      EXPECT_EQ(taken, c.taken) << what;
      EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing) << what;
    }
  }
}

TEST(MachineInput, OtherWindowsLeaveTheMachinesKeysAlone) {
  MachineRig rig;
  // The keys come back unhandled, so Enter stays free for the window it was pressed in.
  for (int key : {KeyEnter, KeyB, KeyRightWindows}) EXPECT_FALSE(rig.machine.KeyDownInOtherWindow(key)) << key;
  EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing);
}

// Spin and coin keys act also when held: each repeat is one more press, and
// the modifiers do not matter to them.
TEST(MachineInput, HeldAndModifiedCoinKeysInsertCoins) {
  MachineRig rig;
  rig.machine.KeyDown({KeyB, false, KeyModifiers::Shift});
  rig.machine.KeyDown({KeyB, true, KeyModifiers::Shift});
  EXPECT_EQ(rig.sounds.Count("coin"), 2);
  // Two coins are one short of the three that start a spin, so the wager is still there to be
  // read.
  EXPECT_EQ(rig.machine.Session().Wager, 2);
}

// The manual changes nothing in the game, so F1 opens it also while a spin
// waits, and the spin goes on.
TEST(MachineInput, F1DuringASpinOpensTheManualAndTheSpinGoesOn) {
  MachineRig rig;
  int opened = 0;
  rig.machine.Commands().manual = [&opened] { ++opened; };
  // The clock calls this while the spin waits; the check on opened limits F1 to one press however
  // often that happens.
  rig.clock.onEvents = [&] {
    if (opened == 0) {
      EXPECT_TRUE(rig.machine.KeyDown(KeyF1));
    }
  };
  // The third coin starts the spin, and its Click returns after the reels have stopped, so the
  // results can be checked straight away.
  for (int coin = 0; coin < 3; ++coin) rig.machine.Click({200, 20});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(rig.machine.Session().SpinCount[0], 1);
  EXPECT_EQ(rig.sounds.Count("stop"), 3);
}

TEST(MachineInput, NothingActsWhileTheMachineIsBusy) {
  MachineRig rig;
  rig.machine.Session().Ready = false;
  rig.machine.Click({300, 160});
  rig.machine.Click({200, 20});
  // Enter is consumed even then.
  EXPECT_TRUE(rig.machine.KeyDown(KeyEnter));
  for (int key : {KeyB, KeyRightWindows}) rig.machine.KeyDown(key);
  // No message either: Enter was dropped and not answered with "No Wager Placed".
  EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing);
  EXPECT_EQ(rig.machine.Session().Wager, 0);
}

TEST(MachineInput, ThirdDollarCoinSpinsAndAFourthCannotGoInMeanwhile) {
  MachineRig rig;
  int coinsTriedDuringSpin = 0;
  // These inputs arrive from inside the third Click, while the spin is waiting. They are tried at
  // the first event point alone, and the spin continues when the handler returns.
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
  // Three credits in total: neither the fourth coin nor a replay by Enter was added to the wager.
  EXPECT_EQ(rig.machine.Session().TotalWagered[0], FromCredits(3));
  EXPECT_TRUE(rig.messages.titles.empty());
}

TEST(MachineInput, EnterReplaysTheLastWagerLikeAClickOnTheHandle) {
  MachineRig rig;
  for (int coin = 0; coin < 3; ++coin) rig.machine.KeyDown(KeyB);
  // Taken after the first game, which the third coin has played to its end.
  const Cents before = rig.machine.Session().Credits;
  const Cents wonSoFar = rig.machine.Session().TotalWon[0];
  rig.machine.KeyDown(KeyEnter);
  const GameSession& s = rig.machine.Session();
  EXPECT_EQ(s.SpinCount[0], 2);
  // No stops are queued here, so the win is read from TotalWon: if the second spin pays 6, the
  // credits must be before - 3 + 6.
  EXPECT_EQ(s.Credits, before - FromCredits(3) + (s.TotalWon[0] - wonSoFar));
}

}  // namespace
}  // namespace tikirama
