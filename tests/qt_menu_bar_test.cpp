// The real Qt menus of the machine's window: built from the menu table with
// its captions, marks and one-of groups, reporting choices to the machine
// and showing the marks and enabled states the machine keeps.
#include <QActionGroup>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "MenuTable.h"
#include "qt_window_rig.h"

namespace tikirama {
namespace {

using windowtest::WindowRig;

// The Qt tree as the table's outline: depth, object name and caption.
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

TEST(QtMenuBar, ShowsTheMenuTableEntryForEntry) {
  WindowRig rig;
  std::string shown;
  for (const QAction* top : rig.window->menuBar()->actions()) {
    shown += top->objectName().toStdString() + " \"" + top->text().toStdString() + "\"\n";
    Outline(*top->menu(), 1, shown);
  }
  std::string table;
  for (const MenuEntry& e : MenuTable()) {
    table += std::string(static_cast<std::size_t>(e.depth) * 2, ' ');
    table += e.kind == EntryKind::Separator ? "-\n" : MenuIdName(e.id) + " \"" + std::string(e.caption) + "\"\n";
  }
  EXPECT_EQ(shown, table);
}

TEST(QtMenuBar, ItemsCarryTheTablesMarksAndGroups) {
  WindowRig rig;
  const MenuBarMarks& marks = rig.machine().Marks();
  for (const MenuEntry& e : MenuTable()) {
    if (e.kind != EntryKind::Item) continue;
    const QAction* action = rig.window->Menus().Action(e.id);
    ASSERT_NE(action, nullptr) << MenuIdName(e.id);
    EXPECT_EQ(action->isCheckable(), e.mark != MarkKind::None) << MenuIdName(e.id);
    EXPECT_EQ(action->isChecked(), marks.Checked(e.id)) << MenuIdName(e.id);
    const QActionGroup* group = action->actionGroup();
    EXPECT_EQ(group != nullptr, e.mark == MarkKind::OneOf) << MenuIdName(e.id);
    EXPECT_TRUE(!group || group->isExclusive());
  }
}

TEST(QtMenuBar, TriggeringAnItemRunsItsCommandAndShowsTheMachinesMarks) {
  WindowRig rig;
  QtMenuBar& menus = rig.window->Menus();
  menus.Action({MenuItem::SpinSpeed, 3})->trigger();
  EXPECT_EQ(rig.machine().Session().FrameDelay, 60);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(menus.Action({MenuItem::SpinSpeed, k})->isChecked(), k == 3);
  menus.Action({MenuItem::BetAmount, 0})->trigger();
  EXPECT_EQ(rig.machine().Session().CoinValue, 10);
  EXPECT_TRUE(menus.Action({MenuItem::BetAmount, 0})->isChecked());
  menus.Action({MenuItem::AutoSpin, 0})->trigger();
  EXPECT_TRUE(rig.machine().AutoSpinChecked());
  EXPECT_TRUE(menus.Action({MenuItem::AutoSpin, 0})->isChecked());
}

// A mark the machine keeps unchanged stays as the machine has it, whatever
// Qt did to the action when it was triggered.
TEST(QtMenuBar, AnItemWhoseCommandKeepsItsMarkShowsItUnchanged) {
  WindowRig rig;
  QAction* soundGroup = rig.window->Menus().Action({MenuItem::SoundGroup, 2});
  ASSERT_TRUE(soundGroup->isChecked());
  soundGroup->trigger();  // no sound command in this rig
  EXPECT_TRUE(soundGroup->isChecked());
}

TEST(QtMenuBar, MarksSetByTheMachineShowInTheMenus) {
  WindowRig rig;
  rig.machine().SelectDigitColour(6);  // as a loaded game does
  EXPECT_TRUE(rig.window->Menus().Action({MenuItem::DigitColor, 6})->isChecked());
  EXPECT_FALSE(rig.window->Menus().Action({MenuItem::DigitColor, 2})->isChecked());
}

TEST(QtMenuBar, BusyLockAndTheFileRefreshGreyTheRealMenus) {
  WindowRig rig;
  QtMenuBar& menus = rig.window->Menus();
  rig.machine().SetTopMenus(MenuState::Disabled);
  using enum MenuItem;
  for (MenuItem locked : {FileMenu, OptionsMenu, BankMenu, HelpMenu}) {
    EXPECT_FALSE(menus.Action({locked, 0})->isEnabled()) << MenuIdName({locked, 0});
  }
  EXPECT_TRUE(menus.Action({AutoPlayMenu, 0})->isEnabled());
  rig.machine().SetTopMenus(MenuState::Enabled);
  EXPECT_TRUE(menus.Action({FileMenu, 0})->isEnabled());

  rig.machine().Rules().ChangeGame(1);
  emit menus.Action({FileMenu, 0})->menu()->aboutToShow();
  for (int t = 0; t < 3; ++t) EXPECT_EQ(menus.Action({ChangeGame, t})->isEnabled(), t != 1) << t;
}

}  // namespace
}  // namespace tikirama
