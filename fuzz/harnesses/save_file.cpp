// Feeds whole saved-game files to the Load/Save procedures, through a disk
// held in memory. Loading must never write and a refused load must change
// nothing in the game; a save must change only its slot's record (a short
// file completed as a new file would be); and what was saved must load back
// the same.
//
// Input: the name to save under, then the file's bytes, then (taken from the
// end by FuzzedDataProvider) the length of the name and the theme and slot.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "SaveFileImage.h"
#include "SavedGame.h"
#include "SavedGames.h"
#include "saved_games_fakes.h"

using namespace tikirama;
using namespace tikirama::testing;

namespace {

// What a load sets, for comparing a game with the game saved from it.
auto LoadedState(const GameSession& s, const RecordingMenus& menus) {
  const auto t = static_cast<std::size_t>(s.CurrentTheme);
  return std::tuple(s.Credits, s.BankTotal, s.LastWager, s.TotalWagered[t], s.TotalWon[t], s.Jackpot[t],
                    s.SpinCount[t], menus.bet, menus.digits, menus.speed);
}

void CheckOnlySlotChanged(const std::string& before, const std::string& after, int slot) {
  const std::string completed = SaveFileImage::New().Bytes();
  FUZZ_REQUIRE(after.size() == std::max(before.size(), completed.size()));
  const auto first = static_cast<std::size_t>(slot) * SlotStride;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i >= first && i < first + RecordSize) continue;
    FUZZ_REQUIRE(after[i] == (i < before.size() ? before[i] : completed[i]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int choice = in.ConsumeIntegralInRange(0, ThemeCount * SlotCount - 1);
  const int theme = choice / SlotCount;
  const int slot = choice % SlotCount;
  const std::string name = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, 60));
  const std::string file = in.ConsumeRemainingBytesAsString();

  GameSession s = SessionInTheme(theme, "/game");
  RecordingMenus menus(s);
  RecordingMessages messages;
  MemoryFileStore disk;
  SavedGames games(s, menus, menus, messages, disk);
  const std::string path = games.SaveFilePath();
  disk.files[path] = file;

  FUZZ_REQUIRE(games.ReadSlotNames().has_value());
  const auto before = GameState(s);
  const auto menusBefore = std::tuple(menus.bet, menus.digits, menus.speed);
  if (!games.LoadGame(slot)) {
    FUZZ_REQUIRE(GameState(s) == before);
    FUZZ_REQUIRE(std::tuple(menus.bet, menus.digits, menus.speed) == menusBefore);
    FUZZ_REQUIRE(messages.shown.size() == 1);
  }
  FUZZ_REQUIRE(disk.files.at(path) == file);

  const auto saved = LoadedState(s, menus);
  if (!games.SaveGame(slot, name)) {
    FUZZ_REQUIRE(disk.files.at(path) == file);
    return 0;
  }
  const std::string written = disk.files.at(path);
  CheckOnlySlotChanged(file, written, slot);

  // Another game in its place, then the saved one loaded back.
  s.Credits += 1;
  s.LastWager = 0;
  menus.bet = NoChoice;
  FUZZ_REQUIRE(games.LoadGame(slot));
  FUZZ_REQUIRE(LoadedState(s, menus) == saved);
  FUZZ_REQUIRE(disk.files.at(path) == written);
  return 0;
}
