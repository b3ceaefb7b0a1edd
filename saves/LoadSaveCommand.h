#pragma once

#include "LoadSaveView.h"
#include "SavedGames.h"

namespace tikirama {

// File > "Load " (index 0) and File > "Save" (index 1): makes sure the
// current theme's save file exists and runs the Load/Save dialog over the slot
// names, which loads or saves the game itself (LoadSaveModel.h).
// No dialog opens when the file cannot be made or read; the player has been
// told why.
void RunLoadSaveCommand(SavedGames& games, LoadSaveView& view, int index);

}  // namespace tikirama
