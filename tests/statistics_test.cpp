/*
 * Checks how totals and payoffs are turned into text and how ShowStats draws them. The format
 * tests run tables of values through FormatTotal and FormatPayoff. The panel tests give one theme
 * its totals, draw onto a blank screen through Show and then look at the pixels, either comparing
 * the whole screen with the one Expected builds or searching a row for columns and colours. Text
 * is measured with the renderer that draws it, so no glyph widths are written down here.
 */
#include <gtest/gtest.h>

#include <string>

#include "Drawing.h"
#include "MachineDrawing.h"
#include "Palette.h"
#include "Statistics.h"
#include "StatisticsFormat.h"
#include "displays_fixtures.h"
#include "text_for_tests.h"

namespace tikirama {
namespace {

struct TotalCase {
  Cents cents;
  std::string text;
};

class FormatTotalTest : public ::testing::TestWithParam<TotalCase> {};

TEST_P(FormatTotalTest, GroupsThousandsAndKeepsTwoDecimals) {
  EXPECT_EQ(FormatTotal(GetParam().cents), GetParam().text);
}

// Amounts are in hundredths: 99999 and 100000 lie on either side of the first comma, and
// 123456789012 does not fit in 32 bits. The minus sign stands before the grouped digits.
INSTANTIATE_TEST_SUITE_P(
    Stats, FormatTotalTest,
    ::testing::Values(TotalCase{0, "0.00"}, TotalCase{5, "0.05"}, TotalCase{100, "1.00"},
                      TotalCase{99999, "999.99"}, TotalCase{100000, "1,000.00"}, TotalCase{123400, "1,234.00"},
                      TotalCase{61700, "617.00"}, TotalCase{99999999, "999,999.99"},
                      TotalCase{100000000, "1,000,000.00"}, TotalCase{123456789012, "1,234,567,890.12"},
                      TotalCase{-123400, "-1,234.00"}));

struct PayoffCase {
  Cents won, wagered;
  std::string text;
};

class FormatPayoffTest : public ::testing::TestWithParam<PayoffCase> {};

TEST_P(FormatPayoffTest, GivesThePercentageRoundedHalfUp) {
  EXPECT_EQ(FormatPayoff(GetParam().won, GetParam().wagered), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Stats, FormatPayoffTest,
                         ::testing::Values(PayoffCase{0, 0, "0.00"}, PayoffCase{500, 0, "0.00"},
                                           PayoffCase{0, 300, "0.00"}, PayoffCase{61700, 123400, "50.00"},
                                           PayoffCase{100, 300, "33.33"}, PayoffCase{200, 300, "66.67"},
                                           PayoffCase{1, 20000, "0.01"}, PayoffCase{1, 20001, "0.00"},
                                           PayoffCase{300, 300, "100.00"}, PayoffCase{500000, 100, "500,000.00"},
                                           PayoffCase{987654321, 1, "98,765,432,100.00"}));

// The statistics panel drawn by ShowStats, against one drawn here step by
// step from the layout: the frame, the teal box, the captions and the figures
// placed by their own widths.
class StatsPanelTest : public ::testing::Test {
 protected:

  void SetFont(Surface& surface, double points) {
    surface.Font() = FontStyle{points, Weight::Regular, Slant::Upright};
  }
  int Width(double points, const std::string& line) { return text.Width({points, Weight::Regular, Slant::Upright}, line); }

  Surface Expected(const std::string& wagered, const std::string& won, const std::string& payoff) {
    Surface expected = testing::BlankScreen();
    SunkenFrame(expected, 354, 5, 550, 115);
    FillBox(expected, 354, 5, 550, 115, Colour{0, 128, 128});
    SetFont(expected, 14);
    EmbossText(expected, text, 433, 6, 7, 0, 14, "Stats");
    // The font belongs to the surface, so the title has to be drawn before this changes 14 points
    // to 12.
    SetFont(expected, 12);
    EmbossText(expected, text, 356, 35, 7, 0, 12, "Wagers:");
    EmbossText(expected, text, 356, 60, 7, 0, 12, "Winnings:");
    EmbossText(expected, text, 356, 85, 7, 0, 12, "Payoff:");
    // The text starts at column 533 less its own width, so the figures end at the same place
    // whatever their length.
    EmbossText(expected, text, 533 - Width(12, wagered), 35, 7, 0, 15, wagered);
    EmbossText(expected, text, 533 - Width(12, won), 60, 7, 0, 15, won);
    // Placed by its width together with the percent sign but drawn without it: the sign has
    // another face colour and is drawn separately below.
    EmbossText(expected, text, 547 - Width(12, payoff + "%"), 85, 7, 0, 15, payoff);
    EmbossText(expected, text, 548 - Width(12, "%"), 85, 7, 0, 0, "%");
    return expected;
  }

  Rect Show(Cents wagered, Cents won) {
    s.CurrentTheme = 2;
    s.TotalWagered[2] = wagered;
    s.TotalWon[2] = won;
    s.TotalWagered[0] = 777700;  // another theme's statistics stay out of it
    return ShowStats({screen, g, s, text});
  }

  // The rightmost and leftmost columns of a figure's row, right of its
  // caption, that show anything but the panel's teal.
  std::pair<int, int> InkColumns(int top, int fromX) {
    int left = 999, right = -1;
    for (int y = top - 1; y < top + 20; ++y) {
      for (int x = fromX; x <= 552; ++x) {
        if (testing::PixelAt(screen, x, y) != PaletteColor(3) && x <= 550) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return {left, right};
  }

  const TextRenderer& text = testing::FrontEndText();
  Surface screen = testing::BlankScreen();
  Graphics g;
  GameSession s;
};

struct PanelCase {
  Cents wagered, won;
  std::string wageredText, wonText, payoffText;
};

// StatsPanelTest is already a Test, so WithParamInterface adds just the parameter; TestWithParam
// would bring in Test a second time.
class StatsPanelCases : public StatsPanelTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(StatsPanelCases, ShowsTheCurrentThemesTotalsAndPayoff) {
  const PanelCase& c = GetParam();
  const Rect changed = Show(c.wagered, c.won);
  EXPECT_TRUE(screen.Pixels() == Expected(c.wageredText, c.wonText, c.payoffText).Pixels());
  // The changed area is the box from 354, 5 to 550, 115, widened by 3 pixels on each side.
  EXPECT_EQ(changed, Rect::FromCorners(351, 2, 553, 118));
}

INSTANTIATE_TEST_SUITE_P(Stats, StatsPanelCases,
                         ::testing::Values(PanelCase{0, 0, "0.00", "0.00", "0.00"},
                                           PanelCase{123400, 61700, "1,234.00", "617.00", "50.00"},
                                           PanelCase{123456700, 200000000, "1,234,567.00", "2,000,000.00", "162.00"}));

TEST_F(StatsPanelTest, TotalsOfAMillionOrMoreStillEndAtTheSameColumn) {
  Show(100, 0);
  const int shortRight = InkColumns(35, 420).second;
  // Drawn over the first panel on the same screen, so the short figure must be gone before the
  // long one is measured.
  Show(123456789000, 0);
  const auto [longLeft, longRight] = InkColumns(35, 420);
  EXPECT_EQ(longRight, shortRight);
  EXPECT_GE(longRight, 531);
  EXPECT_LE(longRight, 534);
  // The figure must reach about as far left as a million would, or one cut off on the left would
  // pass as well.
  EXPECT_LT(longLeft, 533 - Width(12, "1,000,000.00") + 2);
}

TEST_F(StatsPanelTest, ThePercentSignHasABlackFace) {
  Show(123400, 61700);
  // Text edges are smoothed into the teal, so faces are told apart by how
  // near black or white their darkest and brightest pixels come.
  const auto nearBlack = [](Colour c) { return std::max({c.r, c.g, c.b}) <= 40; };
  const auto nearWhite = [](Colour c) { return std::min({c.r, c.g, c.b}) >= 215; };
  const auto any = [&](int fromX, int toX, auto test) {
    for (int y = 85; y < 102; ++y) {
      for (int x = fromX; x < toX; ++x) {
        if (test(testing::PixelAt(screen, x, y))) return true;
      }
    }
    return false;
  };
  const int signLeft = 548 - Width(12, "%");
  EXPECT_TRUE(any(signLeft, 550, nearBlack));
  // Starts one column in, so that the edge of the white digit beside the sign is not counted.
  EXPECT_FALSE(any(signLeft + 1, 550, nearWhite));
  EXPECT_TRUE(any(480, signLeft - 1, nearWhite));
}

TEST_F(StatsPanelTest, ATotalTooLongForItsRowIsPrintedSmallerClearOfItsCaption) {
  const Cents huge = 1'000'000'000'000'000;  // ten trillion credits
  const std::string figure = FormatTotal(huge);
  const int limit = StatsFigureLeftLimit(screen, text, "Winnings:");
  // A figure that does not fit between its caption and column 533 gets fewer points, while
  // 1,234.00 on the next line keeps the full 12.
  EXPECT_LT(StatsFigurePoints(screen, this->text, figure, 533, limit), 12);
  EXPECT_EQ(StatsFigurePoints(screen, this->text, "1,234.00", 533, limit), 12);

  Show(0, huge);
  // The search starts 2 columns left of the limit, so that a figure running too far is seen; the
  // check then allows it one column.
  const auto [left, right] = InkColumns(60, limit - 2);
  EXPECT_GE(left, limit - 1);
  EXPECT_GE(right, 530);
  EXPECT_LE(right, 534);
}

}  // namespace
}  // namespace tikirama
