/*
 * Runs the drawing calls on small in-memory surfaces and compares the pixels left behind with a
 * rule worked out in the test itself. CopyRect is checked against a per-pixel model that tests
 * both pictures' bounds for each pixel, so the clipping of whole rectangles is judged by simpler
 * arithmetic. Lines and boxes are checked with coordinate conditions that count both ends as
 * drawn. Palette, tile and glyph lookups are compared with literal values. Each test builds its
 * own surfaces, so no order between tests matters.
 */
#include <gtest/gtest.h>

#include "Drawing.h"
#include "Geometry.h"
#include "Palette.h"
#include "TileAddress.h"

namespace tikirama {
namespace {

// A source whose every pixel has its own colour, so a copy shows where each
// pixel came from.
Surface NumberedSource(int width, int height) {
  Surface source(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red carries the column and green the row: pixel (4, 1) is (81, 21, 99). The values stay
      // distinct only while they fit a byte, so x and y may go up to 12 (241); at 13 the sum 261
      // would wrap to 5.
      source.Pixels().Set(x, y, Colour{static_cast<std::uint8_t>(20 * x + 1), static_cast<std::uint8_t>(20 * y + 1), 99});
    }
  }
  return source;
}

struct CopyCase {
  int x, y, w, h, sx, sy;
};

class CopyRectTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyRectTest, CopiesWhatLiesInsideBothPicturesAndNothingElse) {
  const CopyCase& c = GetParam();
  const Surface source = NumberedSource(10, 8);
  // The blue of 250 cannot occur in the source, whose blue is 99 throughout, so an untouched pixel
  // is never mistaken for a copied one.
  Surface destination(12, 9, Colour{250, 0, 250});
  CopyRect(destination, c.x, c.y, c.w, c.h, source, c.sx, c.sy);

  // Pixel by pixel, what the copy must have left at each destination pixel.
  PixelBuffer expected(12, 9, Colour{250, 0, 250});
  // A zero or negative width or height runs no iterations, so those cases expect the destination
  // to keep its background.
  for (int j = 0; j < c.h; ++j) {
    for (int i = 0; i < c.w; ++i) {
      const int fromX = c.sx + i, fromY = c.sy + j, toX = c.x + i, toY = c.y + j;
      // A pixel outside either picture is skipped without shifting the others. With {-3, 2, 6, 3,
      // 1, 1} the first three columns fall off the left, and i = 3 puts source column 4 at
      // destination column 0.
      if (fromX < 0 || fromY < 0 || fromX >= 10 || fromY >= 8) continue;
      if (toX < 0 || toY < 0 || toX >= 12 || toY >= 9) continue;
      expected.Row(toY)[toX] = source.Pixels().At(fromX, fromY);
    }
  }
  EXPECT_EQ(destination.Pixels(), expected);
}

// On each axis the larger of the two cuts decides. In {-2, -1, 8, 8, -1, -2} the destination cuts
// two columns and the source one, while the source cuts two rows and the destination one, so
// source (1, 0) lands at (0, 1).
INSTANTIATE_TEST_SUITE_P(
    Primitives, CopyRectTest,
    ::testing::Values(CopyCase{2, 1, 5, 4, 3, 2},    // wholly inside
                      CopyCase{-3, 2, 6, 3, 1, 1},   // past the destination's left edge
                      CopyCase{2, -2, 4, 5, 0, 0},   // past its top edge
                      CopyCase{9, 3, 6, 3, 0, 0},    // past its right edge
                      CopyCase{3, 7, 4, 5, 0, 0},    // past its bottom edge
                      CopyCase{-2, -2, 20, 20, 0, 0},  // beyond every edge
                      CopyCase{1, 1, 5, 5, -2, 0},   // from before the source's left edge
                      CopyCase{1, 1, 5, 5, 0, -3},   // from above its top edge
                      CopyCase{0, 0, 6, 4, 7, 0},    // past its right edge
                      CopyCase{0, 0, 4, 6, 0, 5},    // past its bottom edge
                      CopyCase{-2, -1, 8, 8, -1, -2},  // both pictures clipped at once
                      CopyCase{11, 8, 9, 9, 9, 7},   // a single corner pixel
                      CopyCase{12, 0, 3, 3, 0, 0},   // wholly outside the destination
                      CopyCase{0, 0, 3, 3, 10, 0},   // wholly outside the source
                      CopyCase{0, 0, 0, 3, 0, 0},    // nothing wide
                      CopyCase{0, 0, -4, 3, 0, 0}));

TEST(CopyRect, IsAPlainCopyWithoutTransparencyOrBlending) {
  Surface source(3, 1);
  // Black, white and magenta are common choices for a transparent colour; a copy that skipped or
  // blended one of them would let the destination's green show through.
  source.Pixels().Set(0, 0, Colour{0, 0, 0});
  source.Pixels().Set(1, 0, Colour{255, 255, 255});
  source.Pixels().Set(2, 0, Colour{255, 0, 255});
  Surface destination(3, 1, Colour{10, 200, 30});
  CopyRect(destination, 0, 0, 3, 1, source, 0, 0);
  EXPECT_EQ(destination.Pixels(), source.Pixels());
}

