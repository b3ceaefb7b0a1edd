// Wagers, the spin sequence with its bonus play-outs and automatic play, the
// bet amounts and the bank.
#include <array>

#include "GameRules.h"

namespace tikirama {

namespace {

constexpr std::array<int, 5> LoanAmounts = {1000, 500, 250, 100, 50};

constexpr const char* FreeSpinsCaption = "Three Free Spins!";
constexpr const char* UntilWinCaption = "Spin 'til You Win!";

}  // namespace

void GameRules::InsertCoin() {
  if (!s_.Ready) return;
  if (s_.Credits < FromCredits(s_.CoinValue)) {
    sys_.messages.Warn("Wager Not Allowed", "You cannot wager more credits than you have!");
    return;
  }
  sys_.sounds.PlayCoinSound();
  s_.Wager += s_.CoinValue;
  s_.Credits -= FromCredits(s_.CoinValue);
  s_.TotalWagered[static_cast<std::size_t>(s_.CurrentTheme)] += FromCredits(s_.CoinValue);
  FeedJackpot(s_.CoinValue);
  sys_.ui.ShowMeters();
  sys_.ui.ShowPayAmounts(s_.Wager);
  if (s_.Wager >= s_.MaxWager) StartSpin();  // the third coin pulls the handle
}

void GameRules::StartSpin() {
  if (!s_.Ready) return;
  const auto t = static_cast<std::size_t>(s_.CurrentTheme);
  bool repeat = false;  // true from the second play of automatic play on
  // A refused replay ends the command; during automatic play it also ends
  // the run, and the banner stopped by the first play resumes.
  const auto refuse = [&](const char* title, const char* text) {
    sys_.messages.Warn(title, text);
    if (repeat) sys_.ui.RestartBanner();
  };
  do {
    // With no coins in, the spin replays the last wager, or says why it
    // cannot.
    if (s_.Wager <= 0) {
      if (s_.LastWager <= 0) {
        refuse("No Wager Placed", "Place a bet before spinning!");
        return;
      }
      if (FromCredits(s_.LastWager) > s_.Credits) {
        refuse("Invalid Wager",
               "Your last wager is more than your available credits!  You need to "
               "borrow more credits or place a new wager.");
        return;
      }
      s_.Wager = s_.LastWager;
      s_.Credits -= FromCredits(s_.Wager);
      s_.TotalWagered[t] += FromCredits(s_.Wager);
      FeedJackpot(s_.Wager);
      sys_.ui.ShowMeters();
      sys_.ui.ShowPayAmounts(s_.Wager);
    }

    // One paid spin: the machine turns busy, the banner stops, the reels
    // spin and stop, and the win is paid.
    SetBusy(MachineState::Busy);
    s_.LastWager = s_.Wager;
    sys_.ui.StopBanner();
    ComputeSpin();
    sys_.ui.ShowSpinCount();
    sys_.ui.AnimateSpin();
    sys_.ui.ShowPayAmounts(0);
    spinKind_ = SpinKind::Paid;
    freeSpinNumber_ = 0;
    EvaluateSpin();
    sys_.ui.ShowStats();

    // A bonus the spin won is played out at once, busy from its
    // announcement to its last spin.
    if (s_.UntilWinCount >= 1 || s_.FreeSpinsLeft > 0) SetBusy(MachineState::Busy);
    if (s_.UntilWinCount >= 1) {
      sys_.ui.ShowBonusCaption(UntilWinCaption);
      PauseSeconds(1);
      while (s_.UntilWinCount >= 1) PlayBonusSpin();
      sys_.ui.HideBonusCaption();
      BuildReels();
    } else if (s_.FreeSpinsLeft > 0) {
      sys_.ui.ShowBonusCaption(FreeSpinsCaption);
      PauseSeconds(1);
      while (s_.FreeSpinsLeft > 0) {
        --s_.FreeSpinsLeft;
        PlayBonusSpin();
      }
      sys_.ui.HideBonusCaption();
      BuildReels();
    }

    // Automatic play spins again after a loss.
    repeat = true;
  } while (sys_.ui.AutoSpinChecked() && s_.LastMultiplier == 0);

  // The banner scrolls again once the last spin is over.
  sys_.ui.RestartBanner();
}

// One spin of a bonus play-out: free of charge, paid at the last wager.
void GameRules::PlayBonusSpin() {
  SetBusy(MachineState::Busy);
  s_.Wager = s_.LastWager;
  sys_.ui.ShowMeters();
  sys_.ui.ShowPayAmounts(s_.Wager);
  ComputeSpin();
  sys_.ui.ShowSpinCount();
  sys_.ui.AnimateSpin();
  sys_.ui.ShowPayAmounts(0);
  // Theme 0's free spins count down before they play; Spin 'til You Win
  // runs while its counter is set.
  spinKind_ = s_.UntilWinCount >= 1 ? SpinKind::UntilWin : SpinKind::FreeSpin;
  freeSpinNumber_ = spinKind_ == SpinKind::FreeSpin ? 3 - s_.FreeSpinsLeft : 0;
  EvaluateSpin();
}

void GameRules::SelectBetAmount(int index) {
  if (index < 0 || index >= static_cast<int>(BetAmounts.size())) return;
  const BetAmount& bet = BetAmounts[static_cast<std::size_t>(index)];
  s_.Wager = 0;
  s_.LastWager = 0;
  sys_.ui.CheckBetItem(index);
  s_.CoinValue = bet.coinValue;
  s_.CoinLabel = bet.label;
  s_.CoinLabelColor = bet.labelColor;
  s_.MaxWager = MaxWagerOfBet(index);
  sys_.ui.RepaintMachine();
}

int MaxWagerOfBet(int index) {
  if (index < 0 || index >= static_cast<int>(BetAmounts.size())) return 0;
  return CoinsPerFullWager * BetAmounts[static_cast<std::size_t>(index)].coinValue;
}

void GameRules::Borrow(int index) {
  if (index < 0 || index >= static_cast<int>(LoanAmounts.size())) return;
  const Cents loan = FromCredits(LoanAmounts[static_cast<std::size_t>(index)]);
  s_.BankTotal += loan;
  s_.Credits += loan;
  sys_.ui.ShowMeters();
  sys_.ui.ShowPayAmounts(s_.Wager);
}

}  // namespace tikirama
