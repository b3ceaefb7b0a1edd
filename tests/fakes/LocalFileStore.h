#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "FileFailureReasons.h"
#include "FileStore.h"

namespace tikirama::fakes {

// Plain files on the local disk through the standard library, for tests that
// need real files but not the front end's file store. A replacement is
// written in place.
class LocalFileStore final : public FileStore {
 public:
  bool Exists(const std::string& path) const override {
    std::error_code error;
    return std::filesystem::exists(path, error);
  }

  std::variant<std::string, FileFailure> ReadAll(const std::string& path, std::uint64_t maxBytes) const override {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return FileFailure{NotAFileReason(NotAFile::Folder)};
    std::ifstream file(path, std::ios::binary);
    if (!file) return FileFailure{std::strerror(errno)};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (bytes.str().size() > maxBytes) return FileFailure{TooLargeReason(bytes.str().size(), maxBytes)};
    return bytes.str();
  }

  // Reads the whole file: the tests' files are small.
  std::variant<std::string, FileFailure> ReadStart(const std::string& path, std::size_t maxBytes) const override {
    auto bytes = ReadAll(path, SIZE_MAX);
    if (auto* text = std::get_if<std::string>(&bytes); text && text->size() > maxBytes) text->resize(maxBytes);
    return bytes;
  }

  std::optional<FileFailure> ReplaceAll(const std::string& path, std::string_view bytes) override {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) return FileFailure{"the file cannot be written"};
    return std::nullopt;
  }

  std::optional<FileFailure> ReplaceStart(const std::string& path, std::string_view bytes) override {
    auto old = ReadAll(path, SIZE_MAX);
    std::string whole(bytes);
    if (const auto* text = std::get_if<std::string>(&old); text && text->size() > bytes.size()) {
      whole += text->substr(bytes.size());
    }
    return ReplaceAll(path, whole);
  }
};

}  // namespace tikirama::fakes
