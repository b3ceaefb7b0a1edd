/*
 * Draws the statistics panel for the current theme: frame, title, captions, then the total
 * wagered, the total won and the payoff. Each figure is right-aligned and shrunk, down to a
 * smallest size, to clear its caption. Text is measured and printed with the font held by the
 * Surface, so the order of font changes matters, and the helpers that print a figure put the
 * 12-point font back.
 */
#include "Statistics.h"

#include <QFontMetrics>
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

int Ascent(const Surface& screen) { return QFontMetrics(GameFont(screen.Font()), &screen.Image()).ascent(); }

// A figure printed smaller than the panel's size keeps the baseline of the
// row, so it still lines up with its caption.
int BaselineTop(Surface& screen, int y, double points) {
  SetFont(screen, FigurePoints);
  const int fullAscent = Ascent(screen);
  SetFont(screen, points);
  // With a row at 35 and ascents of 15 and 10 pixels, the smaller text starts at 40. The font
  // stays at the smaller size, which the callers need for measuring and printing.
  return y + fullAscent - Ascent(screen);
}

void ShowTotal(Surface& screen, const StatsRow& row, Cents total) {
  const std::string text = FormatTotal(total);
  const double points = StatsFigurePoints(screen, text, TotalsRightX, StatsFigureLeftLimit(screen, row.caption));
  const int top = BaselineTop(screen, row.y, points);
  EmbossText(screen, TotalsRightX - TextWidth(screen, text), top, 7, 0, 15, text);
  SetFont(screen, FigurePoints);
}

void ShowPayoff(Surface& screen, Cents won, Cents wagered) {
  const std::string number = FormatPayoff(won, wagered);
  // The figure is placed by the width of the whole percentage, sign included,
  // and the sign a pixel further right, where it gets a black face.
  const std::string percentage = number + "%";
  const double points = StatsFigurePoints(screen, percentage, 547, StatsFigureLeftLimit(screen, PayoffRow.caption));
  const int top = BaselineTop(screen, PayoffRow.y, points);
  EmbossText(screen, 547 - TextWidth(screen, percentage), top, 7, 0, 15, number);
  // If the percentage is 60 pixels wide and the sign 12, the number starts at 487 and the sign at
  // 536.
  EmbossText(screen, 548 - TextWidth(screen, "%"), top, 7, 0, 0, "%");
  SetFont(screen, FigurePoints);
}

}  // namespace

int StatsFigureLeftLimit(Surface& screen, std::string_view caption) {
  SetFont(screen, FigurePoints);
  // A caption 50 pixels wide gives 356 + 50 + 6 = 412.
  return CaptionX + TextWidth(screen, caption) + CaptionGap;
}

double StatsFigurePoints(Surface& screen, std::string_view text, int rightX, int leftLimit) {
  double points = FigurePoints;
  SetFont(screen, points);
  // A right edge of 533 and a limit of 412 leave room for 121 pixels. The size drops by half
  // points and stops at 5, even if the text is still too wide.
  while (points > SmallestFigurePoints && rightX - TextWidth(screen, text) < leftLimit) {
    points -= 0.5;
    SetFont(screen, points);
  }
  SetFont(screen, FigurePoints);
  return points;
}

QRect ShowStats(MachineView v) {
  const auto t = static_cast<std::size_t>(v.s.CurrentTheme);
  const QRect changed = SunkenFrame(v.screen, 354, 5, 550, 115);
  // Wipes out the old figures, so it has to come before the text.
  FillBox(v.screen, 354, 5, 550, 115, PaletteColor(3));

  SetFont(v.screen, 14);
  EmbossText(v.screen, 433, 6, 7, 0, 14, "Stats");

  SetFont(v.screen, FigurePoints);
  for (const StatsRow& row : {WagersRow, WinningsRow, PayoffRow}) {
    EmbossText(v.screen, CaptionX, row.y, 7, 0, 12, row.caption);
  }
  ShowTotal(v.screen, WagersRow, v.s.TotalWagered[t]);
  ShowTotal(v.screen, WinningsRow, v.s.TotalWon[t]);
  ShowPayoff(v.screen, v.s.TotalWon[t], v.s.TotalWagered[t]);
  return changed;
}

}  // namespace tikirama
