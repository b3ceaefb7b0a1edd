#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LedDisplaysCells.h"
#include "MachineDrawing.h"
#include "Palette.h"
#include "displays_fixtures.h"
#include "text_for_tests.h"

namespace tikirama {
namespace {

using testing::BlankScreen;
using testing::PixelAt;
using testing::ExpectedColumns;
using testing::ReadCells;
using testing::SheetColours;

// Cells written the way the tests name them: a digit, " " a blank glyph,
// "|" a narrow blank and "." the point.
std::string Text(const std::vector<LedCell>& cells) {
  std::string text;
  for (const LedCell& cell : cells) {
    if (cell.glyph == PointGlyph) {
      text += cell.width == CellWidth::Narrow ? '.' : '!';
    } else if (cell.glyph == BlankGlyph) {
      text += cell.width == CellWidth::Narrow ? '|' : ' ';
    } else {
      text += cell.width == CellWidth::Glyph ? static_cast<char>('0' + cell.glyph) : '!';
    }
  }
  return text;
}

std::string Overflow(int narrowCells) {
  std::string text;
  for (int k = 0; k < narrowCells; ++k) text += k % 2 == 0 ? '|' : '.';
  return text;
}

struct MoneyCase {
  Cents cents;
  int integerPositions;
  std::string shown;
};

class MoneyCellsTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyCellsTest, ShowsTheValueRightAlignedWithTwoDecimals) {
  const MoneyCase& c = GetParam();
  EXPECT_EQ(Text(MoneyCells(c.cents, c.integerPositions)), c.shown) << c.cents << " cents";
}

INSTANTIATE_TEST_SUITE_P(
    Displays, MoneyCellsTest,
    ::testing::Values(
        // Credits: five positions before the point.
        MoneyCase{0, 5, "    0.00"}, MoneyCase{50, 5, "    0.50"}, MoneyCase{25, 5, "    0.25"},
        MoneyCase{5, 5, "    0.05"}, MoneyCase{99, 5, "    0.99"}, MoneyCase{123450, 5, " 1234.50"},
        MoneyCase{2000, 5, "   20.00"}, MoneyCase{100, 5, "    1.00"}, MoneyCase{1234567, 5, "12345.67"},
        MoneyCase{9999999, 5, "99999.99"}, MoneyCase{1000000, 5, "10000.00"},
        // The wager: two positions before the point.
        MoneyCase{3000, 2, "30.00"}, MoneyCase{300, 2, " 3.00"}, MoneyCase{0, 2, " 0.00"},
        // The jackpot: four positions before the point.
        MoneyCase{5000, 4, "  50.00"}, MoneyCase{999999, 4, "9999.99"}, MoneyCase{5001, 4, "  50.01"},
        // Whole credits too many for the positions before the point take the
        // decimal positions as well; the point goes dark.
        MoneyCase{10000000, 5, "| 100000"}, MoneyCase{12345678, 5, "| 123456"},
        MoneyCase{999999999, 5, "|9999999"}, MoneyCase{1000000, 4, "| 10000"},
        MoneyCase{10000, 2, "| 100"},
        // Beyond even that, and below zero, nothing that reads as a number.
        MoneyCase{1000000000, 5, Overflow(29)}, MoneyCase{100000000, 4, Overflow(25)},
        MoneyCase{-1, 5, Overflow(29)}));

struct CountCase {
  std::int64_t count;
  std::string shown;
};

class CountCellsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountCellsTest, ShowsTheCountRightAligned) {
  EXPECT_EQ(Text(CountCells(GetParam().count, 6)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Displays, CountCellsTest,
                         ::testing::Values(CountCase{0, "     0"}, CountCase{7, "     7"},
                                           CountCase{10, "    10"}, CountCase{123456, "123456"},
                                           CountCase{999999, "999999"}, CountCase{1000000, Overflow(24)},
                                           CountCase{-5, Overflow(24)}));

// A screen, the source pictures with fake glyph sheets and a session.
class LedScreenTest : public ::testing::Test {
 protected:
  LedScreenTest() {
    g.SmallDigits = testing::SmallGlyphSheet(small);
    g.LargeDigits = testing::LargeGlyphSheet(large);
  }
  MachineView View() { return {screen, g, s, testing::FrontEndText()}; }

  SheetColours small = SheetColours::Numbered(40);
  SheetColours large = SheetColours::Numbered(90);
  Surface screen = BlankScreen();
  Graphics g;
  GameSession s;
};

struct MetersCase {
  Cents credits;
  int wager;
  Cents jackpot;
  std::string creditsShown, wagerShown, jackpotShown;
};

class MetersTest : public LedScreenTest, public ::testing::WithParamInterface<MetersCase> {};

TEST_P(MetersTest, EachDisplayShowsItsValueInEveryColumn) {
  const MetersCase& c = GetParam();
  s.CurrentTheme = 1;
  s.Credits = c.credits;
  s.Wager = c.wager;
  s.Jackpot[1] = c.jackpot;
  const Rect changed = ShowMeters(View());

  // Each display from one column before its left end to one after its right
  // end, so a gap, an overlap or a stray column shows as well.
  for (int y : {52, 62, 72}) {
    EXPECT_EQ(ReadCells(screen, 88, y, 118, small), "-" + ExpectedColumns(c.creditsShown, 16, 4) + "-");
    EXPECT_EQ(ReadCells(screen, 264, y, 70, small), "-" + ExpectedColumns(c.wagerShown, 16, 4) + "-");
  }
  for (int y : {3, 24, 44}) {
    EXPECT_EQ(ReadCells(screen, 61, y, 202, large), "-" + ExpectedColumns(c.jackpotShown, 32, 8) + "-");
  }
  EXPECT_EQ(ReadCells(screen, 89, 51, 116, small), std::string(116, '-'));
  EXPECT_EQ(ReadCells(screen, 89, 73, 116, small), std::string(116, '-'));
  EXPECT_EQ(ReadCells(screen, 62, 45, 200, large), std::string(200, '-'));
  EXPECT_EQ(changed, Rect::FromCorners(62, 3, 332, 72));
}

INSTANTIATE_TEST_SUITE_P(
    Displays, MetersTest,
    ::testing::Values(MetersCase{0, 0, 5000, "    0.00", " 0.00", "  50.00"},
                      MetersCase{123456, 30, 999999, " 1234.56", "30.00", "9999.99"},
                      MetersCase{1234567, 3, 5050, "12345.67", " 3.00", "  50.50"},
                      MetersCase{25, 10, 1000000, "    0.25", "10.00", "| 10000"},
                      MetersCase{20000000, 1, 12345, "| 200000", " 1.00", " 123.45"}));

TEST_F(LedScreenTest, CreditsAloneLeaveTheOtherDisplaysAlone) {
  s.Credits = 50;
  const Rect changed = ShowCredits(View());
  EXPECT_EQ(ReadCells(screen, 89, 60, 116, small), ExpectedColumns("    0.50", 16, 4));
  EXPECT_EQ(ReadCells(screen, 265, 60, 68, small), std::string(68, '-'));
  EXPECT_EQ(ReadCells(screen, 62, 20, 200, large), std::string(200, '-'));
  EXPECT_EQ(changed, (Rect{89, 52, 116, 21}));
}

TEST_F(LedScreenTest, TheSmallDisplaysTakeTheChosenColourAndTheJackpotStaysRed) {
  const SheetColours other = SheetColours::Numbered(140);
  g.SmallDigits = testing::SmallGlyphSheet(other);
  s.Credits = 98765;
  s.Wager = 2;
  s.Jackpot[0] = 7000;
  s.SpinCount[0] = 42;
  ShowMeters(View());
  ShowSpinCount(View());
  EXPECT_EQ(ReadCells(screen, 89, 60, 116, other), ExpectedColumns("  987.65", 16, 4));
  EXPECT_EQ(ReadCells(screen, 265, 60, 68, other), ExpectedColumns(" 2.00", 16, 4));
  EXPECT_EQ(ReadCells(screen, 455, 265, 96, other), ExpectedColumns("    42", 16, 4));
  EXPECT_EQ(ReadCells(screen, 62, 20, 200, large), ExpectedColumns("  70.00", 32, 8));
}

TEST_F(LedScreenTest, TheSpinCounterSitsInItsSunkenFrame) {
  s.CurrentTheme = 2;
  s.SpinCount[2] = 123456;
  s.SpinCount[0] = 9;
  const Rect changed = ShowSpinCount(View());
  for (int y : {257, 267, 277}) {
    EXPECT_EQ(ReadCells(screen, 455, y, 96, small), ExpectedColumns("123456", 16, 4));
  }
  // The counter's glyphs reach one column past the frame's inside, over its
  // black ring; the grey ring and the outer band are untouched.
  EXPECT_EQ(PixelAt(screen, 454, 267), PaletteColor(0));
  EXPECT_EQ(PixelAt(screen, 453, 267), PaletteColor(8));
  EXPECT_EQ(PixelAt(screen, 551, 267), PaletteColor(15));
  EXPECT_EQ(PixelAt(screen, 452, 267), PaletteColor(7));
  EXPECT_EQ(changed, Rect::FromCorners(452, 254, 552, 280));
}

TEST_F(LedScreenTest, ACountThatCannotBeShownShowsADottedRow) {
  s.SpinCount[0] = 1000000;
  ShowSpinCount(View());
  EXPECT_EQ(ReadCells(screen, 455, 267, 96, small), ExpectedColumns(Overflow(24), 16, 4));
  EXPECT_EQ(ReadCells(screen, 455, 267, 96, small).find_first_of("0123456789"), std::string::npos);
}

struct FramePixel {
  int x, y, palette;
};

class SunkenFrameTest : public ::testing::TestWithParam<FramePixel> {};

TEST_P(SunkenFrameTest, RingsAreDarkAboveAndLeftAndLightBelowAndRight) {
  Surface screen = BlankScreen();
  const Rect changed = SunkenFrame(screen, 100, 200, 140, 230);
  const FramePixel& p = GetParam();
  if (p.palette < 0) {
    EXPECT_EQ(PixelAt(screen, p.x, p.y), testing::ScreenBackground()) << p.x << "," << p.y;
  } else {
    EXPECT_EQ(PixelAt(screen, p.x, p.y), PaletteColor(p.palette)) << p.x << "," << p.y;
  }
  EXPECT_EQ(changed, Rect::FromCorners(97, 197, 143, 233));
}

INSTANTIATE_TEST_SUITE_P(
    Displays, SunkenFrameTest,
    ::testing::Values(
        // The grey band three pixels out, and the untouched screen beyond it.
        FramePixel{97, 197, 7}, FramePixel{143, 233, 7}, FramePixel{120, 197, 7}, FramePixel{97, 215, 7},
        FramePixel{96, 215, -1}, FramePixel{144, 215, -1}, FramePixel{120, 196, -1}, FramePixel{120, 234, -1},
        // Two pixels out: dark left and top, light right and bottom; the
        // light edges are drawn last, so they take the two shared corners.
        FramePixel{98, 215, 8}, FramePixel{120, 198, 8}, FramePixel{98, 198, 8}, FramePixel{142, 215, 15},
        FramePixel{120, 232, 15}, FramePixel{142, 232, 15}, FramePixel{142, 198, 15}, FramePixel{98, 232, 15},
        // One pixel out: black all round, corners included.
        FramePixel{99, 215, 0}, FramePixel{141, 215, 0}, FramePixel{120, 199, 0}, FramePixel{120, 231, 0},
        FramePixel{99, 199, 0}, FramePixel{141, 231, 0}, FramePixel{141, 199, 0}, FramePixel{99, 231, 0},
        // The inside is filled with the band's grey, ready for the glyphs.
        FramePixel{100, 200, 7}, FramePixel{140, 230, 7}, FramePixel{120, 215, 7}));

}  // namespace
}  // namespace tikirama
