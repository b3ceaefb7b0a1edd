/*
 * Repaints the statistics panel with the current theme's wagers, winnings and payoff ratio. Each
 * figure is formatted, given a font size that keeps it clear of its caption, moved down to the
 * caption's baseline and printed flush right. Measuring and printing both go through the screen's
 * shared font, so the helpers set it on entry and most put the full size back before they return.
 */
#include "Statistics.h"

#include <string>

#include "Drawing.h"
#include "MachineDrawing.h"
#include "Palette.h"
#include "StatisticsFormat.h"

namespace tikirama {

namespace {

constexpr double FigurePoints = 12;
constexpr double SmallestFigurePoints = 5;
constexpr int CaptionX = 356;
constexpr int CaptionGap = 6;
constexpr int TotalsRightX = 533;

struct StatsRow {
  int y;
  std::string_view caption;
};

constexpr StatsRow WagersRow{35, "Wagers:"};
constexpr StatsRow WinningsRow{60, "Winnings:"};
constexpr StatsRow PayoffRow{85, "Payoff:"};

void SetFont(Surface& screen, double points) {
  screen.Font().points = points;
  screen.Font().weight = Weight::Regular;
  screen.Font().slant = Slant::Upright;
}

// A figure printed smaller than the panel's size keeps the baseline of the
// row, so it still lines up with its caption.
int BaselineTop(Surface& screen, const TextRenderer& text, int y, double points) {
  // With ascents of 15 at full size and 10 at the reduced one, the top moves down by 5. The font
  // is left at the reduced size, which the callers rely on for measuring and printing.
  SetFont(screen, FigurePoints);
  const int fullAscent = text.Ascent(screen.Font());
  SetFont(screen, points);
  return y + fullAscent - text.Ascent(screen.Font());
}

void ShowTotal(Surface& screen, const TextRenderer& text, const StatsRow& row, Cents total) {
  const std::string figure = FormatTotal(total);
  const double points =
      StatsFigurePoints(screen, text, figure, TotalsRightX, StatsFigureLeftLimit(screen, text, row.caption));
  const int top = BaselineTop(screen, text, row.y, points);
  // The width is measured only now, in the font BaselineTop has left set, so the right edge holds
  // at a reduced size too.
  EmbossText(screen, text, TotalsRightX - TextWidth(screen, text, figure), top, 7, 0, 15, figure);
  SetFont(screen, FigurePoints);
}

// Winnings of 150 on wagers of 200 give "75.00"; with nothing wagered the figure is "0.00".
void ShowPayoff(Surface& screen, const TextRenderer& text, Cents won, Cents wagered) {
  const std::string number = FormatPayoff(won, wagered);
  // The figure is placed by the width of the whole percentage, sign included,
  // and the sign a pixel further right, where it gets a black face.
  const std::string percentage = number + "%";
  // The size is found for number and sign together, so both are printed in the same one.
  const double points =
      StatsFigurePoints(screen, text, percentage, 547, StatsFigureLeftLimit(screen, text, PayoffRow.caption));
  const int top = BaselineTop(screen, text, PayoffRow.y, points);
  EmbossText(screen, text, 547 - TextWidth(screen, text, percentage), top, 7, 0, 15, number);
  EmbossText(screen, text, 548 - TextWidth(screen, text, "%"), top, 7, 0, 0, "%");
  SetFont(screen, FigurePoints);
}

}  // namespace

// A caption 50 pixels wide puts the limit at 356 + 50 + 6 = 412. It is measured at full size, the
// size captions are printed in.
int StatsFigureLeftLimit(Surface& screen, const TextRenderer& text, std::string_view caption) {
  SetFont(screen, FigurePoints);
  return CaptionX + TextWidth(screen, text, caption) + CaptionGap;
}

double StatsFigurePoints(Surface& screen, const TextRenderer& text, std::string_view figure, int rightX,
                         int leftLimit) {
  double points = FigurePoints;
  SetFont(screen, points);
  // Half points are exact in a double, so the loop ends at exactly 5 after at most 14 steps,
  // whatever the width is by then.
  while (points > SmallestFigurePoints && rightX - TextWidth(screen, text, figure) < leftLimit) {
    points -= 0.5;
    SetFont(screen, points);
  }
  SetFont(screen, FigurePoints);
  return points;
}

Rect ShowStats(MachineView v) {
  // Totals are kept per theme, so a change of theme needs a new call to show the right ones.
  const auto t = static_cast<std::size_t>(v.s.CurrentTheme);
  const Rect changed = SunkenFrame(v.screen, 354, 5, 550, 115);
  // Clears the old figures, since a shorter new one would not cover them.
  FillBox(v.screen, 354, 5, 550, 115, PaletteColor(3));

  SetFont(v.screen, 14);
  EmbossText(v.screen, v.text, 433, 6, 7, 0, 14, "Stats");

  // The heading was printed at 14 points; the captions need the size their left limits are
  // measured in.
  SetFont(v.screen, FigurePoints);
  for (const StatsRow& row : {WagersRow, WinningsRow, PayoffRow}) {
    EmbossText(v.screen, v.text, CaptionX, row.y, 7, 0, 12, row.caption);
  }
  ShowTotal(v.screen, v.text, WagersRow, v.s.TotalWagered[t]);
  ShowTotal(v.screen, v.text, WinningsRow, v.s.TotalWon[t]);
  ShowPayoff(v.screen, v.text, v.s.TotalWon[t], v.s.TotalWagered[t]);
  return changed;
}

}  // namespace tikirama
