#pragma once

namespace tikirama {

// Every menu and menu item of the machine's menu bar, by what it is. Items
// that come in a row of alike items (the three games, the bet amounts, the
// digit colours, ...) share one name and are told apart by their index, in
// the order the menu shows them.
enum class MenuItem {
  FileMenu,
  ChangeGameMenu,
  ChangeGame,       // 0..2: "Tropical Tikirama", "Coral Reef", "Safari Beats"
  NewGameMenu,
  NewGame,          // 0..2, one checked: the game being played
  LoadSave,         // 0 "Load ", 1 "Save"
  Quit,
  OptionsMenu,
  BetAmountMenu,
  BetAmount,        // 0..2: "$10", "$5", "$1", one checked
  DigitColorsMenu,
  DigitColor,       // 0..6: "Blue" .. "Yellow", one checked
  BannerMenu,
  Banner,           // 0 "On", 1 "Off", one checked
  SpinSpeedMenu,
  SpinSpeed,        // 0..3: "Very Fast" .. "Slow", one checked
  SoundMenu,
  SoundSwitch,      // 0 "On", 1 "Off", one checked
  SoundGroup,       // 0..5: "Spin Sound" .. "Credit Sound", each a toggle
  Music,            // "Music" at the end of the Sound menu, a toggle
  BannerText,
  BankMenu,
  BorrowMenu,
  Borrow,           // 0..4: "$1000" .. "$50"
  AutoPlayMenu,
  AutoSpin,         // a toggle
  HelpMenu,
  About,
  Manual,
  Catalog,
  PlayHistory,
};

struct MenuId {
  MenuItem item;
  int index = 0;
  friend constexpr bool operator==(MenuId, MenuId) = default;
};

// The check marks and enabled states of the menu bar, kept by the game and
// shown by the front end's real menus. The rules, the sounds and the saved
// games read and set the check marks only through this.
class MenuMarks {
 public:
  virtual ~MenuMarks() = default;
  virtual bool Checked(MenuId id) const = 0;
  virtual void SetChecked(MenuId id, bool checked) = 0;
  virtual bool Enabled(MenuId id) const = 0;
  virtual void SetEnabled(MenuId id, bool enabled) = 0;
};

}  // namespace tikirama
