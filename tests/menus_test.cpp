// The machine's menu bar as the game keeps it: the one menu table, the
// start-up check marks, the busy lock, the File menu's Change Game refresh
// and the menu commands the machine dispatches.
#include <gtest/gtest.h>

#include <set>

#include "MenuTable.h"
#include "SoundMenu.h"
#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::MachineRig;

// The table as text, one line per entry: its depth, name and caption;
// separators show as "-".
std::string Outline() {
  std::string out;
  for (const MenuEntry& e : MenuTable()) {
    // Two blanks per level: an entry at depth 2, such as ChangeGame(0), is indented by four.
    out += std::string(static_cast<std::size_t>(e.depth) * 2, ' ');
    // The indentation is already written at this point, so the dash lines up with the entries of
    // its own menu.
    if (e.kind == EntryKind::Separator) {
      out += "-\n";
      continue;
    }
    out += MenuIdName(e.id) + " \"" + std::string(e.caption) + "\"\n";
  }
  return out;
}

// The whole bar is compared as one text, so an entry that is missing, added, moved or renamed
// fails. Captions must match to the character, including the ampersands and the blank at the end
// of "Load ". The numbers in brackets are the indexes the commands receive, so reordering a group
// changes what its items do.
TEST(MenuTable, HasEveryItemInOrderWithItsCaption) {
  EXPECT_EQ(Outline(),
            "FileMenu \"&File\"\n"
            "  ChangeGameMenu \"Change Game\"\n"
            "    ChangeGame(0) \"Tropical Tikirama\"\n"
            "    ChangeGame(1) \"Coral Reef\"\n"
            "    ChangeGame(2) \"Safari Beats\"\n"
            "  -\n"
            "  NewGameMenu \"New Game\"\n"
            "    NewGame(0) \"Tropical Tikirama\"\n"
            "    NewGame(1) \"Coral Reef\"\n"
            "    NewGame(2) \"Safari Beats\"\n"
            "  -\n"
            "  LoadSave(0) \"Load \"\n"
            "  LoadSave(1) \"Save\"\n"
            "  -\n"
            "  Quit \"Quit\"\n"
            "OptionsMenu \"&Options\"\n"
            "  BetAmountMenu \"Bet Amount\"\n"
            "    BetAmount(0) \"$10\"\n"
            "    BetAmount(1) \"$5\"\n"
            "    BetAmount(2) \"$1\"\n"
            "  DigitColorsMenu \"Digit Colors\"\n"
            "    DigitColor(0) \"Blue\"\n"
            "    DigitColor(1) \"Cyan\"\n"
            "    DigitColor(2) \"Green\"\n"
            "    DigitColor(3) \"Purple\"\n"
            "    DigitColor(4) \"Red\"\n"
            "    DigitColor(5) \"White\"\n"
            "    DigitColor(6) \"Yellow\"\n"
            "  BannerMenu \"Banner\"\n"
            "    Banner(0) \"On\"\n"
            "    Banner(1) \"Off\"\n"
            "  SpinSpeedMenu \"Spin Speed\"\n"
            "    SpinSpeed(0) \"Very Fast\"\n"
            "    SpinSpeed(1) \"Fast\"\n"
            "    SpinSpeed(2) \"Medium\"\n"
            "    SpinSpeed(3) \"Slow\"\n"
            "  SoundMenu \"Sound\"\n"
            "    SoundSwitch(0) \"On\"\n"
            "    SoundSwitch(1) \"Off\"\n"
            "    -\n"
            "    SoundGroup(0) \"Spin Sound\"\n"
            "    SoundGroup(1) \"Stop Sound\"\n"
            "    SoundGroup(2) \"Win Sounds\"\n"
            "    SoundGroup(3) \"Lose Sounds\"\n"
            "    SoundGroup(4) \"Coin Sound\"\n"
            "    SoundGroup(5) \"Credit Sound\"\n"
            "    -\n"
            "    Music \"Music\"\n"
            "  BannerText \"Banner Text\"\n"
            "BankMenu \"&Bank\"\n"
            "  BorrowMenu \"Borrow\"\n"
            "    Borrow(0) \"$1000\"\n"
            "    Borrow(1) \"$500\"\n"
            "    Borrow(2) \"$250\"\n"
            "    Borrow(3) \"$100\"\n"
            "    Borrow(4) \"$50\"\n"
            "AutoPlayMenu \"Auto Play\"\n"
            "  AutoSpin \"Auto Spin\"\n"
            "HelpMenu \"&Help\"\n"
            "  About \"About\"\n"
            "  -\n"
            "  Manual \"Manual\"\n"
            "  -\n"
            "  Catalog \"Catalog\"\n"
            "  -\n"
            "  PlayHistory \"Play History...\"\n");
}

