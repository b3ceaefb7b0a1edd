#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tikirama::sim {

// The exact odds of one theme, found by enumerating every combination of
// stops. Multipliers are in wagers; the jackpot pools are left out, since
// they are fed by the players and paid back to them.
struct ParSheet {
  int theme = 0;
  std::int64_t combinations = 0;    // 28 x 28 x 28 on the normal strips
  std::int64_t paying = 0;          // combinations whose multiplier is above 0
  std::int64_t jackpots = 0;        // three wilds
  std::int64_t bonusAwards = 0;     // combinations that award the theme's bonus
  std::int64_t multiplierSum = 0;   // multipliers of all combinations together

  double hitPercent = 0;            // paid spins that pay, in percent
  double jackpotOdds = 0;           // one in this many paid spins
  std::optional<double> bonusOdds;  // one in this many; none in a theme without a bonus
  std::optional<double> bonusValue; // expected multiplier one bonus wins
  double returnPercent = 0;         // expected multiplier per credit wagered, bonuses included
  double poolFeedPercent = 0;       // share of each wager that feeds the jackpot pool
};

// Theme 0..2. Three Free Spins are valued as three spins on the bonus strips;
// Spin 'til You Win! as the first winning spin on its bonus strips.
ParSheet ComputeParSheet(int theme);

// One "key: value" line per figure, in a fixed order.
std::string FormatParSheet(const ParSheet& sheet);

}  // namespace tikirama::sim
