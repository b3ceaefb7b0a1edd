#include "LoadSaveCommand.h"

#include "LoadSaveDialog.h"

namespace tikirama {

void mnuLoadSave_Click(SavedGames& games, QWidget* parent, int Index) {
  if (Index != 0 && Index != 1) return;
  if (!games.EnsureSaveFile()) return;
  const auto names = games.ReadSlotNames();
  if (!names) return;
  const DialogMode mode = Index == 0 ? DialogMode::Load : DialogMode::Save;
  {
    LoadSave dialog(games, *names, mode, parent);
    dialog.exec();
  }
  const int slot = games.Session().LoadSlot;
  if (mode == DialogMode::Load && slot >= 0) games.LoadGame(slot);
}

}  // namespace tikirama
