#include "SoundImage.h"

#include <variant>

#include "RegularFileRead.h"

namespace tikirama {

SoundImage LoadSoundImage(const GameSession& session, const std::string& name) {
  const auto bytes = ReadRegularFile(AppFile(session, name), MaxSoundFileBytes);
  const auto* image = std::get_if<std::string>(&bytes);
  if (!image) return {};
  return SoundImage(image->begin(), image->end());
}

}  // namespace tikirama
