#pragma once

#include <functional>
#include <string>

#include "DiskFileStore.h"
#include "FileStore.h"

namespace tikirama::web {

// The game's files in the browser. The page's data files (pictures, sounds,
// songs) lie in the module's memory file system, preloaded with the page,
// which the POSIX file store reads and writes like a disk; the saved games
// and banner texts are written there too and each replacement is kept in the
// browser's local storage under the file's name, byte for byte, from which
// the page restores them on its next load. When the browser
// refuses to keep a file (storage full, or a private window) the game plays
// on with the file in memory, and `refused` is told the file's name and the
// browser's reason, once.
class BrowserFileStore : public FileStore {
 public:
  explicit BrowserFileStore(std::function<void(const std::string& path, const std::string& reason)> refused);

  bool Exists(const std::string& path) const override;
  std::variant<std::string, FileFailure> ReadAll(const std::string& path, std::uint64_t maxBytes) const override;
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override;
  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override;
  std::optional<FileFailure> ReplaceStart(const std::string& path, std::string_view bytes) override;

 private:
  // Keeps the file as it now is in the page's storage.
  void Keep(const std::string& path);

  DiskFileStore disk_;
  std::function<void(const std::string&, const std::string&)> refused_;
  bool told_ = false;
};

}  // namespace tikirama::web
