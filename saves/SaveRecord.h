#pragma once

#include <array>
#include <string_view>

namespace tikirama {

// One slot of a saved-game file: twenty fixed-width text fields, 515 bytes in
// all, in the Windows-1252 bytes the file holds. Files written by the game on
// its original platform have exactly this layout, so it must never change.
enum class SaveField {
  Name,          // 40 bytes: the name of the game, shown on the slot's button
  Credits,       // 10 bytes, "######0.00"
  BankTotal,     // 10 bytes, "######0.00"
  TotalWagered,  // 12 bytes, "########0.00", of the file's own theme
  TotalWon,      // 12 bytes, "########0.00"
  Jackpot,       // 10 bytes, "######0.00"
  SpinCount,     //  6 bytes, "#####0"
  LastWager,     //  3 bytes, "##0"
  Reserved8,
  Reserved9,
  Reserved10,
  Reserved11,
  Reserved12,
  Reserved13,
  BetIndex,      //  2 bytes: Bet Amount item, one digit
  Reserved15,
  Reserved16,
  DigitsIndex,   //  1 byte: Digit Colors item
  SpeedIndex,    //  1 byte: Spin Speed item
  Filler,        // 400 blanks
};

constexpr int SaveFieldCount = 20;
constexpr int SlotCount = 10;
constexpr int RecordSize = 515;
constexpr int SlotStride = RecordSize + 2;          // the record and CR LF
constexpr int SaveFileSize = SlotCount * SlotStride;  // 5170 bytes when new

struct FieldSpan {
  int offset;
  int width;
};

// Where a field lies inside its record.
FieldSpan SpanOf(SaveField field);

// The number of choices of the three menus a slot remembers.
constexpr int BetChoices = 3;
constexpr int DigitChoices = 7;
constexpr int SpeedChoices = 4;

class SaveRecord {
 public:
  // A record of blanks.
  SaveRecord();

  // The slot as a new file holds it: "Game Slot #1" to "Game Slot #10" and
  // the starting values of a game.
  static SaveRecord NewSlot(int slot);

  // The record from the first 515 bytes of `bytes`, which must be that long.
  static SaveRecord FromBytes(std::string_view bytes);

  // The field's bytes, blanks included.
  std::string_view Field(SaveField field) const;

  // Puts `text` into the field, padded with blanks on the right or cut to
  // the field's width.
  void SetField(SaveField field, std::string_view text);

  std::string_view Bytes() const { return {bytes_.data(), bytes_.size()}; }

  friend bool operator==(const SaveRecord&, const SaveRecord&) = default;

 private:
  std::array<char, RecordSize> bytes_;
};


}  // namespace tikirama
