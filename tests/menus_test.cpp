// The menu bar of the main window: the tree, the start-up check marks, the
// busy lock, the File menu's Change Game refresh and the commands of the
// Options menu that the window carries out itself.
#include <QMenuBar>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::WindowRig;

// The tree as text, one line per item: its depth, objectName and caption;
// separators show as "-".
void Outline(const QMenu& menu, int depth, std::string& out) {
  for (const QAction* item : menu.actions()) {
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
    if (item->isSeparator()) {
      out += "-\n";
      continue;
    }
    out += item->objectName().toStdString() + " \"" + item->text().toStdString() + "\"\n";
    if (item->menu()) Outline(*item->menu(), depth + 1, out);
  }
}

std::string MenuTree(QMenuBar& bar) {
  std::string out;
  for (const QAction* top : bar.actions()) {
    out += top->objectName().toStdString() + " \"" + top->text().toStdString() + "\"\n";
    Outline(*top->menu(), 1, out);
  }
  return out;
}

TEST(MainMenus, TreeHasEveryItemInOrderWithItsNameAndCaption) {
  WindowRig rig;
  EXPECT_EQ(MenuTree(*rig.window->menuBar()),
            "menu0 \"&File\"\n"
            "  mnuChangeGame \"Change Game\"\n"
            "    mnuChange(0) \"Tropical Tikirama\"\n"
            "    mnuChange(1) \"Coral Reef\"\n"
            "    mnuChange(2) \"Safari Beats\"\n"
            "  -\n"
            "  mnuNewGame \"New Game\"\n"
            "    mnuGames(0) \"Tropical Tikirama\"\n"
            "    mnuGames(1) \"Coral Reef\"\n"
            "    mnuGames(2) \"Safari Beats\"\n"
            "  -\n"
            "  mnuLoadSave(0) \"Load \"\n"
            "  mnuLoadSave(1) \"Save\"\n"
            "  -\n"
            "  mnuQuit \"Quit\"\n"
            "menu1 \"&Options\"\n"
            "  mnuWager \"Bet Amount\"\n"
            "    mnuBet(0) \"$10\"\n"
            "    mnuBet(1) \"$5\"\n"
            "    mnuBet(2) \"$1\"\n"
            "  mnuDig \"Digit Colors\"\n"
            "    mnuDigits(0) \"Blue\"\n"
            "    mnuDigits(1) \"Cyan\"\n"
            "    mnuDigits(2) \"Green\"\n"
            "    mnuDigits(3) \"Purple\"\n"
            "    mnuDigits(4) \"Red\"\n"
            "    mnuDigits(5) \"White\"\n"
            "    mnuDigits(6) \"Yellow\"\n"
            "  junk12 \"Banner\"\n"
            "    mnuBanner(0) \"On\"\n"
            "    mnuBanner(1) \"Off\"\n"
            "  junk2 \"Spin Speed\"\n"
            "    mnuSpeed(0) \"Very Fast\"\n"
            "    mnuSpeed(1) \"Fast\"\n"
            "    mnuSpeed(2) \"Medium\"\n"
            "    mnuSpeed(3) \"Slow\"\n"
            "  junk9 \"Sound\"\n"
            "  mnuBannerText \"Banner Text\"\n"
            "menu2 \"&Bank\"\n"
            "  mnuBorrowMain \"Borrow\"\n"
            "    mnuBorrow(0) \"$1000\"\n"
            "    mnuBorrow(1) \"$500\"\n"
            "    mnuBorrow(2) \"$250\"\n"
            "    mnuBorrow(3) \"$100\"\n"
            "    mnuBorrow(4) \"$50\"\n"
            "menu3 \"Auto Play\"\n"
            "  mnuAuto \"Auto Spin\"\n"
            "menu4 \"&Help\"\n"
            "  mnuAbout \"About\"\n"
            "  -\n"
            "  mnuHelp \"Manual\"\n"
            "  -\n"
            "  mnuCatalog \"Catalog\"\n");
}

// The checked items of all the window's menus.
std::set<std::string> CheckedItems(QMenuBar& bar) {
  std::set<std::string> checked;
  for (const QAction* item : bar.findChildren<QAction*>()) {
    if (item->isCheckable() && item->isChecked()) checked.insert(item->objectName().toStdString());
  }
  return checked;
}

TEST(MainMenus, StartUpChecksOneItemOfEveryGroupAndLeavesAutoSpinOff) {
  WindowRig rig;
  EXPECT_EQ(CheckedItems(*rig.window->menuBar()),
            (std::set<std::string>{"mnuGames(0)", "mnuBet(2)", "mnuDigits(2)", "mnuBanner(0)", "mnuSpeed(1)"}));
  EXPECT_TRUE(rig.window->Menus().mnuAuto->isCheckable());
  EXPECT_FALSE(rig.window->Menus().mnuAuto->isChecked());
}

