// The machine's picture fitted to a screen too small for the window at the
// picture's own size: the size it is shown at, and how clicks and changed
// rectangles map between the shown picture and the picture's own pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ShownPicture.h"

namespace tikirama {
namespace {

constexpr int Width = 558;
constexpr int Height = 524;

TEST(FitPicture, KeepsTheOwnSizeWhereItFitsAndOtherwiseShrinksUniformly) {
  struct Case {
    int roomWidth, roomHeight;
    int width, height;
  };
  const Case cases[] = {
      {558, 524, 558, 524},    // just fits
      {1920, 1080, 558, 524},  // never enlarged
      {640, 493, 524, 493},    // 1280 x 1024 at scale 2, less a 19-pixel menu bar: the height decides
      {279, 1000, 279, 262},   // the width decides
      {557, 524, 557, 523},    // one column short: rounded down
      {400, 300, 319, 300},
      {0, -5, 1, 1},           // no room at all: still a picture
  };
  for (const Case& c : cases) {
    const ShownPicture shown = FitPicture(Width, Height, c.roomWidth, c.roomHeight);
    EXPECT_EQ(shown.ShownWidth(), c.width) << c.roomWidth << " x " << c.roomHeight;
    EXPECT_EQ(shown.ShownHeight(), c.height) << c.roomWidth << " x " << c.roomHeight;
    EXPECT_EQ(shown.Reduced(), c.width != Width);
  }
}

TEST(ShownPicture, MapsShownPositionsOntoThePicturesPixels) {
  const ShownPicture half(Width, Height, 279, 262);
  struct Case {
    double x, y;
    Point pixel;
  };
  for (const Case& c : {Case{0, 0, {0, 0}}, Case{33.5, 10, {67, 20}}, Case{278.9, 261.9, {557, 523}},
                        Case{-0.25, -3, {-1, -6}}, Case{279, 262, {558, 524}}}) {
    EXPECT_EQ(half.PicturePixel(c.x, c.y), c.pixel) << c.x << "," << c.y;
  }
}

TEST(ShownPicture, ShownAreaOfAChangeIsRoundedOutwardsAndClipped) {
  const ShownPicture half(Width, Height, 279, 262);
  struct Case {
    Rect changed;
    Rect shown;
  };
  const Case cases[] = {
      {{10, 10, 20, 20}, {4, 4, 12, 12}},
      {{0, 0, 558, 524}, {0, 0, 279, 262}},
      {{557, 523, 1, 1}, {278, 261, 1, 1}},
      {{-50, -50, 1000, 1000}, {0, 0, 279, 262}},
      {{600, 0, 10, 10}, {}},
      {{10, 10, 0, 5}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(half.ShownArea(c.changed), c.shown) << c.changed.x << "," << c.changed.y;
  }
}

// Every screen pixel that a smooth (bilinear) scaling takes from a changed
// picture pixel lies in the shown area, so a present of the area leaves no
// stale pixel behind: on a screen of the usual density, where the picture
// is reduced, and at twice that density, where the reduced picture is still
// enlarged on the screen. The area reaches at most two shown pixels beyond
// the place of the changed rectangle.
TEST(ShownPicture, ShownAreaHoldsEveryScreenPixelTheChangeReaches) {
  const ShownPicture fitted(Width, Height, 524, 493);
  // The picture pixels a screen column (or row) blends: the two around the
  // place of its centre in the picture.
  const auto blended = [](int screenPixel, int screenSize, int pictureSize) {
    const double centre = (screenPixel + 0.5) * pictureSize / screenSize - 0.5;
    const int first = static_cast<int>(std::floor(centre));
    return std::pair{std::max(first, 0), std::min(first + 1, pictureSize - 1)};
  };
  for (const int density : {1, 2}) {
    const int screenWidth = fitted.ShownWidth() * density;
    const int screenHeight = fitted.ShownHeight() * density;
    for (const Rect& changed : {Rect{89, 52, 116, 21}, Rect{0, 0, 1, 1}, Rect{300, 200, 3, 7}, Rect{557, 0, 1, 524}}) {
      const Rect area = fitted.ShownArea(changed);
      for (int y = 0; y < screenHeight; ++y) {
        const auto [top, bottom] = blended(y, screenHeight, Height);
        if (bottom < changed.y || top >= changed.Bottom()) continue;
        for (int x = 0; x < screenWidth; ++x) {
          const auto [left, right] = blended(x, screenWidth, Width);
          if (right < changed.x || left >= changed.Right()) continue;
          ASSERT_TRUE(area.Contains({x / density, y / density}))
              << "screen pixel " << x << "," << y << " at density " << density << " of the change at " << changed.x
              << "," << changed.y;
        }
      }
      const Rect place = fitted.Scaled(changed);
      EXPECT_GE(area.x, place.x - 2);
      EXPECT_GE(area.y, place.y - 2);
      EXPECT_LE(area.Right(), place.Right() + 2);
      EXPECT_LE(area.Bottom(), place.Bottom() + 2);
    }
  }
}

TEST(ShownPicture, ScalesAControlLaidOverThePicture) {
  const ShownPicture half(Width, Height, 279, 262);
  EXPECT_EQ(half.Scaled({450, 136, 97, 89}), (Rect{225, 68, 49, 45}));
  EXPECT_EQ(half.ScaledHeight(18), 9);
  EXPECT_EQ(ShownPicture(Width, Height, 524, 493).ScaledHeight(18), 17);
  EXPECT_EQ(half.ScaledHeight(1), 1);
  const ShownPicture own(Width, Height, Width, Height);
  EXPECT_EQ(own.Scaled({450, 136, 97, 89}), (Rect{450, 136, 97, 89}));
  EXPECT_EQ(own.ScaledHeight(18), 18);
}

}  // namespace
}  // namespace tikirama
