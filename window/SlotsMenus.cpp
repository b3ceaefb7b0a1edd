/*
 * Builds the main window's menu bar and gives portable code access to the marks of the banner
 * items. The constructor works from the top down: small helpers create a menu, submenu or item
 * under an existing parent, set its caption and object name, and return a pointer that is kept in
 * a member. One-of groups get their start-up mark once their items exist. SlotsMenuMarks works on
 * the finished struct, and its public methods all resolve a MenuId through Item first.
 */
#include "SlotsMenus.h"

#include <initializer_list>
#include <string>

namespace tikirama {

namespace {

enum class Check { None, Checkable };

// The name goes on the menu and on its menuAction, so a search by object name finds it as a QMenu
// or as a QAction.
QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption) {
  QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

QMenu* AddSubmenu(QMenu& parent, const char* name, const char* caption) {
  QMenu* menu = parent.addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

// Only a checkable item can carry a mark, so items meant for MakeOneOf have to be made with
// Check::Checkable.
QAction* AddItem(QMenu& menu, const std::string& name, const char* caption, Check check = Check::None) {
  QAction* item = menu.addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromStdString(name));
  item->setCheckable(check == Check::Checkable);
  return item;
}

// An item array of the design: items named "name(0)", "name(1)", ...
template <std::size_t N>
std::array<QAction*, N> AddItems(QMenu& menu, const char* name, std::initializer_list<const char*> captions,
                                 Check check = Check::None) {
  // The list must hold exactly N captions: the count is not checked, a shorter list leaves null
  // pointers at the end and a longer one writes past the array.
  std::array<QAction*, N> items{};
  std::size_t k = 0;
  for (const char* caption : captions) {
    // The index is the position in the caption list, so the third bet, "$1", is named "mnuBet(2)".
    items[k] = AddItem(menu, std::string(name) + "(" + std::to_string(k) + ")", caption, check);
    ++k;
  }
  return items;
}

// A one-of group: Qt keeps exactly one of its items checked.
template <std::size_t N>
void MakeOneOf(QMenu& owner, const std::array<QAction*, N>& items, int checked) {
  auto* group = new QActionGroup(&owner);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (QAction* item : items) group->addAction(item);
  items[static_cast<std::size_t>(checked)]->setChecked(true);
}

}  // namespace

SlotsMenus::SlotsMenus(QMenuBar& bar) {
  menu0 = AddMenu(bar, "menu0", "&File");
  mnuChangeGame = AddSubmenu(*menu0, "mnuChangeGame", "Change Game");
  mnuChange = AddItems<3>(*mnuChangeGame, "mnuChange", {"Tropical Tikirama", "Coral Reef", "Safari Beats"});
  menu0->addSeparator();
  mnuNewGame = AddSubmenu(*menu0, "mnuNewGame", "New Game");
  mnuGames = AddItems<3>(*mnuNewGame, "mnuGames", {"Tropical Tikirama", "Coral Reef", "Safari Beats"},
                         Check::Checkable);
  MakeOneOf(*mnuNewGame, mnuGames, 0);
  menu0->addSeparator();
  mnuLoadSave = AddItems<2>(*menu0, "mnuLoadSave", {"Load ", "Save"});
  menu0->addSeparator();
  mnuQuit = AddItem(*menu0, "mnuQuit", "Quit");

  menu1 = AddMenu(bar, "menu1", "&Options");
  mnuWager = AddSubmenu(*menu1, "mnuWager", "Bet Amount");
  mnuBet = AddItems<3>(*mnuWager, "mnuBet", {"$10", "$5", "$1"}, Check::Checkable);
  // Index 2 puts the start-up mark on "$1", as the bets run from the largest down.
  MakeOneOf(*mnuWager, mnuBet, 2);
  mnuDig = AddSubmenu(*menu1, "mnuDig", "Digit Colors");
  mnuDigits = AddItems<7>(*mnuDig, "mnuDigits", {"Blue", "Cyan", "Green", "Purple", "Red", "White", "Yellow"},
                          Check::Checkable);
  MakeOneOf(*mnuDig, mnuDigits, 2);
  junk12 = AddSubmenu(*menu1, "junk12", "Banner");
  mnuBanner = AddItems<2>(*junk12, "mnuBanner", {"On", "Off"}, Check::Checkable);
  MakeOneOf(*junk12, mnuBanner, 0);
  junk2 = AddSubmenu(*menu1, "junk2", "Spin Speed");
  mnuSpeed = AddItems<4>(*junk2, "mnuSpeed", {"Very Fast", "Fast", "Medium", "Slow"}, Check::Checkable);
  // The start-up speed is "Fast"; item 0, "Very Fast", is the one AnimateSpin asks about.
  MakeOneOf(*junk2, mnuSpeed, 1);
  junk9 = AddSubmenu(*menu1, "junk9", "Sound");
  mnuBannerText = AddItem(*menu1, "mnuBannerText", "Banner Text");

  menu2 = AddMenu(bar, "menu2", "&Bank");
  mnuBorrowMain = AddSubmenu(*menu2, "mnuBorrowMain", "Borrow");
  mnuBorrow = AddItems<5>(*mnuBorrowMain, "mnuBorrow", {"$1000", "$500", "$250", "$100", "$50"});

  menu3 = AddMenu(bar, "menu3", "Auto Play");
  mnuAuto = AddItem(*menu3, "mnuAuto", "Auto Spin", Check::Checkable);

  menu4 = AddMenu(bar, "menu4", "&Help");
  mnuAbout = AddItem(*menu4, "mnuAbout", "About");
  menu4->addSeparator();
  mnuHelp = AddItem(*menu4, "mnuHelp", "Manual");
  menu4->addSeparator();
  mnuCatalog = AddItem(*menu4, "mnuCatalog", "Catalog");
}

// Resolves only the two banner items, index 0 and 1. Every other id gives null, which the callers
// turn into "not checked", "not enabled" or a change that does nothing.
QAction* SlotsMenuMarks::Item(MenuId id) const {
  if (id.item == MenuItem::Banner && id.index >= 0 && id.index < static_cast<int>(menus_.mnuBanner.size())) {
    return menus_.mnuBanner[static_cast<std::size_t>(id.index)];
  }
  return nullptr;
}

bool SlotsMenuMarks::Checked(MenuId id) const {
  const QAction* item = Item(id);
  return item && item->isChecked();
}

// Checking one banner item clears the other, as both belong to one exclusive group.
void SlotsMenuMarks::SetChecked(MenuId id, bool checked) {
  if (QAction* item = Item(id)) item->setChecked(checked);
}

bool SlotsMenuMarks::Enabled(MenuId id) const {
  const QAction* item = Item(id);
  return item && item->isEnabled();
}

void SlotsMenuMarks::SetEnabled(MenuId id, bool enabled) {
  if (QAction* item = Item(id)) item->setEnabled(enabled);
}

}  // namespace tikirama
