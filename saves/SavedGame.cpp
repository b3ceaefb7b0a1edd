/*
 * Translates between a SavedGame and the text fields of a SaveRecord. WriteGame tests the width of
 * all figures before it changes anything, then writes name, figures, menu digits and filler.
 * ReadGame goes the other way, checking the menu indexes first because the bet amount sets the
 * limit for the last wager. Both walk the MenuFields table, so a menu's field and number of
 * choices are the same in either direction.
 */
#include "SavedGame.h"

#include <algorithm>
#include <array>

#include "Blanks.h"
#include "GameRules.h"
#include "SaveNumbers.h"
#include "Windows1252.h"

namespace tikirama {

namespace {

enum class FigureFormat { Amount, Whole };

struct Figure {
  SaveField field;
  FigureFormat format;
  std::int64_t value;
};

// Wide enough for any 64-bit value, for telling the player what did not fit.
constexpr int UnlimitedWidth = 32;

std::optional<std::string> Formatted(const Figure& figure, int width) {
  return figure.format == FigureFormat::Amount ? FormatAmount(figure.value, width)
                                               : FormatWhole(figure.value, width);
}

// Pairs each figure with its field and format, so that the width check and the writing in
// WriteGame cover the same list.
std::array<Figure, 7> FiguresOf(const GameFigures& f) {
  return {{
      {SaveField::Credits, FigureFormat::Amount, f.Credits},
      {SaveField::BankTotal, FigureFormat::Amount, f.BankTotal},
      {SaveField::TotalWagered, FigureFormat::Amount, f.TotalWagered},
      {SaveField::TotalWon, FigureFormat::Amount, f.TotalWon},
      {SaveField::Jackpot, FigureFormat::Amount, f.Jackpot},
      {SaveField::SpinCount, FigureFormat::Whole, f.SpinCount},
      {SaveField::LastWager, FigureFormat::Whole, f.LastWager},
  }};
}

void PutChoice(SaveRecord& record, SaveField field, int choice, int choices) {
  // A choice out of range, NoChoice included, leaves the field alone. The digit is a single
  // character, so a menu may have at most ten choices. In the two-byte BetIndex field SetField
  // adds a blank, which ReadMenuIndex trims again.
  if (choice >= 0 && choice < choices) record.SetField(field, std::string(1, static_cast<char>('0' + choice)));
}

struct MenuField {
  SaveField field;
  int choices;
  int MenuChoices::*choice;
};

constexpr std::array<MenuField, 3> MenuFields = {{
    {SaveField::BetIndex, BetChoices, &MenuChoices::Bet},
    {SaveField::DigitsIndex, DigitChoices, &MenuChoices::Digits},
    {SaveField::SpeedIndex, SpeedChoices, &MenuChoices::Speed},
}};

// A name with each control character (CR, LF, TAB, anything below a blank)
// made a blank: a slot's button shows one line, and the file's records are
// parted by CR LF.
std::string WithoutControls(std::string_view name) {
  std::string out(name);
  // Without the unsigned cast, a platform with signed char would see 0xE9 as negative and blank
  // the accented letter.
  std::replace_if(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
  return out;
}

}  // namespace

std::optional<FieldOverflow> WriteGame(SaveRecord& record, std::string_view name, const SavedGame& game) {
  const auto figures = FiguresOf(game.Figures);
  // This pass only measures, so an overflow returns before the record is touched. Credits of
  // 9999999.99 just fill their 10 characters; 10000000.00 needs 11 and is refused.
  for (const Figure& figure : figures) {
    if (!Formatted(figure, SpanOf(figure.field).width)) {
      return FieldOverflow{figure.field, *Formatted(figure, UnlimitedWidth)};
    }
  }

  // Conversion comes before the cut in SetField, since the field's width counts single
  // Windows-1252 bytes and a cut in UTF-8 could split a character. The second trim removes blanks
  // that control characters at the ends have just become.
  record.SetField(SaveField::Name, TrimBlanks(WithoutControls(Utf8ToWindows1252(TrimBlanks(name)))));
  // Each figure has passed the check above, so the optional holds a text.
  for (const Figure& figure : figures) record.SetField(figure.field, *Formatted(figure, SpanOf(figure.field).width));
  for (const MenuField& menu : MenuFields) PutChoice(record, menu.field, game.Menus.*menu.choice, menu.choices);
  record.SetField(SaveField::Filler, "");
  return std::nullopt;
}

ReadResult ReadGame(const SaveRecord& record) {
  SavedGame game;
  for (const MenuField& menu : MenuFields) {
    const auto index = ReadMenuIndex(record.Field(menu.field), menu.choices);
    if (!index) return BadMenuIndex{menu.field, Windows1252ToUtf8(record.Field(menu.field)), menu.choices};
    game.Menus.*menu.choice = *index;
  }

  GameFigures& f = game.Figures;
  f.Credits = ReadAmount(record.Field(SaveField::Credits));
  f.BankTotal = ReadAmount(record.Field(SaveField::BankTotal));
  f.TotalWagered = ReadAmount(record.Field(SaveField::TotalWagered));
  f.TotalWon = ReadAmount(record.Field(SaveField::TotalWon));
  f.Jackpot = ReadAmount(record.Field(SaveField::Jackpot));
  f.SpinCount = ReadWhole(record.Field(SaveField::SpinCount));
  f.LastWager = ReadWhole(record.Field(SaveField::LastWager));
  // The Bet Amount command the load replays (its coin) fixes the largest wager.
  const int maxWager = MaxWagerOfBet(game.Menus.Bet);
  // The minus sign is tested too, because ReadWhole accepts one: a field of "-5" reads as -5.
  if (f.LastWager < 0 || f.LastWager > maxWager) return BadLastWager{f.LastWager, maxWager};
  return game;
}

std::string SlotCaption(const SaveRecord& record) {
  return Windows1252ToUtf8(TrimBlanks(WithoutControls(record.Field(SaveField::Name))));
}

std::string_view FieldMeaning(SaveField field) {
  switch (field) {
    case SaveField::Name: return "name";
    case SaveField::Credits: return "credits";
    case SaveField::BankTotal: return "bank total";
    case SaveField::TotalWagered: return "total wagered";
    case SaveField::TotalWon: return "total won";
    case SaveField::Jackpot: return "jackpot pool";
    case SaveField::SpinCount: return "spin count";
    case SaveField::LastWager: return "last wager";
    case SaveField::BetIndex: return "bet amount";
    case SaveField::DigitsIndex: return "digit colour";
    case SaveField::SpeedIndex: return "spin speed";
    // Messages get their fields from the seven figures or the three menus, all named above, so
    // Filler and the reserved fields end up here only if a caller asks for them.
    default: return "reserved field";
  }
}

}  // namespace tikirama
