#pragma once

#include "GameFolders.h"

namespace tikirama {

// The game's folders for this run: found from the program's own folder, the
// XDG_DATA_HOME and HOME of the player. Needs the application object.
GameFolders ProgramGameFolders();

}  // namespace tikirama
