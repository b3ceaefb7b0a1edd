// Closing the machine in the middle of a play, and errors inside a command:
// every way in from a front end passes the one play guard, so the play is
// abandoned at its next event point, the program ends once it has unwound,
// and nothing is thrown back into the front end's event loop.
#include <gtest/gtest.h>

#include <stdexcept>

#include "KeyCodes.h"
#include "MenuTable.h"
#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::MachineRig;

TEST(CloseDuringPlay, AbandonsTheSpinAndEndsTheProgramOnceItHasUnwound) {
  MachineRig rig;
  std::vector<std::string> order;
  rig.machine.Commands().closing = [&] { order.push_back("closing"); };
  int eventPointsAtEnd = -1;
  rig.host.onEndProgram = [&] {
    order.push_back("end");
    eventPointsAtEnd = rig.clock.eventPoints;
  };
  rig.clock.onEvents = [&] {
    if (rig.clock.eventPoints == 10) rig.machine.Close();
  };
  for (int coin = 0; coin < 3; ++coin) EXPECT_NO_THROW(rig.machine.Click({200, 20}));
  EXPECT_EQ(order, (std::vector<std::string>{"closing", "end"}));
  EXPECT_EQ(rig.clock.eventPoints, 10);
  EXPECT_EQ(eventPointsAtEnd, 10);
  EXPECT_EQ(rig.host.waitsStopped, 1);
  EXPECT_EQ(rig.sounds.Count("stop"), 0);
}

TEST(CloseDuringPlay, ClosingAnIdleMachineEndsAtOnceAndLeavesNothingToDo) {
  MachineRig rig;
  rig.machine.Close();
  EXPECT_EQ(rig.host.programEnds, 1);
  EXPECT_EQ(rig.host.waitsStopped, 0);
  rig.machine.Click({200, 20});
  rig.machine.KeyDown(KeyB);
  rig.machine.Choose({MenuItem::Borrow, 0});
  EXPECT_EQ(rig.machine.Session().Wager, 0);
  EXPECT_EQ(rig.machine.Session().Credits, FromCredits(500));
  EXPECT_EQ(rig.host.programEnds, 1);
}

// Whatever a menu command does, should it come to wait on the clock with
// the window processing events and the player close the machine meanwhile,
// the command unwinds into the guard and the program ends once. Here every
// command that draws, and every command of another window, pauses.
TEST(CloseDuringPlay, EveryMenuCommandIsGuarded) {
  for (const MenuEntry& e : MenuTable()) {
    if (e.kind != EntryKind::Item) continue;
    MachineRig rig;
    bool paused = false;
    const auto pause = [&] {
      if (paused) return;
      paused = true;
      rig.machine.Rules().PauseSeconds(1);
    };
    rig.host.onPresent = pause;
    rig.machine.SetCommands({
        .loadSave = [&](int) { pause(); },
        .bannerText = pause,
        .about = pause,
        .manual = pause,
        .catalog = pause,
        .playHistory = pause,
        .sound = [&](MenuId) { pause(); },
        .closing = nullptr,
    });
    rig.clock.onEvents = [&] { rig.machine.Close(); };
    EXPECT_NO_THROW(rig.machine.Choose(e.id)) << MenuIdName(e.id);
    const bool quits = e.id.item == MenuItem::Quit;
    EXPECT_EQ(rig.host.programEnds, paused || quits ? 1 : 0) << MenuIdName(e.id);
  }
}

TEST(CloseDuringPlay, SpinAndCoinKeysAreGuarded) {
  for (int key : {KeyEnter, KeyB, KeyRightWindows}) {
    MachineRig rig;
    rig.machine.Session().LastWager = 3;  // Enter replays it
    rig.machine.KeyDown(KeyB);
    rig.machine.KeyDown(KeyB);
    rig.clock.onEvents = [&] { rig.machine.Close(); };
    EXPECT_NO_THROW(rig.machine.KeyDown(key)) << key;
    EXPECT_EQ(rig.host.programEnds, 1) << key;
  }
}

