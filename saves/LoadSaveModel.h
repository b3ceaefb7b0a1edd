#pragma once

#include <array>
#include <string>
#include <string_view>

#include "DialogStep.h"
#include "SaveRecord.h"
#include "SavedGames.h"

namespace tikirama {

enum class DialogMode { Load, Save };

// The Load/Save dialog as the game runs it: ten slot buttons named after the
// saved games of the current theme, Cancel, and in the Save dialog, once a
// slot is picked, the name box with its label and OK. A front end lays out the
// controls, shows what this says and passes every press on.
//
// The caption says what the dialog does: "Load a Game" loads the game of the
// first slot clicked (SlotToLoad names it) and closes; "Save a Game" asks for a
// name first and saves when OK is pressed. Cancel, Escape and the close box
// change nothing. The click's game is loaded before the dialog closes, so the
// machine shows it at once, however long the window system takes to take the
// dialog away.
class LoadSaveModel {
 public:
  static constexpr std::string_view NameLabel = "Name of Game:";
  static constexpr std::string_view CancelCaption = "&Cancel";
  static constexpr std::string_view OkCaption = "&OK";

  // Opening the dialog forgets the slots picked at its last use.
  LoadSaveModel(SavedGames& games, std::array<std::string, SlotCount> names, DialogMode mode);

  DialogMode Mode() const { return mode_; }
  std::string_view Caption() const;

  // The game in a slot, for its button: UTF-8, shown as it is ("&" too).
  const std::string& SlotName(int slot) const { return names_[static_cast<std::size_t>(slot)]; }

  // Whether the name box, its label and OK are shown: once a slot has been
  // picked in the Save dialog. OK is then the default button, Cancel before.
  bool AsksForName() const { return saveSlot_ >= 0; }

  // The slot picked for saving, or -1. The name box starts with its name.
  int SaveSlot() const { return saveSlot_; }

  // A slot button. In the Load dialog it loads the slot's game and closes,
  // also when the game cannot be loaded (the player has been told why); in the
  // Save dialog it asks for the name to save under.
  DialogStep PickSlot(int slot);

  // OK, with the name box's text in UTF-8: saves under the name without its
  // surrounding blanks, unless nothing is left of it. Closes in every case.
  DialogStep ConfirmName(std::string_view typed);

  // Cancel, Escape or the close box.
  DialogStep Cancel() { return DialogStep::Close; }

  // When the name box gets the focus, its text is selected from the start for
  // this many UTF-16 units, the measure of the text boxes of Qt and Windows:
  // the length of the text without its surrounding blanks, so that typing
  // replaces the name.
  static int NameSelectionLength(std::string_view text);

 private:
  SavedGames& games_;
  std::array<std::string, SlotCount> names_;
  DialogMode mode_;
  int saveSlot_ = -1;
};

}  // namespace tikirama
