/*
 * Opens the Load/Save dialog once the save file and its slot names are at hand.
 */
#include "LoadSaveCommand.h"

namespace tikirama {

void RunLoadSaveCommand(SavedGames& games, LoadSaveView& view, int index) {
  if (index != 0 && index != 1) return;
  if (!games.EnsureSaveFile()) return;
  auto names = games.ReadSlotNames();
  if (!names) return;
  const DialogMode mode = index == 0 ? DialogMode::Load : DialogMode::Save;
  // The model lives only until this function returns, so the view must not keep it.
  LoadSaveModel model(games, std::move(*names), mode);
  view.RunLoadSave(model);
}

}  // namespace tikirama
