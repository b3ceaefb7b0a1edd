#pragma once

// Stand-ins for the main window and the disk, shared by the saved-game tests.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "FileFailureReasons.h"
#include "FileLimits.h"
#include "FileStore.h"
#include "GameSession.h"
#include "MenuItems.h"
#include "MessageBoxes.h"
#include "SaveRecord.h"
#include "SavedGameMenus.h"
#include "ThemeInfo.h"

namespace tikirama::testing {

struct ShownMessage {
  std::string title;
  std::string text;
};

class RecordingMessages final : public MessageBoxes {
 public:
  void Warn(const std::string& title, const std::string& text) override { shown.push_back({title, text}); }
  std::vector<ShownMessage> shown;
};

// The main window's menus as the saved games see them: the commands and the
// check marks. Each command is recorded with the LastWager it found, and
// SelectBetAmount clears the wager as the real Bet Amount command does, so a
// test sees whether the saved last wager is put back after the bet amount has
// been chosen. The check marks are one item per menu, or none (NoChoice).
class RecordingMenus final : public SavedGameMenus, public MenuMarks {
 public:
  explicit RecordingMenus(GameSession& session) : s_(session) {}

  void SelectBetAmount(int index) override {
    Record("SelectBetAmount", index);
    s_.Wager = 0;
    s_.LastWager = 0;
    bet = index;
  }
  void SelectDigitColour(int index) override {
    Record("SelectDigitColour", index);
    digits = index;
  }
  void SelectSpinSpeed(int index) override {
    Record("SelectSpinSpeed", index);
    speed = index;
  }
  void BuildReels() override { Record("BuildReels", -1); }

  bool Checked(MenuId id) const override {
    switch (id.item) {
      case MenuItem::BetAmount: return id.index == bet;
      case MenuItem::DigitColor: return id.index == digits;
      case MenuItem::SpinSpeed: return id.index == speed;
      default: return false;
    }
  }
  void SetChecked(MenuId, bool) override {}
  bool Enabled(MenuId) const override { return true; }
  void SetEnabled(MenuId, bool) override {}

  struct Call {
    std::string command;
    int index;
    int lastWagerThen;
    friend bool operator==(const Call&, const Call&) = default;
  };
  std::vector<Call> calls;
  // The start-up check marks: "$1", "Green", "Fast".
  int bet = 2;
  int digits = 2;
  int speed = 1;

 private:
  void Record(const std::string& command, int index) { calls.push_back({command, index, s_.LastWager}); }
  GameSession& s_;
};

// A disk held in memory that can be made to fail, as a full disk or a
// damaged one would.
class MemoryFileStore final : public FileStore {
 public:
  bool Exists(const std::string& path) const override { return files.contains(path); }
  std::variant<std::string, FileFailure> ReadAll(const std::string& path, std::uint64_t maxBytes) const override {
    auto bytes = ReadStart(path, SIZE_MAX);
    if (auto* text = std::get_if<std::string>(&bytes); text && text->size() > maxBytes) {
      return FileFailure{TooLargeReason(text->size(), maxBytes)};
    }
    return bytes;
  }
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override {
    if (readFailure) return FileFailure{*readFailure};
    const auto found = files.find(path);
    if (found == files.end()) return FileFailure{"No such file or directory"};
    return found->second.substr(0, maxBytes);
  }
  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override {
    if (writeFailure) return FileFailure{*writeFailure};
    files[path] = std::string(bytes);
    return std::nullopt;
  }
  std::optional<FileFailure> ReplaceStart(const std::string& path, std::string_view bytes) override {
    if (writeFailure) return FileFailure{*writeFailure};
    std::string& file = files[path];
    file = std::string(bytes) + (file.size() > bytes.size() ? file.substr(bytes.size()) : std::string());
    return std::nullopt;
  }

  std::map<std::string, std::string> files;
  std::optional<std::string> readFailure;
  std::optional<std::string> writeFailure;
};

// A session in theme `theme` with every figure a saved game keeps set to a
// value of its own, so that a test sees which of them a load or save touched.
inline GameSession SessionInTheme(int theme, const std::string& appDir) {
  GameSession s;
  s.AppDir = appDir;
  s.CurrentTheme = theme;
  s.ThemeInfo = ThemeTableRow(theme);
  s.Credits = 77700;
  s.BankTotal = 150000;
  s.LastWager = 3;
  for (std::size_t t = 0; t < ThemeCount; ++t) {
    const auto k = static_cast<Cents>(t + 1);
    s.TotalWagered[t] = 1000 * k;
    s.TotalWon[t] = 2000 * k;
    s.SpinCount[t] = static_cast<std::int32_t>(10 * k);
    s.Jackpot[t] = 6000 * k;
  }
  return s;
}

// Everything of the session a load may change, for comparing before and after.
inline auto GameState(const GameSession& s) {
  return std::tuple(s.Credits, s.BankTotal, s.Wager, s.LastWager, s.TotalWagered, s.TotalWon, s.SpinCount,
                    s.Jackpot, s.SlotToLoad);
}

// The bytes of a new file's slots: the blanks that fill every record, and
// slots 0 and 9 as the game on its original platform writes them.
inline const std::string Filler(400, ' ');
inline const std::string NewSlot0 =
    "Game Slot #1                            "
    "500       500       0           "
    "0           50        0     0  0000001 1121" +
    Filler + "\r\n";
inline const std::string NewSlot9 =
    "Game Slot #10                           "
    "500       500       0           "
    "0           50        0     0  0000001 1121" +
    Filler + "\r\n";

// Slot `slot` of a file's bytes, with its CR LF.
inline std::string SlotBytes(const std::string& file, int slot) {
  return file.substr(static_cast<std::size_t>(slot) * SlotStride, SlotStride);
}

}  // namespace tikirama::testing