TEST(MenuTable, GroupsAndTogglesCarryTheirMarkKinds) {
  std::set<std::string> oneOf;
  std::set<std::string> toggles;
  for (const MenuEntry& e : MenuTable()) {
    // Every item is named with index 0 and cut at the bracket, so DigitColor(0) to DigitColor(6)
    // become the one entry "DigitColor". A name without a bracket, such as Music, stays whole,
    // because substr takes everything when find reports npos.
    const std::string group = MenuIdName({e.id.item, 0});
    if (e.mark == MarkKind::OneOf) oneOf.insert(group.substr(0, group.find('(')));
    if (e.mark == MarkKind::Toggle) toggles.insert(group.substr(0, group.find('(')));
  }
  // ChangeGame belongs to neither set: its items are commands without a mark, unlike the NewGame
  // items with the same captions.
  EXPECT_EQ(oneOf, (std::set<std::string>{"NewGame", "BetAmount", "DigitColor", "Banner", "SpinSpeed", "SoundSwitch"}));
  EXPECT_EQ(toggles, (std::set<std::string>{"SoundGroup", "Music", "AutoSpin"}));
}

// The answer is the menu at depth 0, however deep the item lies, and a top menu is its own answer.
// An id that is not in the table gives an empty result: Borrow ends at 4 and DigitColor at 6.
TEST(MenuTable, EveryItemKnowsItsMenuOnTheBar) {
  EXPECT_EQ(TopMenuOf({MenuItem::ChangeGame, 2}), (MenuId{MenuItem::FileMenu, 0}));
  EXPECT_EQ(TopMenuOf({MenuItem::SoundGroup, 5}), (MenuId{MenuItem::OptionsMenu, 0}));
  EXPECT_EQ(TopMenuOf({MenuItem::AutoSpin, 0}), (MenuId{MenuItem::AutoPlayMenu, 0}));
  EXPECT_EQ(TopMenuOf({MenuItem::HelpMenu, 0}), (MenuId{MenuItem::HelpMenu, 0}));
  EXPECT_FALSE(TopMenuOf({MenuItem::Borrow, 5}));
  EXPECT_FALSE(FindEntry({MenuItem::DigitColor, 7}));
}

// The checked items of the whole menu bar.
std::set<std::string> CheckedItems(const MenuMarks& marks) {
  std::set<std::string> checked;
  for (const MenuEntry& e : MenuTable()) {
    // Only real items are asked, so the headings of submenus stay out of the set.
    if (e.kind == EntryKind::Item && marks.Checked(e.id)) checked.insert(MenuIdName(e.id));
  }
  return checked;
}

TEST(MainMenus, StartUpChecksOneItemOfEveryGroupAndLeavesAutoSpinOff) {
  MachineRig rig;
  // Comparing the complete set also catches a mark too many. It holds one item from each of the
  // six one-of groups and the six sound groups; the toggles Music and Auto Spin start unchecked.
  EXPECT_EQ(CheckedItems(rig.machine.Marks()),
            (std::set<std::string>{"NewGame(0)", "BetAmount(2)", "DigitColor(2)", "Banner(0)", "SpinSpeed(1)",
                                   "SoundSwitch(0)", "SoundGroup(0)", "SoundGroup(1)", "SoundGroup(2)",
                                   "SoundGroup(3)", "SoundGroup(4)", "SoundGroup(5)"}));
  EXPECT_FALSE(rig.machine.AutoSpinChecked());
}

