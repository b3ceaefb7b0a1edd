#pragma once

#include "FileStore.h"

namespace tikirama {

// The game's files on a POSIX disk, through the system's own file calls, for
// every front end on Linux or another Unix system. A path is opened only
// after it has been seen to hold a regular file, and then without blocking,
// so a pipe slipped in between cannot stop the game. A replacement is written
// to a temporary file in the same folder, named after the file with
// ".tikirama-" and six letters or digits, and renamed over the old file only
// when every byte is on disk.
class DiskFileStore final : public FileStore {
 public:
  bool Exists(const std::string& path) const override;
  std::variant<std::string, FileFailure> ReadAll(const std::string& path, std::uint64_t maxBytes) const override;
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override;
  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override;
  std::optional<FileFailure> ReplaceStart(const std::string& path, std::string_view bytes) override;

  // The part of a temporary file's name that follows the file's own name.
  static constexpr std::string_view TemporaryMarker = ".tikirama-";
};

}  // namespace tikirama
