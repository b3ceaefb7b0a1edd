// Feeds one slot of a saved-game file to the record reader, then writes a
// game made of fuzzed figures and a fuzzed name into it. A record the game
// accepts must write back to itself; a write that does not fit must leave the
// record as it was; a written game must read back the same.
//
// Input: the 515 record bytes, then the name, then the figures (taken from the
// end by FuzzedDataProvider).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "FuzzCheck.h"
#include "SavedGame.h"

using namespace tikirama;

namespace {

constexpr SaveField ReservedFields[] = {SaveField::Reserved8,  SaveField::Reserved9,  SaveField::Reserved10,
                                        SaveField::Reserved11, SaveField::Reserved12, SaveField::Reserved13,
                                        SaveField::Reserved15, SaveField::Reserved16};

struct MenuField {
  SaveField field;
  int choices;
  int MenuChoices::*choice;
};
constexpr MenuField MenuFields[] = {{SaveField::BetIndex, BetChoices, &MenuChoices::Bet},
                                    {SaveField::DigitsIndex, DigitChoices, &MenuChoices::Digits},
                                    {SaveField::SpeedIndex, SpeedChoices, &MenuChoices::Speed}};

void RequireSameReserved(const SaveRecord& a, const SaveRecord& b) {
  for (const SaveField field : ReservedFields) FUZZ_REQUIRE(a.Field(field) == b.Field(field));
}

// A record read from a file, written back with its own name and figures.
void CheckRewrite(const SaveRecord& record) {
  const auto read = ReadGame(record);
  const auto* game = std::get_if<SavedGame>(&read);
  if (!game) return;
  SaveRecord rewritten = record;
  if (WriteGame(rewritten, SlotCaption(record), *game)) {
    FUZZ_REQUIRE(rewritten == record);
    return;
  }
  const auto again = ReadGame(rewritten);
  FUZZ_REQUIRE(std::holds_alternative<SavedGame>(again));
  FUZZ_REQUIRE(std::get<SavedGame>(again) == *game);
  FUZZ_REQUIRE(SlotCaption(rewritten) == SlotCaption(record));
  RequireSameReserved(rewritten, record);
}

GameFigures FuzzedFigures(FuzzedDataProvider& in) {
  // Mostly amounts that fit their fields, sometimes any 64-bit value.
  const auto figure = [&in] {
    return in.ConsumeBool() ? in.ConsumeIntegral<std::int64_t>()
                            : in.ConsumeIntegralInRange<std::int64_t>(-100'000'000, 100'000'000);
  };
  const auto wager = [&in, &figure] { return in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int64_t>(0, 30) : figure(); };
  GameFigures f;
  f.Credits = figure();
  f.BankTotal = figure();
  f.TotalWagered = figure();
  f.TotalWon = figure();
  f.Jackpot = figure();
  f.SpinCount = figure();
  f.LastWager = wager();
  return f;
}

// A game written into a record whose other fields come from a file.
void CheckWrite(const SaveRecord& record, FuzzedDataProvider& in) {
  const std::string name = in.ConsumeRandomLengthString(80);
  SavedGame game;
  game.Menus = {in.ConsumeIntegralInRange(-1, BetChoices), in.ConsumeIntegralInRange(-1, DigitChoices),
                in.ConsumeIntegralInRange(-1, SpeedChoices)};
  game.Figures = FuzzedFigures(in);

  SaveRecord written = record;
  if (WriteGame(written, name, game)) {
    FUZZ_REQUIRE(written == record);
    return;
  }
  RequireSameReserved(written, record);
  const auto original = ReadGame(record);
  const auto* before = std::get_if<SavedGame>(&original);
  const auto read = ReadGame(written);
  const auto* back = std::get_if<SavedGame>(&read);
  if (const auto* bad = std::get_if<BadLastWager>(&read)) {
    // Refused only for a last wager no coin of the record's bet amount makes.
    FUZZ_REQUIRE(bad->LastWager == game.Figures.LastWager);
    FUZZ_REQUIRE(bad->MaxWager == 3 || bad->MaxWager == 15 || bad->MaxWager == 30);
    FUZZ_REQUIRE(bad->LastWager < 0 || bad->LastWager > bad->MaxWager);
    return;
  }
  for (const MenuField& menu : MenuFields) {
    const int chosen = game.Menus.*menu.choice;
    const bool valid = chosen >= 0 && chosen < menu.choices;
    if (!back) {
      // Only a menu the game left unchosen can keep a damaged index of the file.
      if (std::get<BadMenuIndex>(read).Field == menu.field) FUZZ_REQUIRE(!valid);
    } else if (valid) {
      FUZZ_REQUIRE(back->Menus.*menu.choice == chosen);
    } else if (before) {
      FUZZ_REQUIRE(back->Menus.*menu.choice == before->Menus.*menu.choice);
    }
  }
  if (!back) return;
  FUZZ_REQUIRE(back->Figures == game.Figures);
  // The stored name is where typing stops changing it: saving the same game
  // under the shown name again writes the same bytes. (The game's own menu
  // choices, not those read back: a menu field the game leaves alone may
  // hold its digit with blanks around it, which a choice would rewrite.)
  SaveRecord again = written;
  FUZZ_REQUIRE(!WriteGame(again, SlotCaption(written), game));
  FUZZ_REQUIRE(again == written);
  FUZZ_REQUIRE(written.Field(SaveField::Filler) == std::string(400, ' '));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::string bytes = in.ConsumeBytesAsString(RecordSize);
  bytes.resize(RecordSize, ' ');
  const SaveRecord record = SaveRecord::FromBytes(bytes);
  CheckRewrite(record);
  CheckWrite(record, in);
  return 0;
}