TEST(CloseDuringPlay, AClosedPlayReportsNoError) {
  MachineRig rig;
  rig.clock.onEvents = [&] { rig.machine.Close(); };
  for (int coin = 0; coin < 3; ++coin) rig.machine.Click({200, 20});
  EXPECT_TRUE(rig.messages.titles.empty());
}

// Any other error stops the command where it is; the player is told, and a
// play that had locked the machine leaves it ready to play on.
TEST(PlayGuard, AnErrorInAPlayIsReportedAndFreesTheMachine) {
  MachineRig rig;
  int presents = 0;
  rig.host.onPresent = [&] {
    if (!rig.machine.Session().Ready && ++presents == 20) throw std::runtime_error("screen lost");
  };
  for (int coin = 0; coin < 3; ++coin) EXPECT_NO_THROW(rig.machine.Click({200, 20}));
  ASSERT_EQ(rig.messages.titles, (std::vector<std::string>{"Play Stopped"}));
  EXPECT_TRUE(rig.machine.Session().Ready);
  EXPECT_TRUE(rig.machine.Marks().Enabled({MenuItem::FileMenu, 0}));
  EXPECT_EQ(rig.host.programEnds, 0);
  rig.host.onPresent = nullptr;
  rig.machine.KeyDown(KeyEnter);
  EXPECT_EQ(rig.machine.Session().SpinCount[0], 2);
}

TEST(PlayGuard, AnErrorInAnotherWindowsCommandIsReported) {
  MachineRig rig;
  rig.machine.Commands().about = [] { throw std::logic_error("no about box"); };
  EXPECT_NO_THROW(rig.machine.Choose({MenuItem::About, 0}));
  EXPECT_EQ(rig.messages.titles, (std::vector<std::string>{"Play Stopped"}));
}

// The guard on its own, with a clock whose pause ends only when told.
TEST(PlayGuard, AfterTheCloseEveryEventPointThrowsButPlainWaitsDoNot) {
  windowtest::VirtualClock clock;
  int ends = 0;
  PlayGuard guard(clock, [&] { ++ends; }, nullptr);
  Clock& play = guard.PlayClock();
  guard.Run([&] {
    guard.Close();
    EXPECT_EQ(ends, 0);
    EXPECT_NO_THROW(play.WaitUntil(2000));
    EXPECT_THROW(play.LetEventsIn(), MachineClosed);
    EXPECT_THROW(play.LetEventsInUntil(3000), MachineClosed);
    // A command nested in the play is refused outright.
    bool ran = false;
    guard.Run([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(ends, 0);
  });
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clock.eventTimes.size(), 0u);
  EXPECT_EQ(clock.now, 2000u);
}

// The front end's clock keeps no closing state of its own: a close that
// comes in while a pause lets events in abandons the play as that pause
// returns, and the program ends once, after the play has unwound.
TEST(PlayGuard, AClosedMachineIsTheGuardsToKnowNotTheClocks) {
  windowtest::VirtualClock clock;
  int ends = 0;
  PlayGuard guard(clock, [&] { ++ends; }, nullptr);
  clock.onEvents = [&] { guard.Close(); };
  bool unwound = true;
  guard.Run([&] {
    guard.PlayClock().LetEventsInUntil(5000);
    unwound = false;
  });
  EXPECT_TRUE(unwound);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clock.eventTimes.size(), 1u);
  // The clock itself goes on letting events in.
  clock.onEvents = nullptr;
  EXPECT_NO_THROW(clock.LetEventsIn());
}

// A click whose press came before the close and whose release after it
// plays nothing.
TEST(CloseDuringPlay, AClickFinishedAfterTheCloseDoesNothing) {
  MachineRig rig;
  rig.machine.Press({200, 20}, MouseButton::Left);
  rig.machine.Close();
  rig.machine.Release({200, 20}, MouseButton::Left);
  EXPECT_EQ(rig.sounds.Count("coin"), 0);
  EXPECT_EQ(rig.machine.Session().Wager, 0);
  EXPECT_EQ(rig.host.programEnds, 1);
}

}  // namespace
}  // namespace tikirama
