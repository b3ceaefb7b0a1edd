#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <vector>

#include "Banner.h"
#include "Drawing.h"
#include "Palette.h"
#include "ThemeInfo.h"
#include "test_application.h"

namespace tikirama {
namespace {

// A pixel of the cabinet's banner tile that tells where in the tile it is.
QRgb TilePixel(int x, int y) { return qRgb(100 + x, 50 + y, 200); }

// A picture whose every column has its own colour, so a strip pixel names
// the column it was copied from.
QRgb ColumnPixel(int x) { return qRgb(x & 0xFF, (x >> 8) & 0xFF, 77); }

class BannerTest : public testing::WithTestApp, public ::testing::Test {
 protected:
  BannerTest()
      : screen(558, 524, Qt::black),
        banner(s, g, screen, [this] { shows.push_back(s.BannerReady); },
               [this](QRect r) { shown.push_back(r); }) {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) g.Cabinet.Image().setPixel(250 + x, 430 + y, TilePixel(x, y));
    s.AppDir = dir.path().toStdString();
    s.ThemeInfo = ThemeTableRow(1);
  }

  void InjectPicture(int width) {
    g.Banner.Resize(width, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < width; ++x) g.Banner.Image().setPixel(x, y, ColumnPixel(x));
    s.BannerReady = 1;
  }

