#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <vector>

#include "MenuBarMarks.h"
#include "MenuTable.h"

namespace tikirama::win32 {

// The main window's menu bar as real Windows menus, built from the game's
// menu table: mnemonics, separators, radio marks for one-of groups and
// check marks for toggles, and an item's shortcut after its caption
// ("Quit\tCtrl+Q"), answered by the bar's accelerator table. The game keeps
// the marks and enabled states; the menus show them, told of every change as
// a MenuBarListener. Every item gets a command id of its own, by which a
// WM_COMMAND names it, from the menu or from its shortcut.
class MenuBar : public MenuBarListener {
 public:
  explicit MenuBar(std::span<const MenuEntry> table);
  ~MenuBar() override;
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // The menu bar for CreateWindow. Once the window has it, the window owns
  // it and destroys it with itself.
  HMENU Handle() const { return bar_; }
  void GivenToWindow(HWND window) { window_ = window; }
  // The items' shortcuts, for TranslateAccelerator in the message loop.
  HACCEL Shortcuts() const { return shortcuts_; }

  // The item of a command id, if it is one of this bar's.
  std::optional<MenuId> CommandItem(int commandId) const;
  // The menu of a menu handle (for WM_INITMENUPOPUP), if it is one of this bar's.
  std::optional<MenuId> MenuOf(HMENU menu) const;

  void CheckChanged(MenuId id, bool checked) override;
  void EnabledChanged(MenuId id, bool enabled) override;

 private:
  struct Place {
    MenuId id;
    HMENU parent;   // the menu that shows the entry
    UINT position;  // its place there
    UINT command;   // 0 for a menu
    HMENU menu;     // the menu it opens, for a menu
    MarkKind mark;
  };

  const Place* Find(MenuId id) const;

  HMENU bar_;
  HACCEL shortcuts_ = nullptr;
  HWND window_ = nullptr;
  std::vector<Place> places_;
};

}  // namespace tikirama::win32
