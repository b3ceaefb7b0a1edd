#pragma once

#include <filesystem>

#include "FileStore.h"

namespace tikirama {

// The files of the saved games and banner texts. The user's data folder is
// made, with its parents, only when the first file is written into it, so a
// game that is only played leaves nothing behind. Other folders are never
// made: a missing program folder stays a failure the player hears about.
class SaveFolderStore final : public FileStore {
 public:
  SaveFolderStore(FileStore& files, std::filesystem::path saveFolder);

  bool Exists(const std::string& path) const override;
  std::variant<std::string, FileFailure> ReadAll(const std::string& path, std::uint64_t maxBytes) const override;
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override;
  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override;
  std::optional<FileFailure> ReplaceStart(const std::string& path, std::string_view bytes) override;

 private:
  // Makes the data folder when `path` lies in it.
  std::optional<FileFailure> MakeFolderFor(const std::string& path) const;

  FileStore& files_;
  std::filesystem::path saveFolder_;
};

}  // namespace tikirama
