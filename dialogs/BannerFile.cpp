/*
 * Finds, reads and replaces a theme's banner file, converting between its Windows-1252 bytes and
 * the UTF-8 text used by the callers.
 */
#include "BannerFile.h"

#include <variant>

#include "Blanks.h"
#include "FileLimits.h"
#include "Windows1252.h"

namespace tikirama {

std::string BannerFilePath(const GameSession& s) {
  return SaveFile(s, TrimBlanks(s.ThemeInfo.ReelStem) + ".BAN");
}

std::optional<std::string> ReadBannerFile(const FileStore& files, const std::string& path) {
  const auto bytes = files.ReadAll(path, MaxBannerFileBytes);
  // Any result other than a string becomes nullopt, so the caller does not learn why the read
  // failed.
  if (const auto* text = std::get_if<std::string>(&bytes)) return Windows1252ToUtf8(*text);
  return std::nullopt;
}

std::optional<std::string> WriteBannerFile(FileStore& files, const std::string& path, std::string_view utf8) {
  if (auto failure = files.ReplaceAll(path, Utf8ToWindows1252(utf8))) return failure->Reason;
  return std::nullopt;
}

}  // namespace tikirama
