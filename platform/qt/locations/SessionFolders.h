#pragma once

#include "GameFolders.h"
#include "GameSession.h"

namespace tikirama {

// The game's folders for this run: found from the program's own folder, the
// XDG_DATA_HOME and HOME of the player. Needs the application object.
GameFolders ProgramGameFolders();

// Points the session at the folders of the game's files, and adds to the
// About text where the saved games are, so that a player can find, copy or
// back them up. Called by the start-up before the main window loads.
void PlaceGameFiles(GameSession& s, const GameFolders& folders);

}  // namespace tikirama
