#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cstdlib>

#include "Drawing.h"
#include "Palette.h"
#include "TileAddress.h"
#include "gui_app_for_tests.h"

namespace tikirama {
namespace {

// A source whose every pixel has its own colour, so a copy shows where each
// pixel came from.
Surface NumberedSource(int width, int height) {
  Surface source(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) source.Image().setPixelColor(x, y, QColor(20 * x + 1, 20 * y + 1, 99));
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
  Surface destination(12, 9, QColor(250, 0, 250));
  CopyRect(destination, c.x, c.y, c.w, c.h, source, c.sx, c.sy);

  // Pixel by pixel, what the copy must have left at each destination pixel.
  QImage expected(12, 9, QImage::Format_RGB32);
  expected.fill(QColor(250, 0, 250));
  for (int j = 0; j < c.h; ++j) {
    for (int i = 0; i < c.w; ++i) {
      const int fromX = c.sx + i, fromY = c.sy + j, toX = c.x + i, toY = c.y + j;
      if (fromX < 0 || fromY < 0 || fromX >= 10 || fromY >= 8) continue;
      if (toX < 0 || toY < 0 || toX >= 12 || toY >= 9) continue;
      expected.setPixel(toX, toY, source.Image().pixel(fromX, fromY));
    }
  }
  EXPECT_EQ(destination.Image(), expected);
}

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
  source.Image().setPixelColor(0, 0, QColor(0, 0, 0));
  source.Image().setPixelColor(1, 0, QColor(255, 255, 255));
  source.Image().setPixelColor(2, 0, QColor(255, 0, 255));
  Surface destination(3, 1, QColor(10, 200, 30));
  CopyRect(destination, 0, 0, 3, 1, source, 0, 0);
  EXPECT_EQ(destination.Image(), source.Image());
}

TEST(Lines, IncludeBothEndsInEitherDirection) {
  Surface screen(20, 20, Qt::white);
  DrawLine(screen, 3, 5, 12, 5, Qt::red);
  DrawLine(screen, 15, 14, 15, 2, Qt::blue);
  for (int x = 0; x < 20; ++x) {
    EXPECT_EQ(screen.Image().pixelColor(x, 5), x >= 3 && x <= 12 ? QColor(Qt::red) : QColor(x == 15 ? Qt::blue : Qt::white)) << x;
    EXPECT_EQ(screen.Image().pixelColor(x, 4), x == 15 ? QColor(Qt::blue) : QColor(Qt::white)) << x;
  }
  for (int y = 0; y < 20; ++y) {
    const bool onLine = y >= 2 && y <= 14;
    EXPECT_EQ(screen.Image().pixelColor(15, y), onLine ? QColor(Qt::blue) : QColor(Qt::white)) << y;
  }
}

TEST(Boxes, IncludeBothCornersGivenInAnyOrder) {
  for (const auto& corners : {QRect(QPoint(2, 3), QPoint(6, 8)), QRect(QPoint(6, 8), QPoint(2, 3))}) {
    Surface screen(10, 12, Qt::white);
    FillBox(screen, corners.left(), corners.top(), corners.right(), corners.bottom(), PaletteColor(3));
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= 2 && x <= 6 && y >= 3 && y <= 8;
        EXPECT_EQ(screen.Image().pixelColor(x, y), inside ? PaletteColor(3) : QColor(Qt::white)) << x << "," << y;
      }
    }
  }
}

