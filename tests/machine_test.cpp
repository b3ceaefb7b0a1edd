// The machine as the player sees it, whatever front end shows it: its
// caption, the picture it draws, the pay line, the beacon, the bonus caption
// and the digit colours, and the state its load leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "SavedGames.h"
#include "fakes/TemporaryFolder.h"

#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::MachineRig;

Colour ScreenPixel(MachineRig& rig, int x, int y) { return Colour::FromPixel(rig.machine.Screen().Pixels().At(x, y)); }

TEST(Machine, LoadNamesTheFirstGameAndPutsTheWholePictureOnTheScreen) {
  windowtest::Fakes fakes;
  windowtest::FakeHost host;
  Machine machine(windowtest::TestSession(), fakes.graphics, fakes.Services());
  EXPECT_TRUE(host.presented.empty());  // nothing is shown before the load
  machine.Load(host);
  EXPECT_EQ(host.caption, "Tropical Tikirama 95");
  EXPECT_EQ(machine.Screen().Width(), 558);
  EXPECT_EQ(machine.Screen().Height(), 524);
  ASSERT_FALSE(host.presented.empty());
  EXPECT_EQ(host.presented.back(), (Rect{0, 0, 558, 524}));
}

TEST(Machine, PayLineRunsRedThroughTheReelWindows) {
  MachineRig rig;
  rig.machine.RepaintMachine();
  const Colour red{255, 0, 0};
  for (int x = 37; x <= 330; ++x) ASSERT_EQ(ScreenPixel(rig, x, 149), red) << x;
  EXPECT_NE(ScreenPixel(rig, 36, 149), red);
  EXPECT_NE(ScreenPixel(rig, 331, 149), red);
  EXPECT_NE(ScreenPixel(rig, 200, 148), red);
  EXPECT_NE(ScreenPixel(rig, 200, 150), red);
}

TEST(Machine, BeaconShowsItsPictureAtOnceAndKeepsItThroughRepaints) {
  MachineRig rig;
  rig.graphics.BeaconLamps[0].Pixels().Fill(Colour{90, 0, 0});
  rig.graphics.BeaconLamps[2].Pixels().Fill(Colour{255, 200, 0});
  rig.machine.ShowBeacon(0);
  EXPECT_EQ(ScreenPixel(rig, 24, 4), (Colour{90, 0, 0}));
  EXPECT_EQ(ScreenPixel(rig, 55, 44), (Colour{90, 0, 0}));
  EXPECT_EQ(rig.host.presented.back(), (Rect{24, 4, 32, 41}));
  rig.machine.ShowBeacon(2);
  rig.machine.RepaintMachine();
  EXPECT_EQ(ScreenPixel(rig, 40, 20), (Colour{255, 200, 0}));
}

TEST(Machine, BonusCaptionIsShownAndHiddenByTheFrontEnd) {
  MachineRig rig;
  EXPECT_FALSE(rig.host.bonusCaptionShown);
  rig.machine.ShowBonusCaption("Three Free Spins!");
  EXPECT_TRUE(rig.host.bonusCaptionShown);
  EXPECT_EQ(rig.host.bonusCaption, "Three Free Spins!");
  rig.machine.HideBonusCaption();
  EXPECT_FALSE(rig.host.bonusCaptionShown);
  // The picture beneath the caption is put back on the screen.
  EXPECT_EQ(rig.host.presented.back(), BonusCaptionArea);
}

TEST(Machine, DigitColorTakesItsGlyphsCaptionColourAndCheckMark) {
  struct Case {
    int index;
    int labelColor;
  };
  const Case cases[] = {{0, 12}, {1, 14}, {2, 12}, {3, 15}, {4, 10}, {5, 14}, {6, 12}};
  for (const Case& c : cases) {
    MachineRig rig;
    // Each colour's glyph picture is told apart by one marked pixel.
    for (int k = 0; k < 7; ++k) rig.graphics.ColouredDigits[static_cast<std::size_t>(k)].Pixels().Set(0, 0, {static_cast<std::uint8_t>(k), 1, 2});
    rig.machine.Choose({MenuItem::DigitColor, c.index});
    EXPECT_EQ(rig.graphics.SmallDigits.Pixels().At(0, 0), (Colour{static_cast<std::uint8_t>(c.index), 1, 2}).Pixel()) << c.index;
    EXPECT_EQ(rig.machine.Session().LabelColor, c.labelColor) << c.index;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(rig.machine.Marks().Checked({MenuItem::DigitColor, k}), k == c.index);
    EXPECT_EQ(rig.host.presented.back(), (Rect{0, 0, 558, 524}));
  }
}

