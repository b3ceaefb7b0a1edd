/*
 * Copies a file's bytes into a vector, reducing a failed read to the empty image so callers have
 * no error to handle.
 */
#include "SoundImage.h"

#include <variant>

#include "FileLimits.h"

namespace tikirama {

SoundImage LoadSoundImage(const FileStore& files, const GameSession& session, const std::string& name) {
  const auto bytes = files.ReadAll(AppFile(session, name), MaxSoundFileBytes);
  const auto* image = std::get_if<std::string>(&bytes);
  if (!image) return {};
  return SoundImage(image->begin(), image->end());
}

}  // namespace tikirama
