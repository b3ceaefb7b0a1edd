#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tikirama {

// Where the game reads its pictures, sounds, songs and manual, and where it
// keeps its saved games and banner texts. Both are the program's own folder
// for the build folder and for a game unpacked into a folder of its own.
struct GameFolders {
  std::filesystem::path data;
  std::filesystem::path saves;
  friend bool operator==(const GameFolders&, const GameFolders&) = default;
};

// What the start-up finds on the machine, gathered by FindGameFolders.
struct FolderFacts {
  std::filesystem::path programDir;
  bool dataBesideProgram = false;  // the program's folder holds the game's data files
  bool installedDataFound = false;  // InstalledDataFolder(programDir) holds them
  bool programDirWritable = false;
  std::optional<std::filesystem::path> userDataFolder;  // see UserDataFolder
};

// The data folder of an installed game: share/tikirama beside the program's
// bin folder.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programDir);

// The user's own folder for the game's files: $XDG_DATA_HOME/tikirama, or
// ~/.local/share/tikirama when that variable is unset, empty or not an
// absolute path. Nothing when there is no home folder either.
std::optional<std::filesystem::path> UserDataFolder(std::string_view xdgDataHome, std::string_view home);

// The data come from beside the program when they lie there, else from the
// installed data folder. The saves stay beside a program that carries its
// data and may write into its folder, exactly as a portable game always did;
// an installed game, or one in a folder the player may not write to, keeps
// them in the user's data folder, so that a game saved is found again after
// an update and root never writes into /usr/bin.
GameFolders ChooseGameFolders(const FolderFacts& facts);

// ChooseGameFolders for the real file system.
GameFolders FindGameFolders(const std::filesystem::path& programDir, std::string_view xdgDataHome,
                            std::string_view home);

}  // namespace tikirama
