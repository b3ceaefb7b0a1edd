#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "MenuItems.h"

namespace tikirama {

// The main window's menu bar, item by item. Every menu and item carries its
// design name as objectName ("menu0", "mnuBet(2)", ...), so the saved-game
// code and the tests can find it. The menus are children of the menu bar;
// this holds no ownership.
struct SlotsMenus {
  // Builds the complete tree into `bar` with the start-up check marks.
  explicit SlotsMenus(QMenuBar& bar);

  QMenu* menu0;  // "&File"
  QMenu* mnuChangeGame;
  std::array<QAction*, 3> mnuChange;
  QMenu* mnuNewGame;
  std::array<QAction*, 3> mnuGames;
  std::array<QAction*, 2> mnuLoadSave;
  QAction* mnuQuit;

  QMenu* menu1;  // "&Options"
  QMenu* mnuWager;
  std::array<QAction*, 3> mnuBet;
  QMenu* mnuDig;
  std::array<QAction*, 7> mnuDigits;
  QMenu* junk12;  // "Banner"
  std::array<QAction*, 2> mnuBanner;  // "On", "Off"
  QMenu* junk2;  // "Spin Speed"
  std::array<QAction*, 4> mnuSpeed;
  QMenu* junk9;  // "Sound", filled by the sound code
  QAction* mnuBannerText;

  QMenu* menu2;  // "&Bank"
  QMenu* mnuBorrowMain;
  std::array<QAction*, 5> mnuBorrow;

  QMenu* menu3;  // "Auto Play"
  QAction* mnuAuto;

  QMenu* menu4;  // "&Help"
  QAction* mnuAbout;
  QAction* mnuHelp;
  QAction* mnuCatalog;

  // Moves the check mark of a one-of group to item `index`.
  template <std::size_t N>
  static void CheckOnly(const std::array<QAction*, N>& group, int index) {
    for (std::size_t k = 0; k < N; ++k) group[k]->setChecked(static_cast<int>(k) == index);
  }
};

// The check marks of the menu items that the portable code keeps through
// MenuMarks: so far the Banner submenu's "On" and "Off".
class SlotsMenuMarks final : public MenuMarks {
 public:
  explicit SlotsMenuMarks(SlotsMenus& menus) : menus_(menus) {}
  bool Checked(MenuId id) const override;
  void SetChecked(MenuId id, bool checked) override;
  bool Enabled(MenuId id) const override;
  void SetEnabled(MenuId id, bool enabled) override;

 private:
  QAction* Item(MenuId id) const;
  SlotsMenus& menus_;
};

}  // namespace tikirama
