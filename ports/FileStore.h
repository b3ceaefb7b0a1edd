#pragma once

#include <cstddef>
#include <cstdint>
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

// Whole-file access for the game's files beside the program: pictures,
// saved games and banner texts. The game reads a file whole (or its start)
// and writes it whole; the tests put a failing disk behind this to prove that
// a failure loses nothing. Every front end implements it with its own file
// calls.
//
// Only a regular file, or a link to one, is ever read or replaced. Anything
// else under the name (a folder, a pipe, a device, a socket) is refused at
// once, without waiting on it, and so is a file over the size limit of its
// kind (FileLimits.h), before a byte of it is read.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // Whether anything, file or folder, has this path.
  virtual bool Exists(const std::string& path) const = 0;

  // The file's bytes, when it has at most `maxBytes` of them.
  virtual std::variant<std::string, FileFailure> ReadAll(const std::string& path,
                                                         std::uint64_t maxBytes) const = 0;

  // At most the first `maxBytes` bytes of the file, for files of which the
  // game never uses more: a huge file then costs no more than its start.
  virtual std::variant<std::string, FileFailure> ReadStart(const std::string& path,
                                                           std::size_t maxBytes) const = 0;

  // Gives the file exactly these bytes in one step: after a failure, or a
  // crash half-way, the file is as it was before. Temporary files that
  // earlier replacements of the same file left behind when they were cut
  // short are removed once the file has its new bytes.
  virtual std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) = 0;

  // Like ReplaceAll, but only the file's first bytes.size() bytes change:
  // whatever the file holds after them is kept, copied across without being
  // held in memory.
  virtual std::optional<FileFailure> ReplaceStart(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace tikirama
