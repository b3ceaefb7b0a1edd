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
#include "gui_app_for_tests.h"

namespace tikirama {
namespace {

using testing::ExpectedColumns;
using testing::ReadCells;
using testing::SheetColours;

class PayoffPanelTest : public ::testing::Test {
 protected:
  PayoffPanelTest() {
    g.Digits = testing::SmallGlyphSheet(digits);
    g.Picture3 = testing::SolidIconSheet(icons);
  }
  void Play(int theme) {
    s.CurrentTheme = theme;
    s.PayMultiplier = ThemeMultipliers(theme);
  }
  MachineView View() { return {screen, g, s}; }
  // The amount field of a row, read across its middle.
  std::string Field(int row, int positions) {
    const QPoint origin = PayRowOrigin(row) + QPoint(89, 5 + 10);
    return ReadCells(screen, origin.x(), origin.y(), 16 * positions, digits);
  }

  SheetColours digits = SheetColours::Numbered(40);
  SheetColours icons = SheetColours::Numbered(170);
  Surface screen = testing::BlankScreen();
  Graphics g;
  GameSession s;
};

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
    const int positions = row < 4 ? 4 : 3;
    const std::string expected =
        shown.empty() ? std::string(static_cast<std::size_t>(16 * positions), '-') : ExpectedColumns(shown, 16, 4);
    EXPECT_EQ(Field(row, positions), expected) << "row " << row;
  }
}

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
  const QRect changed = ShowRowAmount(View(), 5, 12);
  EXPECT_EQ(Field(5, 3), ExpectedColumns("b12", 16, 4));
  EXPECT_EQ(changed, QRect(279, 322, 48, 21));
  for (int row : {0, 4, 6}) EXPECT_EQ(Field(row, 3), std::string(48, '-')) << "row " << row;

  ShowRowAmount(View(), 5, 0);
  EXPECT_EQ(Field(5, 3), ExpectedColumns("bbb", 16, 4));
}

TEST_F(PayoffPanelTest, TheBonusRowHasNoAmountField) {
  Play(0);
  EXPECT_TRUE(ShowRowAmount(View(), 7, 5).isEmpty());
  EXPECT_EQ(Field(7, 3), std::string(48, '-'));
  Play(1);
  ShowRowAmount(View(), 7, 5);
  EXPECT_EQ(Field(7, 3), ExpectedColumns("bb5", 16, 4));
}

TEST_F(PayoffPanelTest, AnAmountTooLargeForItsFieldShowsNoDigits) {
  Play(1);
  ShowRowAmount(View(), 4, 1000);
  const std::string field = Field(4, 3);
  EXPECT_EQ(field.find_first_of("0123456789"), std::string::npos) << field;
  EXPECT_NE(field.find('.'), std::string::npos) << field;
}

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
  for (const Icon& icon : c.icons) {
    for (int k = 0; k < 32; ++k) expected[static_cast<std::size_t>(icon.dx + k)] = "012345678"[icon.cell];
  }
  const QPoint origin = PayRowOrigin(c.row);
  for (int y : {origin.y(), origin.y() + 16, origin.y() + 31}) {
    EXPECT_EQ(ReadCells(screen, origin.x(), y, 89, icons), expected) << "y " << y;
  }
  EXPECT_EQ(ReadCells(screen, origin.x(), origin.y() - 1, 89, icons).find_first_not_of('-'),
            c.row % 4 == 0 ? std::string::npos : std::string::size_type{0});
}

INSTANTIATE_TEST_SUITE_P(
    Panel, PayIconsTest,
    ::testing::Values(IconsCase{0, 0, {{0, 0}, {0, 27}, {0, 54}}}, IconsCase{0, 6, {{6, 0}, {6, 27}, {6, 54}}},
                      IconsCase{0, 7, {{7, 5}}}, IconsCase{1, 2, {{2, 0}, {2, 28}, {2, 56}}},
                      IconsCase{1, 6, {{5, 0}, {5, 28}, {7, 56}}}, IconsCase{1, 7, {{5, 0}, {7, 28}, {7, 56}}},
                      IconsCase{2, 4, {{4, 0}, {4, 28}, {4, 56}}}, IconsCase{2, 7, {{7, 5}}}));

TEST(PayoffPanelLayout, RowsRunDownTwoColumns) {
  EXPECT_EQ(PayRowOrigin(0), QPoint(36, 285));
  EXPECT_EQ(PayRowOrigin(3), QPoint(36, 381));
  EXPECT_EQ(PayRowOrigin(4), QPoint(190, 285));
  EXPECT_EQ(PayRowOrigin(7), QPoint(190, 381));
}

class PanelColourTest : public PayoffPanelTest, public ::testing::WithParamInterface<std::pair<int, QColor>> {
 protected:
  void SetUp() override { testing::EnsureGuiApplication(); }
};

