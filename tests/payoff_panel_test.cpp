/*
 * Draws the payoff panel and the whole machine onto an in-memory screen, then reads pixels back to
 * check them. The fixture's glyph and icon sheets have cells that can be told apart by colour, so
 * a strip of pixels becomes a string with one character per pixel. A test first picks a theme,
 * which also loads its multipliers, then draws through a view of the fixture's state and inspects
 * the screen. The caption tests compare the repaint with a picture they print themselves, layer by
 * layer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Drawing.h"
#include "GameRules.h"
#include "MachineDrawing.h"
#include "Palette.h"
#include "PayoffPanel.h"
#include "displays_fixtures.h"
#include "text_for_tests.h"

namespace tikirama {
namespace {

using testing::ExpectedColumns;
using testing::PixelAt;
using testing::ReadCells;
using testing::SheetColours;

class PayoffPanelTest : public ::testing::Test {
 protected:
  PayoffPanelTest() {
    // The sheet is made from the same colours object that Field decodes with, as the screen can
    // only be read back with the colours that were drawn.
    g.SmallDigits = testing::SmallGlyphSheet(digits);
    g.PayBitmap = testing::SolidIconSheet(icons);
  }
  // Call this before drawing: the theme and the multipliers must agree, or one theme's rows would
  // be shown with another's payoffs.
  void Play(int theme) {
    s.CurrentTheme = theme;
    s.PayMultiplier = ThemeMultipliers(theme);
  }
  MachineView View() { return {screen, g, s, text}; }
  // The amount field of a row, read across its middle.
  std::string Field(int row, int positions) {
    // The field starts 89 pixels right of the row's origin and 5 below it, and is 21 high, so 10
    // more reaches its middle line. Each position is 16 pixels wide.
    const Point origin = PayRowOrigin(row);
    return ReadCells(screen, origin.x + 89, origin.y + 5 + 10, 16 * positions, digits);
  }

  const TextRenderer& text = testing::FrontEndText();
  SheetColours digits = SheetColours::Numbered(40);
  SheetColours icons = SheetColours::Numbered(170);
  Surface screen = testing::BlankScreen();
  Graphics g;
  GameSession s;
};

// One theme and wager with the text wanted in each field, where b marks a position without a
// digit.
struct AmountsCase {
  int theme;
  int wager;
  std::vector<std::string> rows;  // rows 0..7; "" for a row without a field
};

class PayAmountsTest : public PayoffPanelTest, public ::testing::WithParamInterface<AmountsCase> {};

TEST_P(PayAmountsTest, EveryFieldShowsWhatItsRowPaysForTheWager) {
  const AmountsCase& c = GetParam();
  Play(c.theme);
  ShowPayAmounts(View(), c.wager);
  for (int row = 0; row < PayRowCount; ++row) {
    const std::string& shown = c.rows[static_cast<std::size_t>(row)];
    // The left column, rows 0 to 3, has room for four digits and the right column for three.
    const int positions = row < 4 ? 4 : 3;
    const std::string expected =
        shown.empty() ? std::string(static_cast<std::size_t>(16 * positions), '-') : ExpectedColumns(shown, 16, 4);
    EXPECT_EQ(Field(row, positions), expected) << "row " << row;
  }
}

// Amounts are wager times multiplier: theme 2 at wager 3 shows 12 * 3 = 36 in row 3. Wager 30 in
// theme 0 fills all four positions with 100 * 30 = 3000. At wager 0 the fields stay blank instead
// of showing a 0.
INSTANTIATE_TEST_SUITE_P(
    Panel, PayAmountsTest,
    ::testing::Values(
        AmountsCase{1, 3, {"b300", "bb75", "bb45", "bb30", "b21", "b15", "bb6", "bb3"}},
        AmountsCase{0, 3, {"b300", "bb75", "bb45", "bb30", "b21", "b15", "bb6", ""}},
        AmountsCase{2, 3, {"b300", "bb75", "bb45", "bb36", "b30", "b15", "bb3", ""}},
        AmountsCase{0, 30, {"3000", "b750", "b450", "b300", "210", "150", "b60", ""}},
        AmountsCase{1, 0, {"bbbb", "bbbb", "bbbb", "bbbb", "bbb", "bbb", "bbb", "bbb"}},
        AmountsCase{2, 0, {"bbbb", "bbbb", "bbbb", "bbbb", "bbb", "bbb", "bbb", ""}}));

TEST_F(PayoffPanelTest, ARowAmountGoesToThatRowsFieldOnly) {
  Play(1);
  const Rect changed = ShowRowAmount(View(), 5, 12);
  EXPECT_EQ(Field(5, 3), ExpectedColumns("b12", 16, 4));
  // Row 5 starts at (190, 285 + 32 = 317), so its field lies at 190 + 89 = 279 and 317 + 5 = 322.
  // The returned area is exactly that field. The 12 is shown as given, not multiplied by a wager.
  EXPECT_EQ(changed, (Rect{279, 322, 48, 21}));
  for (int row : {0, 4, 6}) EXPECT_EQ(Field(row, 3), std::string(48, '-')) << "row " << row;

  // Zero has to wipe the 12 left by the call before, without printing a digit 0.
  ShowRowAmount(View(), 5, 0);
  EXPECT_EQ(Field(5, 3), ExpectedColumns("bbb", 16, 4));
}

// Row 7 has multiplier 0 in theme 0 and 1 in theme 1, and only the latter gives it a field. The
// empty rectangle reports that nothing was drawn.
TEST_F(PayoffPanelTest, TheBonusRowHasNoAmountField) {
  Play(0);
  EXPECT_TRUE(ShowRowAmount(View(), 7, 5).Empty());
  EXPECT_EQ(Field(7, 3), std::string(48, '-'));
  Play(1);
  ShowRowAmount(View(), 7, 5);
  EXPECT_EQ(Field(7, 3), ExpectedColumns("bb5", 16, 4));
}

// 1000 needs four digits but row 4 has three positions. A cut-off number would mislead the player,
// so points appear instead; the test asks for at least one and leaves their arrangement open.
TEST_F(PayoffPanelTest, AnAmountTooLargeForItsFieldShowsNoDigits) {
  Play(1);
  ShowRowAmount(View(), 4, 1000);
  const std::string field = Field(4, 3);
  EXPECT_EQ(field.find_first_of("0123456789"), std::string::npos) << field;
  EXPECT_NE(field.find('.'), std::string::npos) << field;
}

// The sheet cell an icon shows and its left edge, counted from the row's origin.
struct Icon {
  int cell, dx;
};

struct IconsCase {
  int theme, row;
  std::vector<Icon> icons;
};

class PayIconsTest : public PayoffPanelTest, public ::testing::WithParamInterface<IconsCase> {};

TEST_P(PayIconsTest, EachRowShowsItsSymbolsLaterOnesCoveringEarlierOnes) {
  const IconsCase& c = GetParam();
  Play(c.theme);
  DrawPayIcons(View());

  // The row from its left edge to just before its amount field: the cell
  // each column shows, or "-" for the screen where no icon lies.
  std::string expected(89, '-');
  // Icons are 32 pixels wide but start only 27 or 28 apart, so writing them in drawing order lets
  // each overwrite the end of the one before. With starts 0, 27 and 54 the first keeps columns 0
  // to 26, and the last ends at 85, leaving 86 to 88 bare.
  for (const Icon& icon : c.icons) {
    for (int k = 0; k < 32; ++k) expected[static_cast<std::size_t>(icon.dx + k)] = "012345678"[icon.cell];
  }
  const Point origin = PayRowOrigin(c.row);
  for (int y : {origin.y, origin.y + 16, origin.y + 31}) {
    EXPECT_EQ(ReadCells(screen, origin.x, y, 89, icons), expected) << "y " << y;
  }
  // Rows are 32 pixels apart, exactly an icon's height, so the line above a row is the last line
  // of the icons over it. Rows 0 and 4 head their columns and have bare screen there.
  EXPECT_EQ(ReadCells(screen, origin.x, origin.y - 1, 89, icons).find_first_not_of('-'),
            c.row % 4 == 0 ? std::string::npos : std::string::size_type{0});
}

INSTANTIATE_TEST_SUITE_P(
    Panel, PayIconsTest,
    ::testing::Values(IconsCase{0, 0, {{0, 0}, {0, 27}, {0, 54}}}, IconsCase{0, 6, {{6, 0}, {6, 27}, {6, 54}}},
                      IconsCase{0, 7, {{7, 5}}}, IconsCase{1, 2, {{2, 0}, {2, 28}, {2, 56}}},
                      IconsCase{1, 6, {{5, 0}, {5, 28}, {7, 56}}}, IconsCase{1, 7, {{5, 0}, {7, 28}, {7, 56}}},
                      IconsCase{2, 4, {{4, 0}, {4, 28}, {4, 56}}}, IconsCase{2, 7, {{7, 5}}}));

// Before any payoff picture has been loaded (the theme's file is missing at
// start-up) the panel keeps its own colour: no blank squares where icons go.
TEST_F(PayoffPanelTest, WithoutAPayoffPictureThePanelShowsNoIcons) {
  Play(1);
  // A default-made Graphics supplies the unloaded picture, undoing the sheet the fixture's
  // constructor set.
  g.PayBitmap = Graphics().PayBitmap;
  EXPECT_TRUE(DrawPayIcons(View()).Empty());
  EXPECT_TRUE(screen.Pixels() == testing::BlankScreen().Pixels());

  RepaintMachine(View());
  for (int row = 0; row < PayRowCount; ++row) {
    const Point origin = PayRowOrigin(row);
    // In theme 1 the icons would start at 0, 28 and 56, so each of these offsets would land on one
    // if it were drawn.
    for (int dx : {0, 16, 31, 60}) {
      EXPECT_EQ(PixelAt(screen, origin.x + dx, origin.y + 16), PayoffPanelColour(1)) << "row " << row << " at " << dx;
    }
  }
}

// Pins the origins as plain numbers, because the other tests take them from PayRowOrigin and would
// move along with a mistake in it. Rows are 32 apart: 285 + 3 * 32 = 381.
TEST(PayoffPanelLayout, RowsRunDownTwoColumns) {
  EXPECT_EQ(PayRowOrigin(0), (Point{36, 285}));
  EXPECT_EQ(PayRowOrigin(3), (Point{36, 381}));
  EXPECT_EQ(PayRowOrigin(4), (Point{190, 285}));
  EXPECT_EQ(PayRowOrigin(7), (Point{190, 381}));
}

class PanelColourTest : public PayoffPanelTest, public ::testing::WithParamInterface<std::pair<int, Colour>> {};

TEST_P(PanelColourTest, TheRepaintFillsThePanelInTheThemesColour) {
  const auto& [theme, colour] = GetParam();
  Play(theme);
  RepaintMachine(View());
  // The panel's corners and a spot between the icons and the caption.
  for (const Point p : {Point{36, 421}, Point{328, 421}, Point{328, 250}, Point{40, 280}}) {
    EXPECT_EQ(PixelAt(screen, p), colour) << p.x << "," << p.y;
  }
  // Just outside it lies the cabinet (plain blue in the tests, where the
  // built-in pictures are absent).
  for (const Point p : {Point{35, 300}, Point{329, 300}, Point{100, 244}, Point{100, 422}}) {
    // Each point is one pixel past an edge of the box from (36, 245) to (328, 421), so a box one
    // pixel too large fails here.
    EXPECT_EQ(PixelAt(screen, p), (Colour{0, 0, 255})) << p.x << "," << p.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Panel, PanelColourTest,
                         ::testing::Values(std::pair{0, Colour{0, 255, 255}}, std::pair{1, Colour{0, 0, 128}},
                                           std::pair{2, Colour{128, 64, 0}}));

class RepaintTest : public PayoffPanelTest {};

// Every picture has its own flat colour, so one pixel tells which layer ended up on top.
TEST_F(RepaintTest, DrawsTheMachineOverTheBackgroundInItsOrder) {
  Play(1);
  // Three reel strips of distinct solid colours, resting at their own offsets.
  const std::array<Colour, 3> reelColours = {Colour{10, 20, 30}, Colour{40, 50, 60}, Colour{70, 80, 90}};
  for (std::size_t r = 0; r < 3; ++r) {
    g.ReelStrips[r] = Surface(64, 1968, reelColours[r]);
    // The reels rest at x = 55, 150 and 245. A solid strip looks the same at any offset, so the
    // checks below prove the place of a reel, not its offset.
    s.SpinFrames[RestingFrame][FrameX][r] = 55 + 95 * static_cast<int>(r);
    s.SpinFrames[RestingFrame][FrameY][r] = 83;
    s.SpinFrames[RestingFrame][FrameOffset][r] = 66 * static_cast<int>(r);
  }
  g.Handle[0] = Surface(101, 226, Colour{1, 2, 3});
  g.TitlePlate = Surface(200, 128, Colour{4, 5, 6});
  const SheetColours large = SheetColours::Numbered(90);
  g.LargeDigits = testing::LargeGlyphSheet(large);
  s.Wager = 2;
  s.Jackpot[1] = 5000;

  const Rect changed = RepaintMachine(View());
  const auto pixel = [this](int x, int y) { return PixelAt(screen, x, y); };
  EXPECT_EQ(changed, (Rect{0, 0, 558, 524}));
  // Blue beside the cabinet, the title plate, the handle at rest.
  EXPECT_EQ(pixel(555, 300), (Colour{0, 0, 255}));
  // First and last pixels together fix place and size: the 200 by 128 plate at (356, 392) ends at
  // (555, 519), and the 101 by 226 handle at (345, 128) ends at (445, 353).
  EXPECT_EQ(pixel(356, 392), (Colour{4, 5, 6}));
  EXPECT_EQ(pixel(555, 519), (Colour{4, 5, 6}));
  EXPECT_EQ(pixel(345, 128), (Colour{1, 2, 3}));
  EXPECT_EQ(pixel(445, 353), (Colour{1, 2, 3}));
  // The reels, with the pay line over them and between them.
  for (std::size_t r = 0; r < 3; ++r) {
    const int x = 55 + 95 * static_cast<int>(r);
    EXPECT_EQ(pixel(x, 83), reelColours[r]);
    // The window is 64 by 132 pixels, so its last line is 83 + 131 = 214. The pay line at 83 + 66
    // = 149 crosses it and must be drawn after the reels to be seen.
    EXPECT_EQ(pixel(x + 63, 214), reelColours[r]);
    EXPECT_EQ(pixel(x + 10, 149), PaletteColor(12));
  }
  EXPECT_EQ(pixel(37, 149), PaletteColor(12));
  EXPECT_EQ(pixel(330, 149), PaletteColor(12));
  // The jackpot's sunken frame, whose inner ring the large digits then cover
  // where they reach over it.
  EXPECT_EQ(pixel(59, 20), PaletteColor(7));
  EXPECT_EQ(pixel(60, 20), PaletteColor(8));
  EXPECT_EQ(pixel(61, 20), PaletteColor(0));
  EXPECT_EQ(pixel(262, 20), PaletteColor(15));
  EXPECT_EQ(pixel(100, 2), PaletteColor(8));
  EXPECT_EQ(pixel(100, 45), PaletteColor(0));
  EXPECT_EQ(pixel(100, 46), PaletteColor(15));
  // The 5000 cents of theme 1's jackpot read as 50.00. Six columns of 32 pixels and 8 for the
  // point make 200, so the digits cover x = 62 to 261 and stop just short of the frame pixel
  // checked at 262.
  EXPECT_EQ(ReadCells(screen, 62, 3, 200, large), ExpectedColumns("  50.00", 32, 8));
  // Icons over the panel, the amounts for the wager, the statistics panel.
  EXPECT_EQ(ReadCells(screen, 36, 300, 1, icons), "0");
  // Row 0 pays 100 times the wager of 2.
  EXPECT_EQ(Field(0, 4), ExpectedColumns("b200", 16, 4));
  EXPECT_EQ(pixel(360, 110), PaletteColor(3));
}

// A caption as the repaint must print it: its font, whether it has a soft
// shadow or an embossed edge, its place and its three colours.
struct Caption {
  double points;
  Weight weight;
  bool shadow;  // ShadowText, else EmbossText
  // The palette numbers stand in printing order, so the third ends up on top.
  int x, y, first, second, third;
  std::string text;
};

struct CaptionsCase {
  int theme;
  std::string coinLabel;
  int labelColour, coinLabelColour;
  // GoogleTest finds this function by argument-dependent lookup and uses it to describe a failing
  // parameter readably.
  friend void PrintTo(const CaptionsCase& c, std::ostream* out) { *out << "theme " << c.theme << " " << c.coinLabel; }
};

// The first pixel of the box where the two pictures differ, or "" if none.
std::string FirstDifference(const Surface& actual, const Surface& expected, const Rect& box) {
  // The box is not clipped, so it must lie within both pictures. An empty box compares nothing and
  // also yields "".
  for (int y = box.y; y < box.Bottom(); ++y) {
    for (int x = box.x; x < box.Right(); ++x) {
      if (actual.Pixels().At(x, y) != expected.Pixels().At(x, y)) {
        return std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

// Builds the expected captions with the same text renderer as the repaint, so the comparison does
// not depend on how the fonts look on a given system.
class CaptionsTest : public RepaintTest, public ::testing::WithParamInterface<CaptionsCase> {
 protected:
  // The picture under the captions: the cabinet and the theme's panel box.
  Surface Background() {
    // Reads the cabinet picture and the current theme, so a test must set both before it calls
    // this or InkBox.
    Surface screen = testing::BlankScreen();
    FillBox(screen, 0, 0, 557, 523, (Colour{0, 0, 255}));
    CopyRect(screen, 0, 0, 353, 522, g.Cabinet, 0, 0);
    FillBox(screen, 36, 245, 328, 421, PayoffPanelColour(s.CurrentTheme));
    return screen;
  }

  // The caption's layers, each printed on its own, in the order they go on.
  void Print(Surface& screen, const Caption& c) const {
    screen.Font() = FontStyle{c.points, c.weight, Slant::Upright};
    if (c.shadow) {
      // A first colour of -1 is no palette entry: it selects colour 8, printed 4 pixels right and
      // down, in place of a layer at the caption's own position.
      if (c.first == -1) PrintText(screen, text, c.x + 4, c.y + 4, 8, c.text);
      else PrintText(screen, text, c.x, c.y, c.first, c.text);
      PrintText(screen, text, c.x + 2, c.y + 2, c.second, c.text);
      PrintText(screen, text, c.x + 1, c.y + 1, c.third, c.text);
    } else {
      PrintText(screen, text, c.x - 1, c.y - 1, c.first, c.text);
      PrintText(screen, text, c.x + 1, c.y + 1, c.second, c.text);
      PrintText(screen, text, c.x, c.y, c.third, c.text);
    }
  }

  // The pixels a caption's ink covers, with a pixel of margin all round.
  Rect InkBox(const Caption& c) {
    const Surface plain = Background();
    Surface inked = plain;
    Print(inked, c);
    // Growing the box over changed pixels follows the printed glyphs, with no need for font
    // metrics.
    Rect box;
    for (int y = 0; y < plain.Height(); ++y) {
      for (int x = 0; x < plain.Width(); ++x) {
        if (inked.Pixels().At(x, y) != plain.Pixels().At(x, y)) box = box.United({x, y, 1, 1});
      }
    }
    // The margin lets stray ink right beside the caption count as a difference. An empty box gets
    // none, so it can still be recognised as empty.
    return box.Empty() ? box : Rect{box.x - 1, box.y - 1, box.w + 2, box.h + 2};
  }
};

TEST_P(CaptionsTest, EachCaptionIsPrintedInItsOwnFontPlaceAndColours) {
  const CaptionsCase& c = GetParam();
  Play(c.theme);
  g.Cabinet = Surface(353, 522, Colour{30, 90, 150});
  for (std::size_t r = 0; r < 3; ++r) {
    s.SpinFrames[RestingFrame][FrameX][r] = 55 + 95 * static_cast<int>(r);
    s.SpinFrames[RestingFrame][FrameY][r] = 83;
  }
  s.CoinLabel = c.coinLabel;
  s.LabelColor = c.labelColour;
  s.CoinLabelColor = c.coinLabelColour;

  // The coin label is centred on x = 300, its left edge rounded to a pixel.
  Surface measure(10, 10);
  measure.Font() = FontStyle{18, Weight::Bold, Slant::Upright};
  // A label 25 pixels wide would start at 300 - 12.5 = 287.5, which lround takes to 288.
  const int coinX = static_cast<int>(std::lround(300 - TextWidth(measure, text, c.coinLabel) / 2.0));

  const int L = c.labelColour;
  std::vector<Caption> captions = {
      {18, Weight::Bold, true, coinX, 13, -1, 0, c.coinLabelColour, c.coinLabel},
      {10, Weight::Bold, true, 33, 52, -1, 0, L, "Credits:"},
      {10, Weight::Bold, true, 212, 52, -1, 0, L, "Wager:"},
      {24, Weight::Bold, false, 50, 245, 7, 0, L, "Payoffs:"},
  };
  // These words stand beside the single icon of row 7. Theme 1 has none, as its row 7 shows three
  // icons and an amount.
  if (c.theme == 0) {
    captions.push_back({10, Weight::Regular, false, 240, 385, 11, 11, 12, "Win Three"});
    captions.push_back({10, Weight::Regular, false, 250, 400, 11, 11, 12, "Free Spins"});
  }
  if (c.theme == 2) {
    captions.push_back({10, Weight::Bold, false, 235, 385, 8, 0, 14, "Spin until"});
    captions.push_back({10, Weight::Bold, false, 255, 400, 8, 0, 14, "you win!"});
  }
  captions.push_back({18, Weight::Bold, true, 450, 220, 9, 0, L, "Spins:"});

  Surface expected = Background();
  // All captions go onto one picture, so where the boxes of two close captions overlap, both texts
  // are expected.
  for (const Caption& caption : captions) Print(expected, caption);
  RepaintMachine(View());

  for (const Caption& caption : captions) {
    // Only the captions' boxes are compared, because the repaint also draws things the expected
    // picture lacks, such as the pay line.
    const Rect box = InkBox(caption);
    ASSERT_FALSE(box.Empty()) << caption.text;
    EXPECT_EQ(FirstDifference(screen, expected, box), "") << caption.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Panel, CaptionsTest,
                         ::testing::Values(CaptionsCase{0, "$1", 12, 14}, CaptionsCase{1, "$5", 15, 12},
                                           CaptionsCase{2, "$10", 10, 9}));

TEST(PayLine, RunsAcrossTheReelWindowsBothEndsIncluded) {
  Surface screen = testing::BlankScreen();
  Graphics g;
  GameSession s;
  const TextRenderer& text = testing::FrontEndText();
  const Rect changed = DrawPayLine({screen, g, s, text});
  EXPECT_EQ(changed, Rect::FromCorners(37, 149, 330, 149));
  // Starting before the line and running past it, and checking the lines above and below, catches
  // a wrong length or thickness.
  for (int x = 30; x < 340; ++x) {
    const bool onLine = x >= 37 && x <= 330;
    EXPECT_EQ(PixelAt(screen, x, 149), onLine ? PaletteColor(12) : testing::ScreenBackground()) << x;
    EXPECT_EQ(PixelAt(screen, x, 148), testing::ScreenBackground()) << x;
    EXPECT_EQ(PixelAt(screen, x, 150), testing::ScreenBackground()) << x;
  }

  // The line follows the reels' origin.
  s.ReelOriginX = 100;
  s.ReelOriginY = 10;
  // The line begins 18 pixels left of the origin and 66 below it: (100, 10) gives x = 82 and y =
  // 76, and 294 pixels end at 375.
  EXPECT_EQ(DrawPayLine({screen, g, s, text}), Rect::FromCorners(82, 76, 375, 76));
  EXPECT_EQ(PixelAt(screen, 375, 76), PaletteColor(12));
}

}  // namespace
}  // namespace tikirama
