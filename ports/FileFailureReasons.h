#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "FileLimits.h"

namespace tikirama {

// The words a player reads about a file the game cannot read or replace, for
// FileFailure::Reason. Every file store builds its reasons from these, so a
// folder under a save's name reads the same on every system; only the
// system's own words for an error (errno, GetLastError) come from the
// system.

// What lies under a file's name when it is no regular file.
enum class NotAFile { Folder, Pipe, Socket, Device, Other };

inline std::string NotAFileReason(NotAFile kind) {
  switch (kind) {
    case NotAFile::Folder: return "it is a folder, not a file";
    case NotAFile::Pipe: return "it is a pipe, not a file";
    case NotAFile::Socket: return "it is a socket, not a file";
    case NotAFile::Device: return "it is a device, not a file";
    case NotAFile::Other: break;
  }
  return "it is not a file";
}

// A size for the player: "5170 bytes", "64 KB", "190.7 MB". Built by
// appending, which keeps GCC 12's false overlap warning about inserting
// into a string away.
inline std::string SizeInWords(std::uint64_t bytes) {
  std::string words;
  if (bytes < KiB) {
    words += std::to_string(bytes);
    words += bytes == 1 ? " byte" : " bytes";
    return words;
  }
  const bool megabytes = bytes >= MiB;
  const std::uint64_t tenths = bytes * 10 / (megabytes ? MiB : KiB);
  words += std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    words += '.';
    words += std::to_string(tenths % 10);
  }
  words += megabytes ? " MB" : " KB";
  return words;
}

// Why a file over its limit is not read, for FileFailure.
inline std::string TooLargeReason(std::uint64_t size, std::uint64_t limit) {
  std::string sizeWords = SizeInWords(size);
  std::string limitWords = SizeInWords(limit);
  // A file just over its limit is told in bytes, not as "64 KB, longer than 64 KB".
  if (sizeWords == limitWords) {
    sizeWords = std::to_string(size);
    sizeWords += " bytes";
    limitWords = std::to_string(limit);
    limitWords += " bytes";
  }
  std::string reason = "it is ";
  reason += sizeWords;
  reason += " long, and the game reads no such file longer than ";
  reason += limitWords;
  return reason;
}

// Why no new file can be made in `folder`: the folder's permissions refuse
// it (`readOnlyDisk` false) or its disk takes no writes. `systemWords` is the
// system's own text for the error.
inline std::string FolderTakesNoFilesReason(std::string_view folder, bool readOnlyDisk,
                                            std::string_view systemWords) {
  std::string reason = "the folder \"";
  reason += folder;
  reason += readOnlyDisk ? "\" is on a read-only disk (" : "\" does not let the game create files in it (";
  reason += systemWords;
  reason += ')';
  return reason;
}

// Why the folder a file belongs in could not be made (its parent is a file,
// or may not be written in).
inline std::string FolderCannotBeMadeReason(std::string_view folder, std::string_view systemWords) {
  std::string reason = "the folder \"";
  reason += folder;
  reason += "\" cannot be made (";
  reason += systemWords;
  reason += ')';
  return reason;
}

}  // namespace tikirama
