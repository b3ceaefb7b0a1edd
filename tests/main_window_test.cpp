// The main window as the player sees it: its frame and caption, the screen
// picture it shows, the pay line, the beacon, the bonus caption and the
// digit colours.
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "QtPictures.h"
#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::WindowRig;

QRgb ScreenPixel(WindowRig& rig, int x, int y) { return rig.window->Screen().Picture().Pixels().At(x, y); }

TEST(MainWindow, IsAFixedMachineOfDesignSizeWithCaptionAndIcon) {
  WindowRig rig;
  Slots& w = *rig.window;
  EXPECT_EQ(w.Screen().size(), QSize(558, 524));
  EXPECT_EQ(w.centralWidget(), &w.Screen());
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_EQ(w.height(), 524 + w.menuBar()->height());
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Tropical Tikirama 95"));
  EXPECT_FALSE(w.windowIcon().isNull());
}

TEST(MainWindow, IsCentredOnTheScreen) {
  WindowRig rig;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = rig.window->frameGeometry();
  EXPECT_EQ(frame.x(), screen.x() + (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.y(), screen.y() + (screen.height() - frame.height()) / 2);
}

TEST(MainWindow, PaintingShowsExactlyTheScreenPicture) {
  WindowRig rig;
  const QImage shown = rig.window->Screen().grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, ImageOf(rig.window->Screen().Picture().Pixels()));
}

TEST(MainWindow, PayLineRunsRedThroughTheReelWindows) {
  WindowRig rig;
  rig.window->RepaintMachine();
  const QRgb red = qRgb(255, 0, 0);
  for (int x = 37; x <= 330; ++x) ASSERT_EQ(ScreenPixel(rig, x, 149), red) << x;
  EXPECT_NE(ScreenPixel(rig, 36, 149), red);
  EXPECT_NE(ScreenPixel(rig, 331, 149), red);
  EXPECT_NE(ScreenPixel(rig, 200, 148), red);
  EXPECT_NE(ScreenPixel(rig, 200, 150), red);
}

TEST(MainWindow, BeaconShowsItsPictureAtOnceAndKeepsItThroughRepaints) {
  WindowRig rig;
  rig.graphics.Image2[0].Pixels().Fill(Colour{90, 0, 0});
  rig.graphics.Image2[2].Pixels().Fill(Colour{255, 200, 0});
  rig.window->ShowBeacon(0);
  EXPECT_EQ(ScreenPixel(rig, 24, 4), qRgb(90, 0, 0));
  EXPECT_EQ(ScreenPixel(rig, 55, 44), qRgb(90, 0, 0));
  rig.window->ShowBeacon(2);
  rig.window->RepaintMachine();
  EXPECT_EQ(ScreenPixel(rig, 40, 20), qRgb(255, 200, 0));
}

TEST(MainWindow, BonusCaptionIsHiddenUntilABonusRuns) {
  WindowRig rig;
  QLabel& caption = *rig.window->Label2;
  EXPECT_FALSE(caption.isVisibleTo(rig.window.get()));
  EXPECT_EQ(caption.geometry(), QRect(450, 136, 97, 89));
  EXPECT_EQ(caption.palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_TRUE(caption.alignment() & Qt::AlignHCenter);
  EXPECT_EQ(caption.text(), QStringLiteral("Spin 'til You Win!"));
  EXPECT_TRUE(caption.font().bold());
  EXPECT_EQ(caption.font().pixelSize(), 18);  // 13.5 points at 96 dots per inch
  rig.window->ShowBonusCaption("Three Free Spins!");
  EXPECT_TRUE(caption.isVisibleTo(rig.window.get()));
  EXPECT_EQ(caption.text(), QStringLiteral("Three Free Spins!"));
  rig.window->HideBonusCaption();
  EXPECT_FALSE(caption.isVisibleTo(rig.window.get()));
}

TEST(MainWindow, DigitColorTakesItsGlyphsCaptionColourAndCheckMark) {
  struct Case {
    int index;
    int labelColor;
  };
  const Case cases[] = {{0, 12}, {1, 14}, {2, 12}, {3, 15}, {4, 10}, {5, 14}, {6, 12}};
  for (const Case& c : cases) {
    WindowRig rig;
    // Each colour's glyph picture is told apart by one marked pixel.
    for (int k = 0; k < 7; ++k) rig.graphics.Image1[static_cast<std::size_t>(k)].Pixels().Row(0)[0] = qRgb(k, 1, 2);
    rig.window->Menus().mnuDigits[static_cast<std::size_t>(c.index)]->trigger();
    EXPECT_EQ(rig.graphics.Digits.Pixels().At(0, 0), qRgb(c.index, 1, 2)) << c.index;
    EXPECT_EQ(rig.window->Session().LabelColor, c.labelColor) << c.index;
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(rig.window->Menus().mnuDigits[static_cast<std::size_t>(k)]->isChecked(), k == c.index);
    }
  }
}

TEST(MainWindow, LoadLeavesTheFirstGameReadyWithTheReelsAtRest) {
  WindowRig rig;
  const GameSession& s = rig.window->Session();
  EXPECT_EQ(s.CurrentTheme, 0);
  EXPECT_EQ(s.Credits, FromCredits(500));
  EXPECT_EQ(s.Jackpot[0], FromCredits(50));
  EXPECT_EQ(s.CoinLabel, "$1");
  EXPECT_EQ(s.LabelColor, 12);
  EXPECT_EQ(s.Ready, 1);
  EXPECT_TRUE(s.MidiBaseName == "TIKIR00");
  const auto& rest = s.SpinFrames[RestingFrame];
  for (std::size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(rest[FrameX][r], 55 + 95 * static_cast<int>(r));
    EXPECT_EQ(rest[FrameY][r], 83);
  }
  EXPECT_EQ(rest[FrameOffset][0], 66 * 7);
  EXPECT_EQ(rest[FrameOffset][1], 66 * 6);
  EXPECT_EQ(rest[FrameOffset][2], 66 * 13);
  // The resting reels are on the screen: reel 1's window shows its strip.
  const PixelBuffer& strip = rig.graphics.SlotWheel[1].Pixels();
  EXPECT_EQ(ScreenPixel(rig, 150 + 32, 83 + 20), strip.At(32, 66 * 6 + 20));
}

}  // namespace
}  // namespace tikirama
