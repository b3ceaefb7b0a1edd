#pragma once

#include <optional>
#include <string_view>

namespace tikirama::win32 {

// A menu item's keyboard shortcut as the menu table spells it ("Ctrl+Q",
// "Ctrl+Shift+S"): the modifiers held with the key, and the key, a letter or
// a digit, whose Windows virtual-key code is the character itself. The menu
// bar answers it through an accelerator table and shows its spelling after
// the item's caption.
struct MenuShortcut {
  bool control = false;
  bool shift = false;
  bool alt = false;
  char key = 0;  // 'A' to 'Z' or '0' to '9'

  bool operator==(const MenuShortcut&) const = default;
};

// The shortcut of a spelling; nothing for an empty one, and for one this
// menu bar cannot answer (an unknown modifier, a key that is no letter or
// digit).
constexpr std::optional<MenuShortcut> ParseMenuShortcut(std::string_view keys) {
  if (keys.empty()) return std::nullopt;
  MenuShortcut shortcut;
  for (;;) {
    const auto plus = keys.find('+');
    if (plus == std::string_view::npos) break;
    const std::string_view modifier = keys.substr(0, plus);
    if (modifier == "Ctrl") {
      shortcut.control = true;
    } else if (modifier == "Shift") {
      shortcut.shift = true;
    } else if (modifier == "Alt") {
      shortcut.alt = true;
    } else {
      return std::nullopt;
    }
    keys.remove_prefix(plus + 1);
  }
  if (keys.size() != 1) return std::nullopt;
  const char key = keys.front();
  if (key >= 'a' && key <= 'z') {
    shortcut.key = static_cast<char>(key - 'a' + 'A');
  } else if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    shortcut.key = key;
  } else {
    return std::nullopt;
  }
  return shortcut;
}

}  // namespace tikirama::win32
