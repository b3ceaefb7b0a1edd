/*
 * Decides what each press in the Load/Save dialog does, without any window code. PickSlot loads at
 * once in Load mode; in Save mode it only remembers the slot, which ConfirmName then needs to
 * save.
 */
#include "LoadSaveModel.h"

#include "Blanks.h"

namespace tikirama {

namespace {

// UTF-16 units of UTF-8 text: one per character, two for a character beyond
// the basic plane (a four-byte sequence).
int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) are skipped, so the bytes C3 A9 count 1. A lead byte from F0
    // up is counted here and again below, so F0 9F 98 80 counts 2.
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

}  // namespace

LoadSaveModel::LoadSaveModel(SavedGames& games, std::array<std::string, SlotCount> names, DialogMode mode)
    : games_(games), names_(std::move(names)), mode_(mode) {
  games_.Session().SlotToLoad = -1;
}

std::string_view LoadSaveModel::Caption() const {
  return mode_ == DialogMode::Load ? "Load a Game" : "Save a Game";
}

DialogStep LoadSaveModel::PickSlot(int slot) {
  if (slot < 0 || slot >= SlotCount) return DialogStep::Stay;
  if (mode_ == DialogMode::Save) {
    saveSlot_ = slot;
    return DialogStep::Stay;
  }
  games_.Session().SlotToLoad = slot;
  games_.LoadGame(slot);
  return DialogStep::Close;
}

DialogStep LoadSaveModel::ConfirmName(std::string_view typed) {
  const std::string name = TrimBlanks(typed);
  if (saveSlot_ >= 0 && !name.empty()) games_.SaveGame(saveSlot_, name);
  return DialogStep::Close;
}

int LoadSaveModel::NameSelectionLength(std::string_view text) { return Utf16Length(TrimBlanks(text)); }

}  // namespace tikirama
