/*
 * Spells out the menu bar as one constant, flat array and answers lookups by walking it from the
 * top. Small constexpr builders make the entries, so the start marks are fixed while compiling.
 * Nesting exists only as each entry's depth and its place in the array, so moving a row can put it
 * in another menu. Separators share one filler id, and the lookups therefore test the kind before
 * they compare ids.
 */
#include "MenuTable.h"

#include "StartSettings.h"

namespace tikirama {

namespace {

using enum MenuItem;

// Menus take index 0, so {FileMenu, 0} is the File menu itself. These builders share names with
// enumerators of EntryKind and MarkKind, so those enums must stay qualified here; a using enum for
// them would clash.
constexpr MenuEntry Menu(int depth, MenuItem item, std::string_view caption) {
  return {EntryKind::Menu, depth, {item, 0}, caption};
}

constexpr MenuEntry Item(int depth, MenuItem item, int index, std::string_view caption,
                         MarkKind mark = MarkKind::None, StartMark start = StartMark::Clear) {
  return {EntryKind::Item, depth, {item, index}, caption, mark, start};
}

// Index -1 keeps the filler id apart from the File menu's own {FileMenu, 0}.
constexpr MenuEntry Separator(int depth) { return {EntryKind::Separator, depth, {FileMenu, -1}, {}}; }

constexpr MenuEntry OneOf(int depth, MenuItem item, int index, std::string_view caption,
                          StartMark start = StartMark::Clear) {
  return Item(depth, item, index, caption, MarkKind::OneOf, start);
}

constexpr MenuEntry Toggle(int depth, MenuItem item, int index, std::string_view caption, StartMark start) {
  return Item(depth, item, index, caption, MarkKind::Toggle, start);
}

// An item of a one-of group whose start choice is `startIndex`.
constexpr MenuEntry OneOf(int depth, MenuItem item, int index, std::string_view caption, int startIndex) {
  // With startIndex 2, rows 0, 1 and 2 come out Clear, Clear, Checked; an index that no row has
  // leaves the group unmarked. StartMark is a scoped enum that does not convert to int, so the
  // last argument's type alone picks the overload.
  return OneOf(depth, item, index, caption, index == startIndex ? StartMark::Checked : StartMark::Clear);
}

// Quit answers the key every desktop program quits with.
constexpr MenuEntry WithKeys(MenuEntry entry, std::string_view keys) {
  entry.keys = keys;
  return entry;
}

constexpr StartMark On = StartMark::Checked;
constexpr StartMark MarkedIf(bool checked) { return checked ? StartMark::Checked : StartMark::Clear; }
// Turns the switch into a row index of the SoundSwitch group, where row 0 is On and row 1 is Off:
// true gives 0.
constexpr int StartSoundSwitch = StartSoundOn ? 0 : 1;
constexpr StartMark EachSound = MarkedIf(StartEachSoundOn);

// The one menu bar. The New Game mark follows the game being played; the
// marks of the session's settings and of the Sound menu come from their
// start choices (StartSettings.h); the banner starts on.
constexpr MenuEntry Entries[] = {
    Menu(0, FileMenu, "&File"),
    Menu(1, ChangeGameMenu, "Change Game"),
    Item(2, ChangeGame, 0, "Tropical Tikirama"),
    Item(2, ChangeGame, 1, "Coral Reef"),
    Item(2, ChangeGame, 2, "Safari Beats"),
    Separator(1),
    Menu(1, NewGameMenu, "New Game"),
    OneOf(2, NewGame, 0, "Tropical Tikirama", On),
    OneOf(2, NewGame, 1, "Coral Reef"),
    OneOf(2, NewGame, 2, "Safari Beats"),
    Separator(1),
    Item(1, LoadSave, 0, "Load "),
    Item(1, LoadSave, 1, "Save"),
    Separator(1),
    WithKeys(Item(1, Quit, 0, "Quit"), "Ctrl+Q"),

    Menu(0, OptionsMenu, "&Options"),
    Menu(1, BetAmountMenu, "Bet Amount"),
    OneOf(2, BetAmount, 0, "$10", StartBetAmount),
    OneOf(2, BetAmount, 1, "$5", StartBetAmount),
    OneOf(2, BetAmount, 2, "$1", StartBetAmount),
    Menu(1, DigitColorsMenu, "Digit Colors"),
    OneOf(2, DigitColor, 0, "Blue", StartDigitColour),
    OneOf(2, DigitColor, 1, "Cyan", StartDigitColour),
    OneOf(2, DigitColor, 2, "Green", StartDigitColour),
    OneOf(2, DigitColor, 3, "Purple", StartDigitColour),
    OneOf(2, DigitColor, 4, "Red", StartDigitColour),
    OneOf(2, DigitColor, 5, "White", StartDigitColour),
    OneOf(2, DigitColor, 6, "Yellow", StartDigitColour),
    Menu(1, BannerMenu, "Banner"),
    OneOf(2, Banner, 0, "On", On),
    OneOf(2, Banner, 1, "Off"),
    Menu(1, SpinSpeedMenu, "Spin Speed"),
    OneOf(2, SpinSpeed, 0, "Very Fast", StartSpinSpeed),
    OneOf(2, SpinSpeed, 1, "Fast", StartSpinSpeed),
    OneOf(2, SpinSpeed, 2, "Medium", StartSpinSpeed),
    OneOf(2, SpinSpeed, 3, "Slow", StartSpinSpeed),
    Menu(1, SoundMenu, "Sound"),
    OneOf(2, SoundSwitch, 0, "On", StartSoundSwitch),
    OneOf(2, SoundSwitch, 1, "Off", StartSoundSwitch),
    Separator(2),
    Toggle(2, SoundGroup, 0, "Spin Sound", EachSound),
    Toggle(2, SoundGroup, 1, "Stop Sound", EachSound),
    Toggle(2, SoundGroup, 2, "Win Sounds", EachSound),
    Toggle(2, SoundGroup, 3, "Lose Sounds", EachSound),
    Toggle(2, SoundGroup, 4, "Coin Sound", EachSound),
    Toggle(2, SoundGroup, 5, "Credit Sound", EachSound),
    Separator(2),
    Toggle(2, Music, 0, "Music", MarkedIf(StartMusicOn)),
    Item(1, BannerText, 0, "Banner Text"),

    Menu(0, BankMenu, "&Bank"),
    Menu(1, BorrowMenu, "Borrow"),
    Item(2, Borrow, 0, "$1000"),
    Item(2, Borrow, 1, "$500"),
    Item(2, Borrow, 2, "$250"),
    Item(2, Borrow, 3, "$100"),
    Item(2, Borrow, 4, "$50"),

    Menu(0, AutoPlayMenu, "Auto Play"),
    Toggle(1, AutoSpin, 0, "Auto Spin", StartMark::Clear),

    Menu(0, HelpMenu, "&Help"),
    Item(1, About, 0, "About"),
    Separator(1),
    Item(1, Manual, 0, "Manual"),
    Separator(1),
    Item(1, Catalog, 0, "Catalog"),
    Separator(1),
    Item(1, PlayHistory, 0, "Play History..."),
};

constexpr std::string_view ItemName(MenuItem item) {
  // Without a default case, compilers that check switches over enums can warn when a new MenuItem
  // has no name. A value without a case ends at the "?" below.
  switch (item) {
    case FileMenu: return "FileMenu";
    case ChangeGameMenu: return "ChangeGameMenu";
    case ChangeGame: return "ChangeGame";
    case NewGameMenu: return "NewGameMenu";
    case NewGame: return "NewGame";
    case LoadSave: return "LoadSave";
    case Quit: return "Quit";
    case OptionsMenu: return "OptionsMenu";
    case BetAmountMenu: return "BetAmountMenu";
    case BetAmount: return "BetAmount";
    case DigitColorsMenu: return "DigitColorsMenu";
    case DigitColor: return "DigitColor";
    case BannerMenu: return "BannerMenu";
    case Banner: return "Banner";
    case SpinSpeedMenu: return "SpinSpeedMenu";
    case SpinSpeed: return "SpinSpeed";
    case SoundMenu: return "SoundMenu";
    case SoundSwitch: return "SoundSwitch";
    case SoundGroup: return "SoundGroup";
    case Music: return "Music";
    case BannerText: return "BannerText";
    case BankMenu: return "BankMenu";
    case BorrowMenu: return "BorrowMenu";
    case Borrow: return "Borrow";
    case AutoPlayMenu: return "AutoPlayMenu";
    case AutoSpin: return "AutoSpin";
    case HelpMenu: return "HelpMenu";
    case About: return "About";
    case Manual: return "Manual";
    case Catalog: return "Catalog";
    case PlayHistory: return "PlayHistory";
  }
  return "?";
}

// Items that stand alone in the menu bar carry no index in their name.
bool InARow(MenuItem item) {
  int count = 0;
  // Each comparison adds 0 or 1. BetAmount counts 3 and gets an index in its name, Quit counts 1
  // and gets none. Adding a second row for a lone item therefore renames the first, for example
  // "Manual" to "Manual(0)".
  for (const MenuEntry& e : Entries) count += e.kind != EntryKind::Separator && e.id.item == item;
  return count > 1;
}

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const MenuEntry> MenuTable() { return Entries; }

// Hands out a copy, whose caption and keys still view string literals and so never dangle.
std::optional<MenuEntry> FindEntry(MenuId id) {
  for (const MenuEntry& e : Entries) {
    if (e.kind != EntryKind::Separator && e.id == id) return e;
  }
  return std::nullopt;
}

std::optional<MenuId> TopMenuOf(MenuId id) {
  std::optional<MenuId> top;
  for (const MenuEntry& e : Entries) {
    if (e.kind == EntryKind::Separator) continue;
    // The last depth 0 entry passed holds whatever follows it. Recording it before the id test
    // lets a top menu find itself. For {SpinSpeed, 2} the walk passes File, then Options, and
    // returns {OptionsMenu, 0}.
    if (e.depth == 0) top = e.id;
    if (e.id == id) return top;
  }
  return std::nullopt;
}

// The index is not checked against the table: {BetAmount, 9} gives "BetAmount(9)", while {Quit, 5}
// gives plain "Quit".
std::string MenuIdName(MenuId id) {
  std::string name(ItemName(id.item));
  // Appended piece by piece: the mingw-w64 GCC 12 warns wrongly about an
  // overlapping copy in "(" + text.
  if (InARow(id.item)) {
    name += '(';
    name += std::to_string(id.index);
    name += ')';
  }
  return name;
}

}  // namespace tikirama