// The start-up marks and the start-up session tell the same story.
TEST(MainMenus, StartUpMarksMatchTheStartUpSession) {
  MachineRig rig;
  const MenuBarMarks& marks = rig.machine.Marks();
  const GameSession& s = rig.machine.Session();
  // Each table is indexed by the checked item of its group: SpinSpeed(1) stands for a delay of 25
  // and BetAmount(2) for a coin of 1. A group without a check would give index -1, so the lookups
  // rely on every group having one.
  const int frameDelays[] = {10, 25, 40, 60};
  const int coinValues[] = {10, 5, 1};
  EXPECT_EQ(frameDelays[marks.CheckedIndex(MenuItem::SpinSpeed)], s.FrameDelay);
  EXPECT_EQ(coinValues[marks.CheckedIndex(MenuItem::BetAmount)], s.CoinValue);
  // Item 0 of the switch is On and item 1 is Off, the reverse of the flag's own numbers.
  EXPECT_EQ(marks.CheckedIndex(MenuItem::SoundSwitch), s.SoundOn ? 0 : 1);
  EXPECT_EQ(marks.CheckedIndex(MenuItem::NewGame), s.CurrentTheme);
  // The coin's caption and the captions beside the digits, in the colours
  // of the checked bet and digit colour, and the digits in that colour.
  const char* coinLabels[] = {"$10", "$5", "$1"};
  const int coinLabelColors[] = {9, 12, 14};
  const int digitLabelColors[] = {12, 14, 12, 15, 10, 14, 12};
  const auto bet = static_cast<std::size_t>(marks.CheckedIndex(MenuItem::BetAmount));
  const auto digits = static_cast<std::size_t>(marks.CheckedIndex(MenuItem::DigitColor));
  EXPECT_EQ(s.CoinLabel, coinLabels[bet]);
  EXPECT_EQ(s.CoinLabelColor, coinLabelColors[bet]);
  // The highest wager is three coins, so it follows the bet amount: 3 at start-up, 30 with the $10
  // coin.
  EXPECT_EQ(s.MaxWager, 3 * coinValues[bet]);
  EXPECT_EQ(s.LabelColor, digitLabelColors[digits]);
  // The digits in use must have the same pixels as the glyph picture of the checked colour.
  EXPECT_TRUE(rig.graphics.SmallDigits.Pixels() == rig.graphics.ColouredDigits[digits].Pixels());
}

TEST(MenuBarMarks, CheckingAGroupItemClearsTheRestAndTellsTheListener) {
  MenuBarMarks marks;
  windowtest::FakeHost listener;
  // Watching reports every entry straight away, so both lists are emptied afterwards to leave only
  // what the calls below cause.
  marks.Watch(&listener);
  listener.checkChanges.clear();  // what watching told, see below
  listener.enabledChanges.clear();
  marks.SetChecked({MenuItem::DigitColor, 5}, true);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(marks.Checked({MenuItem::DigitColor, k}), k == 5) << k;
  // Only real changes are told: the start-up colour 2 goes off first, then 5 comes on, and the
  // five other colours stay silent. In that order the listener does not see two colours checked at
  // once.
  ASSERT_EQ(listener.checkChanges.size(), 2u);
  EXPECT_EQ(listener.checkChanges[0].id, (MenuId{MenuItem::DigitColor, 2}));
  EXPECT_FALSE(listener.checkChanges[0].on);
  EXPECT_EQ(listener.checkChanges[1].id, (MenuId{MenuItem::DigitColor, 5}));
  EXPECT_TRUE(listener.checkChanges[1].on);
  // Setting what is already so tells nobody.
  marks.SetChecked({MenuItem::DigitColor, 5}, true);
  marks.SetEnabled({MenuItem::Quit, 0}, true);
  EXPECT_EQ(listener.checkChanges.size(), 2u);
  EXPECT_TRUE(listener.enabledChanges.empty());
}

