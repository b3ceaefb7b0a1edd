#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "MenuItems.h"

namespace tikirama {

// What an entry of the menu bar is: a menu that holds the entries after it
// (one level deeper), an item that runs a command, or a separator line.
enum class EntryKind { Menu, Item, Separator };

// How an item carries a check mark. Items of a one-of group share their
// MenuItem and differ by index; choosing one checks it and clears the rest.
// A toggle inverts its own mark when chosen.
enum class MarkKind { None, OneOf, Toggle };

enum class StartMark { Clear, Checked };

// One entry of the menu bar. `depth` 0 is a menu on the bar itself, 1 an
// entry of such a menu, 2 an entry of one of its submenus. The caption
// carries "&" before its mnemonic letter; separators have no caption and no
// meaningful id. `keys` is the item's keyboard shortcut in the usual desktop
// spelling ("Ctrl+Q"), empty for most items.
struct MenuEntry {
  EntryKind kind;
  int depth;
  MenuId id;
  std::string_view caption;
  MarkKind mark = MarkKind::None;
  StartMark start = StartMark::Clear;
  std::string_view keys = {};
};

// The machine's whole menu bar in the order it shows: every menu is followed
// by its entries, and its submenus by theirs. Every front end builds its
// real menus from this and reports the player's choices by MenuId.
std::span<const MenuEntry> MenuTable();

// The entry of an item or menu; nothing for an id the menu bar does not have.
std::optional<MenuEntry> FindEntry(MenuId id);

// The menu on the bar that holds `id` (a top menu holds itself).
std::optional<MenuId> TopMenuOf(MenuId id);

// The menus on the bar that a running play locks: File, Options, Bank and
// Help. Auto Play stays open so that automatic spinning can be stopped.
inline constexpr std::array<MenuItem, 4> MenusLockedDuringPlay = {MenuItem::FileMenu, MenuItem::OptionsMenu,
                                                                  MenuItem::BankMenu, MenuItem::HelpMenu};

// A readable name of an id, "BetAmount(2)" or "Quit", for the front ends'
// object names and for test messages.
std::string MenuIdName(MenuId id);

}  // namespace tikirama
