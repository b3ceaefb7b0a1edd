#pragma once

#include "FileStore.h"

namespace tikirama {

// The game's files on disk, through Qt. A replacement is written to a
// temporary file in the same folder and renamed over the old file only when
// every byte is on disk.
class DiskFileStore final : public FileStore {
 public:
  bool Exists(const std::string& path) const override;
  std::variant<std::string, FileFailure> ReadAll(const std::string& path) const override;
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override;
  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override;
};

}  // namespace tikirama