// A new menu bar learns the marks one way only: watching tells it every
// entry's mark and enabled state, as the game keeps them now.
TEST(MenuBarMarks, WatchingTellsTheListenerEveryMarkAsItIsNow) {
  MenuBarMarks marks;
  // Both changes are made before anyone listens and differ from the start-up state, so a listener
  // told only the defaults would fail.
  marks.SetChecked({MenuItem::SpinSpeed, 3}, true);
  marks.SetEnabled({MenuItem::OptionsMenu, 0}, false);
  windowtest::FakeHost listener;
  marks.Watch(&listener);
  std::size_t entries = 0;
  for (const MenuEntry& e : MenuTable()) {
    if (e.kind == EntryKind::Separator) continue;
    // Guards the indexing below. Marks and enabled states arrive once per entry in table order,
    // separators left out, so one counter serves both lists.
    ASSERT_LT(entries, listener.checkChanges.size());
    EXPECT_EQ(listener.checkChanges[entries].id, e.id);
    EXPECT_EQ(listener.checkChanges[entries].on, marks.Checked(e.id)) << MenuIdName(e.id);
    EXPECT_EQ(listener.enabledChanges[entries].id, e.id);
    EXPECT_EQ(listener.enabledChanges[entries].on, marks.Enabled(e.id)) << MenuIdName(e.id);
    ++entries;
  }
  // Equal counts rule out reports beyond the ones compared in the loop.
  EXPECT_EQ(listener.checkChanges.size(), entries);
  EXPECT_EQ(listener.enabledChanges.size(), entries);
  EXPECT_TRUE(marks.Checked({MenuItem::SpinSpeed, 3}));
  EXPECT_FALSE(marks.Enabled({MenuItem::OptionsMenu, 0}));
  // A null listener ends the watching: the mark set next changes without a report, so the count
  // stays where it was.
  marks.Watch(nullptr);
  marks.SetChecked({MenuItem::SpinSpeed, 0}, true);
  EXPECT_EQ(listener.checkChanges.size(), entries);
}

TEST(MenuBarMarks, TogglesAreIndependentAndPlainItemsTakeNoMark) {
  MenuBarMarks marks;
  // All six sound groups start checked, so one toggle clears number 3 and must leave the other
  // five alone.
  marks.Toggle({MenuItem::SoundGroup, 3});
  for (int k = 0; k < 6; ++k) EXPECT_EQ(marks.Checked({MenuItem::SoundGroup, k}), k != 3) << k;
  // Setting a mark on a plain item, or on an id outside the table, is ignored without an error.
  // The unknown id also reads as not enabled.
  marks.SetChecked({MenuItem::Quit, 0}, true);
  marks.SetChecked({MenuItem::Borrow, 9}, true);
  EXPECT_FALSE(marks.Checked({MenuItem::Quit, 0}));
  EXPECT_FALSE(marks.Checked({MenuItem::Borrow, 9}));
  EXPECT_FALSE(marks.Enabled({MenuItem::Borrow, 9}));
  // A group whose items take no marks has no checked index, which is reported as -1.
  EXPECT_EQ(marks.CheckedIndex(MenuItem::ChangeGame), -1);
}

TEST(MainMenus, BusyMachineLocksEveryTopMenuButAutoPlay) {
  MachineRig rig;
  const MenuBarMarks& m = rig.machine.Marks();
  using enum MenuItem;
  rig.machine.SetTopMenus(MenuState::Disabled);
  for (MenuItem locked : {FileMenu, OptionsMenu, BankMenu, HelpMenu}) {
    EXPECT_FALSE(m.Enabled({locked, 0})) << MenuIdName({locked, 0});
  }
  // Auto Play stays out of the lock so that Auto Spin can still be switched during a play.
  EXPECT_TRUE(m.Enabled({AutoPlayMenu, 0}));
  rig.machine.SetTopMenus(MenuState::Enabled);
  for (MenuItem menu : {FileMenu, OptionsMenu, BankMenu, AutoPlayMenu, HelpMenu}) EXPECT_TRUE(m.Enabled({menu, 0}));
}