TEST(Palette, MapsTheSixteenIndicesToTheirColours) {
  const QColor table[16] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                            {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                            {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                            {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
  for (int index = 0; index < 16; ++index) EXPECT_EQ(PaletteColor(index), table[index]) << index;
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::EnsureGuiApplication(); }
};

TEST_F(TextTest, OnlyTheGlyphsAreDrawn) {
  // The same text over two different backgrounds: wherever it leaves one
  // background as it was, it must leave the other as it was too, and most of
  // its box must stay untouched: no box is filled behind the glyphs.
  Surface first(120, 40, QColor(0, 128, 128));
  Surface second(120, 40, QColor(250, 200, 10));
  for (Surface* s : {&first, &second}) {
    s->Font() = FontSpec{18, Weight::Bold, Slant::Upright};
    PrintText(*s, 5, 5, 14, "Hi, 0.5!");
  }
  int untouched = 0, touched = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      const bool firstKept = first.Image().pixelColor(x, y) == QColor(0, 128, 128);
      const bool secondKept = second.Image().pixelColor(x, y) == QColor(250, 200, 10);
      // A glyph's faintest edge may round to the background's own colour on
      // one background and not on the other; anything more is a box.
      if (firstKept != secondKept) {
        const QColor changed = firstKept ? second.Image().pixelColor(x, y) : first.Image().pixelColor(x, y);
        const QColor background = firstKept ? QColor(250, 200, 10) : QColor(0, 128, 128);
        EXPECT_LE(std::abs(changed.red() - background.red()) + std::abs(changed.green() - background.green()) +
                      std::abs(changed.blue() - background.blue()),
                  12)
            << x << "," << y;
      }
      (firstKept ? untouched : touched)++;
    }
  }
  EXPECT_GT(touched, 50);
  EXPECT_GT(untouched, 3 * touched);
  // Fully covered glyph pixels take the colour exactly.
  bool exact = false;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) exact = exact || first.Image().pixelColor(x, y) == PaletteColor(14);
  }
  EXPECT_TRUE(exact);
}

TEST_F(TextTest, TheTopLeftOfTheFirstCharacterCellGoesToThePosition) {
  Surface screen(200, 60, Qt::white);
  screen.Font() = FontSpec{24, Weight::Bold, Slant::Upright};
  PrintText(screen, 40, 20, 0, "T");
  int top = 99, left = 999;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (screen.Image().pixelColor(x, y) != QColor(Qt::white)) {
        top = std::min(top, y);
        left = std::min(left, x);
      }
    }
  }
  // The ink starts a little inside the cell: below its top by the space
  // above capitals, and never left of it by more than a pixel.
  EXPECT_GE(top, 20);
  EXPECT_LE(top, 20 + 10);
  EXPECT_GE(left, 39);
  EXPECT_LE(left, 40 + 4);
}

struct SizeCase {
  double points;
  int pixels;
};

class FontSizeTest : public TextTest, public ::testing::WithParamInterface<SizeCase> {};

// Points become pixels at 96 dots per inch and are then rounded to whole
// pixels, as a Windows font of that size is: 10 points (13.33) are 13.
TEST_P(FontSizeTest, PointsAreMeasuredAtNinetySixDotsPerInch) {
  const Surface screen(10, 10);
  for (const Weight weight : {Weight::Regular, Weight::Bold}) {
    const QFont font = GameFont({GetParam().points, weight, Slant::Upright});
    QFont reference = font;
    reference.setPixelSize(GetParam().pixels);
    const QFontMetricsF measured(font, &screen.Image());
    const QFontMetricsF expected(reference, &screen.Image());
    EXPECT_EQ(measured.height(), expected.height());
    EXPECT_EQ(measured.horizontalAdvance("Credits: 1,234.00"), expected.horizontalAdvance("Credits: 1,234.00"));
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, FontSizeTest,
                         ::testing::Values(SizeCase{7.5, 10}, SizeCase{9.75, 13}, SizeCase{10, 13}, SizeCase{12, 16},
                                           SizeCase{14, 19}, SizeCase{18, 24}, SizeCase{24, 32}, SizeCase{30, 40}));

TEST_F(TextTest, WidthsDoNotDependOnTheResolutionOfALoadedPicture) {
  Surface plain(50, 50);
  QImage fine(50, 50, QImage::Format_RGB32);
  fine.setDotsPerMeterX(11811);  // 300 dots per inch
  fine.setDotsPerMeterY(11811);
  Surface loaded;
  loaded.SetPicture(fine);
  for (Surface* s : {&plain, &loaded}) s->Font() = FontSpec{10, Weight::Bold, Slant::Upright};
  EXPECT_EQ(TextWidth(loaded, "Winnings: 617.00"), TextWidth(plain, "Winnings: 617.00"));
  EXPECT_GT(TextWidth(plain, "Winnings: 617.00"), 60);
  EXPECT_LT(TextWidth(plain, "Winnings: 617.00"), 140);
}

struct TileCase {
  int code, size, x, y;
};

class TileAddressTest : public ::testing::TestWithParam<TileCase> {};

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
