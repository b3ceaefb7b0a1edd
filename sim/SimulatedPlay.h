#pragma once

#include <cstdint>
#include <string>

#include "Money.h"
#include "RandomSource.h"

namespace tikirama::sim {

// A run of paid spins, played like a player who feeds `coins` coins of `bet`
// credits for every spin and borrows $1000 whenever the credits run short.
struct PlayPlan {
  int theme = 0;
  int bet = 1;     // 10, 5 or 1
  int coins = 3;   // 1..3
  std::int64_t spins = 0;
};

struct PlayReport {
  std::int64_t spins = 0;         // every evaluated spin, bonus spins included
  std::int64_t paidSpins = 0;
  std::int64_t bonusAwards = 0;
  Cents wagered = 0;
  Cents won = 0;                  // jackpot pools included
  std::int64_t jackpots = 0;
  Cents jackpotPaid = 0;          // the pools paid out on top of the row multipliers
  Cents finalCredits = 0;
  Cents finalPool = 0;
  double seconds = 0;             // wall-clock time of the run
  std::string failure;            // empty unless the machine refused a command

  // (won - jackpot paid) / wagered, in percent; 0 for a run that wagered nothing.
  double ReturnPercent() const;
};

// Plays the plan through the real coin and spin commands on a silent machine
// with an instant clock, drawing from `random`.
PlayReport RunPlay(const PlayPlan& plan, RandomSource& random);

// One "key: value" line per figure, in a fixed order.
std::string FormatPlayReport(const PlayReport& report);

}  // namespace tikirama::sim
