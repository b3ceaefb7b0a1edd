#pragma once

#include "SavedGames.h"

class QWidget;

namespace tikirama {

// File > "Load " (Index 0) and File > "Save" (Index 1): makes sure the current
// theme's save file exists, shows the Load/Save dialog over `parent` and, once
// it has closed, loads the slot picked in the Load dialog.
void mnuLoadSave_Click(SavedGames& games, QWidget* parent, int Index);

}  // namespace tikirama
