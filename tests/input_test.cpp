// The player's clicks and keys on the main window: the two click areas and
// the keys Enter, B and the right logo key reach the spin and coin commands,
// only while the machine is ready, and nothing else does anything.
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::WindowRig;

// What a command left behind: a coin goes in with the coin sound, a spin on
// an empty machine answers "No Wager Placed".
enum class Outcome { Nothing, Coin, Spin };

Outcome OutcomeOf(const WindowRig& rig) {
  if (rig.sounds.Count("coin") > 0) return Outcome::Coin;
  if (!rig.messages.titles.empty() && rig.messages.titles.back() == "No Wager Placed") return Outcome::Spin;
  return Outcome::Nothing;
}

void Click(WindowRig& rig, QPoint at) { QTest::mouseClick(&rig.window->Screen(), Qt::LeftButton, {}, at); }

TEST(MachineInput, ClicksActOnlyInsideTheirAreas) {
  struct Case {
    QPoint at;
    Outcome outcome;
  };
  const Case cases[] = {
      {{152, 128}, Outcome::Spin},    {{448, 192}, Outcome::Spin},    {{300, 160}, Outcome::Spin},
      {{151, 160}, Outcome::Nothing}, {{449, 160}, Outcome::Nothing}, {{300, 127}, Outcome::Nothing},
      {{300, 193}, Outcome::Nothing}, {{64, 0}, Outcome::Coin},       {{336, 48}, Outcome::Coin},
      {{63, 20}, Outcome::Nothing},   {{337, 20}, Outcome::Nothing},  {{200, 49}, Outcome::Nothing},
      {{100, 300}, Outcome::Nothing}, {{80, 150}, Outcome::Nothing},  {{500, 400}, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    WindowRig rig;
    Click(rig, c.at);
    EXPECT_EQ(OutcomeOf(rig), c.outcome) << c.at.x() << "," << c.at.y();
  }
}

TEST(MachineInput, OnlyTheLeftButtonClicks) {
  WindowRig rig;
  QTest::mouseClick(&rig.window->Screen(), Qt::RightButton, {}, QPoint(200, 20));
  EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing);
}

TEST(MachineInput, KeysSpinOrInsertACoin) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Outcome outcome;
  };
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, Outcome::Spin},    {Qt::Key_Enter, Qt::KeypadModifier, Outcome::Spin},
      {Qt::Key_B, Qt::NoModifier, Outcome::Coin},         {Qt::Key_B, Qt::ShiftModifier, Outcome::Coin},
      {Qt::Key_Super_R, Qt::NoModifier, Outcome::Coin},   {Qt::Key_Super_L, Qt::NoModifier, Outcome::Nothing},
      {Qt::Key_Meta, Qt::NoModifier, Outcome::Nothing},   {Qt::Key_Space, Qt::NoModifier, Outcome::Nothing},
      {Qt::Key_C, Qt::NoModifier, Outcome::Nothing},      {Qt::Key_Escape, Qt::NoModifier, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    WindowRig rig;
    QTest::keyClick(&rig.window->Screen(), c.key, c.modifiers);
    EXPECT_EQ(OutcomeOf(rig), c.outcome) << c.key;
  }
}

TEST(MachineInput, EnterIsConsumedAndOtherKeysAreNot) {
  WindowRig rig;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&rig.window->Screen(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QKeyEvent other(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier);
  QCoreApplication::sendEvent(&rig.window->Screen(), &other);
  EXPECT_FALSE(other.isAccepted());
}

TEST(MachineInput, NothingActsWhileTheMachineIsBusy) {
  WindowRig rig;
  rig.window->Session().Ready = 0;
  Click(rig, {300, 160});
  Click(rig, {200, 20});
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_B, Qt::Key_Super_R}) QTest::keyClick(&rig.window->Screen(), key);
  EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing);
  EXPECT_EQ(rig.window->Session().Wager, 0);
}

TEST(MachineInput, ThirdDollarCoinSpinsAndAFourthCannotGoInMeanwhile) {
  WindowRig rig;
  int coinsTriedDuringSpin = 0;
  rig.clock.onEvents = [&] {
    if (coinsTriedDuringSpin++ == 0) {
      Click(rig, {200, 20});
      QTest::keyClick(&rig.window->Screen(), Qt::Key_B);
      QTest::keyClick(&rig.window->Screen(), Qt::Key_Return);
    }
  };
  for (int coin = 0; coin < 3; ++coin) Click(rig, {200, 20});
  EXPECT_EQ(rig.sounds.Count("coin"), 3);
  EXPECT_EQ(rig.sounds.Count("stop"), 3);
  EXPECT_EQ(rig.window->Session().SpinCount[0], 1);
  EXPECT_EQ(rig.window->Session().TotalWagered[0], FromCredits(3));
  EXPECT_TRUE(rig.messages.titles.empty());
}

TEST(MachineInput, EnterReplaysTheLastWagerLikeAClickOnTheHandle) {
  WindowRig rig;
  for (int coin = 0; coin < 3; ++coin) QTest::keyClick(&rig.window->Screen(), Qt::Key_B);
  const Cents before = rig.window->Session().Credits;
  const Cents wonSoFar = rig.window->Session().TotalWon[0];
  QTest::keyClick(&rig.window->Screen(), Qt::Key_Return);
  const GameSession& s = rig.window->Session();
  EXPECT_EQ(s.SpinCount[0], 2);
  EXPECT_EQ(s.Credits, before - FromCredits(3) + (s.TotalWon[0] - wonSoFar));
}

// Closing the window during a spin ends the program at once: the play is
// abandoned at its next event point and the event loop is told to quit.
TEST(MachineInput, ClosingDuringASpinAbandonsThePlayAndQuits) {
  WindowRig rig;
  QApplication::setQuitOnLastWindowClosed(false);  // only the window's own quit may end the loop
  rig.window->show();
  bool closing = false;
  rig.window->CloseDuringPlay = [&] { closing = true; };
  int frames = 0;
  rig.clock.onEvents = [&] {
    if (closing) throw MachineClosed();
    if (++frames == 10) rig.window->close();
  };
  QTimer::singleShot(0, [&] { QTest::keyClick(&rig.window->Screen(), Qt::Key_B); });
  QTimer::singleShot(0, [&] { QTest::keyClick(&rig.window->Screen(), Qt::Key_B); });
  QTimer::singleShot(0, [&] { QTest::keyClick(&rig.window->Screen(), Qt::Key_B); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // the play never ended the program
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(rig.window->isVisible());
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(rig.sounds.Count("stop"), 0);
}

}  // namespace
}  // namespace tikirama
