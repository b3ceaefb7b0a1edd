#pragma once

#include <array>
#include <optional>
#include <string>

#include "FileStore.h"
#include "GameSession.h"
#include "MenuItems.h"
#include "MessageBoxes.h"
#include "SaveRecord.h"
#include "SavedGameMenus.h"

namespace tikirama {

// The ten saved games of the theme being played, kept in the theme's file
// beside the program (TROPICAL.SAV, CORAL.SAV, SAFARI.SAV). The File menu's
// Load and Save commands and the Load/Save dialog use it.
//
// Nothing is ever lost: every save rewrites the whole file in one step, and
// every failure (a file that cannot be created, read or written, a value too
// large for its field, a slot the file does not hold or that is damaged)
// shows a message naming the file and the reason, and leaves the file and
// the game exactly as they were.
class SavedGames {
 public:
  // `marks` are the menu bar's check marks: a save writes the checked Bet
  // Amount, Digit Colors and Spin Speed items.
  SavedGames(GameSession& session, SavedGameMenus& menus, const MenuMarks& marks, MessageBoxes& messages,
             FileStore& files)
      : s_(session), menus_(menus), marks_(marks), messages_(messages), files_(files) {}

  GameSession& Session() { return s_; }

  // The current theme's save file.
  std::string SaveFilePath() const;

  // Creates the current theme's save file if there is none. False when it
  // could not be created; the player has been told why.
  bool EnsureSaveFile();

  // The names of the ten slots, for the dialog's buttons, read one after
  // another through the record buffer. Nothing when the file cannot be read.
  std::optional<std::array<std::string, SlotCount>> ReadSlotNames();

  // Restores the game in a slot (0 to 9) into the current theme: the money,
  // the theme's totals, pool and spin count, then the bet amount, digit
  // colour and spin speed as if chosen from the menus, then the last wager,
  // and finally the reels are rebuilt. False, with nothing changed, when the
  // slot cannot be loaded.
  bool LoadGame(int slot);

  // Writes the current game into a slot (0 to 9) under a name. False, with
  // the file unchanged, when the game cannot be saved.
  bool SaveGame(int slot, const std::string& name);

  // The record last read from the file or written to it.
  const SaveRecord& RecordBuffer() const { return buffer_; }

 private:
  std::optional<std::string> ReadFile(const char* title);
  std::string Quoted() const;

  GameSession& s_;
  SavedGameMenus& menus_;
  const MenuMarks& marks_;
  MessageBoxes& messages_;
  FileStore& files_;
  SaveRecord buffer_;
};

}  // namespace tikirama
