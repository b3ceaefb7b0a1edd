/*
 * Passes file calls on to another store, which must outlive this one because only a reference is
 * kept. Both replacing calls first make the save folder if the path lies in it, and stop with that
 * failure if it can't be made. Reads never create it.
 */
#include "SaveFolderStore.h"

#include <system_error>
#include <utility>

#include "FileFailureReasons.h"

namespace tikirama {

SaveFolderStore::SaveFolderStore(FileStore& files, std::filesystem::path saveFolder)
    : files_(files), saveFolder_(std::move(saveFolder)) {}

bool SaveFolderStore::Exists(const std::string& path) const { return files_.Exists(path); }

std::variant<std::string, FileFailure> SaveFolderStore::ReadAll(const std::string& path,
                                                                std::uint64_t maxBytes) const {
  return files_.ReadAll(path, maxBytes);
}

std::variant<std::string, FileFailure> SaveFolderStore::ReadStart(const std::string& path,
                                                                 std::size_t maxBytes) const {
  return files_.ReadStart(path, maxBytes);
}

std::optional<FileFailure> SaveFolderStore::MakeFolderFor(const std::string& path) const {
  // Compares paths as written and only for the direct parent: with the folder /a/b, /a/b/c matches
  // but /a/b/d/c does not.
  if (std::filesystem::path(path).parent_path() == saveFolder_) {
    std::error_code failure;
    // An existing folder is no error, so the error code decides, not the returned bool.
    std::filesystem::create_directories(saveFolder_, failure);
    if (failure) return FileFailure{FolderCannotBeMadeReason(saveFolder_.string(), failure.message())};
  }
  return std::nullopt;
}

std::optional<FileFailure> SaveFolderStore::ReplaceAll(const std::string& path, std::string_view bytes) {
  if (auto failure = MakeFolderFor(path)) return failure;
  return files_.ReplaceAll(path, bytes);
}

std::optional<FileFailure> SaveFolderStore::ReplaceStart(const std::string& path, std::string_view bytes) {
  if (auto failure = MakeFolderFor(path)) return failure;
  return files_.ReplaceStart(path, bytes);
}

}  // namespace tikirama