TEST(Machine, LoadLeavesTheFirstGameReadyWithTheReelsAtRest) {
  MachineRig rig;
  const GameSession& s = rig.machine.Session();
  EXPECT_EQ(s.CurrentTheme, 0);
  EXPECT_EQ(s.Credits, FromCredits(500));
  EXPECT_EQ(s.Jackpot[0], FromCredits(50));
  EXPECT_EQ(s.CoinLabel, "$1");
  EXPECT_EQ(s.LabelColor, 12);
  EXPECT_TRUE(s.Ready);
  EXPECT_TRUE(s.MidiBaseName == "TIKIR00");
  const auto& rest = s.SpinFrames[RestingFrame];
  for (std::size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(rest[FrameX][r], 55 + 95 * static_cast<int>(r));
    EXPECT_EQ(rest[FrameY][r], 83);
  }
  EXPECT_EQ(rest[FrameOffset][0], 66 * 7);
  EXPECT_EQ(rest[FrameOffset][1], 66 * 6);
  EXPECT_EQ(rest[FrameOffset][2], 66 * 13);
  // The resting reels are in the picture: reel 1's window shows its strip.
  const PixelBuffer& strip = rig.graphics.ReelStrips[1].Pixels();
  EXPECT_EQ(ScreenPixel(rig, 150 + 32, 83 + 20).Pixel(), strip.At(32, 66 * 6 + 20));
}

// Each animation step reaches the screen at once, as one rectangle holding
// the reel windows and the pay line (and the handle while it springs back).
TEST(Machine, EverySpinFrameIsPresentedAsItIsDrawn) {
  MachineRig rig;
  rig.machine.Rules().ComputeSpin();
  rig.machine.AnimateSpin();
  ASSERT_EQ(rig.host.presented.size(), 8u + 94u);
  EXPECT_EQ(rig.host.presented[0], (Rect{345, 128, 101, 85}));  // the first pull step
  EXPECT_EQ(rig.host.presented[8 + 20], (Rect{37, 83, 294, 132}));
}

// A save writes the bet amount, digit colour and spin speed the machine's
// marks show; a load replays them on the machine as if chosen again.
TEST(Machine, ASavedGameKeepsTheMachinesMarksAndALoadReplaysThem) {
  fakes::TemporaryFolder folder;
  for (const char* name : {"TROPICAL.BMP", "TROPICAB.BMP"}) {
    std::filesystem::copy_file(std::filesystem::path(TIKIRAMA_TEST_APP_DIR) / name, folder.FilePath(name));
  }
  MachineRig rig(StartUpSession(folder.Path()));
  Machine& m = rig.machine;
  SavedGames games(m.Session(), m, m.Marks(), rig.messages, rig.files);
  m.Choose({MenuItem::BetAmount, 0});
  m.Choose({MenuItem::DigitColor, 4});
  m.Choose({MenuItem::SpinSpeed, 3});
  ASSERT_TRUE(games.EnsureSaveFile());
  ASSERT_TRUE(games.SaveGame(0, "Marks"));
  m.Choose({MenuItem::BetAmount, 2});
  m.Choose({MenuItem::DigitColor, 2});
  m.Choose({MenuItem::SpinSpeed, 1});

  ASSERT_TRUE(games.LoadGame(0));
  EXPECT_EQ(m.Marks().CheckedIndex(MenuItem::BetAmount), 0);
  EXPECT_EQ(m.Marks().CheckedIndex(MenuItem::DigitColor), 4);
  EXPECT_EQ(m.Marks().CheckedIndex(MenuItem::SpinSpeed), 3);
  EXPECT_EQ(m.Session().CoinValue, 10);
  EXPECT_EQ(m.Session().LabelColor, 10);
  EXPECT_EQ(m.Session().FrameDelay, 60);
  EXPECT_TRUE(rig.messages.titles.empty());
}

TEST(Machine, TellsWhetherItsWindowIsMinimized) {
  MachineRig rig;
  EXPECT_FALSE(rig.machine.Minimized());
  rig.host.minimized = true;
  EXPECT_TRUE(rig.machine.Minimized());
}

}  // namespace
}  // namespace tikirama