  // Whether every pixel of the strip is the picture's column (offset + j) mod W.
  ::testing::AssertionResult StripShowsPicture() {
    const int width = g.Banner.Width();
    for (int y = 0; y < 20; ++y)
      for (int j = 0; j < 280; ++j) {
        const QRgb want = g.Banner.Image().pixel((banner.BannerOffset + j) % width, y);
        if (screen.Image().pixel(42 + j, 222 + y) != want)
          return ::testing::AssertionFailure() << "strip pixel (" << j << ", " << y << ") at offset "
                                               << banner.BannerOffset << " of width " << width;
      }
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult StripIsTiled() {
    for (int y = 222; y < 242; ++y)
      for (int x = 30; x < 340; ++x)
        if (screen.Image().pixel(x, y) != TilePixel((x - 30) % 10, (y - 222) % 10))
          return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is not the tile";
    return ::testing::AssertionSuccess();
  }

  void WriteBannerFile(const QByteArray& bytes) {
    QFile file(dir.filePath(QStringLiteral("CORAL.BAN")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir;
  GameSession s;
  Graphics g;
  Surface screen;
  std::vector<int> shows;  // BannerReady as each jackpot show found it
  std::vector<QRect> shown;
  Banner banner;
};

class BannerScroll : public BannerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BannerScroll, EveryTickMovesTenPixelsAndWrapsTheEndToTheBeginning) {
  const int width = GetParam();
  InjectPicture(width);
  int expected = 0;
  for (int tick = 1; tick <= 2 * width / 10 + 3; ++tick) {
    banner.Timer1_Timer();
    expected = (expected + 10) % width;
    ASSERT_EQ(banner.BannerOffset, expected) << "tick " << tick;
    ASSERT_TRUE(StripShowsPicture()) << "tick " << tick;
  }
  EXPECT_EQ(shown.back(), QRect(42, 222, 280, 20));
}

// Wider than the strip with and without a wrap on a step, and narrower than
// the strip, where the picture repeats across it.
INSTANTIATE_TEST_SUITE_P(PictureWidths, BannerScroll, ::testing::Values(1000, 300, 285, 100, 37));

TEST_F(BannerTest, FirstBuildFitsThePictureToTheTextAndItsGap) {
  s.BannerText = "Hello";
  banner.Timer1_Timer();

  Surface measure(10, 20);
  measure.Font() = FontSpec{10, Weight::Regular, Slant::Upright};
  const int width = TextWidth(measure, "Hello") + TextWidth(measure, std::string(25, ' '));
  ASSERT_EQ(g.Banner.Width(), width);
  EXPECT_EQ(g.Banner.Height(), 20);
  EXPECT_EQ(s.BannerReady, 1);
  EXPECT_EQ(banner.Timer1.interval(), 80);
  EXPECT_EQ(g.Banner.Font().weight, Weight::Regular);

  // The gap after the text shows only the tiled background.
  for (int y = 0; y < 20; ++y)
    for (int x = width - 50; x < width; ++x)
      ASSERT_EQ(g.Banner.Image().pixel(x, y), TilePixel(x % 10, y % 10)) << x << ", " << y;
  // The text is there in cyan over its black shadow.
  bool face = false;
  bool shadow = false;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < width - 50; ++x) {
      face = face || QColor(g.Banner.Image().pixel(x, y)) == PaletteColor(11);
      shadow = shadow || QColor(g.Banner.Image().pixel(x, y)) == PaletteColor(0);
    }
  EXPECT_TRUE(face);
  EXPECT_TRUE(shadow);
  EXPECT_TRUE(StripShowsPicture());
}

// The picture is, pixel for pixel, the tiled background with the black
// shadow printed at (13, 3) and the cyan face at (12, 2).
TEST_F(BannerTest, TheFaceLiesAtTwelveTwoOverItsShadowAtThirteenThree) {
  s.BannerText = "Aloha W";
  banner.Timer1_Timer();

  Surface expected(g.Banner.Width(), 20);
  expected.Font() = FontSpec{10, Weight::Regular, Slant::Upright};
  for (int x = 0; x <= expected.Width(); x += 10) {
    CopyRect(expected, x, 0, 10, 10, g.Cabinet, 250, 430);
    CopyRect(expected, x, 10, 10, 10, g.Cabinet, 250, 430);
  }
  PrintText(expected, 13, 3, 0, s.BannerText);
  PrintText(expected, 12, 2, 11, s.BannerText);
  EXPECT_EQ(g.Banner.Image(), expected.Image());
}

TEST_F(BannerTest, AnEmptyTextStillFillsTheWholeStrip) {
  s.BannerText = "";
  banner.Timer1_Timer();
  ASSERT_LT(g.Banner.Width(), 280);
  for (int tick = 0; tick < 20; ++tick) {
    banner.Timer1_Timer();
    ASSERT_TRUE(StripShowsPicture());
  }
}

TEST_F(BannerTest, AShorterTextRebuiltAtAFarPositionStaysInsideItsPicture) {
  InjectPicture(3000);
  banner.BannerOffset = 2500;
  s.BannerText = "Hi";
  s.BannerReady = 0;
  banner.Timer1_Timer();
  EXPECT_LT(banner.BannerOffset, g.Banner.Width());
  EXPECT_TRUE(StripShowsPicture());
}

TEST_F(BannerTest, StopBannerStopsTheTimerAndTilesTheStripAndItsSurroundings) {
  banner.Timer1.start();
  banner.StopBanner();
  EXPECT_FALSE(banner.Timer1.isActive());
  EXPECT_TRUE(StripIsTiled());
  EXPECT_EQ(screen.Image().pixel(29, 230), qRgb(0, 0, 0));
  EXPECT_EQ(screen.Image().pixel(340, 230), qRgb(0, 0, 0));
  EXPECT_EQ(shown.back(), QRect(30, 222, 310, 20));
}

TEST_F(BannerTest, OffClearsTheStripAtOnceAndOnBringsTheTextBackAtTheNextTick) {
  QMenu junk12;
  banner.AddMenuItems(junk12);
  auto* on = junk12.findChild<QAction*>(QStringLiteral("mnuBanner(0)"));
  auto* off = junk12.findChild<QAction*>(QStringLiteral("mnuBanner(1)"));
  ASSERT_TRUE(on && off);
  EXPECT_TRUE(on->isChecked());
  EXPECT_FALSE(off->isChecked());

  s.BannerText = "Aloha";
  banner.Timer1_Timer();
  banner.Timer1.start();
  const int offset = banner.BannerOffset;

  off->trigger();
  EXPECT_FALSE(banner.Timer1.isActive());
  EXPECT_TRUE(StripIsTiled());
  EXPECT_FALSE(on->isChecked());
  EXPECT_TRUE(off->isChecked());
  banner.RestartBanner();  // the end of a play leaves a banner that is off alone
  EXPECT_FALSE(banner.Timer1.isActive());

  on->trigger();
  EXPECT_TRUE(on->isChecked());
  EXPECT_FALSE(off->isChecked());
  EXPECT_TRUE(banner.Timer1.isActive());
  EXPECT_EQ(banner.Timer1.interval(), 80);
  banner.Timer1_Timer();
  EXPECT_EQ(banner.BannerOffset, (offset + 10) % g.Banner.Width());
  EXPECT_TRUE(StripShowsPicture());
}

TEST_F(BannerTest, TheFirstTickRunsTheJackpotShowOnceBeforeTheFirstBuild) {
  banner.ArmAtLoad();
  EXPECT_EQ(banner.FirstTick, 1);
  EXPECT_TRUE(banner.Timer1.isActive());
  EXPECT_EQ(banner.Timer1.interval(), 1500);
  banner.Timer1_Timer();
  banner.Timer1_Timer();
  EXPECT_EQ(shows, std::vector<int>{0});
  EXPECT_EQ(banner.FirstTick, 0);
}

TEST_F(BannerTest, ABannerOffBeforeItsFirstTickShowsTheJackpotAtTheFirstTickAfterOn) {
  banner.ArmAtLoad();
  banner.mnuBanner_Click(1);
  EXPECT_FALSE(banner.Timer1.isActive());
  EXPECT_TRUE(shows.empty());

  banner.mnuBanner_Click(0);
  EXPECT_TRUE(banner.Timer1.isActive());
  EXPECT_EQ(banner.Timer1.interval(), 1500);
  banner.Timer1_Timer();
  banner.Timer1_Timer();
  EXPECT_EQ(shows, std::vector<int>{0});
}

TEST_F(BannerTest, ABannerSwitchedOffBeforeTheWindowLoadsDoesNotStart) {
  banner.mnuBanner_Click(1);
  banner.ArmAtLoad();
  EXPECT_FALSE(banner.Timer1.isActive());
  EXPECT_EQ(banner.FirstTick, 1);
}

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
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("CORAL.BAN")));
  s.BannerText = "old";
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, "Welcome to Coral Reef!");
}

TEST_F(BannerTest, ABannerFileReadsOneWindows1252ByteAsOneCharacter) {
  WriteBannerFile(QByteArray("Caf\xE9 \x80" "5 \x93ok\x94\r\n", 14));
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, "Caf\u00e9 \u20ac5 \u201cok\u201d\r\n");
}

TEST_F(BannerTest, TheBannerFileOfTheCurrentThemeIsRead) {
  WriteBannerFile("Reef news");
  s.ThemeInfo = ThemeTableRow(0);
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, "Welcome to Tropical Tikirama!");
  s.ThemeInfo = ThemeTableRow(1);
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, "Reef news");
}

TEST_F(BannerTest, AMegabyteBannerFileIsCutToAPictureThatCanBePainted) {
  WriteBannerFile(QByteArray(1 << 20, 'W'));
  banner.LoadBannerText();
  EXPECT_EQ(s.BannerText, std::string(4096, 'W'));

  banner.Timer1_Timer();
  EXPECT_LE(g.Banner.Width(), 32767);
  EXPECT_GT(g.Banner.Width(), 280);
  EXPECT_TRUE(StripShowsPicture());
}

}  // namespace
}  // namespace tikirama