TEST(MainMenus, MenusAreLockedWhileTheReelsTurnAndFreeAfterwards) {
  MachineRig rig;
  const MenuBarMarks& m = rig.machine.Marks();
  bool fileOpenDuringSpin = false;
  bool autoPlayOpenDuringSpin = false;
  // The fake clock calls this at its event points, which is how the test looks at the menus while
  // the play is still running.
  rig.clock.onEvents = [&] {
    // One moment with File open is enough to set this flag for good, while the Auto Play flag
    // keeps only the latest sample.
    fileOpenDuringSpin = fileOpenDuringSpin || m.Enabled({MenuItem::FileMenu, 0});
    autoPlayOpenDuringSpin = m.Enabled({MenuItem::AutoPlayMenu, 0});
  };
  for (int coin = 0; coin < 3; ++coin) rig.machine.Click({200, 20});  // the third coin spins
  // Without a single event point the File flag would still be false and the check below would
  // prove nothing.
  ASSERT_GT(rig.clock.eventPoints, 0);
  EXPECT_FALSE(fileOpenDuringSpin);
  EXPECT_TRUE(autoPlayOpenDuringSpin);
  EXPECT_TRUE(m.Enabled({MenuItem::FileMenu, 0}));
}

// Even a front end that lets a locked menu's item through cannot reach its
// command during a play; Auto Spin works throughout.
TEST(MainMenus, ItemsOfLockedMenusDoNothingDuringAPlay) {
  MachineRig rig;
  bool autoSpinSwitched = false;
  rig.clock.onEvents = [&] {
    rig.machine.Choose({MenuItem::Borrow, 0});
    rig.machine.Choose({MenuItem::NewGame, 1});
    rig.machine.Choose({MenuItem::SpinSpeed, 3});
    // Each choice flips the toggle, so it is made once only; otherwise the final state would
    // depend on whether the number of event points is odd or even.
    if (!autoSpinSwitched) {
      rig.machine.Choose({MenuItem::AutoSpin, 0});
      autoSpinSwitched = true;
    }
  };
  for (int coin = 0; coin < 3; ++coin) rig.machine.Click({200, 20});
  const GameSession& s = rig.machine.Session();
  // These are the start-up values. Had the choices gone through, the theme would be 1 and the
  // delay 60; the bank also shows no trace of the $1000 loan.
  EXPECT_EQ(s.CurrentTheme, 0);
  EXPECT_EQ(s.FrameDelay, 25);
  EXPECT_EQ(s.BankTotal, FromCredits(500));
  // Shows that the handler did run and that its choices reach the machine when the menu is open.
  EXPECT_TRUE(rig.machine.AutoSpinChecked());
}

TEST(MainMenus, OpeningFileGreysTheChangeGameItemOfTheThemeBeingPlayed) {
  MachineRig rig;
  const MenuBarMarks& m = rig.machine.Marks();
  // Starting with 1 makes every step a real change from theme 0, and ending with 0 sets up the
  // checks after the loop.
  for (int theme : {1, 2, 0}) {
    rig.machine.Rules().ChangeGame(theme);
    // The switch is made through the rules, and the opening of File then brings the greyed item up
    // to date, as it would when the player opens the menu.
    rig.machine.MenuOpening({MenuItem::FileMenu, 0});
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(m.Enabled({MenuItem::ChangeGame, t}), t != theme) << theme << " " << t;
    }
    EXPECT_TRUE(m.Enabled({MenuItem::NewGame, theme}));
  }
  // The greyed item cannot be chosen; New Game restarts the theme being played.
  rig.machine.Session().TotalWagered[0] = FromCredits(9);
  rig.machine.Choose({MenuItem::ChangeGame, 0});
  EXPECT_EQ(rig.machine.Session().TotalWagered[0], FromCredits(9));
  rig.machine.Choose({MenuItem::NewGame, 0});
  EXPECT_EQ(rig.machine.Session().TotalWagered[0], 0);
}

