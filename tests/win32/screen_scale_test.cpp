// The Windows window's whole-number scaling: which factor a screen gets, and
// how clicks and drawn rectangles map between the machine and the window.
#include "ScreenScale.h"

#include <gtest/gtest.h>

namespace tikirama::win32 {
namespace {

struct ScaleCase {
  int dpi;
  int workWidth;
  int workHeight;
  int expected;
};

class WholeScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// A frame of 16 x 60 pixels: borders, caption and menu bar.
TEST_P(WholeScaleTest, TakesTheLargestWholeFactorThatFits) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(WholeScale(c.dpi, c.workWidth, c.workHeight, 16, 60), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeScaleTest,
                         ::testing::Values(ScaleCase{96, 1920, 1040, 1},    // 100 %
                                           ScaleCase{144, 1920, 1040, 1},   // 150 % rounds down: still sharp
                                           ScaleCase{192, 3840, 2100, 2},   // 200 %
                                           ScaleCase{288, 3840, 2100, 3},   // 300 %
                                           ScaleCase{288, 1800, 1200, 2},   // 3 would not fit in height
                                           ScaleCase{192, 1100, 1000, 1},   // 2 would not fit in width
                                           ScaleCase{72, 800, 600, 1},      // below 96 stays 1
                                           ScaleCase{96, 400, 300, 1}));    // too small a screen still gets 1

TEST(MachinePoint, MapsEveryScreenPixelOfASquareToItsMachinePixel) {
  EXPECT_EQ(MachinePoint({0, 0}, 2), (Point{0, 0}));
  EXPECT_EQ(MachinePoint({1, 1}, 2), (Point{0, 0}));
  EXPECT_EQ(MachinePoint({2, 3}, 2), (Point{1, 1}));
  EXPECT_EQ(MachinePoint({1115, 1047}, 2), (Point{557, 523}));
  EXPECT_EQ(MachinePoint({304, 40}, 1), (Point{304, 40}));
}

TEST(MachinePoint, KeepsPointsLeftOfAndAboveTheMachineOutsideIt) {
  // A captured mouse reports points outside the window; -1 must not round to 0.
  EXPECT_EQ(MachinePoint({-1, -1}, 2), (Point{-1, -1}));
  EXPECT_EQ(MachinePoint({-3, -4}, 2), (Point{-2, -2}));
  EXPECT_EQ(MachinePoint({-1, 5}, 1), (Point{-1, 5}));
}

TEST(ClientRect, CoversExactlyTheSquaresOfTheMachineRectangle) {
  const Rect reel{55, 83, 64, 132};
  EXPECT_EQ(ClientRect(reel, 1), reel);
  const Rect doubled = ClientRect(reel, 3);
  EXPECT_EQ(doubled, (Rect{165, 249, 192, 396}));
  EXPECT_EQ(MachinePoint({doubled.x, doubled.y}, 3), (Point{reel.x, reel.y}));
  EXPECT_EQ(MachinePoint({doubled.Right() - 1, doubled.Bottom() - 1}, 3), (Point{reel.Right() - 1, reel.Bottom() - 1}));
}

TEST(CentredOn, CentresOnTheWorkAreaAndKeepsTheCaptionOnScreen) {
  EXPECT_EQ(CentredOn({0, 0, 1024, 768}, 564, 583), (Point{230, 92}));
  EXPECT_EQ(CentredOn({1920, 40, 1280, 984}, 564, 583), (Point{2278, 240}));  // a second monitor, taskbar on top
  EXPECT_EQ(CentredOn({0, 0, 500, 400}, 564, 583), (Point{0, 0}));
}

}  // namespace
}  // namespace tikirama::win32
