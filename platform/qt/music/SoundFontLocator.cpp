/*
 * Picks one SoundFont from a folder: the preferred bank if it is a regular file, otherwise one
 * chosen among the .sf2 files there. Errors while listing end the search instead of throwing.
 */
#include "SoundFontLocator.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

namespace tikirama {
namespace {

bool IsSoundFontFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // Lower case first, so a name ending in .SF2 counts too.
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  std::error_code ignored;
  return extension == ".sf2" && std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::optional<std::filesystem::path> FindSoundFont(const std::filesystem::path& dir) {
  const auto preferred = dir / PreferredSoundFont;
  if (IsSoundFontFile(preferred)) return preferred;

  std::error_code error;
  std::vector<std::filesystem::path> candidates;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (IsSoundFontFile(it->path())) candidates.push_back(it->path());
  }
  if (candidates.empty()) return std::nullopt;
  // Directory order is unspecified; the smallest path makes the choice repeatable.
  return *std::ranges::min_element(candidates);
}

}  // namespace tikirama
