#include "GameFolders.h"

#include <unistd.h>

#include <system_error>

namespace tikirama {

namespace {

// The first theme's reel pictures: without them there is no machine to
// show, so the folder that holds them is the game's data folder.
constexpr const char* DataMarker = "TROPICAL.BMP";

bool HoldsData(const std::filesystem::path& folder) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(folder / DataMarker, ignored);
}

// access() answers for the real user and sees read-only mounts, which the
// permission bits alone do not show.
bool Writable(const std::filesystem::path& folder) {
  std::error_code ignored;
  return std::filesystem::is_directory(folder, ignored) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::filesystem::path InstalledDataFolder(const std::filesystem::path& programDir) {
  return (programDir / TIKIRAMA_INSTALLED_DATA_DIR).lexically_normal();
}

std::optional<std::filesystem::path> UserDataFolder(std::string_view xdgDataHome, std::string_view home) {
  const std::filesystem::path configured(xdgDataHome);
  if (configured.is_absolute()) return configured / "tikirama";
  const std::filesystem::path homeFolder(home);
  if (!homeFolder.is_absolute()) return std::nullopt;
  return homeFolder / ".local" / "share" / "tikirama";
}

GameFolders ChooseGameFolders(const FolderFacts& facts) {
  const bool installed = !facts.dataBesideProgram && facts.installedDataFound;
  GameFolders folders;
  folders.data = installed ? InstalledDataFolder(facts.programDir) : facts.programDir;
  const bool besideProgram = !installed && facts.programDirWritable;
  // Without a home folder the saves stay beside the program, where a failed
  // write is reported with the folder's name.
  folders.saves = besideProgram || !facts.userDataFolder ? facts.programDir : *facts.userDataFolder;
  return folders;
}

GameFolders FindGameFolders(const std::filesystem::path& programDir, std::string_view xdgDataHome,
                            std::string_view home) {
  FolderFacts facts;
  facts.programDir = programDir;
  facts.dataBesideProgram = HoldsData(programDir);
  facts.installedDataFound = !facts.dataBesideProgram && HoldsData(InstalledDataFolder(programDir));
  facts.programDirWritable = Writable(programDir);
  facts.userDataFolder = UserDataFolder(xdgDataHome, home);
  return ChooseGameFolders(facts);
}

}  // namespace tikirama
