/*
 * Walks every combination of stops on a theme's three reel strips, tallies what the rows pay and
 * turns the tallies into odds and percentages. CountStrips makes the raw counts for one variant of
 * the middle reel. ComputeParSheet runs it on the normal strips and, where a bonus can be awarded,
 * once more with the bonus strip, then folds the bonus value into the return that FormatParSheet
 * prints. Tallies stay whole numbers until Ratio divides them, so the loops gather no rounding
 * error.
 */
#include "ParSheet.h"

#include <sstream>

#include "GameRules.h"

namespace tikirama::sim {

namespace {

constexpr int JackpotRow = 0;
constexpr int BonusRow = 7;
constexpr double PoolFeedPercent = 10.0;

struct StripCounts {
  std::int64_t combinations = 0;
  std::int64_t paying = 0;
  std::int64_t jackpots = 0;
  std::int64_t bonusAwards = 0;
  std::int64_t multiplierSum = 0;
};

// Evaluates all 28^3 pay lines of the theme with the middle reel in the
// given variant, exactly as EvaluateSpin reads them.
StripCounts CountStrips(int theme, StripVariant middle) {
  const auto& left = ThemeStrip(theme, 0, StripVariant::Normal);
  const auto& centre = ThemeStrip(theme, 1, middle);
  const auto& right = ThemeStrip(theme, 2, StripVariant::Normal);
  const auto& multipliers = ThemeMultipliers(theme);
  // Without a bonus in theme 1, row 7 counts there as an ordinary row and bonusAwards stays 0.
  const bool hasBonus = theme != 1;

  StripCounts counts;
  for (int a : left) {
    for (int b : centre) {
      for (int c : right) {
        ++counts.combinations;
        const int row = PayingRow(theme, a, b, c);
        // No row matched. The combination is counted already, so it stays in the denominator of
        // the odds.
        if (row < 0) continue;
        const int multiplier = multipliers[static_cast<std::size_t>(row)];
        counts.multiplierSum += multiplier;
        // A matched row with multiplier 0 is no hit, yet it still reaches the jackpot and bonus
        // tallies below.
        if (multiplier > 0) ++counts.paying;
        if (row == JackpotRow) ++counts.jackpots;
        if (hasBonus && row == BonusRow) ++counts.bonusAwards;
      }
    }
  }
  return counts;
}

// Both sides become double before the division, since 1 / 4 in whole numbers would give 0 instead
// of 0.25. The result is finite only for a nonzero denominator.
double Ratio(std::int64_t numerator, std::int64_t denominator) {
  return static_cast<double>(numerator) / static_cast<double>(denominator);
}

}  // namespace

ParSheet ComputeParSheet(int theme) {
  const StripCounts normal = CountStrips(theme, StripVariant::Normal);

  ParSheet sheet;
  sheet.theme = theme;
  sheet.combinations = normal.combinations;
  sheet.paying = normal.paying;
  sheet.jackpots = normal.jackpots;
  sheet.bonusAwards = normal.bonusAwards;
  sheet.multiplierSum = normal.multiplierSum;
  sheet.hitPercent = 100.0 * Ratio(normal.paying, normal.combinations);
  sheet.jackpotOdds = Ratio(normal.combinations, normal.jackpots);
  sheet.poolFeedPercent = PoolFeedPercent;

  double perWager = Ratio(normal.multiplierSum, normal.combinations);
  // With no awards both bonus fields stay empty, and FormatParSheet leaves out their lines.
  if (normal.bonusAwards > 0) {
    // The bonus strips carry no awarding symbol, so a bonus never awards another.
    const StripCounts bonus = CountStrips(theme, StripVariant::Bonus);
    // If 100 of 1000 combinations pay 600 in total, three free spins are worth 3 * 0.6 = 1.8,
    // while spinning until a win is worth 600 / 100 = 6, because losing spins only delay that win.
    const double value = theme == 0 ? 3.0 * Ratio(bonus.multiplierSum, bonus.combinations)
                                    : Ratio(bonus.multiplierSum, bonus.paying);
    sheet.bonusOdds = Ratio(normal.combinations, normal.bonusAwards);
    sheet.bonusValue = value;
    // An award once in 100 spins with a value of 6 adds 0.06 per wager, or 6 points of return.
    perWager += Ratio(normal.bonusAwards, normal.combinations) * value;
  }
  sheet.returnPercent = 100.0 * perWager;
  return sheet;
}

std::string FormatParSheet(const ParSheet& sheet) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(4);
  out << "theme: " << sheet.theme << '\n';
  out << "hit_percent: " << sheet.hitPercent << '\n';
  out << "jackpot_odds: " << sheet.jackpotOdds << '\n';
  if (sheet.bonusOdds) out << "bonus_odds: " << *sheet.bonusOdds << '\n';
  if (sheet.bonusValue) out << "bonus_value: " << *sheet.bonusValue << '\n';
  out << "return_percent: " << sheet.returnPercent << '\n';
  out << "pool_feed_percent: " << sheet.poolFeedPercent << '\n';
  return out.str();
}

}  // namespace tikirama::sim
