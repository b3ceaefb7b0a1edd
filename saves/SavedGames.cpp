/*
 * Moves games between the running session and the current theme's save file. Every operation reads
 * the file into a SaveFileImage, works on one SaveRecord and reports trouble through the message
 * boxes. Loading checks the whole record before it touches the session, and saving changes only
 * the image in memory until the final write. The record buffer follows the last record read for
 * the names, loaded, saved or created.
 */
#include "SavedGames.h"

#include <variant>

#include "Blanks.h"
#include "SaveFileImage.h"
#include "SavedGame.h"

namespace tikirama {

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < SlotCount; }

std::string SlotNumber(int slot) { return std::to_string(slot + 1); }

// The CR LF after the record is not counted: slot 9 ends at 9 * 517 + 515 = 5168, so a file
// without its last line break still holds it. This must agree with SaveFileImage::HasSlot.
std::size_t SlotEnd(int slot) { return static_cast<std::size_t>(slot) * SlotStride + RecordSize; }

// Credits, bank total and last wager are shared by all themes; the other four are taken from the
// current theme's entry. The values must stand in the order of GameFigures' members.
GameFigures CurrentFigures(const GameSession& s) {
  const auto t = static_cast<std::size_t>(s.CurrentTheme);
  return {s.Credits, s.BankTotal, s.TotalWagered[t], s.TotalWon[t], s.Jackpot[t], s.SpinCount[t], s.LastWager};
}

// The first checked item of a menu of `choices` items, or NoChoice.
int FirstChecked(const MenuMarks& marks, MenuItem item, int choices) {
  for (int index = 0; index < choices; ++index) {
    if (marks.Checked({item, index})) return index;
  }
  return NoChoice;
}

}  // namespace

// Worked out anew on each call, so a change of theme also changes the file that the next load or
// save uses.
std::string SavedGames::SaveFilePath() const {
  return SaveFile(s_, TrimBlanks(s_.ThemeInfo.ReelStem) + ".SAV");
}

// Built by appending: the mingw-w64 GCC 12 warns wrongly about an overlapping
// copy in "\"" + path.
std::string SavedGames::Quoted() const {
  std::string quoted(1, '"');
  quoted += SaveFilePath();
  quoted += '"';
  return quoted;
}

bool SavedGames::EnsureSaveFile() {
  if (files_.Exists(SaveFilePath())) return true;
  const auto image = SaveFileImage::New();
  if (const auto failure = files_.ReplaceAll(SaveFilePath(), image.Bytes())) {
    messages_.Warn("Cannot Create Save File",
                   "The save file " + Quoted() + " could not be created: " + failure->Reason + ".");
    return false;
  }
  // Leaves the last slot in the buffer, just as ReadSlotNames does when its loop ends.
  buffer_ = image.Slot(SlotCount - 1);
  return true;
}

std::optional<std::string> SavedGames::ReadFile(const char* title) {
  // The game reads only the ten slots; bytes another program added after
  // them stay on disk, and a save copies them across unread.
  auto bytes = files_.ReadStart(SaveFilePath(), SaveFileSize);
  if (const auto* failure = std::get_if<FileFailure>(&bytes)) {
    messages_.Warn(title, "The save file " + Quoted() + " could not be read: " + failure->Reason + ".");
    return std::nullopt;
  }
  return std::get<std::string>(std::move(bytes));
}

std::optional<std::array<std::string, SlotCount>> SavedGames::ReadSlotNames() {
  const auto bytes = ReadFile("Cannot Read Save File");
  if (!bytes) return std::nullopt;
  const SaveFileImage image(*bytes);
  std::array<std::string, SlotCount> names;
  for (int slot = 0; slot < SlotCount; ++slot) {
    // Slot fills gaps from a new file, so a short file still gives ten names.
    buffer_ = image.Slot(slot);
    names[static_cast<std::size_t>(slot)] = SlotCaption(buffer_);
  }
  return names;
}

