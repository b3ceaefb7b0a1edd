/*
 * Reads the menu table once, from top to bottom, and builds the native menus from it, with a place
 * record for each menu and item. The lookups and the state changes later search those records, so
 * nothing has to be asked of Windows. Entries are addressed by their position in the parent menu,
 * which holds only while no entry is inserted or removed after construction.
 */
#include "MenuBar.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "MainWindow.h"
#include "MenuShortcut.h"
#include "Utf16.h"

namespace tikirama::win32 {

namespace {

// Must stay above 0, the command that marks a menu's place.
constexpr UINT FirstCommand = 100;

// The accelerator of an item's shortcut, which sends its command.
std::optional<ACCEL> Accelerator(std::string_view keys, UINT command) {
  const auto shortcut = ParseMenuShortcut(keys);
  if (!shortcut) return std::nullopt;
  // With FVIRTKEY the key counts as a virtual-key code and the modifier flags apply:
  // "Ctrl+Shift+S" becomes FVIRTKEY | FCONTROL | FSHIFT with 'S'.
  BYTE modifiers = FVIRTKEY;
  if (shortcut->control) modifiers |= FCONTROL;
  if (shortcut->shift) modifiers |= FSHIFT;
  if (shortcut->alt) modifiers |= FALT;
  return ACCEL{modifiers, static_cast<WORD>(shortcut->key), static_cast<WORD>(command)};
}

}  // namespace

MenuBar::MenuBar(std::span<const MenuEntry> table) : bar_(CreateMenu()) {
  // The menus open at each depth while the table is read, the bar first.
  std::vector<HMENU> open{bar_};
  // How many entries each open menu has so far, which is also the position of its next one.
  std::vector<UINT> filled{0};
  UINT nextCommand = FirstCommand;
  std::vector<ACCEL> accelerators;
  for (const MenuEntry& entry : table) {
    const auto depth = static_cast<std::size_t>(entry.depth);
    // Cutting back to the entry's depth closes the deeper menus. A menu at depth 0 puts its popup
    // at index 1, where its items at depth 1 find it; the next entry at depth 0 drops it. The
    // table may go only one level deeper, right after a menu, or the parent would be null.
    open.resize(depth + 1);
    filled.resize(depth + 1);
    HMENU parent = open[depth];
    // Separators are counted too, though they get no place record, because Windows counts them in
    // its positions.
    const UINT position = filled[depth]++;
    const std::wstring caption = Utf16(entry.caption);
    switch (entry.kind) {
      case EntryKind::Separator:
        AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
        break;
      case EntryKind::Menu: {
        HMENU menu = CreatePopupMenu();
        AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menu), caption.c_str());
        places_.push_back({entry.id, parent, position, 0, menu, MarkKind::None});
        open.push_back(menu);
        filled.push_back(0);
        break;
      }
      case EntryKind::Item: {
        const UINT command = nextCommand++;
        // Windows shows the text after a tab as the item's shortcut, aligned
        // at the menu's right.
        const std::wstring text = entry.keys.empty() ? caption : caption + L"\t" + Utf16(entry.keys);
        // A shortcut that cannot be parsed is still shown in the caption but gets no accelerator.
        if (const auto accelerator = Accelerator(entry.keys, command)) accelerators.push_back(*accelerator);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE;
        item.fType = MFT_STRING | (entry.mark == MarkKind::OneOf ? MFT_RADIOCHECK : 0);
        item.fState = MFS_UNCHECKED;  // the game's marks arrive as a MenuBarListener
        item.wID = command;
        item.dwTypeData = const_cast<wchar_t*>(text.c_str());
        InsertMenuItemW(parent, position, TRUE, &item);
        places_.push_back({entry.id, parent, position, command, nullptr, entry.mark});
        break;
      }
    }
  }
  if (!accelerators.empty()) {
    shortcuts_ = CreateAcceleratorTableW(accelerators.data(), static_cast<int>(accelerators.size()));
  }
}

MenuBar::~MenuBar() {
  if (shortcuts_) DestroyAcceleratorTable(shortcuts_);
  // Destroying the bar takes the popups attached to it along.
  if (!window_) DestroyMenu(bar_);
}

const MenuBar::Place* MenuBar::Find(MenuId id) const {
  const auto found = std::find_if(places_.begin(), places_.end(), [id](const Place& p) { return p.id == id; });
  return found == places_.end() ? nullptr : &*found;
}

std::optional<MenuId> MenuBar::CommandItem(int commandId) const {
  for (const Place& place : places_) {
    if (place.command != 0 && place.command == static_cast<UINT>(commandId)) return place.id;
  }
  return std::nullopt;
}

std::optional<MenuId> MenuBar::MenuOf(HMENU menu) const {
  for (const Place& place : places_) {
    // The bar itself has no place record, so its own handle finds nothing.
    if (place.menu == menu) return place.id;
  }
  return std::nullopt;
}

void MenuBar::CheckChanged(MenuId id, bool checked) {
  const Place* place = Find(id);
  if (!place || place->command == 0) return;
  if (checked && place->mark == MarkKind::OneOf) {
    // The group's radio mark moves here; its other items lose theirs.
    UINT first = place->position;
    // With a group at positions 3 to 5, checking the one at 4 gives first 3 and last 5. Windows
    // clears everything else in that range, so a group's items must stand together.
    UINT last = place->position;
    for (const Place& other : places_) {
      if (other.parent != place->parent || other.id.item != id.item) continue;
      first = std::min(first, other.position);
      last = std::max(last, other.position);
    }
    CheckMenuRadioItem(place->parent, first, last, place->position, MF_BYPOSITION);
    return;
  }
  CheckMenuItem(place->parent, place->position, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void MenuBar::EnabledChanged(MenuId id, bool enabled) {
  const Place* place = Find(id);
  if (!place) return;
  EnableMenuItem(place->parent, place->position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
  // The window draws its menu bar; a change there shows once it is drawn again.
  if (place->parent == bar_ && window_) RedrawMenuBarSoon(window_);
}

}  // namespace tikirama::win32
