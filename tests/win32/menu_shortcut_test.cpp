// The menu table's shortcut spellings as the Windows menu bar answers them.
#include "MenuShortcut.h"

#include <gtest/gtest.h>

#include "MenuTable.h"

namespace tikirama::win32 {
namespace {

TEST(MenuShortcut, ReadsModifiersAndALetterOrDigit) {
  struct Case {
    std::string_view keys;
    // Empty means the whole spelling is refused: "Ctrl+" yields no shortcut at all, not one with
    // only control set.
    std::optional<MenuShortcut> expected;
  };
  // A small letter comes back as a capital, so "Ctrl+Shift+s" has the key 'S'.
  const Case cases[] = {
      {"Ctrl+Q", MenuShortcut{.control = true, .key = 'Q'}},
      {"Ctrl+Shift+s", MenuShortcut{.control = true, .shift = true, .key = 'S'}},
      {"Alt+4", MenuShortcut{.alt = true, .key = '4'}},
      {"Q", MenuShortcut{.key = 'Q'}},
      {"", std::nullopt},
      {"Ctrl+", std::nullopt},
      {"Ctrl+F1", std::nullopt},
      {"Meta+Q", std::nullopt},
      {"Ctrl+?", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseMenuShortcut(c.keys), c.expected) << c.keys;
}

TEST(MenuShortcut, EveryShortcutOfTheMenuTableIsAnswered) {
  int shortcuts = 0;
  for (const MenuEntry& entry : MenuTable()) {
    // An entry without keys must be skipped, because an empty spelling parses to nothing and would
    // fail the check below.
    if (entry.keys.empty()) continue;
    ++shortcuts;
    EXPECT_TRUE(ParseMenuShortcut(entry.keys)) << entry.keys;
  }
  // Without this count, a table with no shortcuts would pass unchecked.
  EXPECT_GT(shortcuts, 0) << "File > Quit has Ctrl+Q";
}

}  // namespace
}  // namespace tikirama::win32
