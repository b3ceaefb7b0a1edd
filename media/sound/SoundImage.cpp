#include "SoundImage.h"

#include <fstream>
#include <iterator>

namespace tikirama {

SoundImage LoadSoundImage(const GameSession& session, const std::string& name) {
  std::ifstream file(AppFile(session, name), std::ios::binary);
  if (!file) return {};
  return SoundImage(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace tikirama
