/*
 * Stands in for the disk and the wall clock in tests. Reads and writes share one map from path to
 * contents, and the public fields let a test plant files, refuse writes and count those that
 * succeeded.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "FileFailureReasons.h"
#include "FileLimits.h"
#include "FileStore.h"
#include "WallClock.h"

namespace tikirama::testing {

// Files in memory, with a disk that can be made to refuse every write.
class MemoryFiles final : public FileStore {
 public:
  bool Exists(const std::string& path) const override { return files.count(path) > 0; }
  std::variant<std::string, FileFailure> ReadAll(const std::string& path, std::uint64_t maxBytes) const override {
    const auto found = files.find(path);
    if (found == files.end()) return FileFailure{"No such file or directory"};
    // A file of exactly `maxBytes` is still read.
    if (found->second.size() > maxBytes) return FileFailure{TooLargeReason(found->second.size(), maxBytes)};
    return found->second;
  }
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override {
    // Reads without a size limit and then cuts: with `maxBytes` 4, ten bytes give the first four,
    // and three come back whole.
    auto bytes = ReadAll(path, SIZE_MAX);
    if (auto* text = std::get_if<std::string>(&bytes); text && text->size() > maxBytes) text->resize(maxBytes);
    return bytes;
  }
  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override {
    // Refuses before touching the map, so the old contents and the count stay.
    if (full) return FileFailure{"No space left on device"};
    files[path] = std::string(bytes);
    ++writes;
    return std::nullopt;
  }
  std::optional<FileFailure> ReplaceStart(const std::string& path, std::string_view bytes) override {
    return ReplaceAll(path, bytes);
  }

  std::map<std::string, std::string> files;
  bool full = false;
  int writes = 0;
};

// A wall clock that reads what the test set, one second later at every read.
class SteppingWallClock final : public WallClock {
 public:
  // Returns the time before advancing it: 50709 (14:05:09) first, then 50710.
  int SecondsSinceMidnight() override { return seconds++; }
  int seconds = 14 * 3600 + 5 * 60 + 9;
};

}  // namespace tikirama::testing
