#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <variant>

#include "FileLimits.h"
#include "FileStore.h"

namespace tikirama {

// Reads a whole file with the standard library alone, for the sounds and
// songs, which the core reads by path without a file store. Like the file
// stores it opens only a regular file (or a link to one) of at most
// `maxBytes` bytes, looked at before it is opened, so a pipe, a device or a
// huge file under a sound's name is refused at once. The standard library
// cannot open without blocking: a pipe put under the name between the look
// and the open would still be waited on.
inline std::variant<std::string, FileFailure> ReadRegularFile(const std::string& path, std::uint64_t maxBytes) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error) return FileFailure{error.message()};
  switch (status.type()) {
    case fs::file_type::regular: break;
    case fs::file_type::directory: return FileFailure{"it is a folder, not a file"};
    case fs::file_type::fifo: return FileFailure{"it is a pipe, not a file"};
    case fs::file_type::socket: return FileFailure{"it is a socket, not a file"};
    case fs::file_type::character:
    case fs::file_type::block: return FileFailure{"it is a device, not a file"};
    default: return FileFailure{"it is not a file"};
  }
  const std::uint64_t size = fs::file_size(path, error);
  if (error) return FileFailure{error.message()};
  if (size > maxBytes) return FileFailure{TooLargeReason(size, maxBytes)};
  std::ifstream file(path, std::ios::binary);
  if (!file) return FileFailure{"the file cannot be opened"};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

}  // namespace tikirama