TEST(MainMenus, BusyMachineLocksEveryTopMenuButAutoPlay) {
  WindowRig rig;
  SlotsMenus& m = rig.window->Menus();
  rig.window->SetTopMenus(MenuState::Disabled);
  for (QMenu* locked : {m.menu0, m.menu1, m.menu2, m.menu4}) {
    EXPECT_FALSE(locked->menuAction()->isEnabled()) << locked->objectName().toStdString();
  }
  EXPECT_TRUE(m.menu3->menuAction()->isEnabled());
  rig.window->SetTopMenus(MenuState::Enabled);
  for (QMenu* menu : {m.menu0, m.menu1, m.menu2, m.menu3, m.menu4}) EXPECT_TRUE(menu->menuAction()->isEnabled());
}

TEST(MainMenus, MenusAreLockedWhileTheReelsTurnAndFreeAfterwards) {
  WindowRig rig;
  SlotsMenus& m = rig.window->Menus();
  bool fileOpenDuringSpin = false;
  bool autoPlayOpenDuringSpin = false;
  rig.clock.onEvents = [&] {
    fileOpenDuringSpin = fileOpenDuringSpin || m.menu0->menuAction()->isEnabled();
    autoPlayOpenDuringSpin = m.menu3->menuAction()->isEnabled();
  };
  for (int coin = 0; coin < 3; ++coin) rig.window->Label1_Click(1);  // the third coin spins
  ASSERT_FALSE(rig.clock.eventTimes.empty());
  EXPECT_FALSE(fileOpenDuringSpin);
  EXPECT_TRUE(autoPlayOpenDuringSpin);
  EXPECT_TRUE(m.menu0->menuAction()->isEnabled());
}

TEST(MainMenus, OpeningFileGreysTheChangeGameItemOfTheThemeBeingPlayed) {
  WindowRig rig;
  SlotsMenus& m = rig.window->Menus();
  for (int theme : {1, 2, 0}) {
    rig.window->Rules().ChangeGame(theme);
    emit m.menu0->aboutToShow();
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(m.mnuChange[static_cast<std::size_t>(t)]->isEnabled(), t != theme) << theme << " " << t;
    }
    EXPECT_TRUE(m.mnuGames[static_cast<std::size_t>(theme)]->isEnabled());
  }
}

TEST(MainMenus, NewGameItemMovesItsCheckAndRetitlesTheWindow) {
  WindowRig rig;
  SlotsMenus& m = rig.window->Menus();
  m.mnuGames[1]->trigger();
  EXPECT_EQ(rig.window->Session().CurrentTheme, 1);
  EXPECT_TRUE(m.mnuGames[1]->isChecked());
  EXPECT_FALSE(m.mnuGames[0]->isChecked());
  EXPECT_EQ(rig.window->windowTitle(), QStringLiteral("Coral Reef 95"));
}

TEST(MainMenus, SpinSpeedSetsTheFrameDelayAndMovesTheCheck) {
  struct Case {
    int index;
    int frameDelay;
  };
  for (const Case c : {Case{0, 10}, Case{2, 40}, Case{3, 60}, Case{1, 25}}) {
    WindowRig rig;
    SlotsMenus& m = rig.window->Menus();
    m.mnuSpeed[static_cast<std::size_t>(c.index)]->trigger();
    EXPECT_EQ(rig.window->Session().FrameDelay, c.frameDelay);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(m.mnuSpeed[static_cast<std::size_t>(k)]->isChecked(), k == c.index);
  }
}

TEST(MainMenus, BetAmountAndBorrowReachTheRules) {
  WindowRig rig;
  SlotsMenus& m = rig.window->Menus();
  m.mnuBet[0]->trigger();
  EXPECT_EQ(rig.window->Session().CoinValue, 10);
  EXPECT_TRUE(m.mnuBet[0]->isChecked());
  EXPECT_FALSE(m.mnuBet[2]->isChecked());
  const Cents before = rig.window->Session().Credits;
  m.mnuBorrow[3]->trigger();
  EXPECT_EQ(rig.window->Session().Credits, before + FromCredits(100));
}

// Quit and the close box end the machine the same way: the music and sounds
// are shut down first and no question is asked.
TEST(MainMenus, QuitAndTheCloseBoxShutTheSoundAndAskNothing) {
  const std::function<void(Slots&)> ways[] = {
      [](Slots& w) { w.Menus().mnuQuit->trigger(); },
      [](Slots& w) { w.close(); },
  };
  for (const auto& closeWindow : ways) {
    WindowRig rig;
    QApplication::setQuitOnLastWindowClosed(false);  // the test program goes on
    rig.window->show();
    bool shutDown = false;
    rig.window->Closing = [&] { shutDown = true; };
    closeWindow(*rig.window);
    EXPECT_TRUE(shutDown);
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_TRUE(rig.messages.titles.empty());
  }
}

TEST(MainMenus, AutoSpinIsAToggleThatTheRulesRead) {
  WindowRig rig;
  QAction* autoSpin = rig.window->Menus().mnuAuto;
  autoSpin->trigger();
  EXPECT_TRUE(rig.window->AutoSpinChecked());
  autoSpin->trigger();
  EXPECT_FALSE(rig.window->AutoSpinChecked());
}

}  // namespace
}  // namespace tikirama
