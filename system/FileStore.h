#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tikirama {

// Why a file operation failed, in words for the player ("No space left on
// device").
struct FileFailure {
  std::string Reason;
};

// Whole-file access for the game's files, saved games first of all. The game reads a save file whole and
// writes it whole; the tests put a failing disk behind this to prove that a
// failure loses nothing.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // Whether anything, file or folder, has this path.
  virtual bool Exists(const std::string& path) const = 0;

  virtual std::variant<std::string, FileFailure> ReadAll(const std::string& path) const = 0;

  // Gives the file exactly these bytes in one step: after a failure, or a
  // crash half-way, the file is as it was before.
  virtual std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace tikirama
