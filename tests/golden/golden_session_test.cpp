// One long scripted session through the rules, compared line by line with the
// transcript committed beside this file. Any change a player could see (a
// call to the screen or the sounds, a message, a cent, a millisecond) makes
// it fail at the first line that differs.
//
// When a change is meant, write the transcript anew and review its diff:
//   TIKIRAMA_UPDATE_GOLDEN=1 ctest -R golden_session
// The test never rewrites it otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "SessionTranscript.h"
#include "rules_test_machine.h"

namespace tikirama::testing {
namespace {

constexpr int TenDollars = 0;
constexpr int FiveDollars = 1;
constexpr int OneDollar = 2;

// The evening at the machine: every kind of play once, in two themes, ending
// in a third. The reels' outcomes are scripted; draws that are not scripted
// are 0, on which every theme's reels rest on a losing line.
std::string PlayTheSession() {
  TestMachine machine(0);
  GameRules& rules = machine.rules;
  SessionTranscript transcript(machine.session, machine.system);
  const auto command = [&](const std::string& what, auto&& act) {
    transcript.Command(what);
    act();
    transcript.Settle();
  };

  command("NewGame 0", [&] { rules.NewGame(0); });

  // Three $1 coins pull the handle: a loss. The replay wins 10 x 3.
  machine.QueuePayLine(0, 3, 4);
  command("InsertCoin x3", [&] { machine.InsertCoins(3); });
  machine.QueuePayLine(0, 0, 3);
  command("StartSpin", [&] { rules.StartSpin(); });

  // A new bet amount forgets the last wager: the handle is refused.
  command("SelectBetAmount $5", [&] { rules.SelectBetAmount(FiveDollars); });
  command("StartSpin", [&] { rules.StartSpin(); });
  machine.QueuePayLine(1, 2, 3);
  command("InsertCoin", [&] { rules.InsertCoin(); });
  command("StartSpin", [&] { rules.StartSpin(); });

  command("SelectBetAmount $10", [&] { rules.SelectBetAmount(TenDollars); });
  machine.QueuePayLine(0, 3, 4);
  command("InsertCoin x2", [&] { machine.InsertCoins(2); });
  command("StartSpin", [&] { rules.StartSpin(); });

  // Three wilds on one $1 coin: the pool at once, the beacons, then 100 x 1.
  command("SelectBetAmount $1", [&] { rules.SelectBetAmount(OneDollar); });
  machine.QueuePayLine(0, 0, 0);
  command("InsertCoin", [&] { rules.InsertCoin(); });
  command("StartSpin", [&] { rules.StartSpin(); });

  // Three free spins in Tropical Tikirama; the second pays.
  machine.QueuePayLine(6, 7, 6);
  machine.QueuePayLine(0, 3, 4, StripVariant::Bonus);
  machine.QueuePayLine(0, 0, 3, StripVariant::Bonus);
  machine.QueuePayLine(6, 3, 4, StripVariant::Bonus);
  command("StartSpin", [&] { rules.StartSpin(); });

  // Safari Beats keeps the money; Spin 'til You Win ends on the third bonus spin.
  command("ChangeGame 2", [&] { rules.ChangeGame(2); });
  machine.QueuePayLine(0, 6, 0);
  machine.QueuePayLine(1, 2, 3, StripVariant::Bonus);
  machine.QueuePayLine(2, 3, 4, StripVariant::Bonus);
  machine.QueuePayLine(7, 0, 7, StripVariant::Bonus);
  command("InsertCoin x3", [&] { machine.InsertCoins(3); });

  // Auto Spin at $10 plays losing spins until the credits cannot pay the
  // wager again, and says so.
  command("SelectBetAmount $10", [&] { rules.SelectBetAmount(TenDollars); });
  command("check Auto Spin", [&] { machine.system.ui.autoSpin = true; });
  command("InsertCoin x3", [&] { machine.InsertCoins(3); });

  // The bank lends $250; the replay plays once, Auto Spin unchecked.
  command("Borrow 250", [&] { rules.Borrow(2); });
  command("uncheck Auto Spin", [&] { machine.system.ui.autoSpin = false; });
  command("StartSpin", [&] { rules.StartSpin(); });

  // Coral Reef with what is left: one unscripted, losing spin.
  command("ChangeGame 1", [&] { rules.ChangeGame(1); });
  command("InsertCoin x3", [&] { machine.InsertCoins(3); });

  EXPECT_EQ(machine.system.random.Pending(), 0u) << "a scripted spin was never played";
  return transcript.Text();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Where the two transcripts first part, with the lines leading up to it.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  std::ostringstream out;
  out << "first difference at line " << i + 1 << "\n";
  for (std::size_t k = i >= 5 ? i - 5 : 0; k < i; ++k) out << "             " << want[k] << "\n";
  out << "  expected:  " << (i < want.size() ? want[i] : "(end of transcript)") << "\n";
  out << "  actual:    " << (i < got.size() ? got[i] : "(end of session)") << "\n";
  return out.str();
}

TEST(GoldenSession, PlaysExactlyAsTheCommittedTranscript) {
  const std::string path = TIKIRAMA_GOLDEN_TRANSCRIPT;
  const std::string actual =
      "# A whole session through the rules: each line is the virtual time in ms and one step.\n"
      "# Written by golden_session_test; after a meant change: TIKIRAMA_UPDATE_GOLDEN=1 ctest -R golden_session\n" +
      PlayTheSession();

  const char* update = std::getenv("TIKIRAMA_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << actual;
    out.close();
    ASSERT_TRUE(out) << "could not write " << path;
    std::cout << "wrote " << path << "\n";
    return;
  }

  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no transcript at " << path
                  << "; write it with TIKIRAMA_UPDATE_GOLDEN=1 ctest -R golden_session";
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (actual != expected) {
    FAIL() << "The session no longer plays as " << path << ":\n"
           << FirstDifference(expected, actual)
           << "If the change is meant, write the transcript anew with TIKIRAMA_UPDATE_GOLDEN=1 ctest -R "
              "golden_session and review its diff.";
  }
}

}  // namespace
}  // namespace tikirama::testing
