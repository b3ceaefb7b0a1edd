#pragma once

#include <QAction>
#include <QMenuBar>
#include <functional>
#include <vector>

#include "MenuBarMarks.h"
#include "MenuItems.h"

namespace tikirama {

// The real Qt menus of the machine, built from the menu table into a menu
// bar: one QMenu per menu, one QAction per item (named after its MenuId),
// a QActionGroup per one-of group. It reports choices and menus about to
// open by MenuId and shows the marks the game keeps, which reach it as a
// MenuBarListener (all of them when the machine's load starts watching);
// the actions belong to the menu bar.
class QtMenuBar : public MenuBarListener {
 public:
  // `marks` are the game's marks, read again after each choice.
  QtMenuBar(QMenuBar& bar, const MenuMarks& marks, std::function<void(MenuId)> chosen,
            std::function<void(MenuId)> opening);

  // The action of an item or, for a menu, the action that opens it.
  QAction* Action(MenuId id) const;

  void CheckChanged(MenuId id, bool checked) override;
  void EnabledChanged(MenuId id, bool enabled) override;

 private:
  struct Entry {
    MenuId id;
    QAction* action;
  };
  // Qt moves an item's mark by itself when the item is triggered; the game's
  // marks, which the command has just set, are put back over it.
  void ShowMarksOf(MenuItem group);

  const MenuMarks& marks_;
  std::vector<Entry> entries_;
};

}  // namespace tikirama
