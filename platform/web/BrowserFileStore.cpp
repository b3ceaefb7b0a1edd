#include "BrowserFileStore.h"

#include <emscripten.h>

#include <cstdlib>

#include "FileLimits.h"

namespace tikirama::web {

namespace {

// Keeps the file's bytes in the page's storage; an empty answer when it was
// kept, otherwise the browser's reason, which the game frees.
EM_JS(char*, web_keep_file, (const char* path, const unsigned char* bytes, int size), {
  const reason = Tikirama.keepFile(UTF8ToString(path), HEAPU8.slice(bytes, bytes + size));
  if (!reason) return 0;
  const length = lengthBytesUTF8(reason) + 1;
  const copy = _malloc(length);
  stringToUTF8(reason, copy, length);
  return copy;
});

}  // namespace

BrowserFileStore::BrowserFileStore(std::function<void(const std::string&, const std::string&)> refused)
    : refused_(std::move(refused)) {}

bool BrowserFileStore::Exists(const std::string& path) const { return disk_.Exists(path); }

std::variant<std::string, FileFailure> BrowserFileStore::ReadAll(const std::string& path,
                                                                 std::uint64_t maxBytes) const {
  return disk_.ReadAll(path, maxBytes);
}

std::variant<std::string, FileFailure> BrowserFileStore::ReadStart(const std::string& path,
                                                                   std::size_t maxBytes) const {
  return disk_.ReadStart(path, maxBytes);
}

std::optional<FileFailure> BrowserFileStore::ReplaceAll(const std::string& path, std::string_view bytes) {
  auto failure = disk_.ReplaceAll(path, bytes);
  if (!failure) Keep(path);
  return failure;
}

std::optional<FileFailure> BrowserFileStore::ReplaceStart(const std::string& path, std::string_view bytes) {
  auto failure = disk_.ReplaceStart(path, bytes);
  if (!failure) Keep(path);
  return failure;
}

void BrowserFileStore::Keep(const std::string& path) {
  // The game writes only small files (a save file of a few kilobytes, a
  // banner text within its limit); local storage holds a few megabytes.
  constexpr std::uint64_t LargestKeptFile = 1 * MiB;
  const auto whole = disk_.ReadAll(path, LargestKeptFile);
  const auto* bytes = std::get_if<std::string>(&whole);
  if (!bytes) return;
  char* reason = web_keep_file(path.c_str(), reinterpret_cast<const unsigned char*>(bytes->data()),
                               static_cast<int>(bytes->size()));
  if (!reason) return;
  const std::string why(reason);
  std::free(reason);
  if (told_) return;
  told_ = true;
  if (refused_) refused_(path, why);
}

}  // namespace tikirama::web
