#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Money.h"
#include "SaveRecord.h"

namespace tikirama {

// The money state a slot keeps: the player's credits and bank total, and the
// totals, pool and spin count of the theme whose file holds the slot.
struct GameFigures {
  Cents Credits = 0;
  Cents BankTotal = 0;
  Cents TotalWagered = 0;
  Cents TotalWon = 0;
  Cents Jackpot = 0;
  std::int64_t SpinCount = 0;
  std::int64_t LastWager = 0;
  friend bool operator==(const GameFigures&, const GameFigures&) = default;
};

// The checked items of the Bet Amount, Digit Colors and Spin Speed menus;
// NoChoice where no item of a menu is checked.
constexpr int NoChoice = -1;
struct MenuChoices {
  int Bet = NoChoice;
  int Digits = NoChoice;
  int Speed = NoChoice;
  friend bool operator==(const MenuChoices&, const MenuChoices&) = default;
};

struct SavedGame {
  GameFigures Figures;
  MenuChoices Menus;
  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// A value that needs more characters than its field has.
struct FieldOverflow {
  SaveField Field;
  std::string Text;  // the value as it would have been written
};

// Writes a game into a record under `name` (UTF-8): the name without
// surrounding blanks, in Windows-1252 with "?" for what that code page lacks
// and a blank for each control character (CR, LF, TAB, below 0x20), cut to
// 40 characters; the figures in their formats; each menu choice as one
// digit, a menu without a choice keeping the record's digit; the filler
// blank. Fields the game does not use keep their bytes. When a value does not
// fit, the record is left as it was and the overflow is returned.
std::optional<FieldOverflow> WriteGame(SaveRecord& record, std::string_view name, const SavedGame& game);

// A menu field that holds no valid item index.
struct BadMenuIndex {
  SaveField Field;
  std::string Text;  // the field's bytes, in UTF-8
  int Choices;       // how many items the menu has
};

// A last wager the record's own coin cannot have made: below 0 or above
// three coins.
struct BadLastWager {
  std::int64_t LastWager;
  int MaxWager;  // with the record's coin
};

// Reads the game a record holds. A record is refused as a whole when one of
// its menu fields is not a valid index, or when its last wager is more than
// three of its coins: the game never writes such a field, so the record was
// damaged (or edited by hand) and its figures cannot be trusted either.
using ReadResult = std::variant<SavedGame, BadMenuIndex, BadLastWager>;
ReadResult ReadGame(const SaveRecord& record);

// The name a slot's button shows: the name field without surrounding blanks,
// in UTF-8, with any control character (a tab, a line break, anything below
// a blank) shown as a blank.
std::string SlotCaption(const SaveRecord& record);

// The player's words for what a field holds, for messages.
std::string_view FieldMeaning(SaveField field);

}  // namespace tikirama
