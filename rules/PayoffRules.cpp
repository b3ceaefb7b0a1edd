// Payoff evaluation: the paying row, the jackpot pool, the count-up of
// winnings into the credits and the bonus awards.
#include "GameRules.h"

namespace tikirama {

namespace {
constexpr int JackpotRow = 0;
constexpr int BonusRow = 7;
constexpr int JackpotShowSteps = 60;
constexpr std::uint64_t JackpotStepMs = 45;

// Milliseconds added to the 25 ms base delay of the count-up, by the credits
// still to go: big wins count fast, the last few credits slowly.
int CountUpExtraDelay(int toGo) {
  if (toGo > 1000) return 0;
  if (toGo > 500) return 2;
  if (toGo > 250) return 4;
  if (toGo > 125) return 6;
  if (toGo > 50) return 12;
  if (toGo > 25) return 25;
  if (toGo > 12) return 50;
  if (toGo > 6) return 75;
  if (toGo > 3) return 100;
  return 200;
}
}  // namespace

void GameRules::EvaluateSpin() {
  const auto [a, b, c] = PayLine();
  const auto t = static_cast<std::size_t>(s_.CurrentTheme);
  s_.LastMultiplier = 0;

  const int row = PayingRow(s_.CurrentTheme, a, b, c);
  if (row >= 0) {
    s_.LastMultiplier = s_.PayMultiplier[static_cast<std::size_t>(row)];
    s_.LastPayRow = row;
    if (row == BonusRow && s_.CurrentTheme == 0) {
      s_.FreeSpinsLeft = 3;
      BuildReels();
    } else if (row == BonusRow && s_.CurrentTheme == 2) {
      s_.UntilWinCount = 1;
      BuildReels();
    }
  }

  if (recorder_) {
    SpinResult result;
    result.Kind = spinKind_;
    result.FreeSpinNumber = freeSpinNumber_;
    result.Wager = s_.Wager;
    result.Symbols = {a, b, c};
    result.Stops = s_.StopIndex;
    result.PayRow = row;
    result.Multiplier = s_.LastMultiplier;
    if (s_.LastMultiplier > 0) {
      result.Jackpot = row == JackpotRow;
      result.PoolPaid = result.Jackpot ? s_.Jackpot[t] : 0;
      result.Won = FromCredits(s_.Wager * s_.LastMultiplier) + result.PoolPaid;
    }
    result.CreditsAfter = s_.Credits + result.Won;
    recorder_->SpinEvaluated(s_, result);
  }

  if (s_.LastMultiplier > 0) {
    const int amount = s_.Wager * s_.LastMultiplier;
    s_.UntilWinCount = 0;
    sys_.ui.ShowRowAmount(s_.LastPayRow, amount);
    if (row == JackpotRow) {
      s_.Credits += s_.Jackpot[t];
      s_.TotalWon[t] += s_.Jackpot[t];
      s_.Jackpot[t] = 0;
      sys_.ui.ShowMeters();
      JackpotShow();
    } else {
      sys_.sounds.PlayWinSound();
    }
    CollectWinnings(s_.LastPayRow, amount);
  } else if (s_.UntilWinCount >= 1) {
    if (s_.UntilWinCount == 1) sys_.sounds.PlayBonusSound();
    ++s_.UntilWinCount;
  } else if (s_.FreeSpinsLeft == 3) {
    sys_.sounds.PlayBonusSound();
  } else {
    sys_.sounds.PlayLoseSound();
  }

  SetBusy(MachineState::Ready);
  s_.Wager = 0;
}

void GameRules::CollectWinnings(int row, int amount) {
  const auto t = static_cast<std::size_t>(s_.CurrentTheme);
  s_.Wager = 0;
  std::uint64_t t0 = sys_.clock.NowMs();
  int delay = 0;
  while (amount >= 0) {
    sys_.clock.WaitUntil(t0 + static_cast<std::uint64_t>(delay));
    sys_.ui.ShowRowAmount(row, amount);
    if (amount > 0) {
      s_.Credits += CentsPerCredit;
      s_.TotalWon[t] += CentsPerCredit;
      sys_.sounds.PlayCreditSound();
    }
    sys_.ui.ShowCredits();
    --amount;
    t0 = sys_.clock.NowMs();
    delay = 25 + CountUpExtraDelay(amount);
    sys_.clock.LetEventsIn();
  }
}

void GameRules::FeedJackpot(int amount) {
  // A tenth of the wagered credits, in cents: exact, so no rounding is left to do.
  s_.Jackpot[static_cast<std::size_t>(s_.CurrentTheme)] += static_cast<Cents>(amount) * (CentsPerCredit / 10);
}

void GameRules::JackpotShow() {
  std::uint64_t previous = sys_.clock.NowMs();
  for (int i = 0; i < JackpotShowSteps; ++i) {
    if (i % 12 == 0) sys_.sounds.PlayJackpotSound();
    // A step is due when strictly more than 45 ms have passed.
    sys_.clock.WaitUntil(previous + JackpotStepMs + 1);
    previous = sys_.clock.NowMs();
    sys_.ui.ShowBeacon((i + 1) % 2 == 0 ? 1 : 2);
  }
  sys_.ui.ShowBeacon(0);
  s_.Jackpot[static_cast<std::size_t>(s_.CurrentTheme)] = JackpotSeed;
}

void GameRules::PauseSeconds(int n) {
  sys_.clock.LetEventsInUntil(sys_.clock.NowMs() + static_cast<std::uint64_t>(n) * 1000);
}

}  // namespace tikirama
