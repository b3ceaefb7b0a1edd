#pragma once

#include <cstddef>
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

// Whole-file access for the game's files beside the program: the saved games
// and the banner texts. The game reads a file whole (or its start) and writes
// it whole; the tests put a failing disk behind this to prove that a failure
// loses nothing. Every front end implements it with its own file calls.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // Whether anything, file or folder, has this path.
  virtual bool Exists(const std::string& path) const = 0;

  // The file's bytes. A folder in the file's place is a failure, not an
  // empty file.
  virtual std::variant<std::string, FileFailure> ReadAll(const std::string& path) const = 0;

  // At most the first `maxBytes` bytes of the file, for files of which the
  // game never uses more: a huge file then costs no more than its start.
  virtual std::variant<std::string, FileFailure> ReadStart(const std::string& path,
                                                           std::size_t maxBytes) const = 0;

  // Gives the file exactly these bytes in one step: after a failure, or a
  // crash half-way, the file is as it was before.
  virtual std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace tikirama
