/*
 * Tests the scrolling banner with in-memory surfaces, virtual timers and a temporary folder. A
 * tick builds the picture g.Banner from s.BannerText if s.BannerReady is false, and scrolling
 * copies that picture into the screen strip from BannerOffset on. The tests plant a cabinet tile
 * and pictures of known colours, so that a strip pixel can be traced back to its source. Others
 * follow the timer through loading, switching off and on and the single jackpot show, or check
 * whether the text comes from the theme's file or is the welcome.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Banner.h"
#include "BannerFile.h"
#include "Drawing.h"
#include "FileLimits.h"
#include "Palette.h"
#include "ThemeInfo.h"
#include "displays_fixtures.h"
#include "fakes/LocalFileStore.h"
#include "fakes/RecordingMenuMarks.h"
#include "fakes/TemporaryFolder.h"
#include "fakes/VirtualTimers.h"
#include "text_for_tests.h"

namespace tikirama {
namespace {

// A pixel of the cabinet's banner tile that tells where in the tile it is.
std::uint32_t TilePixel(int x, int y) {
  // Red counts columns and green counts rows, so tile pixel (3, 7) is (103, 57, 200) and a shifted
  // or swapped copy does not match.
  return Colour{static_cast<std::uint8_t>(100 + x), static_cast<std::uint8_t>(50 + y), 200}.Pixel();
}

// A picture whose every column has its own colour, so a strip pixel names
// the column it was copied from.
std::uint32_t ColumnPixel(int x) {
  // The column number is split over two bytes so that it stays unique beyond 255: column 300 = 256
  // + 44 becomes red 44, green 1.
  return Colour{static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>((x >> 8) & 0xFF), 77}.Pixel();
}

// Builds a banner on a black screen and records what it reports: the jackpot shows, the rectangles
// shown and the menu marks. Theme row 1, whose file is CORAL.BAN, is current unless a test changes
// it.
class BannerTest : public ::testing::Test {
 protected:
  BannerTest()
      : screen(558, 524, Black),
        banner(s, g, screen,
               BannerServices{text, timers, menus,
                              [this](const GameSession& session) { return ReadBannerFile(files, BannerFilePath(session)); },
                              [this] { shows.push_back(s.BannerReady); }, [this](Rect r) { shown.push_back(r); }}),
        timer(timers.Only()) {
    // The banner takes its background from the 10 by 10 tile at (250, 430) of the cabinet picture,
    // so only that spot needs known colours.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) g.Cabinet.Pixels().Row(430 + y)[250 + x] = TilePixel(x, y);
    s.AppDir = dir.Path();
    s.ThemeInfo = ThemeTableRow(1);
  }

  void InjectPicture(int width) {
    g.Banner.Resize(width, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < width; ++x) g.Banner.Pixels().Row(y)[x] = ColumnPixel(x);
    // With the flag set, the next tick scrolls this picture instead of replacing it with one built
    // from the text.
    s.BannerReady = true;
  }

  bool On() const { return menus.Checked({MenuItem::Banner, 0}); }
  bool Off() const { return menus.Checked({MenuItem::Banner, 1}); }

  // Whether every pixel of the strip is the picture's column (offset + j) mod W.
  ::testing::AssertionResult StripShowsPicture() {
    const int width = g.Banner.Width();
    for (int y = 0; y < 20; ++y)
      for (int j = 0; j < 280; ++j) {
        // The modulo covers both the wrap at the end and a picture narrower than the strip: at
        // width 100 and offset 90, strip pixel 15 must show column 5.
        const std::uint32_t want = g.Banner.Pixels().At((banner.BannerOffset + j) % width, y);
        if (screen.Pixels().At(42 + j, 222 + y) != want)
          return ::testing::AssertionFailure() << "strip pixel (" << j << ", " << y << ") at offset "
                                               << banner.BannerOffset << " of width " << width;
      }
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult StripIsTiled() {
    // The cleared area, x 30 to 339, is wider than the scrolling strip, x 42 to 321, and its
    // tiling starts at its own left edge.
    for (int y = 222; y < 242; ++y)
      for (int x = 30; x < 340; ++x)
        if (screen.Pixels().At(x, y) != TilePixel((x - 30) % 10, (y - 222) % 10))
          return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is not the tile";
    return ::testing::AssertionSuccess();
  }

  void WriteBannerFile(const std::string& bytes) {
    std::ofstream file(dir.FilePath("CORAL.BAN"), std::ios::binary);
    file << bytes;
    ASSERT_TRUE(file.good());
  }

  // The order of declaration matters. The banner's services refer to the members above it, so
  // those must be built before it and destroyed after it, and timer can only be looked up once the
  // banner has created it in timers.
  fakes::TemporaryFolder dir{"tikirama-banner"};
  fakes::LocalFileStore files;
  const TextRenderer& text = testing::FrontEndText();
  fakes::VirtualTimers timers;
  fakes::RecordingMenuMarks menus;
  GameSession s;
  Graphics g;
  Surface screen;
  std::vector<bool> shows;  // BannerReady as each jackpot show found it
  std::vector<Rect> shown;
  Banner banner;
  fakes::VirtualTimers::VirtualTimer& timer;  // the banner timer
};

class BannerScroll : public BannerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BannerScroll, EveryTickMovesTenPixelsAndWrapsTheEndToTheBeginning) {
  const int width = GetParam();
  InjectPicture(width);
  int expected = 0;
  // Enough ticks for two full passes: at width 37 this gives 7 + 3 = 10 ticks, or 100 pixels,
  // against 74 for two laps.
  for (int tick = 1; tick <= 2 * width / 10 + 3; ++tick) {
    banner.Tick();
    // The wrap keeps the remainder instead of jumping to 0: at width 285, offset 280 goes on to 5.
    expected = (expected + 10) % width;
    ASSERT_EQ(banner.BannerOffset, expected) << "tick " << tick;
    ASSERT_TRUE(StripShowsPicture()) << "tick " << tick;
  }
  EXPECT_EQ(shown.back(), (Rect{42, 222, 280, 20}));
}

// Wider than the strip with and without a wrap on a step, and narrower than
// the strip, where the picture repeats across it.
INSTANTIATE_TEST_SUITE_P(PictureWidths, BannerScroll, ::testing::Values(1000, 300, 285, 100, 37));

TEST_F(BannerTest, FirstBuildFitsThePictureToTheTextAndItsGap) {
  s.BannerText = "Hello";
  banner.Tick();

  // The expected width is measured on a separate surface, so it does not depend on the picture
  // under test. The font has to match the banner's, or the widths would differ.
  Surface measure(10, 20);
  measure.Font() = FontStyle{10, Weight::Regular, Slant::Upright};
  const int width = TextWidth(measure, text, "Hello") + TextWidth(measure, text, std::string(25, ' '));
  ASSERT_EQ(g.Banner.Width(), width);
  EXPECT_EQ(g.Banner.Height(), 20);
  EXPECT_TRUE(s.BannerReady);
  banner.RestartBanner();
  EXPECT_EQ(timer.IntervalMs(), 80);
  EXPECT_EQ(g.Banner.Font().weight, Weight::Regular);

  // The gap after the text shows only the tiled background.
  for (int y = 0; y < 20; ++y)
    for (int x = width - 50; x < width; ++x)
      ASSERT_EQ(g.Banner.Pixels().At(x, y), TilePixel(x % 10, y % 10)) << x << ", " << y;
  // The text is there in cyan over its black shadow.
  bool face = false;
  bool shadow = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < width - 50; ++x) {
      // Finding one pixel of each colour is enough here; the exact positions are checked in the
      // next test.
      face = face || g.Banner.Pixels().At(x, y) == PaletteColor(11).Pixel();
      shadow = shadow || g.Banner.Pixels().At(x, y) == PaletteColor(0).Pixel();
    }
  EXPECT_TRUE(face);
  EXPECT_TRUE(shadow);
  EXPECT_TRUE(StripShowsPicture());
}

// The picture is, pixel for pixel, the tiled background with the black
// shadow printed at (13, 3) and the cyan face at (12, 2).
TEST_F(BannerTest, TheFaceLiesAtTwelveTwoOverItsShadowAtThirteenThree) {
  s.BannerText = "Aloha W";
  banner.Tick();

  Surface expected(g.Banner.Width(), 20);
  expected.Font() = FontStyle{10, Weight::Regular, Slant::Upright};
  // Two rows of 10-pixel tiles fill the height of 20.
  for (int x = 0; x <= expected.Width(); x += 10) {
    CopyRect(expected, x, 0, 10, 10, g.Cabinet, 250, 430);
    CopyRect(expected, x, 10, 10, 10, g.Cabinet, 250, 430);
  }
  // The shadow has to be printed first, so that the face covers it where the two overlap.
  PrintText(expected, text, 13, 3, 0, s.BannerText);
  PrintText(expected, text, 12, 2, 11, s.BannerText);
  EXPECT_TRUE(g.Banner.Pixels() == expected.Pixels());
}

TEST_F(BannerTest, AnEmptyTextStillFillsTheWholeStrip) {
  s.BannerText = "";
  banner.Tick();
  // Only the gap is left, which is narrower than the strip, so the picture has to repeat to fill
  // it.
  ASSERT_LT(g.Banner.Width(), 280);
  for (int tick = 0; tick < 20; ++tick) {
    banner.Tick();
    ASSERT_TRUE(StripShowsPicture());
  }
}

TEST_F(BannerTest, AShorterTextRebuiltAtAFarPositionStaysInsideItsPicture) {
  InjectPicture(3000);
  // This position is valid in the picture of 3000 columns but lies far beyond the one built for
  // "Hi".
  banner.BannerOffset = 2500;
  s.BannerText = "Hi";
  s.BannerReady = false;
  banner.Tick();
  // StripShowsPicture takes the offset modulo the width and would accept one that is out of range,
  // so the bound needs its own check.
  EXPECT_LT(banner.BannerOffset, g.Banner.Width());
  EXPECT_TRUE(StripShowsPicture());
}

TEST_F(BannerTest, StopBannerStopsTheTimerAndTilesTheStripAndItsSurroundings) {
  banner.RestartBanner();
  ASSERT_TRUE(timer.Active());
  banner.StopBanner();
  EXPECT_FALSE(timer.Active());
  EXPECT_TRUE(StripIsTiled());
  // The columns just outside the cleared area, 29 and 340, must keep the screen's initial black.
  EXPECT_EQ(screen.Pixels().At(29, 230), Black.Pixel());
  EXPECT_EQ(screen.Pixels().At(340, 230), Black.Pixel());
  EXPECT_EQ(shown.back(), (Rect{30, 222, 310, 20}));
}

TEST_F(BannerTest, OffClearsTheStripAtOnceAndOnBringsTheTextBackAtTheNextTick) {
  EXPECT_TRUE(On());
  EXPECT_FALSE(Off());

  s.BannerText = "Aloha";
  banner.Tick();
  banner.RestartBanner();
  // Kept to show that switching off and on resumes the scroll where it stood instead of starting
  // over.
  const int offset = banner.BannerOffset;

  banner.SwitchChosen(1);
  EXPECT_FALSE(timer.Active());
  EXPECT_TRUE(StripIsTiled());
  EXPECT_FALSE(On());
  EXPECT_TRUE(Off());
  banner.RestartBanner();  // the end of a play leaves a banner that is off alone
  EXPECT_FALSE(timer.Active());

  banner.SwitchChosen(0);
  EXPECT_TRUE(On());
  EXPECT_FALSE(Off());
  EXPECT_TRUE(timer.Active());
  EXPECT_EQ(timer.IntervalMs(), 80);
  timers.Advance(80);
  EXPECT_EQ(banner.BannerOffset, (offset + 10) % g.Banner.Width());
  EXPECT_TRUE(StripShowsPicture());
}

TEST_F(BannerTest, TheFirstTickRunsTheJackpotShowOnceBeforeTheFirstBuild) {
  banner.ArmAtLoad();
  EXPECT_TRUE(banner.FirstTick);
  EXPECT_TRUE(timer.Active());
  EXPECT_EQ(timer.IntervalMs(), 1500);
  // One millisecond short of the first interval nothing may have happened yet; the next
  // millisecond fires the tick.
  timers.Advance(1499);
  EXPECT_TRUE(shows.empty());
  timers.Advance(1);
  // The single entry shows that the jackpot show ran once, and its value false that no picture had
  // been built by then.
  EXPECT_EQ(shows, std::vector<bool>{false});
  // Scrolling goes on at its own pace from the first tick on.
  EXPECT_EQ(timer.IntervalMs(), 80);
  const int offset = banner.BannerOffset;
  timers.Advance(80);
  EXPECT_EQ(banner.BannerOffset, (offset + 10) % g.Banner.Width());
  EXPECT_EQ(shows, std::vector<bool>{false});
  EXPECT_FALSE(banner.FirstTick);
}

TEST_F(BannerTest, ABannerOffBeforeItsFirstTickShowsTheJackpotAtTheFirstTickAfterOn) {
  banner.ArmAtLoad();
  banner.SwitchChosen(1);
  EXPECT_FALSE(timer.Active());
  timers.Advance(5000);
  EXPECT_TRUE(shows.empty());

  banner.SwitchChosen(0);
  EXPECT_TRUE(timer.Active());
  // The first tick is still to come, so switching on restores the long first interval and not the
  // 80 of normal scrolling.
  EXPECT_EQ(timer.IntervalMs(), 1500);
  banner.Tick();
  banner.Tick();
  EXPECT_EQ(shows, std::vector<bool>{false});
}

TEST_F(BannerTest, ABannerSwitchedOffBeforeTheWindowLoadsDoesNotStart) {
  banner.SwitchChosen(1);
  banner.ArmAtLoad();
  EXPECT_FALSE(timer.Active());
  // The flag stays set, so the first tick is still pending for when the banner is switched on.
  EXPECT_TRUE(banner.FirstTick);
}

// The name is set apart from the theme row, so that a case can pad it with blanks; those must not
// appear before the exclamation mark.
struct WelcomeCase {
  int theme;
  std::string name;
  std::string text;
};

class BannerWelcome : public BannerTest, public ::testing::WithParamInterface<WelcomeCase> {};

TEST_P(BannerWelcome, AThemeWithoutBannerFileIsWelcomedByName) {
  s.ThemeInfo = ThemeTableRow(GetParam().theme);
  s.ThemeInfo.Name = GetParam().name;
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Themes, BannerWelcome,
                         ::testing::Values(WelcomeCase{0, "Tropical Tikirama", "Welcome to Tropical Tikirama!"},
                                           WelcomeCase{1, "Coral Reef", "Welcome to Coral Reef!"},
                                           WelcomeCase{1, "Coral Reef    ", "Welcome to Coral Reef!"},
                                           WelcomeCase{2, "Safari Beats", "Welcome to Safari Beats!"}));

TEST_F(BannerTest, ABannerFileThatCannotBeReadGivesTheWelcome) {
  // A folder under the file's name makes the path exist while reading it as a file fails.
  ASSERT_TRUE(std::filesystem::create_directory(dir.FilePath("CORAL.BAN")));
  s.BannerText = "old";
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, "Welcome to Coral Reef!");
}

TEST_F(BannerTest, ABannerFileReadsOneWindows1252ByteAsOneCharacter) {
  // The literal is split after \x80 because the digit 5 would otherwise be read as part of the hex
  // escape. The bytes 0xE9, 0x80, 0x93 and 0x94 must come out as e acute, the euro sign and the
  // curly quotes, and the line break must be kept.
  WriteBannerFile(std::string("Caf\xE9 \x80" "5 \x93ok\x94\r\n", 14));
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, "Caf\u00e9 \u20ac5 \u201cok\u201d\r\n");
}

TEST_F(BannerTest, TheBannerFileOfTheCurrentThemeIsRead) {
  WriteBannerFile("Reef news");
  // The file written belongs to theme 1, so theme 0 has to fall back to its welcome even though a
  // banner file is in the folder.
  s.ThemeInfo = ThemeTableRow(0);
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, "Welcome to Tropical Tikirama!");
  s.ThemeInfo = ThemeTableRow(1);
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, "Reef news");
}

TEST_F(BannerTest, TheLongestBannerFileIsShownCutToAPictureThatCanBePainted) {
  // A file of exactly the limit is still accepted. Its text is kept whole; only the picture is
  // cut, to at most 32767 columns.
  WriteBannerFile(std::string(MaxBannerFileBytes, 'W'));
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, std::string(MaxBannerFileBytes, 'W'));

  banner.Tick();
  EXPECT_LE(g.Banner.Width(), 32767);
  EXPECT_GT(g.Banner.Width(), 280);
  EXPECT_TRUE(StripShowsPicture());
}

TEST_F(BannerTest, ABannerFileOverItsLimitIsNotReadAndTheWelcomeTextScrolls) {
  // These 1,048,576 bytes are refused as a whole: the result is the welcome, not the first part of
  // the file.
  WriteBannerFile(std::string(1 << 20, 'W'));
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, "Welcome to Coral Reef!");
}

}  // namespace
}  // namespace tikirama