TEST(MainMenus, ChangeGameSwitchesThemeAndKeepsTheCredits) {
  MachineRig rig;
  // An amount other than the 500 credits of a fresh game, so a reset of the credits would show.
  rig.machine.Session().Credits = FromCredits(321);
  rig.machine.Choose({MenuItem::ChangeGame, 2});
  EXPECT_EQ(rig.machine.Session().CurrentTheme, 2);
  EXPECT_EQ(rig.machine.Session().Credits, FromCredits(321));
  EXPECT_EQ(rig.host.caption, "Safari Beats 95");
}

TEST(MainMenus, NewGameItemMovesItsCheckAndRetitlesTheWindow) {
  MachineRig rig;
  rig.machine.Choose({MenuItem::NewGame, 1});
  EXPECT_EQ(rig.machine.Session().CurrentTheme, 1);
  // Both ends of the move are checked, since the new mark alone would not show that the old one
  // was cleared.
  EXPECT_TRUE(rig.machine.Marks().Checked({MenuItem::NewGame, 1}));
  EXPECT_FALSE(rig.machine.Marks().Checked({MenuItem::NewGame, 0}));
  EXPECT_EQ(rig.host.caption, "Coral Reef 95");
}

TEST(MainMenus, SpinSpeedSetsTheFrameDelayAndMovesTheCheck) {
  struct Case {
    int index;
    int frameDelay;
  };
  // Item 1 is already checked at start-up and each case has a fresh machine, so its case covers
  // choosing the current speed again: delay and mark must stay as they are.
  for (const Case c : {Case{0, 10}, Case{2, 40}, Case{3, 60}, Case{1, 25}}) {
    MachineRig rig;
    rig.machine.Choose({MenuItem::SpinSpeed, c.index});
    EXPECT_EQ(rig.machine.Session().FrameDelay, c.frameDelay);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rig.machine.Marks().Checked({MenuItem::SpinSpeed, k}), k == c.index);
  }
}

TEST(MainMenus, BetAmountAndBorrowReachTheRules) {
  MachineRig rig;
  rig.machine.Choose({MenuItem::BetAmount, 0});
  EXPECT_EQ(rig.machine.Session().CoinValue, 10);
  EXPECT_TRUE(rig.machine.Marks().Checked({MenuItem::BetAmount, 0}));
  EXPECT_FALSE(rig.machine.Marks().Checked({MenuItem::BetAmount, 2}));
  // Read after the bet is changed, so the difference below is the loan alone: Borrow(3) is the
  // $100 item.
  const Cents before = rig.machine.Session().Credits;
  rig.machine.Choose({MenuItem::Borrow, 3});
  EXPECT_EQ(rig.machine.Session().Credits, before + FromCredits(100));
}

TEST(MainMenus, BannerItemsSwitchTheBannerAndMoveTheirCheck) {
  MachineRig rig;
  // Off is chosen first because the banner starts On; choosing On afterwards tests the way back.
  rig.machine.Choose({MenuItem::Banner, 1});
  EXPECT_EQ(rig.machine.TheBanner().Switch(), BannerSwitch::Off);
  EXPECT_EQ(rig.machine.Marks().CheckedIndex(MenuItem::Banner), 1);
  rig.machine.Choose({MenuItem::Banner, 0});
  EXPECT_EQ(rig.machine.TheBanner().Switch(), BannerSwitch::On);
  EXPECT_EQ(rig.machine.Marks().CheckedIndex(MenuItem::Banner), 0);
}