// The colour of a pixel of a surface.
Colour At(const Surface& s, int x, int y) { return Colour::FromPixel(s.Pixels().At(x, y)); }

constexpr Colour Red{255, 0, 0};
constexpr Colour Blue{0, 0, 255};

TEST(Lines, IncludeBothEndsInEitherDirection) {
  Surface screen(20, 20, White);
  DrawLine(screen, 3, 5, 12, 5, Red);
  DrawLine(screen, 15, 14, 15, 2, Blue);
  // Row 5 meets both lines: red ends at x = 12 and the vertical line crosses at x = 15. Row 4
  // proves that the horizontal line is one pixel thick, with nothing above it but the blue
  // crossing. The blue line is drawn from bottom to top to cover the reversed direction.
  for (int x = 0; x < 20; ++x) {
    EXPECT_EQ(At(screen, x, 5), x >= 3 && x <= 12 ? Red : (x == 15 ? Blue : White)) << x;
    EXPECT_EQ(At(screen, x, 4), x == 15 ? Blue : White) << x;
  }
  for (int y = 0; y < 20; ++y) {
    const bool onLine = y >= 2 && y <= 14;
    EXPECT_EQ(At(screen, 15, y), onLine ? Blue : White) << y;
  }
}

TEST(Lines, StopAtThePicturesEdges) {
  Surface screen(10, 10, White);
  DrawLine(screen, -5, 3, 20, 3, Red);
  // Drawn second, so the crossing at (4, 3) must be blue; swapping the two calls would break the
  // expectations below.
  DrawLine(screen, 4, -2, 4, 30, Blue);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(At(screen, k, 3), k == 4 ? Blue : Red) << k;
    EXPECT_EQ(At(screen, 4, k), Blue) << k;
  }
}

TEST(Boxes, IncludeBothCornersGivenInAnyOrder) {
  struct Corners {
    int x1, y1, x2, y2;
  };
  // The corners come in order, with both axes swapped, and with only x swapped. All three must
  // fill the same 5 by 6 pixels, columns 2 to 6 and rows 3 to 8.
  for (const Corners& c : {Corners{2, 3, 6, 8}, Corners{6, 8, 2, 3}, Corners{6, 3, 2, 8}}) {
    Surface screen(10, 12, White);
    FillBox(screen, c.x1, c.y1, c.x2, c.y2, PaletteColor(3));
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= 2 && x <= 6 && y >= 3 && y <= 8;
        EXPECT_EQ(At(screen, x, y), inside ? PaletteColor(3) : White) << x << "," << y;
      }
    }
  }
}

TEST(Boxes, ReachingBeyondThePictureFillOnlyWhatLiesInside) {
  Surface screen(6, 5, White);
  FillBox(screen, -3, 2, 20, 40, PaletteColor(12));
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(At(screen, x, y), y >= 2 ? PaletteColor(12) : White) << x << "," << y;
  }
}

TEST(Palette, MapsTheSixteenIndicesToTheirColours) {
  const Colour table[16] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                            {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                            {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                            {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
  for (int index = 0; index < 16; ++index) EXPECT_EQ(PaletteColor(index), table[index]) << index;
}

struct TileCase {
  int code, size, x, y;
};

class TileAddressTest : public ::testing::TestWithParam<TileCase> {};

// The column is the remainder of the code divided by three and the row is the quotient, both times
// the tile size. Code 7 with 64-pixel tiles is column 1, row 2, hence (64, 128).
TEST_P(TileAddressTest, TilesRunThreeToARow) {
  const TileCase& c = GetParam();
  const TileRect tile = TileAddress(c.code, c.size);
  EXPECT_EQ(tile.x, c.x);
  EXPECT_EQ(tile.y, c.y);
  EXPECT_EQ(tile.size, c.size);
}

INSTANTIATE_TEST_SUITE_P(Primitives, TileAddressTest,
                         ::testing::Values(TileCase{0, ReelTile, 0, 0}, TileCase{2, ReelTile, 128, 0},
                                           TileCase{3, ReelTile, 0, 64}, TileCase{4, ReelTile, 64, 64},
                                           TileCase{7, ReelTile, 64, 128}, TileCase{5, PayTile, 64, 32},
                                           TileCase{6, PayTile, 0, 64}));

// A glyph starts at its index times the cell width, with 10 for the blank and 11 for the point: 11
// * 32 = 352.
TEST(GlyphAddress, DigitsBlankAndPointFollowEachOther) {
  EXPECT_EQ(GlyphX(0, 16), 0);
  EXPECT_EQ(GlyphX(7, 16), 112);
  EXPECT_EQ(GlyphX(10, 16), 160);
  EXPECT_EQ(GlyphX(11, 16), 176);
  EXPECT_EQ(GlyphX(10, 32), 320);
  EXPECT_EQ(GlyphX(11, 32), 352);
}

}  // namespace
}  // namespace tikirama
