#pragma once

#include <string>
#include <vector>

#include "FileStore.h"
#include "GameSession.h"

namespace tikirama {

// A whole wave file held in memory exactly as it is stored on disk.
using SoundImage = std::vector<char>;

// Reads the file `name` of the program's folder into memory. A missing or
// unreadable file, anything but a regular file, and a file longer than
// MaxSoundFileBytes give an empty image, which plays as silence.
SoundImage LoadSoundImage(const FileStore& files, const GameSession& session, const std::string& name);

}  // namespace tikirama
