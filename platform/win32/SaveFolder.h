#pragma once

#include <string>

namespace tikirama::win32 {

class WindowsFileStore;

// Where the game keeps its saved games and banner texts on Windows. An
// unpacked game keeps them beside itself while the player may write into its
// folder, exactly as it always did; an installed game (its uninstaller lies
// beside it) and a game in a folder the player may not write to keep them in
// the player's roaming application data, %APPDATA%\Tikirama, so that they
// follow the player and survive an update or an uninstall. That folder is
// made by the first file written into it, so a game that is only played
// leaves nothing behind.
//
// Called by the start-up with the program's folder, before the game is
// made: the folder for the saves (the program's own, or the roaming one,
// which the file store is told to make).
std::string SaveFolderFor(const std::string& programFolder, WindowsFileStore& files);

}  // namespace tikirama::win32