// The commands of the other windows and of the sound code are theirs; the
// machine only hands each its item.
TEST(MainMenus, OtherCommandsReachTheirOwners) {
  MachineRig rig;
  std::vector<std::string> ran;
  // Every handler notes its name in one list, so the comparison at the end shows order, count and
  // arguments together. The closing handler stays empty because nothing here closes the machine.
  rig.machine.SetCommands({
      .loadSave = [&](int index) { ran.push_back("loadSave " + std::to_string(index)); },
      .bannerText = [&] { ran.push_back("bannerText"); },
      .about = [&] { ran.push_back("about"); },
      .manual = [&] { ran.push_back("manual"); },
      .catalog = [&] { ran.push_back("catalog"); },
      .playHistory = [&] { ran.push_back("playHistory"); },
      .sound = [&](MenuId id) { ran.push_back("sound " + MenuIdName(id)); },
      .closing = nullptr,
  });
  using enum MenuItem;
  // Load and Save share one handler and are told apart by the index alone. The sound handler gets
  // the full id, because three different kinds of item end there.
  for (MenuId id : {MenuId{LoadSave, 0}, MenuId{LoadSave, 1}, MenuId{BannerText, 0}, MenuId{About, 0},
                    MenuId{Manual, 0}, MenuId{Catalog, 0}, MenuId{PlayHistory, 0}, MenuId{SoundSwitch, 1}, MenuId{SoundGroup, 4},
                    MenuId{Music, 0}}) {
    rig.machine.Choose(id);
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"loadSave 0", "loadSave 1", "bannerText", "about", "manual", "catalog",
                                           "playHistory", "sound SoundSwitch(1)", "sound SoundGroup(4)", "sound Music"}));
}

// The Sound submenu's model keeps its marks in the machine's menu bar, so
// the front end shows what the sounds obey.
TEST(MainMenus, SoundItemsKeepTheirMarksInTheMachinesMenuBar) {
  MachineRig rig;
  // The model works on the machine's own session and marks, so a choice made through either has to
  // show in both.
  SoundMenu sound(rig.machine.Session(), rig.machine.Marks());
  rig.machine.Commands().sound = [&](MenuId id) { sound.Choose(id); };
  // Win Sounds starts checked, so choosing it switches it off; its neighbour Lose Sounds must keep
  // its mark.
  rig.machine.Choose({MenuItem::SoundGroup, 2});
  EXPECT_FALSE(sound.IsChecked(SoundItem::Win));
  EXPECT_FALSE(rig.machine.Marks().Checked({MenuItem::SoundGroup, 2}));
  EXPECT_TRUE(sound.IsChecked(SoundItem::Lose));
  rig.machine.Choose({MenuItem::SoundSwitch, 1});
  EXPECT_FALSE(rig.machine.Session().SoundOn);
  EXPECT_EQ(rig.machine.Marks().CheckedIndex(MenuItem::SoundSwitch), 1);
}

// Quit ends the machine the way the close box does: the music and sounds
// are shut down first, no question is asked and the program ends.
TEST(MainMenus, QuitShutsTheSoundAndEndsTheProgramAskingNothing) {
  MachineRig rig;
  std::vector<std::string> order;
  // Both callbacks write to the same list, which is what proves that the sound is shut down before
  // the program ends.
  rig.machine.Commands().closing = [&] { order.push_back("closing"); };
  rig.host.onEndProgram = [&] { order.push_back("end"); };
  rig.machine.Choose({MenuItem::Quit, 0});
  EXPECT_EQ(order, (std::vector<std::string>{"closing", "end"}));
  EXPECT_TRUE(rig.messages.titles.empty());
  EXPECT_TRUE(rig.machine.Closed());
  // A second close changes nothing.
  rig.machine.Close();
  // Close may be called again on a closed machine; the front end is still told to end the program
  // only once.
  EXPECT_EQ(rig.host.programEnds, 1);
}

TEST(MainMenus, AutoSpinIsAToggleThatTheRulesRead) {
  MachineRig rig;
  // Auto Spin starts unchecked, so the first choice turns it on and the second brings it back.
  // AutoSpinChecked has to follow the menu mark each time.
  rig.machine.Choose({MenuItem::AutoSpin, 0});
  EXPECT_TRUE(rig.machine.AutoSpinChecked());
  rig.machine.Choose({MenuItem::AutoSpin, 0});
  EXPECT_FALSE(rig.machine.AutoSpinChecked());
}

}  // namespace
}  // namespace tikirama
