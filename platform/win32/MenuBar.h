#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "MenuItems.h"

namespace tikirama::win32 {

// How an item shows its check mark.
enum class MenuMark {
  None,
  OneOf,   // a radio item: choosing it checks it and clears the others of its row
  Toggle,  // a check item that choosing inverts
};

// One entry of the menu tree the menu bar is built from: a submenu when it
// has children, a separator when it has no id.
struct MenuNode {
  std::string caption;  // '&' marks the mnemonic
  std::optional<MenuId> id;
  MenuMark mark = MenuMark::None;
  bool checked = false;
  std::vector<MenuNode> children;
};

// The main window's menu bar as real Windows menus, built from the game's
// menu tree. Every command item gets a command id of its own; the check
// marks and greyed states live in the Windows menus themselves, which the
// game reads and sets through MenuMarks.
class MenuBar : public MenuMarks {
 public:
  explicit MenuBar(const std::vector<MenuNode>& tree);
  ~MenuBar() override;
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // The menu bar for CreateWindow. Once the window has it, the window owns
  // it; the destructor then leaves it alone.
  HMENU Handle() const { return bar_; }
  void GivenToWindow(HWND window) { window_ = window; }

  // The item of a command id, if it is one of this bar's.
  std::optional<MenuId> CommandItem(int commandId) const;
  // The submenu of this menu handle (for WM_INITMENUPOPUP), if any.
  std::optional<MenuId> SubmenuItem(HMENU menu) const;

  bool Checked(MenuId id) const override;
  void SetChecked(MenuId id, bool checked) override;
  bool Enabled(MenuId id) const override;
  void SetEnabled(MenuId id, bool enabled) override;

 private:
  struct Place {
    MenuId id;
    HMENU parent;      // the menu that shows the item
    UINT position;     // its place there
    UINT command;      // 0 for a submenu
    HMENU submenu;     // the menu it opens, if it is a submenu
    MenuMark mark;
  };

  void Fill(HMENU menu, const std::vector<MenuNode>& nodes);
  const Place* Find(MenuId id) const;

  HMENU bar_;
  HWND window_ = nullptr;
  std::vector<Place> places_;
  UINT nextCommand_ = 100;
};

}  // namespace tikirama::win32
