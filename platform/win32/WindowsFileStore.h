#pragma once

#include <string>
#include <utility>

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
//
// The folder named by MakeOnFirstWrite, the player's folder for the saves,
// is made when the first file is written into it; other folders are never
// made, so a missing program folder stays a failure the player hears about.
class WindowsFileStore : public FileStore {
 public:
  void MakeOnFirstWrite(std::string folder) { madeOnFirstWrite_ = std::move(folder); }

  bool Exists(const std::string& path) const override;
  std::variant<std::string, FileFailure> ReadAll(const std::string& path, std::uint64_t maxBytes) const override;
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override;
  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override;
  std::optional<FileFailure> ReplaceStart(const std::string& path, std::string_view bytes) override;

 private:
  std::optional<FileFailure> Replace(const std::string& path, std::string_view bytes, bool keepTail);
  std::optional<FileFailure> MakeFolderFor(const std::wstring& name) const;

  std::string madeOnFirstWrite_;
};

}  // namespace tikirama::win32