bool SavedGames::LoadGame(int slot) {
  if (!IsSlot(slot)) return false;
  const auto bytes = ReadFile("Load Failed");
  if (!bytes) return false;
  const SaveFileImage image(*bytes);
  // Must come before Slot, which would complete a missing record with a new file's values, and the
  // player would load a fresh game of 500 credits instead of getting a message.
  if (!image.HasSlot(slot)) {
    messages_.Warn("Load Failed", "Game " + SlotNumber(slot) + " cannot be loaded: the save file " + Quoted() +
                                      " ends before it (the file has " + std::to_string(bytes->size()) +
                                      " bytes, the game needs " + std::to_string(SlotEnd(slot)) +
                                      "). Nothing was changed.");
    return false;
  }
  const SaveRecord record = image.Slot(slot);
  const auto read = ReadGame(record);
  if (const auto* bad = std::get_if<BadMenuIndex>(&read)) {
    messages_.Warn("Load Failed", "Game " + SlotNumber(slot) + " of the save file " + Quoted() +
                                      " cannot be loaded: its " + std::string(FieldMeaning(bad->Field)) +
                                      " is \"" + bad->Text + "\" instead of a number from 0 to " +
                                      std::to_string(bad->Choices - 1) +
                                      ". The game seems damaged; nothing was changed.");
    return false;
  }
  if (const auto* bad = std::get_if<BadLastWager>(&read)) {
    messages_.Warn("Load Failed", "Game " + SlotNumber(slot) + " of the save file " + Quoted() +
                                      " cannot be loaded: its last wager is " + std::to_string(bad->LastWager) +
                                      " credits, but its bet amount allows from 0 to " +
                                      std::to_string(bad->MaxWager) +
                                      ". The game seems damaged; nothing was changed.");
    return false;
  }
  // Every refusal has returned by now, so a failed load leaves the buffer and the session alone,
  // and the variant can only hold a SavedGame.
  buffer_ = record;

  const SavedGame& game = std::get<SavedGame>(read);
  const auto t = static_cast<std::size_t>(s_.CurrentTheme);
  s_.Credits = game.Figures.Credits;
  s_.BankTotal = game.Figures.BankTotal;
  s_.TotalWagered[t] = game.Figures.TotalWagered;
  s_.TotalWon[t] = game.Figures.TotalWon;
  s_.Jackpot[t] = game.Figures.Jackpot;
  // The field is six characters wide, so the count is at most 999999 and fits.
  s_.SpinCount[t] = static_cast<std::int32_t>(game.Figures.SpinCount);
  menus_.SelectBetAmount(game.Menus.Bet);
  menus_.SelectDigitColour(game.Menus.Digits);
  menus_.SelectSpinSpeed(game.Menus.Speed);
  // Has to follow SelectBetAmount, which clears LastWager; set earlier, the loaded value would be
  // lost.
  s_.LastWager = static_cast<int>(game.Figures.LastWager);
  menus_.BuildReels();
  return true;
}

bool SavedGames::SaveGame(int slot, const std::string& name) {
  if (!IsSlot(slot)) return false;
  const SavedGame game{CurrentFigures(s_),
                       {FirstChecked(marks_, MenuItem::BetAmount, BetChoices),
                        FirstChecked(marks_, MenuItem::DigitColor, DigitChoices),
                        FirstChecked(marks_, MenuItem::SpinSpeed, SpeedChoices)}};

  // A save file removed while the dialog was open is simply made anew.
  auto image = SaveFileImage::New();
  // Remembered for the messages below, which may say that the file was not changed only if there
  // was one.
  const bool existed = files_.Exists(SaveFilePath());
  if (existed) {
    const auto bytes = ReadFile("Save Failed");
    // Giving up here matters: going on with the new image would overwrite the other nine games
    // with starting values.
    if (!bytes) return false;
    image = SaveFileImage(*bytes);
  }

  // The slot's reserved fields and any menu without a check mark keep what
  // the file holds for this slot.
  SaveRecord record = image.Slot(slot);
  // WriteGame works on a copy of the slot, so an overflow leaves both the image and the file as
  // they were.
  if (const auto overflow = WriteGame(record, name, game)) {
    const auto width = SpanOf(overflow->Field).width;
    messages_.Warn("Cannot Save Game", "The game cannot be saved: its " +
                                           std::string(FieldMeaning(overflow->Field)) + ", " + overflow->Text +
                                           ", needs more than the " + std::to_string(width) +
                                           " characters the save file keeps for it." +
                                           (existed ? " The save file " + Quoted() + " was not changed." : ""));
    return false;
  }
  // Also completes a short file, so the bytes written cover all ten slots.
  image.PutSlot(slot, record);
  if (const auto failure = files_.ReplaceStart(SaveFilePath(), image.Bytes())) {
    messages_.Warn("Save Failed", "The game could not be saved in " + Quoted() + ": " + failure->Reason +
                                      (existed ? ". The file was not changed." : "."));
    return false;
  }
  // Set only after the write has succeeded, so the buffer never shows a record that failed to
  // reach the file.
  buffer_ = record;
  return true;
}

}  // namespace tikirama
