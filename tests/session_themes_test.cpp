/*
 * Runs the theme commands of the rules and checks their effect on the session and on the rest of
 * the machine. Each test builds its own TestMachine, may set up some session fields by hand, calls
 * a command on the rules and then reads the session, the recorded call log or the fake pictures.
 * NewGame and ChangeGame are set against each other: the first puts the shared money back to its
 * starting amounts, the second carries it over, and both must leave the figures of the other
 * themes alone. The remaining tests cover theme numbers out of range, the optional payoff bitmap
 * and the busy state.
 */
#include <gtest/gtest.h>

#include "rules_test_machine.h"

namespace tikirama::testing {
namespace {

// The session keeps jackpot, wagers, wins and spins in arrays indexed by theme; these are the
// slots of themes 0 and 1.
constexpr std::size_t Tropical = 0;
constexpr std::size_t Coral = 1;

struct ThemeStart {
  int theme;
  const char* caption;
  const char* reelBitmap;
  const char* music;
};

class NewGameTest : public ::testing::TestWithParam<ThemeStart> {};

TEST_P(NewGameTest, StartsTheThemeAfresh) {
  const ThemeStart& expected = GetParam();
  TestMachine machine;
  // A balance of 7 shows that NewGame sets the credits to 500 outright, rather than adding to them
  // or leaving them as they were.
  machine.session.Credits = FromCredits(7);
  machine.rules.NewGame(expected.theme);

  const GameSession& s = machine.session;
  EXPECT_EQ(s.CurrentTheme, expected.theme);
  EXPECT_EQ(s.Credits, FromCredits(500));
  EXPECT_EQ(s.BankTotal, FromCredits(500));
  EXPECT_EQ(s.Jackpot[static_cast<std::size_t>(expected.theme)], FromCredits(50));
  EXPECT_EQ(s.ReelBitmapPath, expected.reelBitmap);
  EXPECT_EQ(s.PayBitmapPath, "");  // no payoff bitmap in /game
  EXPECT_EQ(s.MidiBaseName, expected.music);
  EXPECT_EQ(machine.system.ui.windowCaption, expected.caption);
  EXPECT_EQ(s.PayMultiplier, ThemeMultipliers(expected.theme));
  EXPECT_FALSE(s.KeepBank);
}

INSTANTIATE_TEST_SUITE_P(EachTheme, NewGameTest,
                         ::testing::Values(ThemeStart{0, "Tropical Tikirama 95", "/game/TROPICAL.BMP", "TIKIR00"},
                                           ThemeStart{1, "Coral Reef 95", "/game/CORAL.BMP", "TIKIR10"},
                                           ThemeStart{2, "Safari Beats 95", "/game/SAFARI.BMP", "TIKIR20"}));

TEST(NewGame, ClosesMusicFirstAndRepaintsLast) {
  TestMachine machine;
  machine.rules.NewGame(1);
  const auto& calls = machine.system.log.Entries();
  // This must be an ASSERT, because front() and back() on an empty vector are undefined.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "CloseMusic");
  // CloseMusic is in the log but not in this list, so the filtered result fixes the order of these
  // four steps, while the front and back checks fix the two ends.
  EXPECT_EQ(machine.system.log.Only({"CheckGameItem 1", "LoadBannerText", "SetCaption Coral Reef 95", "RepaintMachine"}),
            (std::vector<std::string>{"CheckGameItem 1", "LoadBannerText", "SetCaption Coral Reef 95", "RepaintMachine"}));
  EXPECT_EQ(calls.back(), "RepaintMachine");
}

// Theme 0 has been played: credits, statistics and pool differ from a fresh start.
void PlayedTropical(GameSession& s) {
  s.Credits = FromCredits(321);
  s.BankTotal = FromCredits(1500);
  s.TotalWagered[Tropical] = FromCredits(90);
  s.TotalWon[Tropical] = FromCredits(40);
  s.SpinCount[Tropical] = 30;
  s.Jackpot[Tropical] = 5900;
}

TEST(NewGame, ResetsOnlyTheThemeItStarts) {
  TestMachine machine;
  PlayedTropical(machine.session);
  // Credits and bank are shared by all themes, so 321 and 1500 both fall back to 500, while the
  // figures in Tropical's slots survive.
  machine.rules.NewGame(1);

  const GameSession& s = machine.session;
  EXPECT_EQ(s.Credits, FromCredits(500));
  EXPECT_EQ(s.BankTotal, FromCredits(500));
  EXPECT_EQ(s.TotalWagered[Tropical], FromCredits(90));
  EXPECT_EQ(s.TotalWon[Tropical], FromCredits(40));
  EXPECT_EQ(s.SpinCount[Tropical], 30);
  EXPECT_EQ(s.Jackpot[Tropical], 5900);
  EXPECT_EQ(s.Jackpot[Coral], FromCredits(50));
  EXPECT_EQ(s.SpinCount[Coral], 0);
}

TEST(ChangeGame, KeepsTheMoneyAndEveryThemesStatistics) {
  TestMachine machine;
  PlayedTropical(machine.session);
  machine.rules.ChangeGame(1);  // not played since start-up

  GameSession& s = machine.session;
  EXPECT_EQ(s.CurrentTheme, 1);
  EXPECT_EQ(s.Credits, FromCredits(321));
  EXPECT_EQ(s.BankTotal, FromCredits(1500));
  EXPECT_EQ(s.Jackpot[Coral], FromCredits(50));  // a pool of 0 becomes 50
  EXPECT_EQ(s.SpinCount[Coral], 0);
  EXPECT_EQ(s.TotalWagered[Coral], 0);
  EXPECT_FALSE(s.KeepBank);

  // Marks Coral with a count of its own, so that the return to theme 0 also shows that leaving a
  // theme does not clear it.
  s.SpinCount[Coral] = 4;
  machine.rules.ChangeGame(0);  // back to the theme played before
  EXPECT_EQ(s.TotalWagered[Tropical], FromCredits(90));
  EXPECT_EQ(s.TotalWon[Tropical], FromCredits(40));
  EXPECT_EQ(s.SpinCount[Tropical], 30);
  EXPECT_EQ(s.Jackpot[Tropical], 5900);
  EXPECT_EQ(s.SpinCount[Coral], 4);
  EXPECT_EQ(s.Credits, FromCredits(321));
}

TEST(ThemeCommands, LeaveTheWagerAndTheBetAmountAlone) {
  TestMachine machine;
  // With this choice a coin is worth 5 and the wager limit is 15, so the single coin inserted next
  // makes the wager 5.
  machine.rules.SelectBetAmount(1);
  machine.rules.InsertCoin();
  machine.session.LastWager = 15;
  // Both commands run on the same machine, ChangeGame first, so the values have to survive the two
  // in turn.
  for (const bool change : {true, false}) {
    change ? machine.rules.ChangeGame(2) : machine.rules.NewGame(0);
    EXPECT_EQ(machine.session.Wager, 5);
    EXPECT_EQ(machine.session.LastWager, 15);
    EXPECT_EQ(machine.session.CoinValue, 5);
    EXPECT_EQ(machine.session.MaxWager, 15);
  }
}

TEST(ThemeCommands, IgnoreAThemeThatDoesNotExist) {
  TestMachine machine;
  const GameSession before = machine.session;
  // The themes are 0 to 2, so these are the nearest numbers outside each end. The empty log below
  // shows that such a call is dropped before it even closes the music.
  for (const int t : {-1, 3}) {
    machine.rules.NewGame(t);
    machine.rules.ChangeGame(t);
  }
  EXPECT_EQ(machine.session.CurrentTheme, before.CurrentTheme);
  EXPECT_EQ(machine.session.Credits, before.Credits);
  EXPECT_TRUE(machine.system.log.Entries().empty());
}

TEST(ApplyTheme, UsesThePayoffBitmapOnlyWhenItExists) {
  TestMachine machine;
  machine.system.pictures.existing = {"/game/CORALB.BMP"};
  machine.rules.NewGame(1);
  EXPECT_EQ(machine.session.PayBitmapPath, "/game/CORALB.BMP");
  EXPECT_EQ(machine.system.pictures.payBitmaps.back(), "/game/CORALB.BMP");

  // Forgets the load made for theme 1, so that an empty list afterwards proves that theme 2 loaded
  // no payoff bitmap. The session's path still becomes empty.
  machine.system.pictures.payBitmaps.clear();
  machine.rules.NewGame(2);  // SAFARIB.BMP is missing: the previous payoff symbols stay
  EXPECT_EQ(machine.session.PayBitmapPath, "");
  EXPECT_TRUE(machine.system.pictures.payBitmaps.empty());
}

TEST(SetBusy, ClosesAndOpensTheMachine) {
  TestMachine machine;
  machine.rules.SetBusy(MachineState::Busy);
  EXPECT_FALSE(machine.session.Ready);
  machine.rules.SetBusy(MachineState::Ready);
  EXPECT_TRUE(machine.session.Ready);
  EXPECT_EQ(machine.system.log.Entries(),
            (std::vector<std::string>{"SetTopMenus Disabled", "SetTopMenus Enabled"}));
}

}  // namespace
}  // namespace tikirama::testing
