#pragma once

#include "FileStore.h"

namespace tikirama::win32 {

// The game's files on a Windows disk. Paths are UTF-8 and become UTF-16 for
// the wide-character calls; Windows compares names without regard to case.
// A file is replaced in one step: the bytes go to a temporary file beside it,
// which then takes the old one's place with MoveFileExW, so a failure or a
// crash half-way leaves the old file as it was. The temporary file has one
// name for each file (the name and ".new"), so one cut short by a crash is
// overwritten, and then moved away, by the next replacement. Only files on a
// disk are read or replaced: a folder, a pipe or a device (CON, NUL, COM1)
// under the name is refused, and so is a file over its size limit.
class WindowsFileStore : public FileStore {
 public:
  bool Exists(const std::string& path) const override;
  std::variant<std::string, FileFailure> ReadAll(const std::string& path, std::uint64_t maxBytes) const override;
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override;
  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override;
  std::optional<FileFailure> ReplaceStart(const std::string& path, std::string_view bytes) override;

 private:
  std::optional<FileFailure> Replace(const std::string& path, std::string_view bytes, bool keepTail);
};

}  // namespace tikirama::win32
