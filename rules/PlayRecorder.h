#pragma once

#include <array>

#include "GameSession.h"
#include "Money.h"

namespace tikirama {

// What a spin cost: paid from the credits, or one of the free spins of a
// bonus.
enum class SpinKind { Paid, FreeSpin, UntilWin };

// The result of one spin as EvaluateSpin knows it before anything is paid:
// what was played, where the reels stopped and what the spin pays.
struct SpinResult {
  SpinKind Kind = SpinKind::Paid;
  int FreeSpinNumber = 0;  // 1..3 for a free spin, 0 otherwise
  int Wager = 0;           // credits played, also on a free spin
  std::array<int, ReelCount> Symbols{};  // the pay line, reels 0..2
  std::array<int, ReelCount> Stops{};
  int PayRow = -1;         // 0..7, or -1 when no row matched
  int Multiplier = 0;
  Cents Won = 0;           // everything the spin pays, the jackpot pool included
  bool Jackpot = false;
  Cents PoolPaid = 0;
  Cents CreditsAfter = 0;  // the credits once the count-up has ended

  friend bool operator==(const SpinResult&, const SpinResult&) = default;
};

// Told of every spin's result by EvaluateSpin, before the winnings are
// counted up, so that a spin cut short by closing the machine during the
// count-up is still told. The play history listens here.
class PlayRecorder {
 public:
  virtual ~PlayRecorder() = default;
  virtual void SpinEvaluated(const GameSession& s, const SpinResult& result) = 0;
};

}  // namespace tikirama
