#pragma once

#include <array>

#include "GameSession.h"
#include "PlayRecorder.h"
#include "SystemLayer.h"

namespace tikirama {

enum class MachineState { Ready, Busy };

// The game rules: the session and theme operations, the reels and the spin
// outcome, payoff evaluation with the jackpot pools, wagers, bonuses,
// automatic play and the bank. Each procedure is named after the step of
// play it carries out and reaches the outside world only through the system
// layer.
class GameRules {
 public:
  GameRules(GameSession& session, SystemLayer system) : s_(session), sys_(system) {}

  GameSession& Session() { return s_; }
  const GameSession& Session() const { return s_; }

  // The listener told of every spin's result; none by default.
  void SetPlayRecorder(PlayRecorder* recorder) { recorder_ = recorder; }

  // Session and themes.
  void SetThemeInfo(int t);
  void ApplyTheme();
  void ResetBank();
  void NewGame(int t);
  void ChangeGame(int t);
  void SetBusy(MachineState state);
  // Called once when the machine is made: reels 0, 1 and 2 rest on stops 7,
  // 6 and 13.
  void SetRestingReels();

  // Reels and outcome.
  void BuildReels();
  void ComputeSpin();
  std::array<int, ReelCount> PayLine() const;

  // Payoffs and the jackpot.
  void EvaluateSpin();
  void CollectWinnings(int row, int amount);
  void FeedJackpot(int amount);
  void JackpotShow();
  void PauseSeconds(int n);

  // Wagers, bonuses and the bank.
  void InsertCoin();
  void StartSpin();
  void SelectBetAmount(int index);
  void Borrow(int index);

 private:
  void EnterTheme(int t);
  void PlayBonusSpin();
  GameSession& s_;
  SystemLayer sys_;
  PlayRecorder* recorder_ = nullptr;
  // What the spin being played cost, set before each spin's evaluation.
  SpinKind spinKind_ = SpinKind::Paid;
  int freeSpinNumber_ = 0;
  // The reel window places ComputeSpin last wrote into every frame; a spin
  // rewrites them only when they would differ.
  std::array<int, ReelCount> placedX_{};
  std::array<int, ReelCount> placedY_{};
};

// The paying row (0..7) of a pay line in a theme, or -1 when the line loses.
int PayingRow(int theme, int a, int b, int c);

// The reel strips of a theme: reel 0..2, with the bonus variant of the middle
// reel where the theme has one.
enum class StripVariant { Normal, Bonus };
const std::array<int, StopsPerReel>& ThemeStrip(int theme, int reel, StripVariant variant);

// A theme's payoff multipliers for rows 0..7.
const std::array<int, PayRowCount>& ThemeMultipliers(int theme);

// The largest wager, in credits, with the coin of Bet Amount item `index`
// (0 "$10", 1 "$5", 2 "$1"): three coins. 0 for an index of no item.
int MaxWagerOfBet(int index);

}  // namespace tikirama
