#pragma once

#include <vector>

#include "MenuItems.h"
#include "MenuTable.h"

namespace tikirama {

// Told of every change of a check mark or an enabled state, so that a front
// end's real menus show what the game keeps.
class MenuBarListener {
 public:
  virtual ~MenuBarListener() = default;
  virtual void CheckChanged(MenuId id, bool checked) = 0;
  virtual void EnabledChanged(MenuId id, bool enabled) = 0;
};

// The check marks and enabled states of the whole menu bar, kept by the game.
// It starts with the menu table's start-up marks and everything enabled.
// Checking an item of a one-of group clears the other items of its group, so
// a group never shows two marks. Ids the menu bar does not have read as
// unchecked and disabled, and setting them does nothing.
class MenuBarMarks : public MenuMarks {
 public:
  MenuBarMarks();

  // The listener hears every mark and enabled state at once and every change
  // from now on: the one way a new menu bar learns the marks. nullptr stops
  // the telling.
  void Watch(MenuBarListener* listener);

  bool Checked(MenuId id) const override;
  void SetChecked(MenuId id, bool checked) override;
  bool Enabled(MenuId id) const override;
  void SetEnabled(MenuId id, bool enabled) override;

  // The index of the first checked item of a group, or -1 when none is.
  int CheckedIndex(MenuItem group) const;
  // Inverts a toggle's mark.
  void Toggle(MenuId id) { SetChecked(id, !Checked(id)); }

 private:
  struct State {
    MenuEntry entry;
    bool checked;
    bool enabled;
  };
  State* Find(MenuId id);
  const State* Find(MenuId id) const;
  void Set(State& state, bool checked);

  std::vector<State> states_;
  MenuBarListener* listener_ = nullptr;
};

}  // namespace tikirama
