#include "SimulatedPlay.h"

#include <chrono>
#include <sstream>

#include "GameRules.h"
#include "SilentSystem.h"

namespace tikirama::sim {

namespace {

constexpr int BorrowThousand = 0;  // the first Borrow item, "$1000"

// Position of the bet among the choices 10, 5 and 1. Any other bet also maps to 2, so the plan
// must hold a valid one.
int BetIndex(int bet) { return bet == 10 ? 0 : bet == 5 ? 1 : 2; }

// Money in its text form, two decimals: 1234.50.
std::string MoneyText(Cents cents) {
  // The sign is set aside because -5 / 100 is 0 and would lose it: at 100 cents to the credit, -5
  // becomes "-" + "0." + "05".
  const bool negative = cents < 0;
  const Cents magnitude = negative ? -cents : cents;
  std::string text = std::to_string(magnitude / CentsPerCredit) + ".";
  const Cents rest = magnitude % CentsPerCredit;
  if (rest < 10) text += '0';
  text += std::to_string(rest);
  return negative ? "-" + text : text;
}

}  // namespace

double PlayReport::ReturnPercent() const {
  // Pool money is taken out of the winnings, which makes the figure comparable with the par
  // sheet's return.
  if (wagered == 0) return 0;
  return 100.0 * static_cast<double>(won - jackpotPaid) / static_cast<double>(wagered);
}

PlayReport RunPlay(const PlayPlan& plan, RandomSource& random) {
  SilentSystem system(random);
  GameSession session;
  session.AppDir = ".";
  GameRules rules(session, system.Layer());
  rules.NewGame(plan.theme);
  rules.SelectBetAmount(BetIndex(plan.bet));

  const auto t = static_cast<std::size_t>(plan.theme);
  // The full price of one spin: 3 coins of 10 make 30 credits. The loop borrows until this is
  // covered before it inserts the first coin.
  const Cents stake = FromCredits(static_cast<std::int64_t>(plan.coins) * plan.bet);
  const auto started = std::chrono::steady_clock::now();
  PlayReport report;

  for (std::int64_t spin = 0; spin < plan.spins; ++spin) {
    while (session.Credits < stake) rules.Borrow(BorrowThousand);
    // A refused command shows only in a count that has not moved. One paid spin may raise it by
    // more than one, since bonus spins count too.
    const auto spinsBefore = session.SpinCount[t];
    for (int coin = 0; coin < plan.coins; ++coin) rules.InsertCoin();
    if (plan.coins < 3) rules.StartSpin();  // the third coin has pulled the handle already
    if (session.SpinCount[t] == spinsBefore) {
      // The totals are still read after the break, so a failed run reports what was played up to
      // then.
      report.failure = system.messages.lastTitle.value_or("the machine did not spin");
      break;
    }
    ++report.paidSpins;
  }

  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  report.spins = session.SpinCount[t];
  report.bonusAwards = system.ui.bonusAnnouncements;
  report.wagered = session.TotalWagered[t];
  report.won = session.TotalWon[t];
  report.jackpots = system.ui.jackpotShows;
  // Each counted credit came from a row multiplier, so the rest is pool money: 500 credits won
  // with 300 counted leaves 200.
  report.jackpotPaid = report.won - FromCredits(system.sounds.creditsCounted);
  report.finalCredits = session.Credits;
  report.finalPool = session.Jackpot[t];
  return report;
}

std::string FormatPlayReport(const PlayReport& report) {
  std::ostringstream out;
  out << "spins: " << report.spins << '\n';
  out << "paid_spins: " << report.paidSpins << '\n';
  out << "bonus_awards: " << report.bonusAwards << '\n';
  out << "wagered: " << MoneyText(report.wagered) << '\n';
  out << "won: " << MoneyText(report.won) << '\n';
  out << "jackpots: " << report.jackpots << '\n';
  out << "jackpot_paid: " << MoneyText(report.jackpotPaid) << '\n';
  out.setf(std::ios::fixed);
  out.precision(4);
  out << "return_percent: " << report.ReturnPercent() << '\n';
  out << "final_credits: " << MoneyText(report.finalCredits) << '\n';
  out << "final_pool: " << MoneyText(report.finalPool) << '\n';
  out.precision(3);
  out << "seconds: " << report.seconds << '\n';
  return out.str();
}

}  // namespace tikirama::sim
