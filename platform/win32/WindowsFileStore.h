#pragma once

#include "FileStore.h"

namespace tikirama::win32 {

// The game's files on a Windows disk. Paths are UTF-8 and become UTF-16 for
// the wide-character calls; Windows compares names without regard to case.
// A file is replaced in one step: the bytes go to a temporary file beside it,
// which then takes the old one's place with MoveFileExW, so a failure or a
// crash half-way leaves the old file as it was.
class WindowsFileStore : public FileStore {
 public:
  bool Exists(const std::string& path) const override;
  std::variant<std::string, FileFailure> ReadAll(const std::string& path) const override;
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override;
  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override;
};

}  // namespace tikirama::win32
