#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "FileStore.h"
#include "GameSession.h"

namespace tikirama {

// A banner file holds one theme's banner text, one Windows-1252 byte per
// character, with nothing else in it. It is read whole; a file longer than
// MaxBannerFileBytes (FileLimits.h) is not read at all, so that a huge file
// cannot fill the memory with a picture no screen can scroll through.

// The current theme's banner file: the program's folder, the trimmed reel
// stem and ".BAN" (TROPICAL.BAN, CORAL.BAN, SAFARI.BAN).
std::string BannerFilePath(const GameSession& s);

// The UTF-8 text of a banner file, or nothing when the file is missing, is
// not a file, is too long or cannot be read: the banner then greets the
// player instead.
std::optional<std::string> ReadBannerFile(const FileStore& files, const std::string& path);

// Replaces the file with the text in Windows-1252 bytes, in one step, so a
// failed write leaves the previous banner as it was. The result is the reason
// of a failure, or nothing when the file was written.
std::optional<std::string> WriteBannerFile(FileStore& files, const std::string& path, std::string_view utf8);

}  // namespace tikirama
