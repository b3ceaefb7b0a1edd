#include "MenuBar.h"

#include <algorithm>

#include "Utf16.h"

namespace tikirama::win32 {

MenuBar::MenuBar(const std::vector<MenuNode>& tree) : bar_(CreateMenu()) { Fill(bar_, tree); }

MenuBar::~MenuBar() {
  if (!window_) DestroyMenu(bar_);
}

void MenuBar::Fill(HMENU menu, const std::vector<MenuNode>& nodes) {
  UINT position = 0;
  for (const MenuNode& node : nodes) {
    if (!node.id) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      ++position;
      continue;
    }
    const std::wstring caption = Utf16(node.caption);
    if (!node.children.empty()) {
      HMENU submenu = CreatePopupMenu();
      Fill(submenu, node.children);
      AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
      places_.push_back({*node.id, menu, position, 0, submenu, MenuMark::None});
    } else {
      const UINT command = nextCommand_++;
      MENUITEMINFOW item{};
      item.cbSize = sizeof item;
      item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE;
      item.fType = MFT_STRING | (node.mark == MenuMark::OneOf ? MFT_RADIOCHECK : 0);
      item.fState = node.checked ? MFS_CHECKED : MFS_UNCHECKED;
      item.wID = command;
      item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
      InsertMenuItemW(menu, position, TRUE, &item);
      places_.push_back({*node.id, menu, position, command, nullptr, node.mark});
    }
    ++position;
  }
}

const MenuBar::Place* MenuBar::Find(MenuId id) const {
  for (const Place& place : places_) {
    if (place.id == id) return &place;
  }
  return nullptr;
}

std::optional<MenuId> MenuBar::CommandItem(int commandId) const {
  for (const Place& place : places_) {
    if (place.command != 0 && place.command == static_cast<UINT>(commandId)) return place.id;
  }
  return std::nullopt;
}

std::optional<MenuId> MenuBar::SubmenuItem(HMENU menu) const {
  for (const Place& place : places_) {
    if (place.submenu == menu) return place.id;
  }
  return std::nullopt;
}

bool MenuBar::Checked(MenuId id) const {
  const Place* place = Find(id);
  return place && (GetMenuState(place->parent, place->position, MF_BYPOSITION) & MF_CHECKED);
}

void MenuBar::SetChecked(MenuId id, bool checked) {
  const Place* place = Find(id);
  if (!place || place->command == 0) return;
  if (checked && place->mark == MenuMark::OneOf) {
    // The row is the run of items of the same kind around this one.
    UINT first = place->command;
    UINT last = place->command;
    for (const Place& other : places_) {
      if (other.parent != place->parent || other.id.item != id.item || other.command == 0) continue;
      first = std::min(first, other.command);
      last = std::max(last, other.command);
    }
    CheckMenuRadioItem(place->parent, first, last, place->command, MF_BYCOMMAND);
    return;
  }
  CheckMenuItem(place->parent, place->position, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool MenuBar::Enabled(MenuId id) const {
  const Place* place = Find(id);
  return place && !(GetMenuState(place->parent, place->position, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
}

void MenuBar::SetEnabled(MenuId id, bool enabled) {
  const Place* place = Find(id);
  if (!place) return;
  EnableMenuItem(place->parent, place->position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
  // The menu bar is drawn by the window; its own items show a change only
  // when it is drawn again.
  if (place->parent == bar_ && window_) DrawMenuBar(window_);
}

}  // namespace tikirama::win32