TEST_P(PanelColourTest, TheRepaintFillsThePanelInTheThemesColour) {
  const auto& [theme, colour] = GetParam();
  Play(theme);
  RepaintMachine(View());
  // The panel's corners and a spot between the icons and the caption.
  for (const QPoint& p : {QPoint(36, 421), QPoint(328, 421), QPoint(328, 250), QPoint(40, 280)}) {
    EXPECT_EQ(screen.Image().pixelColor(p), colour) << p.x() << "," << p.y();
  }
  // Just outside it lies the cabinet (plain blue in the tests, where the
  // built-in pictures are absent).
  for (const QPoint& p : {QPoint(35, 300), QPoint(329, 300), QPoint(100, 244), QPoint(100, 422)}) {
    EXPECT_EQ(screen.Image().pixelColor(p), QColor(0, 0, 255)) << p.x() << "," << p.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Panel, PanelColourTest,
                         ::testing::Values(std::pair{0, QColor(0, 255, 255)}, std::pair{1, QColor(0, 0, 128)},
                                           std::pair{2, QColor(128, 64, 0)}));

class RepaintTest : public PayoffPanelTest {
 protected:
  void SetUp() override { testing::EnsureGuiApplication(); }
};

TEST_F(RepaintTest, DrawsTheMachineOverTheBackgroundInItsOrder) {
  Play(1);
  // Three reel strips of distinct solid colours, resting at their own offsets.
  const std::array<QColor, 3> reelColours = {QColor(10, 20, 30), QColor(40, 50, 60), QColor(70, 80, 90)};
  for (std::size_t r = 0; r < 3; ++r) {
    g.SlotWheel[r] = Surface(64, 1968, reelColours[r]);
    s.SpinFrames[RestingFrame][FrameX][r] = 55 + 95 * static_cast<int>(r);
    s.SpinFrames[RestingFrame][FrameY][r] = 83;
    s.SpinFrames[RestingFrame][FrameOffset][r] = 66 * static_cast<int>(r);
  }
  g.Handle[0] = Surface(101, 226, QColor(1, 2, 3));
  g.TitlePlate = Surface(200, 128, QColor(4, 5, 6));
  const SheetColours large = SheetColours::Numbered(90);
  g.Digital = testing::LargeGlyphSheet(large);
  s.Wager = 2;
  s.Jackpot[1] = 5000;

  const QRect changed = RepaintMachine(View());
  const QImage& image = screen.Image();
  EXPECT_EQ(changed, QRect(0, 0, 558, 524));
  // Blue beside the cabinet, the title plate, the handle at rest.
  EXPECT_EQ(image.pixelColor(555, 300), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(356, 392), QColor(4, 5, 6));
  EXPECT_EQ(image.pixelColor(555, 519), QColor(4, 5, 6));
  EXPECT_EQ(image.pixelColor(345, 128), QColor(1, 2, 3));
  EXPECT_EQ(image.pixelColor(445, 353), QColor(1, 2, 3));
  // The reels, with the pay line over them and between them.
  for (std::size_t r = 0; r < 3; ++r) {
    const int x = 55 + 95 * static_cast<int>(r);
    EXPECT_EQ(image.pixelColor(x, 83), reelColours[r]);
    EXPECT_EQ(image.pixelColor(x + 63, 214), reelColours[r]);
    EXPECT_EQ(image.pixelColor(x + 10, 149), PaletteColor(12));
  }
  EXPECT_EQ(image.pixelColor(37, 149), PaletteColor(12));
  EXPECT_EQ(image.pixelColor(330, 149), PaletteColor(12));
  // The jackpot's sunken frame, whose inner ring the large digits then cover
  // where they reach over it.
  EXPECT_EQ(image.pixelColor(59, 20), PaletteColor(7));
  EXPECT_EQ(image.pixelColor(60, 20), PaletteColor(8));
  EXPECT_EQ(image.pixelColor(61, 20), PaletteColor(0));
  EXPECT_EQ(image.pixelColor(262, 20), PaletteColor(15));
  EXPECT_EQ(image.pixelColor(100, 2), PaletteColor(8));
  EXPECT_EQ(image.pixelColor(100, 45), PaletteColor(0));
  EXPECT_EQ(image.pixelColor(100, 46), PaletteColor(15));
  EXPECT_EQ(ReadCells(screen, 62, 3, 200, large), ExpectedColumns("  50.00", 32, 8));
  // Icons over the panel, the amounts for the wager, the statistics panel.
  EXPECT_EQ(ReadCells(screen, 36, 300, 1, icons), "0");
  EXPECT_EQ(Field(0, 4), ExpectedColumns("b200", 16, 4));
  EXPECT_EQ(image.pixelColor(360, 110), PaletteColor(3));
}

// A caption as the repaint must print it: its font, whether it has a soft
// shadow or an embossed edge, its place and its three colours.
struct Caption {
  double points;
  Weight weight;
  bool shadow;  // ShadowText, else EmbossText
  int x, y, first, second, third;
  std::string text;
};

struct CaptionsCase {
  int theme;
  std::string coinLabel;
  int labelColour, coinLabelColour;
  friend void PrintTo(const CaptionsCase& c, std::ostream* out) { *out << "theme " << c.theme << " " << c.coinLabel; }
};

// The first pixel of the box where the two pictures differ, or "" if none.
std::string FirstDifference(const Surface& actual, const Surface& expected, const QRect& box) {
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (actual.Image().pixel(x, y) != expected.Image().pixel(x, y)) {
        return std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

class CaptionsTest : public RepaintTest, public ::testing::WithParamInterface<CaptionsCase> {
 protected:
  // The picture under the captions: the cabinet and the theme's panel box.
  Surface Background() {
    Surface screen = testing::BlankScreen();
    FillBox(screen, 0, 0, 557, 523, QColor(0, 0, 255));
    CopyRect(screen, 0, 0, 353, 522, g.Cabinet, 0, 0);
    FillBox(screen, 36, 245, 328, 421, PayoffPanelColour(s.CurrentTheme));
    return screen;
  }

  // The caption's layers, each printed on its own, in the order they go on.
  static void Print(Surface& screen, const Caption& c) {
    screen.Font() = FontSpec{c.points, c.weight, Slant::Upright};
    if (c.shadow) {
      if (c.first == -1) PrintText(screen, c.x + 4, c.y + 4, 8, c.text);
      else PrintText(screen, c.x, c.y, c.first, c.text);
      PrintText(screen, c.x + 2, c.y + 2, c.second, c.text);
      PrintText(screen, c.x + 1, c.y + 1, c.third, c.text);
    } else {
      PrintText(screen, c.x - 1, c.y - 1, c.first, c.text);
      PrintText(screen, c.x + 1, c.y + 1, c.second, c.text);
      PrintText(screen, c.x, c.y, c.third, c.text);
    }
  }

  // The pixels a caption's ink covers, with a pixel of margin all round.
  QRect InkBox(const Caption& c) {
    const Surface plain = Background();
    Surface inked = plain;
    Print(inked, c);
    QRect box;
    for (int y = 0; y < plain.Height(); ++y) {
      for (int x = 0; x < plain.Width(); ++x) {
        if (inked.Image().pixel(x, y) != plain.Image().pixel(x, y)) box |= QRect(x, y, 1, 1);
      }
    }
    return box.adjusted(-1, -1, 1, 1);
  }
};

TEST_P(CaptionsTest, EachCaptionIsPrintedInItsOwnFontPlaceAndColours) {
  const CaptionsCase& c = GetParam();
  Play(c.theme);
  g.Cabinet = Surface(353, 522, QColor(30, 90, 150));
  for (std::size_t r = 0; r < 3; ++r) {
    s.SpinFrames[RestingFrame][FrameX][r] = 55 + 95 * static_cast<int>(r);
    s.SpinFrames[RestingFrame][FrameY][r] = 83;
  }
  s.CoinLabel = c.coinLabel;
  s.LabelColor = c.labelColour;
  s.CoinLabelColor = c.coinLabelColour;

  // The coin label is centred on x = 300, its left edge rounded to a pixel.
  Surface measure(10, 10);
  measure.Font() = FontSpec{18, Weight::Bold, Slant::Upright};
  const int coinX = static_cast<int>(std::lround(300 - TextWidth(measure, c.coinLabel) / 2.0));

  const int L = c.labelColour;
  std::vector<Caption> captions = {
      {18, Weight::Bold, true, coinX, 13, -1, 0, c.coinLabelColour, c.coinLabel},
      {10, Weight::Bold, true, 33, 52, -1, 0, L, "Credits:"},
      {10, Weight::Bold, true, 212, 52, -1, 0, L, "Wager:"},
      {24, Weight::Bold, false, 50, 245, 7, 0, L, "Payoffs:"},
  };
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
  for (const Caption& caption : captions) Print(expected, caption);
  RepaintMachine(View());

  for (const Caption& caption : captions) {
    const QRect box = InkBox(caption);
    ASSERT_FALSE(box.isEmpty()) << caption.text;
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
  const QRect changed = DrawPayLine({screen, g, s});
  EXPECT_EQ(changed, QRect(QPoint(37, 149), QPoint(330, 149)));
  for (int x = 30; x < 340; ++x) {
    const bool onLine = x >= 37 && x <= 330;
    EXPECT_EQ(screen.Image().pixelColor(x, 149), onLine ? PaletteColor(12) : testing::ScreenBackground()) << x;
    EXPECT_EQ(screen.Image().pixelColor(x, 148), testing::ScreenBackground()) << x;
    EXPECT_EQ(screen.Image().pixelColor(x, 150), testing::ScreenBackground()) << x;
  }

  // The line follows the reels' origin.
  s.ReelOriginX = 100;
  s.ReelOriginY = 10;
  EXPECT_EQ(DrawPayLine({screen, g, s}), QRect(QPoint(82, 76), QPoint(375, 76)));
  EXPECT_EQ(screen.Image().pixelColor(375, 76), PaletteColor(12));
}

}  // namespace
}  // namespace tikirama
